/*
 * Checks the site audit end to end on pages written into a temporary folder. Each page is built
 * from head markup and then audited, either alone with PageAudit::Of or in a batch with
 * SiteAudit::Run. The tests compare the row's problem codes, language, title and failure text with
 * what is expected. Duplicate codes come only from a batch run, because SiteAudit::Groups and the
 * duplicate flags compare rows with each other. PageFinder::Find is checked for which files below
 * a folder count as pages and in what order they return. A cancellable Progress and a
 * ten-thousand-page run check that rows keep the input order and that every page gets read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "site/PageAudit.h"
#include "site/PageFinder.h"
#include "site/PageReading.h"
#include "site/SiteAudit.h"
#include "site/SitePages.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;

// The codes that only the head tags of today's pages can clear.
const std::set<std::string> kModernCodes = {"no-canonical", "no-viewport", "no-charset",
                                            "no-og-title", "no-og-image"};

// Joins the row's codes with commas, in the order problems.Codes() yields them. With withModern
// false, any code in kModernCodes is dropped, so cases about older head tags need not list them.
// Example: no-title, no-canonical and no-viewport with withModern false give "no-title".
std::string Codes(const PageRow& row, bool withModern) {
    std::string codes;
    for (const char* code : row.problems.Codes()) {
        if (withModern || !kModernCodes.contains(code)) {
            codes += (codes.empty() ? "" : ",") + std::string(code);
        }
    }
    return codes;
}

// One page of PageCodes. name is both the file name and the label printed on a failure.
// htmlAttributes is appended straight after "<html", so it needs its own leading space.
struct PageCase {
    const char* name;
    std::string head;
    std::string htmlAttributes;
    std::string codes;  // expected, without the codes of kModernCodes
};

// Built on the 100-character kFitDescription so that it raises neither description length code.
// kLanguage gives a language through the meta tag alone, with no lang attribute needed.
const std::string kDescription = "<meta name=\"description\" content=\"" + kFitDescription + "\">";
const std::string kLanguage = "<meta name=\"language\" content=\"de\">";

// In these cases a 90-character title is too long. Both 150 'W' and 170 'i' descriptions are too
// long, while "Short." is too short. A language from lang, the language meta tag or xml:lang
// clears no-language; an empty lang does not.
TEST(SiteAudit, PageCodes) {
    const std::vector<PageCase> cases = {
        {"fit", "<title>Home</title>" + kDescription, " lang=\"en\"", ""},
        {"empty head", "", "", "no-title,no-description,no-language"},
        {"no title element", kDescription + "\n" + kLanguage, "", "no-title"},
        // The read refuses a blank title (with its message): the page is not read.
        {"blank title", "<title>  </title>\n" + kDescription + "\n" + kLanguage, "", "unreadable"},
        {"long title", "<title>" + std::string(90, 'x') + "</title>" + kDescription + kLanguage, "",
         "title-too-long"},
        {"wide description",
         "<title>T</title><meta name=\"description\" content=\"" + std::string(150, 'W') + "\">",
         " lang=\"en\"", "description-too-long"},
        {"many characters",
         "<title>T</title><meta name=\"description\" content=\"" + std::string(170, 'i') + "\">",
         " lang=\"en\"", "description-too-long"},
        {"short description", "<title>T</title><meta name=\"description\" content=\"Short.\">",
         " lang=\"en\"", "description-too-short"},
        {"meta language only", "<title>T</title>" + kDescription + kLanguage, "", ""},
        {"xml:lang", "<title>T</title>" + kDescription, " xml:lang=\"fr\"", ""},
        {"empty lang", "<title>T</title>" + kDescription, " lang=\"\"", "no-language"},
    };
    // Each case writes its own file named after the case, so earlier pages stay on disk and no
    // case overwrites another.
    TempDir dir;
    for (const PageCase& c : cases) {
        const fs::path page =
            dir.Write(std::string(c.name) + ".html", SitePage(c.head, c.htmlAttributes));
        // Of audits one page by itself, so the kDescription shared by several cases yields no
        // duplicate-description here.
        const PageRow row = PageAudit::Of(page.string());
        EXPECT_EQ(Codes(row, false), c.codes) << c.name;
        EXPECT_EQ(row.file, page.string()) << c.name;
        // The failure text is empty exactly when the page was read; only the "blank title" case
        // expects "unreadable".
        EXPECT_EQ(row.failure.empty(), c.codes != "unreadable") << c.name << ": " << row.failure;
    }
}

// What the language column shows: the language meta tag's value, else the lang of <html>, else
// nothing (the language field's value at start is not the page's).
TEST(SiteAudit, LanguageColumnShowsWhatThePageHas) {
    struct Case {
        std::string head, attributes, language;
    };
    // "LANG='en-GB'" shows that the attribute name is matched without regard to case and that
    // single quotes work. The meta value wins over lang ("de" over "en"), and an empty meta value
    // falls back to lang ("it").
    const std::vector<Case> cases = {
        {"", "", ""},
        {"", " LANG='en-GB'", "en-GB"},
        {kLanguage, " lang=\"en\"", "de"},
        {"<meta name=\"language\" content=\"\">", " lang=\"it\"", "it"},
        {"<meta name=\"language\" content=\"en-us\">", "", "en-us"},
    };
    // Every case rewrites the same p.html, so each audit sees only that case's page.
    TempDir dir;
    for (const Case& c : cases) {
        const PageRow row =
            PageAudit::Of(dir.Write("p.html", SitePage(c.head, c.attributes)).string());
        EXPECT_EQ(row.language, c.language) << c.head << c.attributes;
    }
}

// Codes that need the read of the charset, viewport, canonical link and Open Graph tags.
TEST(SiteAudit, ModernTagCodes) {
    // Charset, viewport, og:title and og:image, shared by the cases. Each case adds its own
    // canonical link, so the "copied canonical" pair differ only in title and in the href's case
    // and blanks.
    const std::string modern =
        "<meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<meta property=\"og:title\" content=\"Home\">"
        "<meta property=\"og:image\" content=\"card.png\">";
    struct Case {
        std::string name, head, codes;
    };
    const std::vector<Case> cases = {
        {"complete",
         "<title>Home</title>" + kDescription + modern +
             "<link rel=\"canonical\" href=\"https://example.org/\">",
         ""},
        {"bare", "<title>Home</title>" + kDescription,
         "no-canonical,no-viewport,no-charset,no-og-title,no-og-image"},
        {"copied canonical a",
         "<title>A</title>" + kDescription + modern +
             "<link rel=\"canonical\" href=\"https://example.org/x\">",
         "duplicate-description,duplicate-canonical"},
        {"copied canonical b",
         "<title>B</title>" + kDescription + modern +
             "<link rel=\"canonical\" href=\" HTTPS://example.org/X \">",
         "duplicate-description,duplicate-canonical"},
    };
    TempDir dir;
    std::vector<std::string> pages;
    for (const Case& c : cases) {
        pages.push_back(dir.Write(c.name + ".html", SitePage(c.head, " lang=\"en\"")).string());
    }
    // Each page alone, then the pair that shares a canonical link in one run.
    EXPECT_EQ(Codes(PageAudit::Of(pages[0]), true), cases[0].codes);
    EXPECT_EQ(Codes(PageAudit::Of(pages[1]), true), cases[1].codes);
    // Only pages 2 and 3 go into the run, so the duplicates are found between just these two.
    const std::vector<PageRow> rows = SiteAudit::Run({pages[2], pages[3]});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Codes(rows[0], true), cases[2].codes);
    EXPECT_EQ(Codes(rows[1], true), cases[3].codes);
}

// "Straße" and "STRASSE" land in one title group, so the title key folds ß as well as letter case.
// "One" and "one" share a description key.
TEST(SiteAudit, DuplicatesAreTrimmedAndCaseFolded) {
    TempDir dir;
    // An empty title leaves the title element out altogether. A blank <title> would make the page
    // unreadable, as PageCodes shows, so e and f must be pages with no title.
    auto page = [&dir](const std::string& name, const std::string& title,
                       const std::string& description) {
        return dir
            .Write(name, SitePage((title.empty() ? "" : "<title>" + title + "</title>") +
                                  "<meta name=\"description\" content=\"" + description + "\">"))
            .string();
    };
    const std::vector<std::string> pages = {
        page("a.html", "Welcome", "One"), page("b.html", " WELCOME ", "Two"),
        page("c.html", "Straße", "one"),  page("d.html", "STRASSE", "Three"),
        page("e.html", "", "Four"),       page("f.html", "", "Five"),
        page("g.html", "Other", "Six"),
    };
    const std::vector<PageRow> rows = SiteAudit::Run(pages);
    ASSERT_EQ(rows.size(), pages.size());
    // Groups yields the row indexes that share a key. Here each list is in ascending order and the
    // groups come in order of their first row.
    const auto titles = SiteAudit::Groups(rows, &PageRow::titleKey);
    const std::vector<std::vector<std::size_t>> expectedTitles = {{0, 1}, {2, 3}};
    EXPECT_EQ(titles, expectedTitles);  // empty titles are missing, not shared
    const auto descriptions = SiteAudit::Groups(rows, &PageRow::descriptionKey);
    const std::vector<std::vector<std::size_t>> expectedDescriptions = {{0, 2}};
    EXPECT_EQ(descriptions, expectedDescriptions);
    // True for exactly the members of the two title groups, rows 0 to 3.
    const std::vector<bool> duplicateTitle = {true, true, true, true, false, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].problems.Has(Problem::DuplicateTitle), duplicateTitle[i]) << i;
        EXPECT_EQ(rows[i].problems.Has(Problem::DuplicateDescription), i == 0 || i == 2) << i;
        EXPECT_EQ(rows[i].problems.Has(Problem::NoTitle), i == 4 || i == 5) << i;
    }
}

TEST(SiteAudit, UnreadableAndNonHtmlFiles) {
    TempDir dir;
    // Never written, so the read fails on a file that does not exist.
    const std::string missing = (dir.Path() / "missing.html").string();
    const std::string text =
        dir.Write("notes.txt", "Just some notes, no markup at all.\n").string();
    // The length 10 is passed explicitly so that the two trailing NUL bytes stay in the string;
    // without it the literal would be cut at the first NUL.
    const std::string binary =
        dir.Write("image.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)).string();
    // A folder whose name ends in .html; Find must search it rather than list it as a page.
    const std::string folderPage = (dir.Path() / "folder.html").string();
    fs::create_directory(folderPage);
    const std::string good = dir.Write("good.html", SitePage("<title>T</title>")).string();
    // Each of the three gives only "unreadable", with a failure text that names the path.
    for (const std::string& path : {missing, text, binary}) {
        const PageRow row = PageAudit::Of(path);
        EXPECT_EQ(Codes(row, true), "unreadable") << path;
        EXPECT_NE(row.failure.find(path), std::string::npos) << row.failure;
    }
    // A folder that a page's name would fit is searched, not read.
    EXPECT_EQ(PageFinder::Find({dir.Path().string()}), (std::vector<std::string>{good}));
    // Root ignores file mode bits, so chmod 0 would not stop the read; the case runs only for
    // other users.
    if (geteuid() != 0) {
        // Written after Find has run, so the Find expectation above is unaffected.
        const std::string locked = dir.Write("locked.html", SitePage("<title>T</title>")).string();
        chmod(locked.c_str(), 0);
        const PageRow row = PageAudit::Of(locked);
        EXPECT_EQ(Codes(row, true), "unreadable");
        EXPECT_NE(row.failure.find(locked), std::string::npos) << row.failure;
    }
}

// Only html, htm and xhtml count, in any letter case. Hidden folders (.hidden, .git) are skipped,
// but a hidden file (.i.html) is kept. Neither the folder link nor the file link adds a page.
TEST(PageFinder, FindsPagesBelowFolders) {
    TempDir dir;
    const fs::path root = dir.Path();
    for (const char* name : {"b.html", "a.HTM", "sub/c.xhtml", "sub/deep/d.Html", "e.txt",
                             "sub/f.html.bak", ".hidden/g.html", "sub/.git/h.html", ".i.html"}) {
        // Each nested name gets its folders before it is written.
        fs::create_directories((root / name).parent_path());
        dir.Write(name, "<html></html>");
    }
    fs::create_directory_symlink(root / "sub", root / "linked");
    fs::create_symlink(root / "b.html", root / "link.html");
    std::vector<std::string> expected;
    // Listed in sorted byte order: '.' sorts before letters, so .i.html comes first.
    for (const char* name : {".i.html", "a.HTM", "b.html", "sub/c.xhtml", "sub/deep/d.Html"}) {
        expected.push_back((root / name).string());
    }
    EXPECT_EQ(PageFinder::Find({root.string()}), expected);
    // A path given twice, or inside a folder also given, counts once; a file named on purpose
    // is a page whatever its name; "folder/" is the folder; a relative path becomes absolute.
    expected.push_back((root / "e.txt").string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(PageFinder::Find(
                  {(root / "e.txt").string(), root.string() + "/", (root / "b.html").string()}),
              expected);
    // The current folder is process-wide, so it is restored right after this one check. EXPECT_EQ
    // does not return on failure, so the restore still runs.
    const fs::path here = fs::current_path();
    fs::current_path(root);
    EXPECT_EQ(PageFinder::Find({"b.html"}), (std::vector<std::string>{(root / "b.html").string()}));
    fs::current_path(here);
}

TEST(SiteAudit, CancelledRunKeepsThePagesReadInOrder) {
    TempDir dir;
    std::vector<std::string> pages;
    for (int i = 0; i < 50; ++i) {
        pages.push_back(dir.Write("p" + std::to_string(100 + i) + ".html",
                                  SitePage("<title>T" + std::to_string(i) + "</title>"))
                            .string());
    }
    // A cancel flag that is already set stops the run before any page, which leaves no rows.
    SiteAudit::Progress progress;
    progress.cancel = true;
    EXPECT_TRUE(SiteAudit::Run(pages, &progress).empty());
    SiteAudit::Progress whole;
    // With the third argument 4 and a fresh Progress, done reaches 50. The rows still come back in
    // the input order, each with its own title.
    const std::vector<PageRow> rows = SiteAudit::Run(pages, &whole, 4);
    EXPECT_EQ(whole.done.load(), pages.size());
    ASSERT_EQ(rows.size(), pages.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].file, pages[i]);
        EXPECT_EQ(rows[i].title, "T" + std::to_string(i));
    }
}

// Ten thousand small pages, some alike, on all cores: every one gets its row.
TEST(SiteAudit, TenThousandPages) {
    TempDir dir;
    std::vector<std::string> pages;
    for (int i = 0; i < 10000; ++i) {
        // i / 500 spreads the pages over 20 folders, d0 to d19, with 500 pages each.
        const fs::path folder = dir.Path() / ("d" + std::to_string(i / 500));
        fs::create_directories(folder);
        const std::string name = "d" + std::to_string(i / 500) + "/p" + std::to_string(i) + ".html";
        dir.Write(name,
                  SitePage("<title>Page " + std::to_string(i % 5000) + "</title>" + kDescription));
    }
    const std::vector<std::string> found = PageFinder::Find({dir.Path().string()});
    ASSERT_EQ(found.size(), 10000u);
    const std::vector<PageRow> rows = SiteAudit::Run(found);
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(SiteAudit::Groups(rows, &PageRow::titleKey).size(), 5000u);
    EXPECT_EQ(SiteAudit::Groups(rows, &PageRow::descriptionKey).size(), 1u);
    for (const PageRow& row : rows) {
        // ASSERT stops at the first unreadable row, so one failure does not flood the output with
        // 10000 messages.
        ASSERT_FALSE(row.problems.Has(Problem::Unreadable)) << row.file << ": " << row.failure;
    }
}

}  // namespace
}  // namespace zendal::test
