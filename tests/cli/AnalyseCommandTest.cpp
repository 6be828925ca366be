/*
 * Runs the command-line analyse command through RunCli with --home in a temporary folder, then
 * checks the exit status, the standard error and the report lines. The cases cover keyword
 * counting in the body and the description, --rule overrides of the stored rule texts, and the
 * errors for an unreadable file and for bad usage. Report lines are matched whole, trailing spaces
 * included.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

using zendal::test::RunCli;
using zendal::test::TempDir;

namespace {

// Splits on '\n' only. Text after the last newline is dropped, and a '\r' would stay at the end of
// its line, which is why the first test also checks that the output holds no '\r'.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    return lines;
}

// Whole-line match, so "widgets - 2 " must appear with its trailing space.
bool HasLine(const std::string& text, const std::string& line) {
    auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(AnalyseCommand, PrintsTheReportOfTheFile) {
    TempDir dir;
    auto page = dir.Write("page.html",
                          "<html>\n<head><title>T</title></head>\n<body><p>Widgets and more "
                          "widgets</p></body>\n</html>\n");
    // The body has "Widgets" and "widgets", and the expected count of 2 shows that case is
    // ignored. "gadgets" is absent but still gets a row with 0.
    auto result = RunCli({"--home", (dir.Path() / "home").string(), "analyse", page.string(),
                          "--keywords", "widgets, gadgets", "--description", "Widgets for sale"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Trelvo Meta Tag Analysis - ")) << result.out;
    EXPECT_TRUE(HasLine(result.out, "widgets - 2 "));
    EXPECT_TRUE(HasLine(result.out, "gadgets - 0 "));
    EXPECT_TRUE(
        HasLine(result.out, " Description Tag Passes: Keywords found in page description."));
    // Report lines end with '\n' alone.
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// Key words found by their words: in the description (check 2) and in the body text outside
// scripts, styles and comments (check 3).
TEST(AnalyseCommand, FindsKeyWordsByTheirWords) {
    const std::string kPasses = " Description Tag Passes: Keywords found in page description.";
    const std::string kNotFound = " WARNING! Keywords not found in page description.";
    struct Case {
        std::string body;
        std::string keywords;
        std::string description;
        std::string descriptionRow;
        std::vector<std::string> bodyRows;
    };
    // Rows show matching by whole words: "breads" counts neither in the body nor in the
    // description for "bread". Text inside script, style and comments is skipped, so bread gets 0
    // and rye gets 1. The entity spelling and the byte spelling of the last keyword count as one
    // word, giving 2.
    const std::vector<Case> cases = {
        {"<p>We bake bread. Bread, rolls.</p>",
         "bread",
         "We bake sourdough bread.",
         kPasses,
         {"bread - 2 "}},
        {"<p>Fresh (rolls) daily</p>",
         "rolls, buns",
         "Bread, rolls and buns",
         kPasses,
         {"rolls - 1 ", "buns - 0 "}},
        {"<p>breads</p>", "bread", "Our breads", kNotFound, {"bread - 0 "}},
        {"<script>var bread = 1;</script><style>.bread{}</style><!-- bread --><p>rye</p>",
         "bread, rye",
         "Rye bread",
         kPasses,
         {"bread - 0 ", "rye - 1 "}},
        {"<p>Caf&eacute; au lait, caf\xC3\xA9!</p>",
         "caf\xC3\xA9",
         "Our caf&eacute;.",
         kPasses,
         {"caf\xC3\xA9 - 2 "}},
    };
    TempDir dir;
    const std::string home = (dir.Path() / "home").string();
    // Rewrites the same page.html for each case, while the home folder stays shared across all of
    // them.
    for (const Case& c : cases) {
        auto page = dir.Write(
            "page.html", "<html><head><title>T</title></head><body>" + c.body + "</body></html>\n");
        auto result = RunCli({"--home", home, "analyse", page.string(), "--keywords", c.keywords,
                              "--description", c.description});
        EXPECT_EQ(result.status, 0) << result.err;
        // Exactly one of the two description rows is expected, so each row is checked both for
        // presence and for absence.
        EXPECT_EQ(HasLine(result.out, kPasses), c.descriptionRow == kPasses) << c.description;
        EXPECT_EQ(HasLine(result.out, kNotFound), c.descriptionRow == kNotFound) << c.description;
        for (const std::string& row : c.bodyRows) {
            EXPECT_TRUE(HasLine(result.out, row)) << c.body << " / " << row;
        }
    }
}

TEST(AnalyseCommand, RuleOverridesActAsStoredTexts) {
    TempDir dir;
    // A 3000-character body is longer than any bodychk limit used here, so the report line names
    // the limit in force.
    auto page = dir.Write("page.html", "<body>" + std::string(3000, 'x') + "</body>");
    std::string home = (dir.Path() / "home").string();
    struct Case {
        std::string rule;
        std::string expected;
    };
    // bodychk=0 falls back to 1000, the same default the settings give a zero, and keywords=77
    // shows up in the character-limit line.
    for (const Case& c :
         std::vector<Case>{{"bodychk=50", "- Checking the first 50 characters of the body text."},
                           {"bodychk=0", "- Checking the first 1000 characters of the body text."},
                           {"keywords=77", " You can use up to 77 Characters"}}) {
        auto result = RunCli({"--home", home, "analyse", page.string(), "--rule", c.rule});
        EXPECT_EQ(result.status, 0) << c.rule;
        EXPECT_TRUE(HasLine(result.out, c.expected)) << c.rule;
    }
    // A value that the analysis cannot use is refused before it runs.
    for (const char* rule : {"keywords-r=lots", "bodychk=-1"}) {
        auto bad = RunCli({"--home", home, "analyse", page.string(), "--rule", rule});
        EXPECT_EQ(bad.status, 2) << rule;
        // The rule name is the text before '=', for example "bodychk" from "bodychk=-1".
        const std::string name = std::string(rule).substr(0, std::string(rule).find('='));
        EXPECT_NE(bad.err.find("--rule " + name + " takes a whole number from 0 to 2147483647"),
                  std::string::npos)
            << bad.err;
        EXPECT_EQ(bad.out, "");
    }
}

TEST(AnalyseCommand, UnreadableFileAndUsageErrors) {
    TempDir dir;
    std::string home = (dir.Path() / "home").string();
    // A missing file exits 1, with the load error followed by the path and the system's reason on
    // standard error.
    auto missing = RunCli({"--home", home, "analyse", (dir.Path() / "missing.html").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Could not Load File, Error 101!\n" +
                               (dir.Path() / "missing.html").string() +
                               ": No such file or directory\n");
    EXPECT_EQ(missing.out, "");  // no report for a file that cannot be read

    // A missing file argument, an unknown rule name, an option without a value and a second file
    // each exit 2.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"analyse"},
                                               {"analyse", "a.html", "--rule", "colour=red"},
                                               {"analyse", "a.html", "--keywords"},
                                               {"analyse", "a.html", "b.html"}}) {
        // Puts --home in front, so any usage error comes from the analyse arguments alone.
        std::vector<std::string> full = {"--home", home};
        full.insert(full.end(), args.begin(), args.end());
        EXPECT_EQ(RunCli(full).status, 2);
    }
}
