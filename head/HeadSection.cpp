/*
 * Finds where a document's head section ends: first the body or frameset start tag, then a </head>
 * tag before it, with HeadMarkup stepping over comments and raw-text elements. ExtractHeadSection
 * uses that length to cut the line buffer down.
 */
#include "head/HeadSection.h"

#include "base/AsciiText.h"
#include "base/LineBuffer.h"
#include "head/EInvalidHTMLFile.h"
#include "head/HeadMarkup.h"

namespace zendal {

namespace {

// The body start tag, else the frameset start tag; npos when there is neither.
std::size_t BodyStart(std::string_view text) {
    const std::size_t body = HeadMarkup::FindTag(text, "body");
    return body != HeadMarkup::npos ? body : HeadMarkup::FindTag(text, "frameset");
}

}  // namespace

std::size_t HeadSection::Length(std::string_view text, const std::string& fileName) {
    const std::size_t bodyStart = BodyStart(text);
    if (bodyStart == HeadMarkup::npos) {
        throw EInvalidHTMLFile(fileName, "Missing '<BODY> or <FRAMESET>' Tag");
    }
    // The end tag must lie wholly before the body start.
    const std::size_t headEnd = HeadMarkup::FindTag(text, "/head", 0, bodyStart);
    const std::size_t end =
        headEnd == HeadMarkup::npos ? HeadMarkup::npos : HeadMarkup::TagEnd(text, headEnd);
    // FindTag's bound limits only where </head> starts; one whose '>' lies past the body start is
    // caught here.
    if (end == HeadMarkup::npos || end > bodyStart) {
        throw EInvalidHTMLFile(fileName, "Missing '</HEAD>' Tag");
    }
    return end;
}

std::size_t HeadSection::SearchedLength(std::string_view text) {
    const std::size_t body = HeadMarkup::FindTag(text, "body");
    if (body != HeadMarkup::npos) {
        // 5 is the length of "<body" and 9 of "<frameset"; for "<head></head><body>" the body is
        // at 13 and 18 is returned.
        return body + 5;
    }
    const std::size_t frameset = HeadMarkup::FindTag(text, "frameset");
    return frameset != HeadMarkup::npos ? frameset + 9 : text.size();
}

void HeadSection::ExtractHeadSection(LineBuffer& buffer, const std::string& fileName) {
    // Length throws before Clear runs, so a failure leaves the buffer untouched.
    std::size_t length = Length(buffer.WholeText(), fileName);
    std::string section = buffer.WholeText().substr(0, length);
    buffer.Clear();
    buffer.SetText(section);
}

}  // namespace zendal
