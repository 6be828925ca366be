/*
 * Rebuilds a document's head block in a slow, literal way. The head tags are put on lines of their
 * own, the lines between them are trimmed and joined into one, and the joined text is tidied by
 * rescanning after each single edit. The lines are then sorted into PICS-label metas, other metas
 * and the rest. SetUpMetaLines drives the sequence, and SetUpHeadBlock must run first because the
 * join and PositionLines look up "<head>" and "</head>" with IndexOfLine. Every step edits the
 * wizard's htmlrichedit buffer in place.
 */
#include "head/ReferenceHeadBlock.h"

#include <string>
#include <vector>

#include "base/AsciiText.h"
#include "base/Wizard.h"
#include "head/EInvalidHTMLFile.h"
#include "head/HeadBlock.h"
#include "head/QuotedValues.h"

namespace zendal::test {

namespace {

constexpr long npos = LineBuffer::npos;

// Searches from offset from to the end of the whole text, so a match before from is never
// returned.
long FindInRest(const LineBuffer& buffer, const char* needle, long from) {
    return buffer.FindText(needle, from, static_cast<long>(buffer.WholeText().size()) - from);
}

// Repeats: find the pattern (case ignored), apply the change at the first place.
template <typename Change>
void RepeatWhileFound(std::string& text, const std::string& pattern, Change change) {
    // Each pass searches again from the start of the text, so change must remove the match at at,
    // or the loop never ends.
    for (std::size_t at = AsciiText::Find(text, pattern); at != std::string::npos;
         at = AsciiText::Find(text, pattern)) {
        change(at);
    }
}

std::string CleanMarkup(std::string text) {
    // Order matters: the blank before each tag goes first, then the blanks around '='. For example
    // "</title> <meta name = a>" becomes "</title><meta name=a>" before the last rule splits it.
    RepeatWhileFound(text, " <", [&](std::size_t at) { text.erase(at, 1); });
    RepeatWhileFound(text, " =", [&](std::size_t at) { text.erase(at, 1); });
    RepeatWhileFound(text, "= ", [&](std::size_t at) { text.erase(at + 1, 1); });
    // With three blanks, "<META   N" matches twice and loses one blank per pass, ending as "<META
    // N". Cutting at at + 6 keeps the first blank.
    RepeatWhileFound(text, "<META  ", [&](std::size_t at) { text.erase(at + 6, 1); });
    RepeatWhileFound(text, "<LINK  ", [&](std::size_t at) { text.erase(at + 6, 1); });
    // Inserting CRLF between the two brackets removes the match, so "<a><b>" becomes "<a>\r\n<b>".
    RepeatWhileFound(text, "><", [&](std::size_t at) { text.insert(at + 1, "\r\n"); });
    return text;
}

std::string Clean(const std::string& text) {
    // The rules run on QuotedValues' text, not on the raw text, and PutBack rebuilds the result
    // from what it holds.
    const QuotedValues values(text);
    return values.PutBack(CleanMarkup(values.Text()));
}

}  // namespace

void ReferenceHeadBlock::SetUpHeadBlock(HeadBlock& steps, long& start, long& end) {
    LineBuffer& buffer = wizard_.htmlrichedit;
    const std::string& file = wizard_.activeDocument;
    // Comments, scripts, styles and the like become single stand-in lines first, in one pass.
    steps.SetApart();
    for (;;) {
        // The upper-case copy is taken afresh on each pass because every replacement shortens the
        // text by one. For example "  </head>" loses its two blanks in two passes.
        std::size_t at = AsciiText::Upper(buffer.WholeText()).find(" </HEAD>");
        if (at == std::string::npos) {
            break;
        }
        // The replacement is always written as "</HEAD>", whatever the original letter case.
        buffer.ReplaceRange(static_cast<long>(at), 8, "</HEAD>");
    }
    if (buffer.IndexOfLine("<HEAD>") != npos) {
        // When IndexOfLine finds the tag, no line break is added, and start is the offset just
        // past its six characters.
        start = FindInRest(buffer, "<HEAD>", 0) + 6;
    } else {
        long at = FindInRest(buffer, "<HEAD>", 0);
        if (at == npos) {
            throw EInvalidHTMLFile(file, "Missing '<HEAD>' Tag");
        }
        // ReadRange keeps the tag as written, and the CRLF after it ends its line; ReplaceRange's
        // result becomes start.
        start = buffer.ReplaceRange(at, 6, buffer.ReadRange(at, 6) + "\r\n");
        // If IndexOfLine still does not find the tag, a CRLF is put before it as well.
        if (buffer.IndexOfLine("<HEAD>") == npos) {
            at = FindInRest(buffer, "<HEAD>", 0);
            start = buffer.ReplaceRange(at, 6, "\r\n" + buffer.ReadRange(at, 6));
        }
    }
    if (buffer.IndexOfLine("</HEAD>") == npos) {
        // The search starts at start, so an end tag before the head tag is never taken.
        long at = FindInRest(buffer, "</HEAD>", start);
        if (at == npos) {
            throw EInvalidHTMLFile(file, "Missing '</HEAD>' Tag");
        }
        buffer.ReplaceRange(at, 7, "\r\n" + buffer.ReadRange(at, 7) + "\r\n");
    }
    // end is the offset of "</HEAD>" at or after start, which FormatTitleLine receives.
    end = FindInRest(buffer, "</HEAD>", start);
    end = FindInRest(buffer, "</HEAD>", start);
}

void ReferenceHeadBlock::PositionLines() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    buffer.SetText(std::string(buffer.WholeText()));
    // The +2 leaves the <head> line and the line after it where they are.
    long start = buffer.IndexOfLine("<head>") + 2;
    std::vector<std::string> pics;
    std::vector<std::string> metas;
    std::vector<std::string> others;
    // Each DeleteLine pulls "</head>" one line up, so the loop ends when it reaches start. Empty
    // lines are dropped, not kept.
    while (start < buffer.IndexOfLine("</head>")) {
        std::string line(buffer.GetLine(start));
        buffer.DeleteLine(start);
        std::string upper = AsciiText::Upper(line);
        if (upper.find("<META HTTP-EQUIV=\"PICS-LABEL\"") != std::string::npos) {
            pics.push_back(line);
        } else if (upper.find("<META") != std::string::npos) {
            metas.push_back(line);
        } else if (!line.empty()) {
            others.push_back(line);
        }
    }
    long at = start;
    // PICS-label lines go back in reverse order, and the other metas and the rest go back in the
    // order found, all before "</head>".
    for (auto it = pics.rbegin(); it != pics.rend(); ++it) {
        buffer.InsertLine(at++, *it);
    }
    for (const std::string& line : metas) {
        buffer.InsertLine(at++, line);
    }
    for (const std::string& line : others) {
        buffer.InsertLine(at++, line);
    }
}

void ReferenceHeadBlock::SetUpMetaLines() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    HeadBlock steps(wizard_.htmlrichedit, wizard_.status,
                    wizard_.activeDocument);  // the title steps have no repeated rules
    long start = 0;
    long end = 0;
    SetUpHeadBlock(steps, start, end);
    steps.FormatTitleLine(start, end);
    steps.PositionTitleLine();
    // Each line in the range is blanked rather than deleted, so endLine stays valid while the loop
    // runs.
    long join = buffer.IndexOfLine("<head>") + 1;
    long endLine = buffer.IndexOfLine("</head>");
    std::string joinText;
    for (long i = join; i < endLine; ++i) {
        const std::string line(AsciiText::Trim(buffer.GetLine(i)));
        if (!line.empty()) {
            joinText += (joinText.empty() ? "" : " ") + line;
        }
        buffer.PutLine(i, "");
    }
    // The joined, cleaned text goes back as one inserted line with CRLFs between its tags.
    // PositionLines later resets the buffer from its whole text before sorting the lines.
    buffer.InsertLine(join, Clean(joinText));
    // The title line is positioned again because the join took it into the single inserted line.
    steps.PositionTitleLine();
    PositionLines();
}

}  // namespace zendal::test
