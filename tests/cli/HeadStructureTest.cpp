// The head rewrite and the read keep the head's structure: comments and the elements whose
// content is not markup stay as they stand, values are written escaped and read as text, and
// tags split over lines or with attributes are found.

#include <gtest/gtest.h>

#include "cli/JsonString.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

using Args = std::vector<std::string>;

// The body's start tag is split over a line and has an attribute, and the body holds an entity;
// tests expect this text to end the page byte for byte after an update.
const std::string kBody = "<body\n class=x>\n<p>Body &amp; text</p>\n</body>\n</html>\n";

// Runs a command on a page with the home in the test's folder. An update gets --in-place and
// --no-backup, so the page itself is rewritten and can be read back. The extra options come last;
// Zendal(dir, "update", p, {"--title", "X"}) runs "--home <dir> update p --in-place --no-backup
// --title X".
CliResult Zendal(const TempDir& home, const std::string& command, const std::string& page,
                 const Args& more = {}) {
    Args args = {"--home", home.Path().string(), command, page};
    if (command == "update") {
        args.insert(args.end(), {"--in-place", "--no-backup"});
    }
    args.insert(args.end(), more.begin(), more.end());
    return RunCli(args);
}

// The key's entry in the read result, as "key": "value".
std::string Entry(const std::string& key, const std::string& value) {
    // Both key and value go through JsonString, so the expected text carries a JSON string's
    // escaping rather than the raw value.
    return cli::JsonString(key) + ": " + cli::JsonString(value);
}

// One head whose set-apart pieces must survive an update unchanged and in order, and whose fields
// must read as given.
struct SetApartCase {
    const char* what;
    std::string head;                 // between <head> and </head>
    std::vector<std::string> kept;    // each as it stands, in this order
    std::vector<std::string> fields;  // read result entries ("key", "value" pairs)
};

// An empty value means a meta tag inside a set-apart piece was not read; robots reads "" in the
// first case because its only meta tag sits in a comment.
const std::vector<SetApartCase> kSetApartCases = {
    {"a commented-out meta tag stays a comment and is not read",
     "<title>T</title>\n<!--\n<meta name=\"robots\" content=\"noindex, nofollow\">\n-->\n",
     {"<!--\n<meta name=\"robots\" content=\"noindex, nofollow\">\n-->"},
     {"robots", ""}},
    {"a meta tag in a script stays in it",
     "<title>T</title>\n<script>var m = \"<meta name=x>\";\nvar k = '<meta name=\"author\" "
     "content=\"s\">';</script>\n<meta name=\"author\" content=\"Real\">\n",
     {"<script>var m = \"<meta name=x>\";\nvar k = '<meta name=\"author\" content=\"s\">';"
      "</script>"},
     {"author", "Real"}},
    {"conditional comments, noscript, template, textarea and style",
     "<title>T</title>\n<!--[if IE]><meta name=\"robots\" content=\"noindex\"><![endif]-->\n"
     "<noscript><meta name=\"author\" content=\"n\"><link rel=x></noscript>\n"
     "<style>\n  p  <  b { color: red }\n</style>\n<template><meta name=\"copyright\" "
     "content=\"t\"></template><textarea> <meta name=\"rating\" content=\"r\"> </textarea>\n",
     {"<!--[if IE]><meta name=\"robots\" content=\"noindex\"><![endif]-->",
      "<noscript><meta name=\"author\" content=\"n\"><link rel=x></noscript>",
      "<style>\n  p  <  b { color: red }\n</style>",
      "<template><meta name=\"copyright\" content=\"t\"></template>",
      "<textarea> <meta name=\"rating\" content=\"r\"> </textarea>"},
     {"robots", "", "author", "", "copyright", "", "rating", ""}},
    {"the head's end and the body's start inside a script and a comment",
     "<title>T</title>\n<script>document.write(\"</head><body>\");</script>\n"
     "<!-- </head> <body> -->\n<meta name=\"generator\" content=\"g\">\n",
     {"<script>document.write(\"</head><body>\");</script>", "<!-- </head> <body> -->"},
     {"generator", "g"}},
};

// The positions of the texts in the page, in order; false when one is missing or out of order.
bool InOrder(const std::string& page, const std::vector<std::string>& texts) {
    // Each search starts just past the previous match, so the texts must appear in order without
    // overlapping; for the page "ab", {"ab", "b"} fails because the second search starts at
    // position 2. An empty list gives true.
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = page.find(text, from);
        if (at == std::string::npos) {
            return false;
        }
        from = at + text.size();
    }
    return true;
}

// Each case reads, then updates, then checks the kept pieces and the unchanged body after </head>.
// A second update must leave the bytes as the first left them.
TEST(HeadStructure, CommentsAndElementsThatAreNotMarkupStayAsTheyStand) {
    for (const SetApartCase& c : kSetApartCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string page =
            dir.Write("p.html", "<html>\n<head>\n" + c.head + "</head>\n" + kBody).string();
        const CliResult read = Zendal(dir, "read", page);
        EXPECT_EQ(read.status, 0) << read.err;
        // Steps over key and value pairs; a lone key at the end would be skipped.
        for (std::size_t i = 0; i + 1 < c.fields.size(); i += 2) {
            EXPECT_NE(read.out.find(Entry(c.fields[i], c.fields[i + 1])), std::string::npos)
                << read.out;
        }
        const CliResult update = Zendal(dir, "update", page);
        EXPECT_EQ(update.status, 0) << update.err;
        const std::string once = ReadFile(page);
        // Even an update with no field options must keep each set-apart piece present and in
        // order.
        EXPECT_TRUE(InOrder(once, c.kept)) << once;
        EXPECT_TRUE(once.ends_with("</head>\n" + kBody)) << once;
        // The rewrite's output must be a fixed point: updating it again changes nothing.
        EXPECT_EQ(Zendal(dir, "update", page).status, 0);
        EXPECT_EQ(ReadFile(page), once);
    }
}

// One field option, the text it must produce in the page, and the value the read command must give
// back.
struct ValueCase {
    Args options;
    std::string written;  // in the updated page
    std::string key;      // the read result's key of the value
    std::string value;    // as read back
};

// Markup characters are written as entities and read back unescaped. A typed entity gets its
// ampersand escaped again, so "&amp; is &" is written "&amp;amp; is &amp;" and reads back as
// typed. The title keeps double quotes as they are, while a content attribute writes them as
// &quot;.
const std::vector<ValueCase> kValueCases = {
    {{"--title", "A</head>"}, "<title>A&lt;/head&gt;</title>", "title", "A</head>"},
    {{"--title", "Tom & \"Jerry\""},
     "<title>Tom &amp; \"Jerry\"</title>",
     "title",
     "Tom & \"Jerry\""},
    {{"--description", "</head><body>"},
     "<meta name=\"description\" content=\"&lt;/head&gt;&lt;body&gt;\">",
     "description",
     "</head><body>"},
    {{"--author", "Bob \"the\" <b>B</b>"},
     "<meta name=\"author\" content=\"Bob &quot;the&quot; &lt;b&gt;B&lt;/b&gt;\">",
     "author",
     "Bob \"the\" <b>B</b>"},
    {{"--copyright", "&amp; is &"},
     "<meta name=\"copyright\" content=\"&amp;amp; is &amp;\">",
     "copyright",
     "&amp; is &"},
    // Line breaks typed into a one-line field or the title are written as a blank.
    {{"--title", "Two\nlines"}, "<title>Two lines</title>", "title", "Two lines"},
    {{"--generator", "a\r\nb\rc"},
     "<meta name=\"generator\" content=\"a b c\">",
     "generator",
     "a b c"},
};

TEST(HeadStructure, ValuesAreWrittenEscapedAndReadBackAsText) {
    for (const ValueCase& c : kValueCases) {
        // options[1] is the field's value, which names the case in failure output.
        SCOPED_TRACE(c.options[1]);
        TempDir dir;
        const std::string page = dir.Write("p.html",
                                           "<html>\n<head>\n<title>T</title>\n<link rel=\"s\" "
                                           "href=\"s.css\">\n</head>\n" +
                                               kBody)
                                     .string();
        const CliResult update = Zendal(dir, "update", page, c.options);
        EXPECT_EQ(update.status, 0) << update.err;
        const std::string once = ReadFile(page);
        EXPECT_NE(once.find(c.written), std::string::npos) << once;
        // The link element before </head> and everything after it must stay as written.
        EXPECT_NE(once.find("<link rel=\"s\" href=\"s.css\">\n</head>\n" + kBody),
                  std::string::npos)
            << once;
        const CliResult read = Zendal(dir, "read", page);
        EXPECT_NE(read.out.find(Entry(c.key, c.value)), std::string::npos) << read.out;
        // After the first update, a bare update leaves the bytes alone and a read gives the same
        // output.
        EXPECT_EQ(Zendal(dir, "update", page).status, 0);
        EXPECT_EQ(ReadFile(page), once);
        EXPECT_EQ(Zendal(dir, "read", page).out, read.out);
    }
}

// A page's valid value in single quotation marks is kept when another field changes.
TEST(HeadStructure, AnotherFieldChangingKeepsAQuotedValue) {
    // The description's single-quoted content holds double quotes, and the keywords hold unescaped
    // < and >; both must read back as their plain text.
    TempDir dir;
    const std::string page =
        dir.Write("p.html",
                  "<html>\n<head>\n<title>T</title>\n<meta name=\"description\" content='The "
                  "\"best\" page'>\n<meta name=\"keywords\" content=\"a = b, c <d>\">\n</head>\n" +
                      kBody)
            .string();
    const CliResult read = Zendal(dir, "read", page);
    EXPECT_NE(read.out.find(Entry("description", "The \"best\" page")), std::string::npos)
        << read.out;
    EXPECT_NE(read.out.find(Entry("keywords", "a = b, c <d>")), std::string::npos) << read.out;
    // Only robots is given, yet the rewrite writes the other values escaped: the description
    // double-quoted with &quot;, the keywords with &lt; and &gt;, and robots as typed without
    // changing its case.
    EXPECT_EQ(Zendal(dir, "update", page, {"--robots", "NOINDEX"}).status, 0);
    const std::string once = ReadFile(page);
    EXPECT_NE(once.find("<meta name=\"description\" content=\"The &quot;best&quot; page\">"),
              std::string::npos)
        << once;
    EXPECT_NE(once.find("<meta name=\"keywords\" content=\"a = b, c &lt;d&gt;\">"),
              std::string::npos)
        << once;
    EXPECT_NE(once.find("<meta name=\"robots\" content=\"NOINDEX\">"), std::string::npos) << once;
}

// A page whose tags are written in an unusual form, the fields it must read, and the text that
// must end it after an update.
struct TagFormCase {
    const char* what;
    std::string page;
    std::vector<std::string> fields;  // read result entries ("key", "value" pairs)
    std::string body;                 // kept byte for byte
};

// The forms are a line break before a tag's closing ">", a blank inside "</head >", a head start
// tag with attributes, and unquoted, single-quoted or upper-case attributes. The body text starts
// right after the head's end tag, so it keeps the line break that followed it.
const std::vector<TagFormCase> kTagFormCases = {
    {"DocBook output: tag names followed by line breaks",
     "<HTML\n><HEAD\n><TITLE\n>Guide</TITLE\n><META\nNAME=\"GENERATOR\"\nCONTENT=\"Modular "
     "DocBook HTML Stylesheet Version 1.79\"><LINK\nREL=\"NEXT\"\nHREF=\"x.html\"></HEAD\n>"
     "<BODY\nCLASS=\"BOOK\"\n><P\n>Text</P\n></BODY\n></HTML\n>\n",
     {"title", "Guide", "generator", "Modular DocBook HTML Stylesheet Version 1.79"},
     "<BODY\nCLASS=\"BOOK\"\n><P\n>Text</P\n></BODY\n></HTML\n>\n"},
    {"blanks before the end of the head end tag",
     "<html><head><title>B</title><meta name=\"author\" content=\"A\"></head >\n<body>b</body>"
     "</html>\n",
     {"author", "A"},
     "\n<body>b</body></html>\n"},
    {"a head start tag with attributes",
     "<html><head prefix=\"og: http://ogp.me/ns#\">\n<title>P</title>\n<meta "
     "name=\"keywords\" content=\"k\">\n</head>\n<body class=x>b</body></html>\n",
     {"keywords", "k"},
     "\n<body class=x>b</body></html>\n"},
    {"unquoted, single-quoted and upper-case attributes",
     "<html><head><TITLE>U</TITLE>\n<META NAME=robots CONTENT=noindex>\n<meta name='author' "
     "content='Ann'>\n</head>\n<body>b</body></html>\n",
     {"robots", "noindex", "author", "Ann"},
     "\n<body>b</body></html>\n"},
};

// Each case reads, updates, and then requires the end of the page unchanged, the same read output
// as before, and no change from a second update.
TEST(HeadStructure, TagsSplitOverLinesOrWithAttributesAreFound) {
    for (const TagFormCase& c : kTagFormCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string page = dir.Write("p.html", c.page).string();
        const CliResult read = Zendal(dir, "read", page);
        EXPECT_EQ(read.status, 0) << read.err;
        for (std::size_t i = 0; i + 1 < c.fields.size(); i += 2) {
            EXPECT_NE(read.out.find(Entry(c.fields[i], c.fields[i + 1])), std::string::npos)
                << read.out;
        }
        const CliResult update = Zendal(dir, "update", page);
        EXPECT_EQ(update.status, 0) << update.err;
        const std::string once = ReadFile(page);
        EXPECT_TRUE(once.ends_with(c.body)) << once;
        // The read output after the update matches the one before, so the rewrite lost or changed
        // no field.
        EXPECT_EQ(Zendal(dir, "read", page).out, read.out);
        EXPECT_EQ(Zendal(dir, "update", page).status, 0);
        EXPECT_EQ(ReadFile(page), once);
    }
}

// Uses the head start tag with a prefix attribute; the source has "<html><head", while the rewrite
// puts a line break after <html> and keeps the attribute byte for byte.
TEST(HeadStructure, TheHeadStartTagKeepsItsAttributes) {
    TempDir dir;
    const std::string page = dir.Write("p.html", kTagFormCases[2].page).string();
    EXPECT_EQ(Zendal(dir, "update", page).status, 0);
    EXPECT_TRUE(ReadFile(page).starts_with("<html>\n<head prefix=\"og: http://ogp.me/ns#\">\n"))
        << ReadFile(page);
}

}  // namespace
}  // namespace zendal::test
