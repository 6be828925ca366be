/*
 * Tests the report that MetaTagAnalysis builds from wizard fields and from the page text a memory
 * host serves, by running the analysis and matching its lines. AnalysisRun wires a scripted
 * message port, a recording status port and the host into a Wizard with default limits. Each test
 * changes fields, limits or page text, calls Run and inspects SubmitReady. One test pins the whole
 * report line for line; the rest each check a single rule: repetition, lengths, keyword matching,
 * body range, failures, repeat runs and missing head tags.
 */
#include "analysis/MetaTagAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/FieldTable.h"
#include "base/SearchResultWidth.h"
#include "support/MemoryHost.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;
using zendal::test::MemoryHost;
using zendal::test::RecordingStatusPort;
using zendal::test::ScriptedMessagePort;

namespace {

// Members are built in declaration order, so the ports exist before the wizard takes them and the
// wizard exists before the analysis takes it. Reordering the fields would hand out unbuilt
// objects.
class AnalysisRun {
  public:
    AnalysisRun() : wizard(messages, status), analysis(wizard) {
        wizard.host = &host;
        // The default limits, as the expected lines show, are a repetition limit of 6, 1000
        // characters for keywords, a 1000-character body check and 200 characters for the
        // description.
        wizard.ruleBase = {"6", "1000", "1000", "200"};
        host.fileName = "/site/page.html";
        // The body holds "Meta", "meta" and "data" once each, so the full report expects the body
        // counts meta 2 and data 1.
        host.text =
            "<html>\r\n<head><title>T</title></head>\r\n<body>\r\n<p>Meta</p> meta data\r\n"
            "</body>\r\n</html>\r\n";
    }
    // Returns a reference to the analysis's report, which a later Run may rebuild. Tests that
    // compare two runs copy it first.
    const std::vector<std::string>& Run() {
        analysis.SpeedButton1Click();
        return analysis.SubmitReady();
    }
    // Has and CountOf match whole lines exactly, leading and trailing spaces included.
    bool Has(const std::string& line) const {
        const auto& r = analysis.SubmitReady();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
    long CountOf(const std::string& line) const {
        const auto& r = analysis.SubmitReady();
        return std::count(r.begin(), r.end(), line);
    }

    ScriptedMessagePort messages;
    RecordingStatusPort status;
    MemoryHost host;
    Wizard wizard;
    MetaTagAnalysis analysis;
};

// The section rule is one space followed by 84 dashes.
const std::string kRule = " " + std::string(84, '-');
const std::string kPassed = " INFO: The Key Words Passed The Repetition Check!";
const std::string kKeyWordsWarn =
    " REPORT: Warning, You are not using the Key words tag effectively";
const std::string kKeyWordsOk = " REPORT: You are using the Key words tag effectively";
const std::string kDescWarn = " REPORT: Warning, You are not using the Description tag effectively";
const std::string kDescOk = " REPORT: You are using the Description tag effectively";

// Check 4's heading lines and the tags it looks for, in their order.
const std::vector<std::string> kTodaysTagsHeading = {
    "",
    "",
    "",
    "4) Check Title and Description Lengths and Today's Head Tags",
    kRule,
    " Checks the title and the description against what a search result page shows:",
    " it cuts a title past about 580 pixels (some 60 characters) and a description",
    " past about 920 pixels (160 characters); a description under 70 characters",
    " says too little. Then lists the head tags that pages need today and that are",
    " still empty: character set, viewport, canonical link, Open Graph and Twitter.",
    "",
    "",
};
// Order matters: the missing-tag warnings are expected in exactly this order.
const char* const kTodaysTags[] = {"<meta charset>",
                                   "<meta name=\"viewport\">",
                                   "<link rel=\"canonical\">",
                                   "<meta property=\"og:title\">",
                                   "<meta property=\"og:description\">",
                                   "<meta property=\"og:image\">",
                                   "<meta property=\"og:url\">",
                                   "<meta property=\"og:type\">",
                                   "<meta property=\"og:site_name\">",
                                   "<meta name=\"twitter:card\">",
                                   "<meta name=\"twitter:site\">",
                                   "<meta name=\"twitter:creator\">",
                                   "<meta name=\"twitter:title\">",
                                   "<meta name=\"twitter:description\">",
                                   "<meta name=\"twitter:image\">"};

// Builds the exact line expected for a keyword repeated count times, for example "a" with 3.
std::string Warning(const std::string& word, int count) {
    return "WARNING! Keyword " + word + " is repeated " + std::to_string(count) +
           " times throughout keywords. Keywords Tag will be disqualified!";
}

// Compares up to the longer length, writing "<missing>" for absent lines and reporting 1-based
// line numbers. A surplus or lost line therefore shows as a mismatch instead of a silent cut.
void ExpectSameLines(const std::vector<std::string>& actual,
                     const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(i < actual.size() ? actual[i] : "<missing>",
                  i < expected.size() ? expected[i] : "<missing>")
            << "line " << i + 1;
    }
}

}  // namespace

// Keywords "meta, data" are 10 characters, under the 500-character minimum, so that row warns; the
// 19-character description also warns. "meta" in the description passes the match check. The empty
// title and the short description draw check 4 warnings, and every modern tag is missing because
// those fields are empty.
TEST(MetaTagAnalysis, FullReportLineForLine) {
    AnalysisRun run;
    run.wizard.fields.edit22 = "meta, data";
    run.wizard.fields.edit1 = "All about meta data";
    std::vector<std::string> expected = {
        "Trelvo Meta Tag Analysis - " + MetaTagAnalysis::Notice(),
        "",
        "1) Key Word Repetition (Spamming) and Usage Check",
        kRule,
        " Checks for key word repetition in keywords meta tag. This check",
        " is important because it prevents you from disqualifying your page",
        " from search engines because of suspected spamming. Most Engines will",
        " look at repeating of words past 6 as a tactic of increasing relevancy",
        " on a topic that you would not score high on normally. Basically",
        " cheating! If you fail this check your page may be rejected from the",
        " engine or the tag may be disqualified. In Short, it will adversely ",
        " affect your search engine findability! ",
        "",
        "",
        kKeyWordsWarn,
        " You are using: 10 Characters",
        " You can use up to 1000 Characters",
        "",
        "",
        "",
        "",
        kPassed,
        "",
        "",
        "",
        "2) Check for the usage of Key words in the description meta tag and description usage",
        kRule,
        " Checks for key word usage in the description meta tag. This is a common ",
        " method used to determine if your page is actually about the information in",
        " your key words. This check should pass or you need to change the description",
        " meta tag to include keywords!",
        "",
        "",
        " Description Tag Passes: Keywords found in page description.",
        kDescWarn,
        " You are using: 19 Characters",
        " You can use up to 200 Characters",
        "",
        "",
        "",
        "",
        "3) Check Body Text for Key Word Usage & Counts",
        kRule,
        " Checks for key word usage in the document. THIS IS THE MOST IMPORTANT CHECK  ",
        " THAT YOU NEED TO PASS. If the search engine finds no reference in your document ",
        " for your key words you will most likely score low in the search engines for ",
        " your meta tag values! It is recommended that your target keywords are used at",
        " least Five (5) times. Output will be formatted: Key word - Count",
        "",
        "* The next line tells you how deep into the document Trelvo will search.",
        "- Checking the first 26 characters of the body text.",
        "",
        "meta - 2 ",
        "data - 1 ",
        "",
        "",
        "[Information]",
        "",
        "These checks were formulated based on the latest rules put forth by the search engines "
        "and good publishing standards.",
        "These rules can change, please check back with VELQ on a monthly basis to see if there "
        "are updates!",
    };
    // Check 4 directly follows the information block.
    expected.insert(expected.end(), kTodaysTagsHeading.begin(), kTodaysTagsHeading.end());
    for (const std::string& line : std::vector<std::string>{
             " REPORT: Warning, The title is empty",
             " You are using: 0 Characters, 0 Pixels",
             " You can use up to 60 Characters, 580 Pixels",
             "",
             " REPORT: Warning, The description is too short for a search result",
             " You are using: 19 Characters, " +
                 std::to_string(SearchResultWidth::DescriptionPixels("All about meta data")) +
                 " Pixels",
             " You can use 70 to 160 Characters, up to 920 Pixels",
             "",
         }) {
        expected.push_back(line);
    }
    for (const char* tag : kTodaysTags) {
        expected.push_back(std::string(" WARNING! Missing tag: ") + tag);
    }
    // After a complete run, the status reads complete, the busy cursor is off and no message was
    // shown.
    ExpectSameLines(run.Run(), expected);
    EXPECT_EQ(run.status.SimpleText(), "Meta Tag Analysis is complete, Ready");
    EXPECT_FALSE(run.status.busyCursor);
    EXPECT_TRUE(run.messages.shown.empty());
}

// A keyword warns only when its count exceeds the limit: 3 a's against 2 warn, 3 against 3 do not.
// Matching ignores case and reports the first spelling with the total, as in "Web" 3. The passed
// line appears exactly when no warning does.
TEST(MetaTagAnalysis, RepetitionCheck) {
    struct Case {
        std::string keywords;
        std::string limit;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"a, b, a, c, a", "2", {Warning("a", 3)}},
        {"Web web WEB", "2", {Warning("Web", 3)}},
        {"a, a, a", "3", {}},
        {"x, y, x", "0", {Warning("x", 2), Warning("y", 1)}},  // the last word is never reported
        {"", "6", {}},
    };
    for (const Case& c : cases) {
        AnalysisRun run;
        run.wizard.fields.edit22 = c.keywords;
        run.wizard.ruleBase.keywordsR = c.limit;
        run.Run();
        std::vector<std::string> warnings;
        for (const std::string& line : run.analysis.SubmitReady()) {
            if (line.starts_with("WARNING! Keyword ")) {
                warnings.push_back(line);
            }
        }
        EXPECT_EQ(warnings, c.warnings) << c.keywords;
        EXPECT_EQ(run.Has(kPassed), c.warnings.empty()) << c.keywords;
    }
}

// Keywords pass from 500 to 1000 characters inclusive. The description passes only at exactly 200
// and fails at 199 and 201.
TEST(MetaTagAnalysis, LengthBounds) {
    struct Case {
        std::size_t keywordsLength;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{499, kKeyWordsWarn},
                                           {500, kKeyWordsOk},
                                           {1000, kKeyWordsOk},
                                           {1001, kKeyWordsWarn}}) {
        AnalysisRun run;
        run.wizard.fields.edit22 = std::string(c.keywordsLength, 'k');
        run.Run();
        EXPECT_TRUE(run.Has(c.expected)) << c.keywordsLength;
    }
    for (const auto& [length, expected] : std::vector<std::pair<std::size_t, std::string>>{
             {199, kDescWarn}, {200, kDescOk}, {201, kDescWarn}}) {
        AnalysisRun run;
        run.wizard.fields.edit1 = std::string(length, 'd');
        run.Run();
        EXPECT_TRUE(run.Has(expected)) << length;
    }
    // Characters, not bytes; a line break counts as two.
    AnalysisRun run;
    // é, t, é, a line break and x make 3 + 2 + 1 = 6 characters from 7 bytes.
    run.wizard.fields.edit1 = "\xc3\xa9t\xc3\xa9\nx";
    run.Run();
    EXPECT_TRUE(run.Has(" You are using: 6 Characters"));
}

// Empty keywords still fall under the length minimum and have nothing to repeat. With an empty
// description no match row is drawn, and without keywords no count row appears; a count row is a
// line with " - " and a trailing space.
TEST(MetaTagAnalysis, EmptyFieldsDrawNoDescriptionRowAndNoCounts) {
    AnalysisRun run;
    run.wizard.fields.edit22 = "";
    run.wizard.fields.edit1 = "";
    run.Run();
    EXPECT_TRUE(run.Has(kKeyWordsWarn));
    EXPECT_TRUE(run.Has(kPassed));
    EXPECT_FALSE(run.Has(" Description Tag Passes: Keywords found in page description."));
    EXPECT_FALSE(run.Has(" WARNING! Keywords not found in page description."));
    EXPECT_TRUE(run.Has(" You are using: 0 Characters"));
    for (const std::string& line : run.analysis.SubmitReady()) {
        EXPECT_FALSE(line.ends_with(" ") && line.find(" - ") != std::string::npos) << line;
    }

    // Keywords without a description draw no not-found warning either.
    AnalysisRun keywordsOnly;
    keywordsOnly.wizard.fields.edit22 = "meta";
    keywordsOnly.Run();
    EXPECT_FALSE(keywordsOnly.Has(" WARNING! Keywords not found in page description."));
}

// Keywords match whole description words regardless of case and surrounding punctuation. "breads"
// misses "bread" and "e-mail" stays one word. Entities are decoded before comparing, and a quoted
// keyword must appear as consecutive words. One matching keyword is enough for the pass row.
TEST(MetaTagAnalysis, KeyWordsInTheDescriptionByTheirWords) {
    const std::string kPasses = " Description Tag Passes: Keywords found in page description.";
    const std::string kNotFound = " WARNING! Keywords not found in page description.";
    struct Case {
        std::string description;
        std::string keywords;
        std::string row;  // empty: no R17 row
    };
    const std::vector<Case> cases = {
        {"We bake sourdough bread.", "bread", kPasses},
        {"Bread, rolls and buns", "bread", kPasses},
        {"We sell GADGETS.", "widgets, gadgets", kPasses},
        {"(bread) and \"rolls\"", "rolls", kPasses},
        {"Our breads are baked daily", "bread", kNotFound},
        {"An e-mail service", "mail", kNotFound},
        {"An e-mail service", "E-Mail", kPasses},
        {"Caf&eacute; au lait", "caf\xC3\xA9", kPasses},
        {"Fresh caf\xC3\xA9 food", "Caf&Eacute;", kPasses},
        {"Web design, made well.", "\"web design\"", kPasses},
        {"Web and design", "\"web design\"", kNotFound},
        {"Stra\xC3\x9F"
         "e und Platz",
         "STRA\xC3\x9F"
         "E",
         kPasses},
        {"-- ...", "bread", ""},  // a description without words
        {"We bake bread.", "", ""},
    };
    for (const Case& c : cases) {
        AnalysisRun run;
        run.wizard.fields.edit1 = c.description;
        run.wizard.fields.edit22 = c.keywords;
        run.Run();
        EXPECT_EQ(run.Has(kPasses), c.row == kPasses) << c.description << " / " << c.keywords;
        EXPECT_EQ(run.Has(kNotFound), c.row == kNotFound) << c.description << " / " << c.keywords;
    }
}

// Counts whole words in the body after markup is removed. The image's alt value counts, but
// script, style, noscript, template and comment content does not. Entities and numeric references
// decode, and "aaaa" holds no "aa". Each row reads "keyword - count " with a trailing space; a
// quoted keyword loses its quotes and padding.
TEST(MetaTagAnalysis, BodyCounts) {
    struct Case {
        std::string body;
        std::string keywords;
        std::string bodychk;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"<p>Meta</p> meta data", "meta", "1000", {"meta - 2 "}},
        {"<img alt=logo width=10>", "logo", "1000", {"logo - 1 "}},
        {"a=b a=b", "a=b", "1000", {"a=b - 0 "}},
        // Punctuation inside a word stays: "meta-data" is a word of its own.
        {"metadata meta-data meta", "meta", "1000", {"meta - 1 "}},
        {"aaaa", "aa", "1000", {"aa - 0 "}},
        {"word word word", "word", "5", {"word - 1 "}},
        {"word word word", "word", "8", {"word - 1 "}},  // "wo" of the second is cut off
        {"x", "\" padded \"", "1000", {"padded - 0 "}},
        {"We bake bread. Bread, rolls (bread)", "bread", "1000", {"bread - 3 "}},
        {"<script>var bread = 1; // bread</script><style>.bread {}</style>"
         "<noscript>bread</noscript><template>bread</template><!-- bread -->bread",
         "bread",
         "1000",
         {"bread - 1 "}},
        {"caf&eacute; Caf&#233; caf\xC3\xA9s", "caf\xC3\xA9", "1000", {"caf\xC3\xA9 - 2 "}},
        {"web&nbsp;design, web design. web",
         "\"web design\", design",
         "1000",
         {"web design - 2 ", "design - 2 "}},
        {"e-mail mail", "e-mail, -", "1000", {"e-mail - 1 ", "- - 0 "}},
    };
    for (const Case& c : cases) {
        AnalysisRun run;
        run.host.text = "<html><head></head><body>" + c.body + "</body></html>";
        run.wizard.fields.edit22 = c.keywords;
        run.wizard.ruleBase.bodychk = c.bodychk;
        run.Run();
        for (const std::string& row : c.rows) {
            EXPECT_TRUE(run.Has(row)) << c.body << " / " << row;
        }
    }
}

// The reported range here is the check count, not the body length: 5000 characters against 1000
// gives 1000.
TEST(MetaTagAnalysis, BodyRangeIsBoundedByTheCheckCount) {
    AnalysisRun run;
    run.host.text = "<body>" + std::string(5000, 'x') + "</body>";
    run.wizard.ruleBase.bodychk = "1000";
    run.Run();
    EXPECT_TRUE(run.Has("- Checking the first 1000 characters of the body text."));
}

TEST(MetaTagAnalysis, DocumentsWithoutBodyTags) {
    struct Case {
        std::string text;
        std::string checked;
    };
    // Without "<body" the body starts after the head end tag (or at the start); without
    // "</body>" it runs to the end of the text.
    for (const Case& c : std::vector<Case>{
             {"<html><head></head>meta words",
              "- Checking the first 12 characters of the body text."},
             {"meta words", "- Checking the first 12 characters of the body text."},
             {"<body>meta words", "- Checking the first 13 characters of the body text."}}) {
        AnalysisRun run;
        run.host.text = c.text;
        run.wizard.fields.edit22 = "meta";
        run.Run();
        EXPECT_TRUE(run.Has(c.checked)) << c.text;
        EXPECT_TRUE(run.Has("meta - 1 ")) << c.text;
    }
}

// When the host cannot give the text, one error message is shown and the report stops after check
// 2's limit line and a blank line. The status still says complete.
TEST(MetaTagAnalysis, HostFailureEndsTheReportAfterCheckTwo) {
    AnalysisRun run;
    run.host.failText = true;
    const auto& report = run.Run();
    EXPECT_EQ(run.messages.Texts(), std::vector<std::string>{"Could not Load File, Error 101!"});
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "");
    EXPECT_EQ(report[report.size() - 2], " You can use up to 200 Characters");
    EXPECT_EQ(run.status.SimpleText(), "Meta Tag Analysis is complete, Ready");
}

TEST(MetaTagAnalysis, LimitsThatAreNotNumbers) {
    // The repetition limit fails before the report is cleared: the old report stays.
    AnalysisRun run;
    run.Run();
    auto before = run.analysis.SubmitReady();
    run.wizard.ruleBase.keywordsR = "six";
    run.Run();
    EXPECT_EQ(run.analysis.SubmitReady(), before);
    EXPECT_EQ(run.messages.Texts(), std::vector<std::string>{"'six' is not a valid integer value"});

    // The other limits keep the lines appended so far.
    AnalysisRun late;
    late.wizard.ruleBase.bodychk = "lots";
    const auto& report = late.Run();
    EXPECT_EQ(late.messages.Texts(),
              std::vector<std::string>{"'lots' is not a valid integer value"});
    EXPECT_EQ(report.back(), "");
    EXPECT_FALSE(late.Has("3) Check Body Text for Key Word Usage & Counts"));
    EXPECT_EQ(late.status.SimpleText(), "Meta Tag Analysis is complete, Ready");
}

// Running twice yields the same report, reads the host's text once per run and leaves the page
// text and keywords unchanged.
TEST(MetaTagAnalysis, ZeroRepetitionLimitAndRepeatRuns) {
    AnalysisRun run;
    run.wizard.fields.edit22 = "alpha, beta";
    std::string hostBefore = run.host.text;
    WizardFields fieldsBefore = run.wizard.fields;
    auto first = run.Run();
    auto second = run.Run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(run.host.text, hostBefore);
    EXPECT_EQ(run.wizard.fields.edit22, fieldsBefore.edit22);
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"Text", "Text"}));
}

// Title rows follow about 60 characters or 580 pixels. Description rows follow 70 to 160
// characters and up to 920 pixels. The line after each row gives characters and pixels as
// SearchResultWidth computes them: 61 characters overflow the title, and 69, 70 and 161 show the
// description bounds.
TEST(MetaTagAnalysis, LengthsAgainstTheSearchResultLimits) {
    const std::string kTitleFits = " REPORT: The title fits a search result";
    const std::string kTitleLong =
        " REPORT: Warning, The title is longer than a search result shows";
    const std::string kFits = " REPORT: The description fits a search result";
    const std::string kShort = " REPORT: Warning, The description is too short for a search result";
    const std::string kLong =
        " REPORT: Warning, The description is longer than a search result shows";
    const struct {
        std::string title, description, titleRow, descriptionRow;
    } cases[] = {
        {"Fish & chips", std::string(100, 'a'), kTitleFits, kFits},
        {std::string(61, 'i'), std::string(69, 'a'), kTitleLong, kShort},
        {"Caf\u00e9 \u2013 fish", std::string(70, 'a'), kTitleFits, kFits},
        {"", std::string(161, 'a'), " REPORT: Warning, The title is empty", kLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        AnalysisRun run;
        run.wizard.fields.Titlebox = c.title;
        run.wizard.fields.edit1 = c.description;
        const std::vector<std::string> report = run.Run();
        auto at = std::find(report.begin(), report.end(), c.titleRow);
        ASSERT_NE(at, report.end());
        EXPECT_EQ(at[1],
                  " You are using: " + std::to_string(SearchResultWidth::Characters(c.title)) +
                      " Characters, " + std::to_string(SearchResultWidth::TitlePixels(c.title)) +
                      " Pixels");
        at = std::find(report.begin(), report.end(), c.descriptionRow);
        ASSERT_NE(at, report.end());
        // These descriptions are ASCII, so size() equals their character count.
        EXPECT_EQ(at[1], " You are using: " + std::to_string(c.description.size()) +
                             " Characters, " +
                             std::to_string(SearchResultWidth::DescriptionPixels(c.description)) +
                             " Pixels");
    }
}

// Every modern field is set to "x" through its pointer to member, then four are emptied. The Open
// Graph title counts as present while it follows a non-empty title, and the Twitter card while a
// grid row supplies it. So only the canonical link and the Twitter image are reported, in table
// order, at the very end.
TEST(MetaTagAnalysis, TodaysTagsThatAreStillEmpty) {
    AnalysisRun run;
    WizardFields& f = run.wizard.fields;
    for (const WizardField* field : FieldTable::Modern()) {
        f.*field->text = "x";
    }
    f.canonical.clear();
    f.ogTitle.clear();
    f.Titlebox = "T";
    f.ogTitleSameAsTitle = true;  // follows the title: not missing
    f.twitterCard.clear();
    f.grid1[0] = {"twitter:card", "summary"};  // the grid row fills it
    f.twitterImage.clear();
    std::vector<std::string> report = run.Run();
    const std::vector<std::string> tail(report.end() - 2, report.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{" WARNING! Missing tag: <link rel=\"canonical\">",
                                        " WARNING! Missing tag: <meta name=\"twitter:image\">"}));
    // The analysis changes no field.
    EXPECT_EQ(f.ogTitle, "");
    EXPECT_EQ(f.twitterCard, "");

    f.canonical = "c";
    f.twitterImage = "i";
    report = run.Run();
    // With both filled in, the INFO line takes the place of the warnings at the end.
    EXPECT_EQ(report.back(), " INFO: Today's Head Tags Are All Present!");
    // The specified rows stay as they were, the fourth check follows them.
    const auto info = std::find(report.begin(), report.end(), "[Information]");
    ASSERT_NE(info, report.end());
    EXPECT_EQ(info[4], kTodaysTagsHeading[0]);
    EXPECT_EQ(info[6], kTodaysTagsHeading[2]);
    EXPECT_EQ(info[7], kTodaysTagsHeading[3]);
}
