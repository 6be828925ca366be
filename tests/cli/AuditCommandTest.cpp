/*
 * Runs the command-line audit command over pages and folders and checks its tab-separated table,
 * its JSON lines, its HTML report and its exit codes. It also runs update --from, which reads such
 * a table back and writes the edited cells into the pages. The Site fixture writes four pages with
 * differing tags, letter case and line endings. Tests take the site's table from audit, change
 * cells with Edited, feed the result to update and compare what read reports before and after.
 * Audit exits 1 when any page has a problem and 0 otherwise, update exits 1 when a page or the
 * table cannot be used, and both exit 2 on usage errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Its length is what the description-length column reports for a page carrying it, 100 in the
// first table test.
const std::string kDescription =
    "A description of a hundred characters that says what the page holds and why it is worth a "
    "visit now.";

// Wraps head markup in a minimal page with a fixed body. htmlAttributes goes inside the html tag,
// so passing " lang=\"en\"" gives the page a language.
std::string Page(const std::string& head, const std::string& htmlAttributes = "") {
    return "<html" + htmlAttributes + ">\n<head>\n" + head +
           "\n</head>\n<body>\n<p>Body text</p>\n</body>\n</html>\n";
}

// Takes args by value and puts "--home <temp>/home" in front, so each run keeps its settings and
// backups inside the test's folder.
CliResult Cli(const TempDir& home, Args args) {
    args.insert(args.begin(), {"--home", (home.Path() / "home").string()});
    return RunCli(args);
}

// Gives an empty string when the text has no lines, instead of indexing past the end.
std::string LastLine(const std::string& text) {
    const std::vector<std::string> lines = OutputLines(text);
    return lines.empty() ? "" : lines.back();
}

// The cells of a table line.
std::vector<std::string> Cells(const std::string& line) {
    // Always yields at least one cell: an empty line gives one empty cell, and a trailing tab
    // gives a trailing empty cell.
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        cells.push_back(line.substr(start, tab - start));
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The folder is walked into sub, .html and .htm files are taken, and notes.txt is skipped, which
// gives a header plus two rows. The titles "Same" and "same" differ only in case, yet both are
// flagged duplicate-title. The checked cells are: 0 file, 1 title, 2 title characters (4), 5
// description characters (100), 12 language, and 13 the problem codes joined by commas.
TEST(AuditCommand, PrintsATableOfThePagesOfAFolder) {
    TempDir dir;
    const std::string a =
        dir.Write("site/a.html", Page("<title>Same</title><meta name=\"description\" content=\"" +
                                          kDescription + "\">",
                                      " lang=\"en\""))
            .string();
    const std::string b = dir.Write("site/sub/b.htm", Page("<title>same</title>")).string();
    dir.Write("site/notes.txt", "not a page");
    CliResult result = Cli(dir, {"audit", (dir.Path() / "site").string()});
    // Both pages have a problem, so the status is 1.
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> lines = OutputLines(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    EXPECT_EQ(Cells(lines[0])[0], "file");
    EXPECT_EQ(Cells(lines[0]).size(), 14u);
    const std::vector<std::string> first = Cells(lines[1]);
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[0], a);
    EXPECT_EQ(first[1], "Same");
    EXPECT_EQ(first[2], "4");
    EXPECT_EQ(first[5], "100");
    EXPECT_EQ(first[12], "en");
    EXPECT_EQ(first[13].find("duplicate-title"), 0u) << first[13];
    const std::vector<std::string> second = Cells(lines[2]);
    EXPECT_EQ(second[0], b);
    EXPECT_EQ(second[12], "");
    // b has neither a description nor a lang attribute, so its list starts with
    // no-description,duplicate-title and also holds no-language.
    EXPECT_EQ(second[13].find("no-description,duplicate-title"), 0u) << second[13];
    EXPECT_NE(second[13].find("no-language"), std::string::npos);
    EXPECT_EQ(result.err, "Audited 2 pages, 2 with problems\n");
}

TEST(AuditCommand, JsonLinesHaveTheTableKeys) {
    TempDir dir;
    const std::string page =
        dir.Write("p.html", Page("<title>Tab\there &amp; \"quoted\"</title>")).string();
    CliResult result = Cli(dir, {"audit", "--json", page});
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> lines = OutputLines(result.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("{\"file\": \"" + page +
                            "\", \"title\": \"Tab\\u0009here & \\\"quoted\\\"\", "
                            "\"title_chars\": 19, \"title_px\": "),
              0u)
        << lines[0];
    for (const char* key :
         {"\"description\": \"\"", "\"description_chars\": 0", "\"keywords\": ", "\"canonical\": ",
          "\"og_title\": ", "\"og_description\": ", "\"og_image\": ", "\"language\": \"\"",
          "\"problems\": [\"no-description\", "}) {
        EXPECT_NE(lines[0].find(key), std::string::npos) << key << " in " << lines[0];
    }
    // A page with only a title ends its problem array with no-language.
    EXPECT_TRUE(lines[0].ends_with("\"no-language\"]}"));
}

TEST(AuditCommand, UnreadablePagesAndUsageErrors) {
    TempDir dir;
    const std::string good = dir.Write("good.html", Page("<title>T</title>")).string();
    const std::string missing = (dir.Path() / "missing.html").string();
    const std::string text = dir.Write("notes.txt", "no markup").string();
    // A missing file and a file without markup still get a row whose problems cell is
    // "unreadable", after the good page and in argument order. Their paths go to standard error,
    // and each counts as a page with a problem.
    CliResult result = Cli(dir, {"audit", good, missing, text});
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> lines = OutputLines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Cells(lines[2])[0], missing);
    EXPECT_EQ(Cells(lines[2])[13], "unreadable");
    EXPECT_EQ(Cells(lines[3])[0], text);
    EXPECT_EQ(Cells(lines[3])[13], "unreadable");
    EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(text), std::string::npos) << result.err;
    EXPECT_EQ(LastLine(result.err), "Audited 3 pages, 3 with problems");

    fs::create_directory(dir.Path() / "empty");
    // An empty folder has no pages and therefore no problems, so the status is 0.
    CliResult empty = Cli(dir, {"audit", (dir.Path() / "empty").string()});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.err, "Audited 0 pages, 0 with problems\n");

    // An unknown option, a trailing --html with no report path, no path at all and an empty path
    // each exit 2 with the usage text.
    for (const Args& args : {Args{"audit"}, Args{"audit", "--xml", good},
                             Args{"audit", good, "--html"}, Args{"audit", ""}}) {
        CliResult usage = Cli(dir, args);
        EXPECT_EQ(usage.status, 2) << args.back();
        EXPECT_NE(usage.err.find("Usage: zendal-cli"), std::string::npos);
    }
}

// The titles of a and b decode to script markup in different case. They must appear escaped, never
// as a live tag, and they form one duplicate-title group. The report must load nothing from
// elsewhere, so no URL scheme, src, link, @import or url() may appear.
TEST(AuditCommand, HtmlReportStandsAloneAndEscapesThePages) {
    TempDir dir;
    dir.Write("site/a.html", Page("<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>"));
    dir.Write("site/b.html", Page("<title>&lt;SCRIPT&gt;alert(1)&lt;/SCRIPT&gt;</title>"));
    dir.Write("site/c.html", Page("<title>Other</title>"));
    const std::string report = (dir.Path() / "report.html").string();
    CliResult result = Cli(dir, {"audit", "--html", report, (dir.Path() / "site").string()});
    EXPECT_EQ(result.status, 1);
    // The table still goes to standard output: a header plus three rows.
    EXPECT_EQ(OutputLines(result.out).size(), 4u);
    const std::string html = ReadFile(report);
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    for (const char* remote : {"http:", "https:", "src=", "<link", "@import", "url("}) {
        EXPECT_EQ(html.find(remote), std::string::npos) << remote;
    }
    // Counts at the top, the problem filter, and the group of the two alike titles.
    EXPECT_NE(html.find("data-code=\"duplicate-title\">duplicate-title<b>2</b>"),
              std::string::npos);
    EXPECT_NE(html.find("<select id=\"filter\">"), std::string::npos);
    EXPECT_NE(html.find("Pages with the same title (1 groups)"), std::string::npos);
    EXPECT_NE(html.find("(2 pages)<ul><li>a.html</li><li>b.html</li></ul>"), std::string::npos);
    // Paths below the folder that holds every page, which the report names once.
    EXPECT_NE(html.find("3 pages in <b>" + (dir.Path() / "site/").string() + "</b>"),
              std::string::npos);
    // Each page cell shows the name below the common folder and carries the full path in its title
    // attribute.
    EXPECT_NE(html.find("title=\"" + (dir.Path() / "site/c.html").string() + "\">c.html</td>"),
              std::string::npos);
}

// A page whose head has every tag that the audit asks for has no problem: the run exits 0.
TEST(AuditCommand, ModernTagCodes) {
    // The head has charset, title, a 100-character description, viewport, canonical, og:title and
    // og:image, and the page has lang. No problem code is raised, and column 8 of the row holds
    // the canonical URL as written.
    TempDir dir;
    const std::string page =
        dir.Write("p.html",
                  Page("<meta charset=\"utf-8\"><title>Home</title><meta name=\"description\" "
                       "content=\"" +
                           kDescription +
                           "\"><meta name=\"viewport\" content=\"width=device-width\">"
                           "<link rel=\"canonical\" href=\"https://example.org/\">"
                           "<meta property=\"og:title\" content=\"Home\">"
                           "<meta property=\"og:image\" content=\"card.png\">",
                       " lang=\"en\""))
            .string();
    CliResult result = Cli(dir, {"audit", page});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(Cells(OutputLines(result.out).at(1))[8], "https://example.org/");
    EXPECT_EQ(result.err, "Audited 1 pages, 0 with problems\n");
}

// ---- update --from

struct Site {
    // Each Site has its own temporary folder, so a case that builds a new Site starts from
    // unedited pages.
    TempDir dir;
    std::vector<std::string> pages;

    // a has an escaped ampersand in its title, plus a description, keywords and lang. b takes its
    // language from a language meta tag and has an author tag. c has only a title. d uses
    // upper-case tags, a tab in its title, CRLF after the title and an unquoted-name,
    // single-quoted description holding one backslash.
    Site() {
        pages = {
            dir.Write("site/a.html",
                      Page("<title>Alpha &amp; Co</title>\n<meta name=\"description\" content=\"" +
                               kDescription + "\">\n<meta name=\"keywords\" content=\"one, two\">",
                           " lang=\"en\""))
                .string(),
            dir.Write("site/b.html", Page("<title>Beta</title>\n<meta name=\"language\" "
                                          "content=\"de\">\n<meta name=\"author\" content=\"x\">"))
                .string(),
            dir.Write("site/c.html", Page("<title>Gamma</title>")).string(),
            dir.Write("site/d.html", Page("<TITLE>Delta\ttab</TITLE>\r\n<meta name=description "
                                          "content='Back\\slash'>"))
                .string(),
        };
    }
    // The audit table of the whole site folder, in the form update --from reads.
    std::string Table() { return Cli(dir, {"audit", (dir.Path() / "site").string()}).out; }
    std::string Read(const std::string& page) { return Cli(dir, {"read", page}).out; }
    // Writes the table to table.tsv and runs update --from on it. By default it passes
    // --no-backup, so no backup copy is made unless a test asks for one.
    CliResult UpdateFrom(const std::string& table, Args more = {"--no-backup"}) {
        const std::string path = dir.Write("table.tsv", table).string();
        Args args = {"update", "--from", path};
        args.insert(args.end(), more.begin(), more.end());
        return Cli(dir, args);
    }
};

// Replaces the cell of a column in the row of a page.
std::string Edited(const std::string& table, const std::string& page,
                   const std::map<std::string, std::string>& cells) {
    // Rebuilds the table joined by tabs, with a newline after each line. Only the row whose file
    // cell equals page changes, taking the new text for each column named in cells. Names that are
    // not in the header are ignored. The changed row must have at least as many cells as the
    // header.
    std::vector<std::string> lines = OutputLines(table);
    const std::vector<std::string> header = Cells(lines[0]);
    std::string result;
    for (std::string& line : lines) {
        std::vector<std::string> row = Cells(line);
        if (row[0] == page) {
            for (std::size_t i = 0; i < header.size(); ++i) {
                if (auto it = cells.find(header[i]); it != cells.end()) {
                    row[i] = it->second;
                }
            }
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            result += (i == 0 ? "" : "\t") + row[i];
        }
        result += '\n';
    }
    return result;
}

TEST(UpdateFrom, AnUneditedTableChangesNoPage) {
    Site site;
    // Identities taken before the update are compared afterwards, together with the bytes, to show
    // that no page file was replaced.
    std::vector<std::optional<AtomicFile::Identity>> before;
    std::vector<std::string> bytes;
    for (const std::string& page : site.pages) {
        before.push_back(AtomicFile::IdentityOf(page));
        bytes.push_back(ReadFile(page));
    }
    const std::string table = site.Table();
    // The table exactly as audit wrote it gives no change, so no file is written even with
    // --backup on.
    CliResult result = site.UpdateFrom(table, {"--backup"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "Successfully Wrote Tags To 0 Files\n");
    for (std::size_t i = 0; i < site.pages.size(); ++i) {
        EXPECT_EQ(AtomicFile::IdentityOf(site.pages[i]), before[i]) << site.pages[i];
        EXPECT_EQ(ReadFile(site.pages[i]), bytes[i]);
    }
    for (const std::string& page : site.pages) {
        // A backup would sit under home/backup at the page's path without its root, with ".~1~"
        // added.
        EXPECT_FALSE(fs::exists(site.dir.Path() / "home" / "backup" /
                                fs::path(page).relative_path().concat(".~1~")));
    }
}

// Each edited cell changes its field, and only it: the page read afterwards gives the fields
// read before with the edited ones replaced.
TEST(UpdateFrom, EditedCellsChangeExactlyTheirFields) {
    // Each case starts a fresh Site and reads the page. It applies the expected JSON text changes
    // to that read, edits the table and checks that the new read equals the result. It also checks
    // that the other pages keep their bytes and that a second round trip writes nothing.
    struct Case {
        std::size_t page;
        std::map<std::string, std::string> cells;
        std::map<std::string, std::string> readChanges;  // read key: from, to (as JSON)
    };
    const std::vector<Case> cases = {
        {0,
         {{"title", "Alpha & Sons"}},
         {{"\"title\": \"Alpha & Co\"", "\"title\": \"Alpha & Sons\""}}},
        {0, {{"description", ""}}, {{"\"description\": \"A description", "\"description\": \"\""}}},
        {1, {{"keywords", "new, words"}}, {{"\"keywords\": \"\"", "\"keywords\": \"new, words\""}}},
        {1, {{"language", "fr"}}, {{"\"language\": \"de\"", "\"language\": \"fr\""}}},
        {2,
         {{"language", "it"}, {"title", "Gamma\\tG"}},
         {{"\"language\": \"en-us\"", "\"language\": \"it\""},
          {"\"title\": \"Gamma\"", "\"title\": \"Gamma\\u0009G\""}}},
        {3,
         {{"description", "New\\\\path"}},
         {{"\"description\": \"Back\\\\slash\"", "\"description\": \"New\\\\path\""}}},
    };
    for (const Case& c : cases) {
        Site site;
        const std::string page = site.pages[c.page];
        std::string expected = site.Read(page);
        for (const auto& [from, to] : c.readChanges) {
            const std::size_t at = expected.find(from);
            ASSERT_NE(at, std::string::npos) << from << " in " << expected;
            // A "from" that ends in a quote names the whole value. One that ends mid-value is
            // extended up to and including the quote just before the next ", \"" separator. For
            // example, the description case spans through the closing quote of kDescription.
            const std::size_t end =
                from.back() == '"' ? at + from.size() : expected.find("\", \"", at) + 1;
            expected.replace(at, end - at, to);
        }
        std::vector<std::string> others;
        for (const std::string& other : site.pages) {
            others.push_back(ReadFile(other));
        }
        // Only the edited row differs from the pages, so exactly one file is written.
        CliResult result = site.UpdateFrom(Edited(site.Table(), page, c.cells));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "Successfully Wrote Tags To 1 Files\n");
        EXPECT_EQ(site.Read(page), expected) << ReadFile(page);
        for (std::size_t i = 0; i < site.pages.size(); ++i) {
            if (i != c.page) {
                EXPECT_EQ(ReadFile(site.pages[i]), others[i]) << site.pages[i];
            }
        }
        // The table of the updated site fed back changes nothing more.
        EXPECT_EQ(site.UpdateFrom(site.Table()).err, "Successfully Wrote Tags To 0 Files\n");
    }
}

// The table has only file and title columns, out of order, plus a problems column that the update
// ignores. Only the title changes. With --backup on, the first backup holds the page's bytes from
// before the update.
TEST(UpdateFrom, ColumnsLeftOutLeaveTheirFieldsAndBackupsAreKept) {
    Site site;
    const std::string page = site.pages[0];
    const std::string before = ReadFile(page);
    // Only the file and title columns, in another order, with a column the update ignores.
    CliResult result =
        site.UpdateFrom("problems\ttitle\tfile\nwhatever\tAlpha\t" + page + "\n", {"--backup"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string read = site.Read(page);
    EXPECT_NE(read.find("\"title\": \"Alpha\""), std::string::npos);
    EXPECT_NE(read.find("\"description\": \"" + kDescription + "\""), std::string::npos);
    EXPECT_NE(read.find("\"keywords\": \"one, two\""), std::string::npos);
    EXPECT_EQ(ReadFile(site.dir.Path() / "home" / "backup" /
                       fs::path(page).relative_path().concat(".~1~")),
              before);
}

TEST(UpdateFrom, FailuresAndUsageErrors) {
    Site site;
    const std::string missing = (site.dir.Path() / "site/missing.html").string();
    // A missing page is reported and makes the status 1, but the row after it is still written, so
    // one file is counted.
    CliResult result =
        site.UpdateFrom("file\ttitle\n" + missing + "\tX\n" + site.pages[2] + "\tY\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
    EXPECT_EQ(LastLine(result.err), "Successfully Wrote Tags To 1 Files");
    EXPECT_NE(site.Read(site.pages[2]).find("\"title\": \"Y\""), std::string::npos);

    // A table without a file column and a table that does not exist each exit 1, naming the cause
    // on standard error.
    CliResult noFileColumn = site.UpdateFrom("title\nX\n");
    EXPECT_EQ(noFileColumn.status, 1);
    EXPECT_NE(noFileColumn.err.find("file"), std::string::npos);
    CliResult noTable =
        Cli(site.dir, {"update", "--from", (site.dir.Path() / "none.tsv").string()});
    EXPECT_EQ(noTable.status, 1);
    EXPECT_NE(noTable.err.find("none.tsv"), std::string::npos) << noTable.err;

    const std::string table = site.dir.Write("t.tsv", "file\n").string();
    // --from without a path, an extra page, --title, --in-place or -o alongside --from each exit 2
    // with the usage text.
    for (const Args& args :
         {Args{"update", "--from"}, Args{"update", "--from", table, site.pages[0]},
          Args{"update", "--from", table, "--title", "X"},
          Args{"update", "--from", table, "--in-place"},
          Args{"update", "--from", table, "-o", "x"}}) {
        CliResult usage = Cli(site.dir, args);
        EXPECT_EQ(usage.status, 2) << args.back();
        EXPECT_NE(usage.err.find("Usage: zendal-cli"), std::string::npos);
    }
}

// The columns of today's head tags go back to their tags.
TEST(UpdateFrom, ModernTagColumns) {
    // The canonical, og_title and og_image cells write their tags. Read reports the og title and
    // image under the keys title and image, and a second round trip writes nothing.
    Site site;
    const std::string page = site.pages[2];
    CliResult result = site.UpdateFrom(Edited(site.Table(), page,
                                              {{"canonical", "https://example.org/c"},
                                               {"og_title", "Gamma card"},
                                               {"og_image", "c.png"}}));
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string read = site.Read(page);
    EXPECT_NE(read.find("\"canonical\": \"https://example.org/c\""), std::string::npos) << read;
    EXPECT_NE(read.find("\"title\": \"Gamma card\""), std::string::npos) << read;
    EXPECT_NE(read.find("\"image\": \"c.png\""), std::string::npos) << read;
    EXPECT_EQ(site.UpdateFrom(site.Table()).err, "Successfully Wrote Tags To 0 Files\n");
}

}  // namespace
}  // namespace zendal::test
