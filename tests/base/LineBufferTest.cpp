/*
 * Tests LineBuffer, which holds a text both as a list of lines and as one whole string in which
 * every line ends in CR LF. Appending or setting text splits it at LF, CR or CR LF. Line edits and
 * range edits must keep both views in step. Search and range positions are offsets into the whole
 * CR LF text.
 */
#include "base/LineBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/EFileOpen.h"
#include "support/TestSupport.h"

using zendal::LineBuffer;

namespace {

// Reads the line view through LineCount and GetLine so that it can be compared as a vector.
std::vector<std::string> Lines(const LineBuffer& buffer) {
    std::vector<std::string> lines;
    for (long i = 0; i < buffer.LineCount(); ++i) {
        lines.emplace_back(buffer.GetLine(i));
    }
    return lines;
}

// AppendText on an empty buffer is the loading path used by most tests below.
LineBuffer Loaded(const std::string& text) {
    LineBuffer buffer;
    buffer.AppendText(text);
    return buffer;
}

struct BreakCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // after appending the text
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

// Appending splits at every kind of break; the whole text ends each line with CR LF and
// normalising changes nothing further.
TEST_P(LineBreaks, AppendedTextSplitsIntoCRLFLines) {
    const BreakCase& c = GetParam();
    LineBuffer buffer = Loaded(c.text);
    EXPECT_EQ(Lines(buffer), c.lines);
    std::string whole;
    for (const std::string& line : c.lines) {
        whole += line + "\r\n";
    }
    // WholeText puts CR LF after every line, the last one included, so "a\nb" becomes
    // "a\r\nb\r\n".
    EXPECT_EQ(buffer.WholeText(), whole);
    // Normalising a buffer that is already normalised must change neither the text nor the line
    // count.
    buffer.SetCRLFLineBreaks();
    EXPECT_EQ(buffer.WholeText(), whole);
    EXPECT_EQ(buffer.LineCount(), static_cast<long>(c.lines.size()));
}

// LF followed by CR counts as two breaks and gives an empty line between them. A trailing break
// gives a final empty line. Appending "" still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    testing::Values(BreakCase{"LF", "<html>\n<head>\n</head>", {"<html>", "<head>", "</head>"}},
                    BreakCase{"CR", "<html>\r<head>\r</head>", {"<html>", "<head>", "</head>"}},
                    BreakCase{
                        "CRLF", "<html>\r\n<head>\r\n</head>", {"<html>", "<head>", "</head>"}},
                    BreakCase{"LFCR", "<html>\n\r<head>", {"<html>", "", "<head>"}},
                    BreakCase{"NoBreak", "<html><head></head>", {"<html><head></head>"}},
                    BreakCase{"TrailingBreak", "a\nb\n", {"a", "b", ""}},
                    BreakCase{"Empty", "", {""}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(LineBuffer, SetTextReplacesAndClearEmpties) {
    LineBuffer buffer = Loaded("old");
    buffer.SetText("a\nb");
    EXPECT_EQ(buffer.WholeText(), "a\r\nb\r\n");
    // Unlike appending, SetText treats a trailing CR LF as the end of the last line: this gives
    // two lines, where appending "a\nb\n" gave three.
    buffer.SetText("a\r\nb\r\n");
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a", "b"}));
    buffer.AppendText("c");
    EXPECT_EQ(buffer.WholeText(), "a\r\nb\r\nc\r\n");
    buffer.Clear();
    EXPECT_EQ(buffer.LineCount(), 0);
    EXPECT_EQ(buffer.WholeText(), "");
    buffer.SetText("");
    // SetText("") leaves no lines at all, whereas appending "" to an empty buffer gave one empty
    // line.
    EXPECT_EQ(buffer.LineCount(), 0);
    // A text taken in or handed out without a copy is treated as SetText treats it.
    buffer.AdoptText("a\rb");
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a", "b"}));
    // ReleaseText returns the normalised text and leaves the buffer empty.
    EXPECT_EQ(buffer.ReleaseText(), "a\r\nb\r\n");
    EXPECT_EQ(buffer.LineCount(), 0);
    EXPECT_EQ(buffer.WholeText(), "");
}

TEST(LineBuffer, LineOperationsKeepBothViewsInStep) {
    LineBuffer buffer = Loaded("one\r\ntwo\r\nthree");
    buffer.PutLine(1, "TWO");
    // Putting "" keeps the line as an empty one, so the whole text then starts with CR LF.
    buffer.PutLine(0, "");
    EXPECT_EQ(buffer.WholeText(), "\r\nTWO\r\nthree\r\n");

    // Text with a break in it becomes several lines: "x\r\ny" inserted at 1 gives lines x and y.
    buffer.InsertLine(1, "x\r\ny");
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"", "x", "y", "TWO", "three"}));
    // An insert index equal to LineCount appends. One past it is refused, as BadLineIndexIsRefused
    // checks.
    buffer.InsertLine(buffer.LineCount(), "last");
    EXPECT_EQ(buffer.GetLine(5), "last");

    buffer.DeleteLine(0);
    buffer.DeleteLine(4);
    EXPECT_EQ(buffer.WholeText(), "x\r\ny\r\nTWO\r\nthree\r\n");
    // The line view follows edits of the whole text, and the other way round.
    EXPECT_EQ(buffer.ReplaceRange(0, 4, "a\r\nb\r\nc"), 7);
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a", "b", "c", "TWO", "three"}));
    // PutLine also splits at breaks, so "TWO" moves down to index 4.
    buffer.PutLine(2, "p\r\nq");
    EXPECT_EQ(buffer.WholeText(), "a\r\nb\r\np\r\nq\r\nTWO\r\nthree\r\n");
    EXPECT_EQ(buffer.GetLine(4), "TWO");
}

// Callers pass views of the buffer's own text back into it.
TEST(LineBuffer, TakesItsOwnTextBack) {
    LineBuffer buffer = Loaded("<head>\r\n<title>t</title>");
    // Each argument is a view into text that the call itself changes. The expected result shows
    // every argument read in full, and that the appended text's final CR LF adds an empty last
    // line.
    buffer.PutLine(0, buffer.GetLine(1));
    buffer.InsertLine(0, buffer.GetLine(1));
    buffer.ReplaceRange(0, 0, std::string_view(buffer.WholeText()).substr(0, 7));
    buffer.AppendText(buffer.WholeText());
    EXPECT_EQ(buffer.WholeText(),
              "<title><title>t</title>\r\n<title>t</title>\r\n<title>t</title>\r\n"
              "<title><title>t</title>\r\n<title>t</title>\r\n<title>t</title>\r\n\r\n");
}

TEST(LineBuffer, BadLineIndexIsRefused) {
    LineBuffer buffer = Loaded("one");
    // Reading, putting and deleting accept 0 to LineCount - 1, and inserting accepts 0 to
    // LineCount; anything else, negative included, throws out_of_range.
    EXPECT_THROW(buffer.GetLine(1), std::out_of_range);
    EXPECT_THROW(buffer.PutLine(-1, "x"), std::out_of_range);
    EXPECT_THROW(buffer.InsertLine(2, "x"), std::out_of_range);
    EXPECT_THROW(buffer.DeleteLine(1), std::out_of_range);
}

TEST(LineBuffer, IndexOfLineMatchesWholeLinesIgnoringCase) {
    LineBuffer buffer = Loaded("<html> <head>\n<head> \n<title>x</title>\n<head>\n<HEAD>");
    EXPECT_EQ(buffer.IndexOfLine("<HEAD>"), 3);
    EXPECT_EQ(buffer.IndexOfLine("<head> "), 1);
    EXPECT_EQ(buffer.IndexOfLine("<TITLE>X</TITLE>"), 2);
    EXPECT_EQ(buffer.IndexOfLine("<body>"), LineBuffer::npos);
    EXPECT_EQ(buffer.IndexOfLine("<head"), LineBuffer::npos);
}

TEST(LineBuffer, FindTextSearchesARangeIgnoringCase) {
    LineBuffer buffer = Loaded("<html>\n<head></head>\n<body bgcolor=\"white\">\n</body>");
    const std::string& whole = buffer.WholeText();
    const long body = static_cast<long>(whole.find("<body"));
    const long y = body + 4;  // the letter y of <body
    struct Case {
        const char* needle;
        long start;
        long length;
        long expected;
    };
    // A match must lie wholly inside start to start + length: with y at body + 4, a length of y
    // stops one character short. A length past the end is clipped, a match may span a CR LF, and a
    // negative start or length finds nothing.
    const Case cases[] = {
        {"<BODY", 0, static_cast<long>(whole.size()), body},
        {"<BODY", 0, y, LineBuffer::npos},  // ends before its y
        {"<BODY", 0, y + 1, body},          // ends on its y
        {"<BODY", body, 5, body},           // exactly the range
        {"<BODY", body + 1, 1000000, LineBuffer::npos},
        {"</HEAD>", 0, 1L << 40, static_cast<long>(whole.find("</head>"))},  // past the end
        {"head>\r\n<BO", 0, 1000, static_cast<long>(whole.find("head>\r\n<bo"))},
        {"<frameset", 0, 1000, LineBuffer::npos},
        {"<html>", -1, 10, LineBuffer::npos},
        {"<html>", 0, -1, LineBuffer::npos},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buffer.FindText(c.needle, c.start, c.length), c.expected)
            << c.needle << " from " << c.start << " length " << c.length;
    }
}

TEST(LineBuffer, PositionsOfSearchAndReplaceAgree) {
    LineBuffer buffer = Loaded("<HTML>\n<HEAD><TITLE>t</TITLE>\n</HEAD>");
    const long head = buffer.FindText("<head>", 0, 1000);
    // Offsets count the CR LF after each line, so the 6 characters of "<HTML>" plus 2 put "<HEAD>"
    // at 8.
    ASSERT_EQ(head, 8);  // "<HTML>" and its CR LF come first
    EXPECT_EQ(buffer.ReadRange(head, 6), "<HEAD>");
    const long next = buffer.ReplaceRange(head, 6, "<HEAD>\r\n");
    // ReplaceRange returns the offset just past the new text, 8 + 8 = 16. That is where "<TITLE>"
    // now starts, on a line of its own.
    EXPECT_EQ(next, 16);
    EXPECT_EQ(buffer.GetLine(2), "<TITLE>t</TITLE>");
    EXPECT_EQ(buffer.FindText("<TITLE>", 0, 1000), next);
    EXPECT_EQ(buffer.ReadRange(next, 7), "<TITLE>");
    // ReadRange clips to the end: a start past the end gives "", and an overlong length stops
    // after the last CR LF.
    EXPECT_EQ(buffer.ReadRange(1000, 5), "");
    EXPECT_EQ(buffer.ReadRange(next, 1000), "<TITLE>t</TITLE>\r\n</HEAD>\r\n");
}

TEST(LineBuffer, LoadFileDecodesTheFile) {
    zendal::test::TempDir dir;
    LineBuffer buffer;
    buffer.LoadFile(dir.Write("page.html", "<p>caf\xE9</p>\n<p>x</p>").string());
    // The file's single byte becomes two UTF-8 bytes, the LF becomes CR LF, and a CR LF is added
    // after the last line.
    EXPECT_EQ(buffer.WholeText(), "<p>caf\xC3\xA9</p>\r\n<p>x</p>\r\n");

    const std::string missing = (dir.Path() / "missing.html").string();
    try {
        buffer.LoadFile(missing);
        FAIL() << "no failure";
    } catch (const zendal::EFileOpen& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot open file " + missing + "\n" + missing + ": No such file or directory");
    }
}

}  // namespace
