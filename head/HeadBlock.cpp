/*
 * Reformats the head section held in a LineBuffer; SetUpMetaLines runs the steps in a fixed order,
 * each rewriting the whole text and finding its positions again by searching. SetUpHeadBlock puts
 * the head tags on lines of their own and FormatTitleLine puts the title element on one line.
 * JoinHeadLines then joins the head lines and splits them again, one tag per line, and
 * PositionLines sorts them. A missing head tag or a malformed title throws.
 */
#include "head/HeadBlock.h"

#include <vector>

#include "base/AsciiText.h"
#include "base/LineBuffer.h"
#include "base/StatusPort.h"
#include "head/EInvalidHTMLFile.h"
#include "head/EInvalidMetaTag.h"
#include "head/QuotedValues.h"

namespace zendal {

namespace {

constexpr long npos = LineBuffer::npos;
constexpr const char* kCRLF = "\r\n";

constexpr const char* kEmptyTitle =
    "Title Tag used improperly (Missing 'Content') The title tag requires some content to be a "
    "useful addition!  e.g. My Home Page please update this file before submitting it to the "
    "search engines for ranking! ";

// Every line written back ends with CRLF, the last one included.
void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    out += kCRLF;
}

// Deletes every blank that directly precedes the character.
std::string DeleteBlanksBefore(std::string_view text, char c) {
    // Only spaces count as blanks: with c as '<', a  <b becomes a<b, while tabs stay.
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == c) {
            while (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
        }
        out += ch;
    }
    return out;
}

// Skips the spaces that directly follow each c: with '=', NAME= "x" becomes NAME="x".
std::string DeleteBlanksAfter(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == c) {
            while (i + 1 < text.size() && text[i + 1] == ' ') {
                ++i;
            }
        }
    }
    return out;
}

// Leaves one blank where the tag name is followed by several.
std::string SingleBlankAfter(std::string_view text, std::string_view tag) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t p = AsciiText::Find(text, tag); p != AsciiText::npos;
         p = AsciiText::Find(text, tag, p + tag.size())) {
        std::size_t blanks = p + tag.size();
        // A single blank is left alone; a run of two or more shrinks to one, so <META   NAME
        // becomes <META NAME.
        if (blanks + 1 < text.size() && text[blanks] == ' ' && text[blanks + 1] == ' ') {
            std::size_t end = blanks;
            while (end < text.size() && text[end] == ' ') {
                ++end;
            }
            out.append(text, copied, blanks + 1 - copied);
            copied = end;
        }
    }
    out.append(text, copied);
    return out;
}

// Adds CRLF between a '>' and a '<' that touch, so each tag starts a line; a blank between them
// prevents the break.
std::string BreakBetweenTags(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '>' && i + 1 < text.size() && text[i + 1] == '<') {
            out += kCRLF;
        }
    }
    return out;
}

}  // namespace

HeadBlock::HeadBlock(LineBuffer& buffer, StatusPort& status, std::string fileName)
    : buffer_(buffer), status_(status), fileName_(fileName), setApart_(std::move(fileName)) {}

void HeadBlock::SetApart() {
    setApart_.Take(buffer_);
}

void HeadBlock::PutBackSetApart() {
    setApart_.PutBack(buffer_);
}

void HeadBlock::Status(const std::string& text) {
    status_.SetPanelText(StatusPort::MessagePanel, text);
}

// The pauses between the steps only let the window repaint.
void HeadBlock::Pause() {
    status_.ProcessMessages();
}

long HeadBlock::FindBetween(std::string_view needle, long from, long to) const {
    return buffer_.FindText(needle, from, to - from);
}

long HeadBlock::FindInRest(std::string_view needle, long from) const {
    return buffer_.FindText(needle, from, static_cast<long>(buffer_.WholeText().size()) - from);
}

void HeadBlock::SetUpMetaLines() {
    Status("Positioning Head Block...");
    HeadPositions head = SetUpHeadBlock();
    Pause();
    Status("Correcting Formating - Title Line...");
    FormatTitleLine(head.start, head.end);
    Pause();
    Status("Positioning Title Line...");
    PositionTitleLine();
    Pause();
    Status("Look for Link section...");
    Pause();
    Status("Looking for HTML 4.0 (Possible Values) ...");
    Pause();
    JoinHeadLines();
    Status("Completing <Head> section formatting");
    // The title is placed a second time because joining put it among the other head tags, and
    // PositionLines, which skips the line after the head tag, expects it there.
    PositionTitleLine();
    PositionLines();
}

HeadPositions HeadBlock::SetUpHeadBlock() {
    SetApart();
    RemoveBlanksBeforeHeadEnd();

    HeadPositions head;
    // When a line already is the tag, nothing changes and the head starts 6 characters after it.
    if (buffer_.IndexOfLine("<HEAD>") != npos) {
        head.start = FindInRest("<HEAD>", 0) + 6;
    } else {
        long tagAt = FindInRest("<HEAD>", 0);
        if (tagAt == npos) {
            throw EInvalidHTMLFile(fileName_, "Missing '<HEAD>' Tag");
        }
        // The tag is read back so that its own spelling is kept. For example, <html><HEAD><title>
        // first becomes <html><HEAD>, CRLF, <title>; the tag's line still holds <html>, so a CRLF
        // goes before the tag too.
        const std::string tag = buffer_.ReadRange(tagAt, 6);
        head.start = buffer_.ReplaceRange(tagAt, 6, tag + kCRLF);
        if (buffer_.IndexOfLine("<HEAD>") == npos) {
            // Text stood before the tag on its line.
            tagAt = FindInRest("<HEAD>", 0);
            head.start = buffer_.ReplaceRange(tagAt, 6, kCRLF + tag);
        }
    }

    if (buffer_.IndexOfLine("</HEAD>") == npos) {
        // The end tag is searched for only after the head start, and gets line breaks on both
        // sides.
        long tagAt = FindInRest("</HEAD>", head.start);
        if (tagAt == npos) {
            throw EInvalidHTMLFile(fileName_, "Missing '</HEAD>' Tag");
        }
        const std::string tag = buffer_.ReadRange(tagAt, 7);
        buffer_.ReplaceRange(tagAt, 7, kCRLF + tag + kCRLF);
    }
    head.end = FindInRest("</HEAD>", head.start);
    return head;
}

// Blanks before </HEAD> are removed one at a time, each removal upper-casing the tag, until none
// is left: every run of blanks before the tag goes, and the tags that had one become upper case.
void HeadBlock::RemoveBlanksBeforeHeadEnd() {
    const std::string& text = buffer_.WholeText();
    std::string out;
    std::size_t copied = 0;
    for (std::size_t p = AsciiText::Find(text, "</HEAD>"); p != AsciiText::npos;
         p = AsciiText::Find(text, "</HEAD>", p + 7)) {
        std::size_t blanks = p;
        // The walk back stops at copied, so blanks already taken with an earlier tag are not
        // counted again.
        while (blanks > copied && text[blanks - 1] == ' ') {
            --blanks;
        }
        if (blanks < p) {
            out.append(text, copied, blanks - copied);
            out += "</HEAD>";
            copied = p + 7;
        }
    }
    if (copied > 0) {
        out.append(text, copied);
        buffer_.SetText(out);
    }
}

void HeadBlock::FormatTitleLine(long headStart, long& headEnd) {
    long title = FindBetween("<title>", headStart, headEnd + 1);
    if (title == npos) {
        long headLine = 0;
        while (headLine < buffer_.LineCount() &&
               !AsciiText::Contains(buffer_.GetLine(headLine), "<head>")) {
            ++headLine;
        }
        // Every caller has found <head> in the text, so such a line exists.
        buffer_.InsertLine(headLine < buffer_.LineCount() ? headLine + 1 : 0, kMissingTitleLine);
        // headEnd is searched for again because the inserted line moved it.
        headEnd = FindInRest("</HEAD>", headStart);
        return;
    }
    long close = FindBetween("</title>", title, headEnd + 1);
    if (close == npos) {
        return;
    }
    const std::string& text = buffer_.WholeText();
    // The search starts past the title's own '<'; any other '<' before the end tag is refused.
    std::size_t inner = text.find('<', title + 1);
    if (inner != std::string::npos && static_cast<long>(inner) < close) {
        throw EInvalidMetaTag(
            "Title Tag improperly ended. Another tag starts before '</title>' tag");
    }
    std::string element;
    // close + 8 takes in the 8 characters of the end tag. Newlines become blanks and CRs are
    // dropped, so My, CRLF, Page becomes My Page on a line of its own.
    for (char c : std::string_view(text).substr(title, close + 8 - title)) {
        if (c == '\n') {
            element += ' ';
        } else if (c != '\r') {
            element += c;
        }
    }
    buffer_.ReplaceRange(title, close + 8 - title, kCRLF + element + kCRLF);
    headEnd = FindInRest("</HEAD>", headStart);
    // The empty-title error is thrown only after the rewrite and the new headEnd, so the buffer
    // already holds the title on its own line.
    if (close == title + 7) {
        throw EInvalidMetaTag(std::string(kEmptyTitle) + kCRLF + "File name = " + fileName_);
    }
}

void HeadBlock::PositionTitleLine() {
    const long target = buffer_.IndexOfLine("<HEAD>") + 1;
    const long end = buffer_.IndexOfLine("</HEAD>");
    // Only the first title line between the head tags is moved, to directly below the head start
    // line; one already there stays.
    for (long i = target; i < end; ++i) {
        if (AsciiText::Contains(buffer_.GetLine(i), "<TITLE>")) {
            if (i != target) {
                std::string line(buffer_.GetLine(i));
                buffer_.DeleteLine(i);
                buffer_.InsertLine(target, line);
            }
            return;
        }
    }
}

void HeadBlock::PositionLines() {
    // The buffer's line view always matches its whole text, so it need not be built again.
    const long start = buffer_.IndexOfLine("<head>") + 2;
    const long end = buffer_.IndexOfLine("</head>");
    // start is two lines past <head>, skipping the title line placed right after it; nothing is
    // sorted when no lines lie between.
    if (end == npos || start >= end) {
        return;
    }
    std::vector<std::string_view> pics;
    std::vector<std::string_view> metas;
    std::vector<std::string_view> others;
    for (long i = start; i < end; ++i) {
        std::string_view line = buffer_.GetLine(i);
        // PICS-LABEL meta lines come first in reverse order, then the other META lines in their
        // order, then the remaining lines; empty lines are dropped.
        if (AsciiText::Contains(line, "<META HTTP-EQUIV=\"PICS-LABEL\"")) {
            pics.push_back(line);
        } else if (AsciiText::Contains(line, "<META")) {
            metas.push_back(line);
        } else if (!line.empty()) {
            others.push_back(line);
        }
    }
    std::string out;
    out.reserve(buffer_.WholeText().size());
    for (long i = 0; i < start; ++i) {
        AppendLine(out, buffer_.GetLine(i));
    }
    for (auto it = pics.rbegin(); it != pics.rend(); ++it) {
        AppendLine(out, *it);
    }
    for (std::string_view line : metas) {
        AppendLine(out, line);
    }
    for (std::string_view line : others) {
        AppendLine(out, line);
    }
    for (long i = end; i < buffer_.LineCount(); ++i) {
        AppendLine(out, buffer_.GetLine(i));
    }
    // SetText comes last because the collected lines are views into the buffer's current text.
    buffer_.SetText(out);
}

// Gathers the head lines into the join text, one blank between the lines (a tag split over lines
// is one tag again), empties them, and puts the cleaned join text, one tag per line, after the
// <head> line. The set-apart elements are single stand-in lines by now, joined like tags.
void HeadBlock::JoinHeadLines() {
    const long join = buffer_.IndexOfLine("<head>") + 1;
    const long end = buffer_.IndexOfLine("</head>");
    std::string joinText;
    std::string rest;
    rest.reserve(buffer_.WholeText().size());
    // The emptied lines keep the line count unchanged, and PositionLines later drops them; lines
    // from the head end on are copied as they are.
    for (long i = join; i < buffer_.LineCount(); ++i) {
        std::string_view line = buffer_.GetLine(i);
        if (i < end) {
            std::string_view trimmed = AsciiText::Trim(line);
            // For example, NAME="a" on one line and an indented CONTENT="b"> on the next are
            // joined as NAME="a" CONTENT="b">.
            if (!trimmed.empty() && !joinText.empty()) {
                joinText += ' ';
            }
            joinText.append(trimmed);
            rest += kCRLF;
            Status("Completing ");
            status_.ProcessMessages();
            continue;
        }
        AppendLine(rest, line);
    }
    std::string out;
    out.reserve(rest.size() + joinText.size() + 64);
    for (long i = 0; i < join; ++i) {
        AppendLine(out, buffer_.GetLine(i));
    }
    AppendLine(out, CleanJoinText(joinText));
    out += rest;
    buffer_.SetText(out);
}

std::string HeadBlock::CleanJoinText(std::string_view text) {
    // Cleaning runs between the QuotedValues split and its PutBack, so the rules touch only the
    // text that Text() returns.
    const QuotedValues values(text);
    return values.PutBack(CleanMarkup(values.Text()));
}

std::string HeadBlock::CleanMarkup(std::string_view text) {
    // Blanks before '<' go first so that tags separated by blanks touch for BreakBetweenTags. For
    // example, <META  NAME = "x"> <LINK rel=y> becomes <META NAME="x">, CRLF, <LINK rel=y>.
    std::string result = DeleteBlanksBefore(text, '<');
    result = DeleteBlanksBefore(result, '=');
    result = DeleteBlanksAfter(result, '=');
    result = SingleBlankAfter(result, "<META");
    result = SingleBlankAfter(result, "<LINK");
    return BreakBetweenTags(result);
}

}  // namespace zendal
