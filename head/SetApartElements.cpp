/*
 * Sets apart the comments and raw-text elements of a head section and restores them later. Take
 * walks each '<' before the head end and asks HeadMarkup for the element's kind and end. It copies
 * the text between replacements into out and puts a numbered comment in place of each set-apart
 * element; the number is the element's index in elements_. Take also cuts a head start tag with
 * attributes down to <head> and strips the spaces from a spaced tag. PutBack scans the edited
 * buffer for those comments and the first <head and writes the saved texts back. Take must run
 * before PutBack on the same object.
 */
#include "head/SetApartElements.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/AsciiText.h"
#include "base/LineBuffer.h"
#include "head/EInvalidHTMLFile.h"
#include "head/HeadMarkup.h"

namespace zendal {

namespace {

// A comment that no page holds: its text starts with the control character SUB, followed by
// the element's number.
constexpr std::string_view kStandInOpen = "<!--\x1A";
constexpr std::string_view kStandInClose = "-->";
constexpr std::string_view kCRLF = "\r\n";

std::string StandIn(std::size_t number) {
    return std::string(kStandInOpen) + std::to_string(number) + std::string(kStandInClose);
}

// The length of the stand-in at pos and its number; 0 when none stands there.
std::size_t StandInAt(std::string_view text, std::size_t pos, std::size_t& number) {
    if (!text.substr(pos).starts_with(kStandInOpen)) {
        return 0;
    }
    std::size_t end = pos + kStandInOpen.size();
    number = 0;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - digits < 9) {
        number = number * 10 + static_cast<std::size_t>(text[end] - '0');
        ++end;
    }
    if (end == digits || !text.substr(end).starts_with(kStandInClose)) {
        return 0;
    }
    return end + kStandInClose.size() - pos;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Just after the ">" of a tag without attributes whose name is followed by white space or line
// breaks (<TITLE\n>, </HEAD >); 0 when no such tag starts at pos.
std::size_t SpacedTagEnd(std::string_view text, std::size_t pos) {
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        ++i;
    }
    const std::size_t name = i;
    while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    const std::size_t nameEnd = i;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    return nameEnd > name && i > nameEnd && i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

// True only when the whole text is one such comment, with nothing before or after it.
bool SetApartElements::IsStandIn(std::string_view text) {
    std::size_t number = 0;
    return StandInAt(text, 0, number) == text.size();
}

void SetApartElements::Take(LineBuffer& buffer) {
    const std::string& text = buffer.WholeText();
    // Without a head start tag nothing changes. Without a head end tag the walk runs to the end of
    // the text.
    const std::size_t headStart = HeadMarkup::FindTag(text, "head");
    if (headStart == HeadMarkup::npos) {
        return;
    }
    std::size_t headEnd = HeadMarkup::FindTag(text, "/head", headStart + 1);
    if (headEnd == HeadMarkup::npos) {
        headEnd = text.size();
    }
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t copied = 0;
    // Appends the untouched text since the last replacement, then the new text; from must not lie
    // before copied.
    auto replace = [&](std::size_t from, std::size_t to, std::string_view with) {
        out.append(text, copied, from - copied);
        out.append(with);
        copied = to;
    };
    std::array<bool, HeadMarkup::kKinds> unclosed{};
    for (std::size_t p = text.find('<'); p < headEnd; p = text.find('<', p + 1)) {
        if (p == headStart) {
            const std::size_t end = HeadMarkup::TagEnd(text, p);
            // A head start tag of exactly six bytes (<head> in any letter case) is left alone. A
            // longer one is saved as written and becomes its first five bytes plus '>', so the
            // name keeps its case.
            if (end != HeadMarkup::npos && end - p != 6) {
                headStartTag_ = text.substr(p, end - p);
                replace(p, end, text.substr(p, 5) + ">");
                p = end - 1;
            }
            continue;
        }
        const int kind = HeadMarkup::KindAt(text, p);
        HeadMarkup::Element element;
        if (kind < 0) {
            element.end = 0;
        } else if (!unclosed[kind]) {
            element = HeadMarkup::ElementOfKind(text, p, kind);
            unclosed[kind] = element.end == HeadMarkup::npos;
        } else {
            // Not closed as the one before it was not; the end tag is that kind's all the same.
            element = HeadMarkup::ElementOfKind(std::string_view(), 0, kind);
        }
        if (element.end == 0 || !element.setApart) {
            // A tag, the title's among them, whose name is followed by white space alone.
            const std::size_t end = p > headStart ? SpacedTagEnd(text, p) : 0;
            if (end != 0) {
                std::string tag(text, p, end - p);
                tag.erase(
                    std::find_if(tag.begin() + 1, tag.end(), [](char c) { return IsSpace(c); }),
                    tag.end() - 1);
                replace(p, end, tag);
                p = end - 1;
            }
            continue;
        }
        // An unclosed element inside the head writes the work done so far to the buffer, then
        // throws with its end tag in upper case. One before the head is left in place.
        if (element.end == HeadMarkup::npos) {
            if (p > headStart) {
                buffer.SetText(out + text.substr(copied));
                throw EInvalidHTMLFile(fileName_, "Invalid Usage in HEAD, Missing '" +
                                                      AsciiText::Upper(element.endTag) +
                                                      "' Tag - Cannot Continue!");
            }
            continue;
        }
        const std::string_view whole = std::string_view(text).substr(p, element.end - p);
        // A comment of this form already in the text keeps its own number and is not taken again.
        if (!IsStandIn(whole)) {
            const std::string standIn = StandIn(elements_.size());
            elements_.emplace_back(whole);
            // Inside the head the comment stands on a line of its own between CRLFs. Before the
            // head it takes the element's exact place.
            replace(p, element.end,
                    p > headStart ? std::string(kCRLF) + standIn + std::string(kCRLF) : standIn);
        }
        p = element.end - 1;
    }
    // The head end tag is treated the same way: if it is longer than the seven bytes of </head>,
    // it becomes its first six bytes plus '>'.
    if (headEnd < text.size()) {
        const std::size_t end = HeadMarkup::TagEnd(text, headEnd);
        if (end != HeadMarkup::npos && end - headEnd != 7) {
            replace(headEnd, end, text.substr(headEnd, 6) + ">");
        }
    }
    // With no replacement made, the buffer is left as it was.
    if (copied > 0) {
        out.append(text, copied);
        buffer.SetText(out);
    }
}

void SetApartElements::PutBack(LineBuffer& buffer) const {
    // Take found nothing to set apart, so the buffer stays as it is.
    if (elements_.empty() && headStartTag_.empty()) {
        return;
    }
    const std::string& text = buffer.WholeText();
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t copied = 0;
    bool headStartDone = headStartTag_.empty();
    for (std::size_t p = text.find('<'); p != std::string::npos; p = text.find('<', p + 1)) {
        std::size_t number = 0;
        const std::size_t length = StandInAt(text, p, number);
        // A numbered comment whose number is past elements_ stays in the text.
        if (length > 0 && number < elements_.size()) {
            out.append(text, copied, p - copied);
            out += elements_[number];
            copied = p + length;
            p = copied - 1;
        } else if (!headStartDone && HeadMarkup::TagAt(text, p, "head")) {
            headStartDone = true;
            out.append(text, copied, p - copied);
            out += headStartTag_;
            copied = p + 6;
            p = copied - 1;
        }
    }
    out.append(text, copied);
    buffer.SetText(out);
}

}  // namespace zendal
