/*
 * Drives the read, update, tags and analyse commands of zendal-cli over pages whose heads hold
 * character set, viewport, canonical, Open Graph and Twitter tags, and compares what is printed
 * exactly. Page() wraps a head fragment in a fixed skeleton with a title and kBody. Update() and
 * Read() write that page to page.html in a temporary folder, pass the same folder as --home and
 * append each case's options. Update also clears robots, distribution, language and revisit, so
 * the only line it generates itself is the resource-type meta held in kResourceType.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/SearchResultWidth.h"
#include "support/TestSupport.h"

// The head tags of today's pages (character set, viewport, canonical link, Open Graph, Twitter)
// through zendal-cli: what read finds, what update writes.
namespace zendal::test {
namespace {

using Args = std::vector<std::string>;

// The body holds tags of every kind; the update must leave it as it is.
const std::string kBody =
    "<body>\n<p>Fish &amp; chips</p>\n<meta name=\"viewport\" content=\"body\">\n"
    "<link rel=\"canonical\" href=\"/body\">\n</body></html>\n";
// The line that update still generates once Update has cleared the other four generated fields.
// Each expected head shows where it lands relative to the tags of its case.
const std::string kResourceType = "<meta name=\"resource-type\" content=\"document\">\n";

// The expected page is built with the same function, so a mismatch can only come from the head or
// the title.
std::string Page(const std::string& head, const std::string& title = "T") {
    return "<html>\n<head>\n<title>" + title + "</title>\n" + head + "</head>\n" + kBody;
}

// Updates the page with the options, the specified fields that have values at start cleared so
// that the head holds only what the case is about.
CliResult Update(const TempDir& dir, const std::string& page, const Args& options) {
    // Always the same file name, so a second call in the same folder overwrites the page the first
    // call wrote.
    const std::string file = dir.Write("page.html", page).string();
    Args args = {"--home",
                 dir.Path().string(),
                 "update",
                 file,
                 "--no-backup",
                 "--robots",
                 "",
                 "--distribution",
                 "",
                 "--language",
                 "",
                 "--revisit",
                 ""};
    args.insert(args.end(), options.begin(), options.end());
    // Neither --in-place nor -o is passed, and the tests compare standard output with the expected
    // page, so the updated page is taken from result.out.
    return RunCli(args);
}

// Read prints one line of keys. Options such as --title or --lengths are appended after the file.
CliResult Read(const TempDir& dir, const std::string& page, const Args& options = {}) {
    const std::string file = dir.Write("page.html", page).string();
    Args args = {"--home", dir.Path().string(), "read", file};
    args.insert(args.end(), options.begin(), options.end());
    return RunCli(args);
}

// The part of the read's line from the first new key on.
std::string ModernKeys(const std::string& line) {
    // The custom rows come before charset in read's line, so cutting at charset keeps only the
    // newer keys. When charset is absent the whole line is returned, which makes the comparison
    // fail with the full text shown.
    const std::size_t at = line.find("\"charset\"");
    return at == std::string::npos ? line : line.substr(at);
}

// Shows the update's rules case by case. A tag is replaced where it stands, whatever form or
// letter case the page used. An empty field removes every tag of its kind. A filled field replaces
// the first of several and keeps the rest. Tags inside comments and scripts are ignored. Values
// are escaped. An og:title equal to the old title follows a new --title. A custom grid row naming
// a tag fills that tag's field instead of adding a second tag.
TEST(ModernTags, UpdateWritesEachTagOnceWhereItBelongs) {
    const std::string rt = kResourceType;
    const struct {
        const char* what;
        std::string head;
        Args options;
        std::string newHead;  // after the title line
        // Defaults to T, the title Page() writes; only the cases that pass --title set it.
        std::string newTitle = "T";
    } cases[] = {
        {"a page without them gets today's head", "", {}, rt},
        {"charset added first in the head",
         "<meta name=\"author\" content=\"A\">\n",
         {"--charset", "utf-8"},
         "<meta charset=\"utf-8\">\n<meta name=\"author\" content=\"A\">\n" + rt},
        {"charset replaced where it stands, the http-equiv form too",
         "<meta name=\"author\" content=\"A\">\n<meta http-equiv=\"Content-Type\" "
         "content=\"text/html; charset=iso-8859-1\">\n",
         {"--charset", "utf-8"},
         "<meta name=\"author\" content=\"A\">\n<meta charset=\"utf-8\">\n" + rt},
        {"an unchanged tag stays as the page writes it",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
         "<META NAME=viewport CONTENT='width=device-width'>\n"
         "<meta content=\"Site\" name=\"og:site_name\">\n",
         {},
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
         "<META NAME=viewport CONTENT='width=device-width'>\n"
         "<meta content=\"Site\" name=\"og:site_name\">\n" +
             rt},
        {"every tag added, after the generated lines, in the fields' order",
         "",
         {"--twitter-image",
          "ti",
          "--twitter-description",
          "td",
          "--twitter-title",
          "tt",
          "--twitter-creator",
          "@c",
          "--twitter-site",
          "@s",
          "--twitter-card",
          "summary",
          "--og-site-name",
          "os",
          "--og-type",
          "website",
          "--og-url",
          "http://a/",
          "--og-image",
          "i.png",
          "--og-description",
          "od",
          "--og-title",
          "ot",
          "--canonical",
          "http://a/",
          "--viewport",
          "v",
          "--charset",
          "utf-8"},
         "<meta charset=\"utf-8\">\n" + rt +
             "<meta name=\"viewport\" content=\"v\">\n"
             "<meta property=\"og:title\" content=\"ot\">\n"
             "<meta property=\"og:description\" content=\"od\">\n"
             "<meta property=\"og:image\" content=\"i.png\">\n"
             "<meta property=\"og:url\" content=\"http://a/\">\n"
             "<meta property=\"og:type\" content=\"website\">\n"
             "<meta property=\"og:site_name\" content=\"os\">\n"
             "<meta name=\"twitter:card\" content=\"summary\">\n"
             "<meta name=\"twitter:site\" content=\"@s\">\n"
             "<meta name=\"twitter:creator\" content=\"@c\">\n"
             "<meta name=\"twitter:title\" content=\"tt\">\n"
             "<meta name=\"twitter:description\" content=\"td\">\n"
             "<meta name=\"twitter:image\" content=\"ti\">\n"
             "<link rel=\"canonical\" href=\"http://a/\">\n"},
        {"each form replaced where it stands",
         "<meta name=\"og:title\" content=\"a\">\n<meta property=\"twitter:card\" content=\"b\">\n"
         "<meta name=\"viewport\" content=\"c\">\n<link REL=\"Canonical\" href=\"d\">\n",
         {"--og-title", "A", "--twitter-card", "B", "--viewport", "C", "--canonical", "D"},
         "<meta property=\"og:title\" content=\"A\">\n<meta name=\"twitter:card\" content=\"B\">\n"
         "<meta name=\"viewport\" content=\"C\">\n" +
             rt + "<link rel=\"canonical\" href=\"D\">\n"},
        {"a link that is more than the canonical one keeps the rest",
         "<link REL=\"Canonical  Alternate\" href=\"d\" hreflang=en>\n",
         {"--canonical", "D"},
         rt + "<link rel=\"Alternate\" href=\"d\" hreflang=\"en\">\n"
              "<link rel=\"canonical\" href=\"D\">\n"},
        {"and so when the canonical link is taken out",
         "<link rel=\"alternate canonical\" href=\"d\">\n<link rel=\"canonical\" href=\"d\">\n",
         {"--canonical", ""},
         rt + "<link rel=\"alternate\" href=\"d\">\n"},
        {"an empty field takes the page's tags of its kind out",
         "<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"c\">\n"
         "<meta property=\"og:image\" content=\"1.png\">\n"
         "<meta property=\"og:image\" content=\"2.png\">\n<link rel=\"canonical\" href=\"d\">\n",
         {"--charset", "", "--viewport", "", "--og-image", "", "--canonical", ""},
         rt},
        {"a filled field replaces the first of several and keeps the others",
         "<meta property=\"og:image\" content=\"1.png\">\n"
         "<meta property=\"og:image\" content=\"2.png\">\n",
         {"--og-image", "3.png"},
         "<meta property=\"og:image\" content=\"3.png\">\n"
         "<meta property=\"og:image\" content=\"2.png\">\n" +
             rt},
        {"tags in comments and scripts are not the page's",
         "<!-- <meta name=\"viewport\" content=\"old\"> -->\n"
         "<script>var s = '<link rel=\"canonical\" href=\"x\">';</script>\n",
         {"--viewport", "v"},
         rt + "<meta name=\"viewport\" content=\"v\">\n"
              "<!-- <meta name=\"viewport\" content=\"old\"> -->\n"
              "<script>var s = '<link rel=\"canonical\" href=\"x\">';</script>\n"},
        {"values escaped",
         "",
         {"--og-title", "A \"B\" <C> & D", "--canonical", "/a?b=1&c=2", "--charset", "x\"y"},
         "<meta charset=\"x&quot;y\">\n" + rt +
             "<meta property=\"og:title\" content=\"A &quot;B&quot; &lt;C&gt; &amp; D\">\n"
             "<link rel=\"canonical\" href=\"/a?b=1&amp;c=2\">\n"},
        {"a social text equal to the title follows it, another one stays",
         "<meta property=\"og:title\" content=\"T\">\n<meta name=\"twitter:title\" "
         "content=\"Other\">\n",
         {"--title", "New"},
         "<meta property=\"og:title\" content=\"New\">\n<meta name=\"twitter:title\" "
         "content=\"Other\">\n" +
             rt,
         "New"},
        {"the description's followers",
         "<meta name=\"description\" content=\"D\">\n<meta property=\"og:description\" "
         "content=\"D\">\n<meta name=\"twitter:description\" content=\"D\">\n",
         {"--description", "E", "--twitter-description", "Mine"},
         "<meta name=\"description\" content=\"E\">\n<meta property=\"og:description\" "
         "content=\"E\">\n<meta name=\"twitter:description\" content=\"Mine\">\n" +
             rt},
        {"a grid row that names a tag fills its field: no second tag",
         "<meta name=\"viewport\" content=\"old\">\n",
         {"--custom", "viewport=new", "--custom", "twitter:card=summary"},
         "<meta name=\"viewport\" content=\"new\">\n" + rt +
             "<meta name=\"twitter:card\" content=\"summary\">\n"},
        {"a value typed into such a row is no longer the same as the title",
         "<meta property=\"og:title\" content=\"T\">\n",
         {"--custom", "og:title=Mine", "--title", "New"},
         "<meta property=\"og:title\" content=\"Mine\">\n" + rt,
         "New"},
        {"a grid row of the page's value leaves the field's option alone",
         "<meta name=\"viewport\" content=\"old\">\n",
         {"--custom", "viewport=", "--viewport", "typed"},
         "<meta name=\"viewport\" content=\"typed\">\n" + rt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case serves both as --home and as the place of page.html.
        TempDir dir;
        const std::string expected = Page(c.newHead, c.newTitle);
        CliResult first = Update(dir, Page(c.head), c.options);
        EXPECT_EQ(first.status, 0) << first.err;
        // The whole page must match, body included, so the body's own viewport, canonical and
        // escaped text must come out untouched.
        EXPECT_EQ(first.out, expected);
        // The second update, of what the first wrote, writes the same bytes.
        CliResult second = Update(dir, first.out, c.options);
        // Running again on its own output must change nothing; a tag added twice or moved on each
        // run would fail here.
        EXPECT_EQ(second.out, expected);
    }
}

// Read takes the first tag of each kind outside comments. It accepts the http-equiv charset form,
// name or property for og and twitter, and a rel list that holds canonical in any case. Values
// come back unescaped and trimmed: " /c " becomes /c, and &quot;q&quot; is printed as an escaped
// JSON string. A viewport written with property is not counted.
TEST(ModernTags, ReadFindsEveryFormAndPrintsTheKeys) {
    const struct {
        const char* what;
        std::string head;
        std::string keys;
    } cases[] = {
        {"none: empty texts", "",
         "\"charset\": \"\", \"viewport\": \"\", \"canonical\": \"\", \"og\": {\"title\": \"\", "
         "\"description\": \"\", \"image\": \"\", \"url\": \"\", \"type\": \"\", \"site_name\": "
         "\"\"}, \"twitter\": {\"card\": \"\", \"site\": \"\", \"creator\": \"\", \"title\": "
         "\"\", \"description\": \"\", \"image\": \"\"}}\n"},
        {"every tag, values unescaped",
         "<meta charset=utf-8>\n<meta name=\"viewport\" content=\"width=device-width\">\n"
         "<link href=\"/a?b=1&amp;c=2\" rel=\"canonical\">\n"
         "<meta property=\"og:title\" content=\"A &amp; B\">\n"
         "<meta property=\"og:description\" content=\"d\">\n"
         "<meta property=\"og:image\" content=\"i.png\">\n"
         "<meta property=\"og:url\" content=\"u\">\n<meta property=\"og:type\" content=\"t\">\n"
         "<meta property=\"og:site_name\" content=\"s\">\n"
         "<meta name=\"twitter:card\" content=\"c\">\n<meta name=\"twitter:site\" content=\"@s\">\n"
         "<meta name=\"twitter:creator\" content=\"@c\">\n"
         "<meta name=\"twitter:title\" content=\"&quot;q&quot;\">\n"
         "<meta name=\"twitter:description\" content=\"td\">\n"
         "<meta name=\"twitter:image\" content=\"ti\">\n",
         "\"charset\": \"utf-8\", \"viewport\": \"width=device-width\", \"canonical\": "
         "\"/a?b=1&c=2\", \"og\": {\"title\": \"A & B\", \"description\": \"d\", \"image\": "
         "\"i.png\", \"url\": \"u\", \"type\": \"t\", \"site_name\": \"s\"}, \"twitter\": "
         "{\"card\": \"c\", \"site\": \"@s\", \"creator\": \"@c\", \"title\": \"\\\"q\\\"\", "
         "\"description\": \"td\", \"image\": \"ti\"}}\n"},
        {"the other forms; the first of a kind counts; comments do not",
         "<!-- <meta charset=\"no\"> -->\n"
         "<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html; charset = 'ISO-8859-1'\">\n"
         "<meta charset=\"second\">\n<link rel=\"alternate CANONICAL\" href=\" /c \">\n"
         "<meta name=\"og:title\" content=\"n\">\n"
         "<meta property=\"twitter:card\" content=\"p\">\n"
         "<meta property=\"viewport\" content=\"not this form\">\n",
         "\"charset\": \"ISO-8859-1\", \"viewport\": \"\", \"canonical\": \"/c\", \"og\": "
         "{\"title\": \"n\", \"description\": \"\", \"image\": \"\", \"url\": \"\", \"type\": "
         "\"\", \"site_name\": \"\"}, \"twitter\": {\"card\": \"p\", \"site\": \"\", "
         "\"creator\": \"\", \"title\": \"\", \"description\": \"\", \"image\": \"\"}}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        CliResult result = Read(dir, Page(c.head));
        EXPECT_EQ(result.status, 0) << result.err;
        // The keys of the specified fields come first, unchanged, the custom rows last of them.
        EXPECT_NE(result.out.find("\"custom\": [{\"name\": \"\", \"value\": \"\"}, {"),
                  std::string::npos);
        EXPECT_EQ(ModernKeys(result.out), c.keys);
    }
}

// The expected numbers come from the same SearchResultWidth functions, so this pins where and how
// --lengths prints its four keys at the end of the line, not the widths themselves.
TEST(ModernTags, ReadLengthsAreTheSearchResultWidths) {
    TempDir dir;
    const std::string title = "Fish & chips – the café";
    const std::string description = "Fried fish, chips and peas.";
    CliResult result =
        Read(dir, Page("<meta name=\"description\" content=\"" + description + "\">\n"),
             {"--title", title, "--lengths"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.ends_with(
        "\"image\": \"\"}, \"title_chars\": " +
        std::to_string(SearchResultWidth::Characters(title)) +
        ", \"title_px\": " + std::to_string(SearchResultWidth::TitlePixels(title)) +
        ", \"description_chars\": " + std::to_string(SearchResultWidth::Characters(description)) +
        ", \"description_px\": " +
        std::to_string(SearchResultWidth::DescriptionPixels(description)) + "}\n"))
        << result.out;
    // The title literal is UTF-8, so the count is of characters, not bytes: the en dash and é
    // count as one each although they take three and two bytes, and the string is 26 bytes long.
    EXPECT_EQ(SearchResultWidth::Characters(title), 23u);
    // Without --lengths there are no such keys.
    EXPECT_EQ(Read(dir, Page("")).out.find("title_chars"), std::string::npos);
}

// tags prints only the generated lines, in this order: resource-type, the custom subject row, then
// charset, canonical and the Twitter card. The empty --og-title adds nothing.
TEST(ModernTags, TagsShowsTheNewLinesAfterTheSpecifiedOnes) {
    TempDir dir;
    CliResult result =
        RunCli({"--home",  dir.Path().string(), "tags",      "--robots",  "",      "--distribution",
                "",        "--language",        "",          "--revisit", "",      "--twitter-card",
                "summary", "--custom",          "subject=s", "--charset", "utf-8", "--og-title",
                "",        "--canonical",       "/c"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "<meta name=\"resource-type\" content=\"document\">\n"
              "<meta name=\"subject\" content=\"s\">\n<meta charset=\"utf-8\">\n"
              "<link rel=\"canonical\" href=\"/c\">\n"
              "<meta name=\"twitter:card\" content=\"summary\">\n");
}

// Page("") has no charset, and --twitter-card is given empty, so both are reported missing. The
// og:image given on the command line counts as present, so og:image does not appear anywhere in
// the report.
TEST(ModernTags, AnalyseTakesTheFieldOptions) {
    TempDir dir;
    const std::string file = dir.Write("page.html", Page("")).string();
    CliResult result = RunCli({"--home", dir.Path().string(), "analyse", file, "--og-image",
                               "i.png", "--twitter-card", ""});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\n WARNING! Missing tag: <meta charset>\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\n WARNING! Missing tag: <meta name=\"twitter:card\">\n"),
              std::string::npos);
    EXPECT_EQ(result.out.find("og:image"), std::string::npos);
}

}  // namespace
}  // namespace zendal::test
