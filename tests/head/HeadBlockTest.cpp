/*
 * GoogleTest suite for HeadBlock, which normalises the head section of an HTML page held in a
 * LineBuffer and reports progress to a status port. Fixture cases go through HeadHarness: open a
 * fixture, load its head, run SetUpMetaLines and then PutBackSetApart. Each case compares either
 * the final lines or the text of the exception thrown. Further tests check that a second
 * normalisation changes nothing, the exact progress messages, and the CleanJoinText rules. Others
 * check that HeadBlock produces the same buffer and failure as ReferenceHeadBlock, on randomly
 * built heads and on real pages found on the machine.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/AsciiText.h"
#include "head/EInvalidHTMLFile.h"
#include "head/EInvalidMetaTag.h"
#include "head/HeadBlock.h"
#include "head/HeadHarness.h"
#include "head/HeadSection.h"
#include "head/ReferenceHeadBlock.h"
#include "support/RecordingStatusPort.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

using Lines = std::vector<std::string>;

// One fixture holds either the lines expected after normalisation, or the bare reason that
// normalisation fails with.
struct NormaliseCase {
    const char* fixture;
    Lines block;  // the buffer after the normalisation; empty when failure is set
    // NormalisesFixtures adds the exception prefix. Reasons starting with "Missing" or "Invalid"
    // are first wrapped by Invalid.
    const char* failure = nullptr;
};

// Unlike the other reasons, this text already ends with the fixture's path under /docs.
const char* const kEmptyTitle =
    "Title Tag used improperly (Missing 'Content') The title tag requires some content to be a "
    "useful addition!  e.g. My Home Page please update this file before submitting it to the "
    "search engines for ranking! \r\nFile name = /docs/empty-title.html";

// Builds the message that EInvalidHTMLFile carries for a fixture, e.g. "The File '/docs/x.html' is
// not a valid HTML 3.2 File\r(reason)"; the reason follows a lone "\r".
std::string Invalid(const std::string& fixture, const std::string& reason) {
    return "The File '/docs/" + fixture + "' is not a valid HTML 3.2 File\r(" + reason + ")";
}

// Three fixtures that differ only in line ending (LF, CR, CRLF) all normalise to these same lines.
const Lines kBasicBlock = {"<html>",
                           "<head>",
                           "<title>Line Breaks</title>",
                           "<meta name=\"keywords\" content=\"a, b\">",
                           "<link rel=\"icon\" href=\"i.png\">",
                           "</head>"};

// Success cases list the whole buffer. no-title gets a placeholder title, and a title over two
// lines is joined into one.
const std::vector<NormaliseCase> kNormaliseCases = {
    {"one-line.html",
     {"<html>", "<head>", "<title>T</title>", "<meta name=\"keywords\" content=\"k\">", "</head>"}},
    {"basic-lf.html", kBasicBlock},
    {"basic-cr.html", kBasicBlock},
    {"basic-crlf.html", kBasicBlock},
    {"no-title.html",
     {"<html>", "<head>", "<title>Title Missing - Zendal</title>",
      "<meta name=\"description\" content=\"d\">", "</head>"}},
    {"title-two-lines.html", {"<html>", "<head>", "<title>My Page</title>", "</head>"}},
    // A tag split over lines is joined with one blank wherever it was split.
    {"split-tags.html",
     {"<html>", "<head>", "<title>S</title>", "<meta name=\"author\" content=\"A\">",
      "<meta name=robots content=\"r\">", "</head>"}},
    {"blanks.html",
     {"<html>", "<head>", "<title>B</title>", "<META name=\"keywords\"   content=\"a = b\">",
      "</head>"}},
    // PICS labels first and reversed, then the other meta tags in document order.
    {"pics.html",
     {"<html>", "<head>", "<title>P</title>", "<meta http-equiv=\"PICS-Label\" content=\"B\">",
      "<meta http-equiv=\"PICS-Label\" content=\"A\">", "<meta name=\"c\" content=\"C\">",
      "<meta name=\"d\" content=\"D\">", "</head>"}},
    {"script-style.html",
     {"<html>", "<head>", "<title>S</title>", "<meta name=\"keywords\" content=\"k\">",
      "<script type=\"text/javascript\">", "var a = 1;", "  var b = \"<b>\";", "</script>",
      "<style>", "body { color: red }", "</style>", "</head>"}},
    // Every script keeps its place among the scripts, as it stands; a "<style" inside one is no
    // element.
    {"several-scripts.html",
     {"<!DOCTYPE html>", "<html>", "<head>", "<title>Doc</title>", "<meta charset=\"utf-8\">",
      "<meta name=\"generator\" content=\"g\">", "<script src=\"a.js\"></script>",
      "<link rel=\"stylesheet\" href=\"s.css\">", "<script src=\"b.js\"></script>",
      "<script>var x = \"<style>\";</script>", "</head>"}},
    {"blank-before-end.html",
     {"<html>", "<head>", "<title>E</title>", "<meta name=\"a\" content=\"1\">", "</HEAD>"}},
    {"tab-before-end.html",
     {"<html>", "<head>", "<title>E</title>", "<meta name=\"a\" content=\"1\">", "</head>"}},
    {"frameset.html",
     {"<html>", "<head>", "<title>F</title>", "<meta name=\"keywords\" content=\"frames\">",
      "</head>"}},
    // The head start tag keeps its attributes.
    {"head-attribute.html", {"<html>", "<head lang=\"en\">", "<title>H</title>", "</head>"}},
    {"missing-script-end.html",
     {},
     "Invalid Usage in HEAD, Missing '</SCRIPT>' Tag - Cannot Continue!"},
    {"missing-style-end.html",
     {},
     "Invalid Usage in HEAD, Missing '</STYLE>' Tag - Cannot Continue!"},
    {"empty-title.html", {}, kEmptyTitle},
    {"tag-in-title.html",
     {},
     "Title Tag improperly ended. Another tag starts before '</title>' tag"},
};

// The text of the failure, or empty when the normalisation succeeded.
template <typename Normalise>
std::string FailureOf(Normalise normalise) {
    // Only the two exception types are caught and turned into text; any other exception escapes
    // and fails the test.
    try {
        normalise();
    } catch (const EInvalidHTMLFile& e) {
        return "EInvalidHTMLFile: " + e.Message();
    } catch (const EInvalidMetaTag& e) {
        return "EInvalidMetaTag: " + e.Message();
    }
    return {};
}

TEST(HeadBlock, NormalisesFixtures) {
    for (const NormaliseCase& c : kNormaliseCases) {
        SCOPED_TRACE(c.fixture);
        HeadHarness h;
        // Open and LoadHead run before the check; their own failures are not caught here.
        h.Open(c.fixture);
        h.LoadHead();
        if (c.failure == nullptr) {
            HeadBlock block = h.Block();
            block.SetUpMetaLines();
            // The same block object runs both steps, and the lines are read only after both.
            block.PutBackSetApart();
            EXPECT_EQ(h.Lines(), c.block);
        } else {
            // Failure cases call SetUpMetaLines alone; its exception text is compared whole, with
            // its type prefix.
            std::string failure = FailureOf([&] { h.Block().SetUpMetaLines(); });
            std::string expected = c.failure;
            if (expected.starts_with("Missing") || expected.starts_with("Invalid")) {
                expected = "EInvalidHTMLFile: " + Invalid(c.fixture, expected);
            } else {
                expected = "EInvalidMetaTag: " + expected;
            }
            EXPECT_EQ(failure, expected);
        }
    }
}

TEST(HeadBlock, NormalisingANormalisedHeadChangesNothing) {
    for (const NormaliseCase& c : kNormaliseCases) {
        // pics.html is skipped because its PICS lines change order on every run, as the next test
        // shows.
        if (c.failure != nullptr || std::string(c.fixture) == "pics.html") {
            continue;
        }
        SCOPED_TRACE(c.fixture);
        HeadHarness h;
        h.Open(c.fixture);
        h.LoadHead();
        h.Block().SetUpMetaLines();
        // Only SetUpMetaLines is repeated; PutBackSetApart is not run here.
        const std::string once = h.buffer.WholeText();
        h.Block().SetUpMetaLines();
        EXPECT_EQ(h.buffer.WholeText(), once);
    }
}

// The rule as written reverses the PICS label lines on every run.
TEST(HeadBlock, PicsLabelsAreReversedOnEveryRun) {
    HeadHarness h;
    h.Open("pics.html");
    h.LoadHead();
    h.Block().SetUpMetaLines();
    h.Block().SetUpMetaLines();
    // One run puts content B before A; a second run swaps them back, so A is again the first line
    // after the title.
    EXPECT_EQ(h.Lines()[3], "<meta http-equiv=\"PICS-Label\" content=\"A\">");
}

TEST(HeadBlock, ReportsItsStepsInTheMessagePanel) {
    HeadHarness h;
    h.Open("split-tags.html");
    h.LoadHead();
    h.Block().SetUpMetaLines();
    // Lines joined: the title line, the two empty lines left where it stood, and the four lines
    // of the two split meta tags.
    const Lines expected = {"Positioning Head Block...",
                            "Correcting Formating - Title Line...",
                            "Positioning Title Line...",
                            "Look for Link section...",
                            "Looking for HTML 4.0 (Possible Values) ...",
                            "Completing ",
                            "Completing ",
                            "Completing ",
                            "Completing ",
                            "Completing ",
                            "Completing ",
                            "Completing ",
                            "Completing <Head> section formatting"};
    // The whole history is compared, so an extra, missing or reordered message fails the test.
    EXPECT_EQ(h.status.history[StatusPort::MessagePanel], expected);
}

// The block needs only a buffer, a status bar and the name that its failures give.
TEST(HeadBlock, FailuresNameTheFileItWasGiven) {
    struct Case {
        const char* text;
        std::string failure;
    };
    const std::string name = "/site/page.html";
    // A missing head gives the HTML-file message naming the given path. An empty title gives the
    // meta-tag message, which ends with "File name = " and the path. ends_with skips the type
    // prefix and the message's preamble.
    for (const Case& c : {Case{"<html><body>", "The File '" + name +
                                                   "' is not a valid HTML 3.2 File\r(Missing "
                                                   "'<HEAD>' Tag)"},
                          Case{"<head><title></title></head>", "File name = " + name}}) {
        LineBuffer buffer;
        buffer.AppendText(c.text);
        RecordingStatusPort status;
        const std::string failure =
            FailureOf([&] { HeadBlock(buffer, status, name).SetUpMetaLines(); });
        EXPECT_TRUE(failure.ends_with(c.failure)) << failure;
    }
}

// CleanJoinText is called without a block. Each rule applies wherever it matches: blanks around
// '=' and before '<' go, and blanks after a tag name shrink to one. Adjacent tags get "\r\n"
// between them, e.g. "<a><b><c>".
TEST(HeadBlock, CleanRulesRunUntilDone) {
    struct CleanCase {
        const char* text;
        const char* cleaned;
    };
    const CleanCase cases[] = {
        {"a   <b", "a<b"},
        {"x  =  y", "x=y"},
        {"a = = b", "a==b"},
        {"<meta    name=x>", "<meta name=x>"},
        {"<LiNk  <META x", "<LiNk<META x"},
        {"<link   a  b>", "<link a  b>"},
        {"<a><b><c>", "<a>\r\n<b>\r\n<c>"},
        {"t\"  <x>", "t\"<x>"},
    };
    for (const CleanCase& c : cases) {
        EXPECT_EQ(HeadBlock::CleanJoinText(c.text), c.cleaned) << c.text;
    }
}

// Random heads made of the pieces that the rules react to.
std::string RandomHead(std::mt19937& random) {
    // The pieces cover head tags in both cases, every kind of blank and line ending, titles,
    // metas, PICS labels, script and style tags, stray quotes and '=', and a comment hiding
    // "<head>"; "<title>" appears twice, so it is drawn twice as often.
    static const char* const pieces[] = {"<head>",
                                         "<HEAD>",
                                         "</head>",
                                         "</HEAD>",
                                         " ",
                                         "  ",
                                         "\t",
                                         "\r\n",
                                         "\n",
                                         "\r",
                                         "<title>",
                                         "</title>",
                                         "T",
                                         "<b>",
                                         "<meta name=\"keywords\" content=\"k\">",
                                         "<META   name = \"a\"  content = \"b\">",
                                         "<meta http-equiv=\"PICS-Label\" content=\"p\">",
                                         "<link  rel=x>",
                                         "<script>",
                                         "</script>",
                                         "<style>",
                                         "</style>",
                                         "<script src=\"s\">",
                                         "\"",
                                         "=",
                                         "><",
                                         "x",
                                         "<html>",
                                         "<!-- <head> -->",
                                         "<title>",
                                         "<bodyx>"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // pieceRun picks a length from 0 to most, then draws that many pieces with replacement.
    auto pieceRun = [&](int most) {
        std::string run;
        for (int i = std::uniform_int_distribution<int>(0, most)(random); i > 0; --i) {
            run += pieces[pick(random)];
        }
        return run;
    };
    // Mostly a head start and end tag around the pieces, so that most heads get normalised.
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        return pieceRun(30);
    }
    return pieceRun(3) + "<head>" + pieceRun(30) + "</head>" + pieceRun(2);
}

// Normalises the head with both implementations and expects the same buffer and failure.
void ExpectSameAsReference(const std::string& name, const std::string& head) {
    HeadHarness fast;
    HeadHarness reference;
    // OpenText gives each harness the name that failure messages will carry; SetText then puts the
    // raw head in the buffer, so both implementations start from the same text.
    fast.OpenText(name, head);
    reference.OpenText(name, head);
    fast.buffer.SetText(head);
    reference.buffer.SetText(head);
    std::string fastFailure = FailureOf([&] { fast.Block().SetUpMetaLines(); });
    std::string referenceFailure =
        FailureOf([&] { ReferenceHeadBlock(reference.wizard).SetUpMetaLines(); });
    EXPECT_EQ(fastFailure, referenceFailure) << name;
    EXPECT_EQ(fast.buffer.WholeText(), reference.buffer.WholeText()) << name;
}

TEST(HeadBlock, OnePassRulesMatchTheRulesAsWrittenOnRandomHeads) {
    // A fixed seed makes the 3000 heads the same on every run, so any mismatch can be reproduced;
    // SCOPED_TRACE prints the head that caused it.
    std::mt19937 random(20261210);
    for (int i = 0; i < 3000; ++i) {
        std::string head = RandomHead(random);
        SCOPED_TRACE(head);
        ExpectSameAsReference("/docs/random.html", head);
        // Stops at the first mismatch so that the output shows only one head.
        if (HasFailure()) {
            break;
        }
    }
}

// The script start tags of a text, in order.
Lines ScriptTags(std::string_view text) {
    Lines tags;
    for (std::size_t at = AsciiText::Find(text, "<script"); at != AsciiText::npos;
         at = AsciiText::Find(text, "<script", at + 1)) {
        // Each entry runs from "<script" up to, but not including, the next '>'. Without a '>',
        // find returns npos and substr keeps the rest of the text.
        tags.emplace_back(text.substr(at, text.find('>', at) - at));
    }
    return tags;
}

int PicsLines(const LineBuffer& buffer) {
    int count = 0;
    for (long i = 0; i < buffer.LineCount(); ++i) {
        // Contains yields a bool, which adds 0 or 1 to the count.
        count += AsciiText::Contains(buffer.GetLine(i), "<META HTTP-EQUIV=\"PICS-LABEL\"");
    }
    return count;
}

TEST(HeadBlock, RealPagesNormaliseAsTheRulesSayAndStayNormalised) {
    // When no pages are found the test is skipped rather than passed.
    const std::vector<std::string> pages = RealPages(300);
    if (pages.empty()) {
        GTEST_SKIP() << "no HTML pages on this machine";
    }
    int normalised = 0;
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        HeadHarness h;
        h.OpenText(page, ReadFile(page));
        try {
            h.LoadHead();
        } catch (const EInvalidHTMLFile&) {
            continue;
        }
        const std::string head = h.buffer.WholeText();
        // Only heads under 64 KiB (65536 bytes) are compared against the reference.
        if (head.size() < 64 * 1024) {
            ExpectSameAsReference(page, head);
        }
        HeadBlock block = h.Block();
        if (!FailureOf([&] { block.SetUpMetaLines(); }).empty()) {
            continue;
        }
        ++normalised;
        // With two or more PICS lines, a second run would reverse them, so the repeat check is
        // limited to pages with fewer.
        if (PicsLines(h.buffer) < 2) {
            const std::string once = h.buffer.WholeText();
            block.SetUpMetaLines();
            EXPECT_EQ(h.buffer.WholeText(), once);
        }
        block.PutBackSetApart();
        // After normalising, the script start tags must match the loaded head's tags, in the same
        // order and unchanged.
        EXPECT_EQ(ScriptTags(h.buffer.WholeText()), ScriptTags(head));
    }
    // At least one page must have been normalised, so the test cannot pass without checking
    // anything.
    EXPECT_GT(normalised, 0);
}

}  // namespace
}  // namespace zendal::test
