/*
 * Runs the keywords and merge-keywords commands of the command-line tool through RunCli and checks
 * the exact standard output, standard error and exit status of each run. The fixture gives each
 * test a fresh temporary folder whose "home" subfolder is passed with --home ahead of the command
 * name, so every run starts from an empty home. Keyword rows are a word, its count and its share
 * in percent with three decimals, separated by tabs. Failures go to standard error: status 1 for a
 * page or count that cannot be used, and status 2 for a usage error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using zendal::test::RunCli;
using zendal::test::TempDir;

namespace {

// Ends standard error both after a load failure and after a missing body tag. The tests compare it
// byte for byte, so every space and quote in it matters.
const char* kNoUniqueWords =
    "No unique words were found in the number of characters that you specified in the body "
    "check count, go to 'Edit Rules on the Optional Analysis page ' to change settings if you "
    "wish\n";

class KeywordsCli : public ::testing::Test {
  protected:
    std::string Home() const { return (dir.Path() / "home").string(); }
    // Puts --home, the fixture's home path and the command name in front of the arguments, so
    // callers pass only the page and its options.
    zendal::test::CliResult Keywords(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", Home(), "keywords"});
        return RunCli(args);
    }
    TempDir dir;
};

// Counting ignores case and prints the spelling that comes first. cat occurs as cat, cat and CAT,
// so it counts 3; The, and, the and a are left out, leaving five words, and 3 of 5 is 60.000. The
// title is not counted.
TEST_F(KeywordsCli, PrintsTheListWithoutTheShippedNoiseWords) {
    auto page = dir.Write("page.html",
                          "<html><head><title>Pets</title></head>\r\n<body>The cat and the dog. "
                          "The cat and a CAT bird</body></html>\r\n");
    auto result = Keywords({page.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "cat\t3\t60.000\ndog\t1\t20.000\nbird\t1\t20.000\n");
    // The home folder was empty before the run, so the command itself writes srexclude.txt there.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "home" / "srexclude.txt"));
}

// The top rows of pages as they are written today, through the command.
TEST_F(KeywordsCli, ListsWhatAReaderSeesAsWords) {
    struct Case {
        const char* name;
        std::string page;
        std::vector<std::string> args;
        std::string top;  // the first rows
    };
    // Only the top rows are pinned. Worked example for the dashes case: the dashes and a are
    // dropped, leaving Country, sourdough, loaf, dark, Sourdough, rye and rye, which is seven
    // words, so 2 of 7 gives 28.571. The German page with de-DE keeps three words at 33.333 each;
    // without a language all eight words count, so und gets 2 of 8, which is 25.000.
    const std::vector<Case> cases = {
        {"a documentation page with scripts",
         "<html><head><title>Docs</title></head><body><script>\nfunction f(a) {\n  if (a < b) "
         "{ return a; }\n  // note\n  x = {'#': '.'};\n}\n</script><style>#id { color: red; "
         "}</style><h1>Install</h1><p>Install the package (install it today).</p></body></html>",
         {},
         "Install\t3\t60.000\ntoday\t1\t20.000\npackage\t1\t20.000\n"},
        {"dashes and punctuation",
         "<body><li>Country sourdough - a loaf - dark.</li><li>Sourdough, rye; rye!</li></body>",
         {},
         "sourdough\t2\t28.571\nrye\t2\t28.571\n"},
        {"character references",
         "<body>caf&eacute; Caf&#233; &nbsp; AT&amp;T</body>",
         {},
         "caf\xC3\xA9\t2\t66.667\nAT&T\t1\t33.333\n"},
        {"a Windows-1252 page is shown as text",
         "<body>Stra\xDF"
         "e Stra\xDF"
         "e caf\xE9</body>",
         {},
         "Stra\xC3\x9F"
         "e\t2\t66.667\ncaf\xC3\xA9\t1\t33.333\n"},
        {"letters of every script",
         "<body>\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x80\x82 \xE6\x9D\xB1\xE4\xBA\xAC</body>",
         {},
         "\xE6\x9D\xB1\xE4\xBA\xAC\t2\t100.000\n"},
        {"German noise words with a German language field",
         "<body>Die Katze und der Hund und die Maus</body>",
         {"--language", "de-DE"},
         "Maus\t1\t33.333\nKatze\t1\t33.333\nHund\t1\t33.333\n"},
        {"English noise words only without one",
         "<body>Die Katze und der Hund und die Maus</body>",
         {},
         "und\t2\t25.000\nDie\t2\t25.000\n"},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same page.html, so no case reads another case's page.
        std::vector<std::string> args = {dir.Write("page.html", c.page).string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto result = Keywords(args);
        EXPECT_EQ(result.status, 0) << c.name << "\n" << result.err;
        // Only a prefix of the output is compared, so rows below the listed ones, and their order
        // among ties, are left free.
        EXPECT_EQ(result.out.substr(0, c.top.size()), c.top) << c.name;
    }

    // The sample page: no punctuation among the words, its own key word on top.
    const auto samplePage =
        std::filesystem::path(ZENDAL_TEST_DATA_DIR) / "../../data/samples/index.html";
    // --bodychk 100000 widens the check count so that it covers the sample page; no row may be a
    // bare dash.
    auto sample = Keywords({samplePage.string(), "--bodychk", "100000"});
    EXPECT_EQ(sample.status, 0) << sample.err;
    EXPECT_TRUE(sample.out.starts_with("bread\t")) << sample.out;
    EXPECT_EQ(sample.out.find("-\t"), std::string::npos) << sample.out;
}

TEST_F(KeywordsCli, TopAndBodyCheckCount) {
    auto page = dir.Write("page.html", "<body>one two two three three three</body>");
    // Even with --top 1 the percentage is taken over all six words: three occurs 3 times out of 6,
    // which gives 50.000.
    auto top = Keywords({page.string(), "--top", "1"});
    EXPECT_EQ(top.out, "three\t3\t50.000\n");
    auto cut = Keywords({page.string(), "--bodychk", "13"});  // "<body>one two"
    // Only the first 13 characters are read, so three never appears, and one and two each make
    // half of the two words.
    EXPECT_EQ(cut.out, "two\t1\t50.000\none\t1\t50.000\n");

    // 301 is accepted. With three distinct words this shows only that a large top count is not
    // refused.
    auto most = Keywords({page.string(), "--top", "301"});
    EXPECT_EQ(most.status, 0);
    EXPECT_EQ(most.out.substr(0, 6), "three\t");
}

// A top count that lists nothing is a usage error, not a page without words.
TEST_F(KeywordsCli, TopCountBelowOneIsAUsageError) {
    auto page = dir.Write("page.html", "<body>one two two</body>");
    // The empty string is refused along with zero, a negative number and text, and no rows are
    // printed.
    for (const char* top : {"0", "-5", "x", ""}) {
        auto refused = Keywords({page.string(), "--top", top});
        EXPECT_EQ(refused.status, 2) << top;
        EXPECT_EQ(refused.out, "") << top;
        EXPECT_NE(refused.err.find("--top takes a whole number of at least 1"), std::string::npos)
            << refused.err;
    }
}

TEST_F(KeywordsCli, FailuresGoToStandardError) {
    std::string missing = (dir.Path() / "gone.html").string();
    auto gone = Keywords({missing});
    EXPECT_EQ(gone.status, 1);
    // A missing file gives three lines: the load error, the system's reason, then the no-words
    // line.
    EXPECT_EQ(gone.err, "ERROR: Cannot Load Active File: " + missing +
                            " because it no longer exists!\n" + missing +
                            ": No such file or directory\n" + kNoUniqueWords);

    auto page = dir.Write("nobody.html", "<html>text</html>");
    auto nobody = Keywords({page.string()});
    EXPECT_EQ(nobody.status, 1);
    EXPECT_EQ(nobody.err,
              std::string("Body or FrameSet tag not found, cannot generate key words\n") +
                  kNoUniqueWords);

    // An --bodychk value that is not a number gives status 1 with a single line and no no-words
    // line, unlike a bad --top, which is a usage error with status 2.
    auto badCount = Keywords({page.string(), "--bodychk", "many"});
    EXPECT_EQ(badCount.status, 1);
    EXPECT_EQ(badCount.err, "'many' is not a valid integer value\n");

    // A missing page, a bad --top and an unknown option are all usage errors.
    EXPECT_EQ(Keywords({}).status, 2);
    EXPECT_EQ(Keywords({page.string(), "--top", "x"}).status, 2);
    EXPECT_EQ(Keywords({page.string(), "--colour"}).status, 2);
}

// New words come first in the order given, then the words already in --keywords. A new word
// already present in any case, as with beta or A, is left out, and empty entries such as the one
// before x are dropped. "--" ends the options, so -y is taken as a word.
TEST(MergeKeywordsCli, MergesAsTheWindowDoes) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"--keywords", "bakery, sourdough", "spelt", "loaf", "whole"},
         "spelt, loaf, whole, bakery, sourdough\n"},
        {{"--keywords", "alpha, beta", "beta", "gamma", "delta"}, "gamma, delta, alpha, beta\n"},
        {{"--keywords", "", "a", "b"}, "a, b\n"},
        {{"--keywords", "", "a", "b", "A"}, "a, b\n"},
        {{"--keywords", ", x", "a"}, "a, x\n"},
        {{"--keywords", "x", "--", "-y"}, "-y, x\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"merge-keywords"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto result = RunCli(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
    // A word without --keywords is a usage error.
    EXPECT_EQ(RunCli({"merge-keywords", "a"}).status, 2);
}

}  // namespace
