/*
 * Recognises tags, and the elements whose content is not markup, by scanning raw text. TagAt tests
 * a name at a '<', and TagEnd finds a tag's closing '>' while stepping over quoted values. KindAt
 * and ElementOfKind tell which comment or raw-text element starts at a position and where it ends.
 * FindTag joins these into a forward scan that jumps past each closed element, and Attributes
 * takes one start tag apart into lower-cased names and decoded values.
 */
#include "head/HeadMarkup.h"

#include <algorithm>
#include <array>

#include "base/AsciiText.h"
#include "base/CharacterReference.h"

namespace zendal {

namespace {

// One element whose content is stepped over: its start tag name, its end tag name as TagAt is
// given it, and its end tag as written.
struct RawElement {
    std::string_view name;
    std::string_view endName;
    std::string_view endTag;
};

// The order fixes the kind numbers: entry i is kind i + 1, so "script" is kind 1 and "title" kind
// 6.
constexpr std::array<RawElement, 6> kRawElements = {{
    {"script", "/script", "</script>"},
    {"style", "/style", "</style>"},
    {"noscript", "/noscript", "</noscript>"},
    {"template", "/template", "</template>"},
    {"textarea", "/textarea", "</textarea>"},
    {"title", "/title", "</title>"},
}};

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// FindTag's unclosed flags are indexed by kind: one slot per entry here plus slot 0 for comments.
static_assert(HeadMarkup::kKinds == kRawElements.size() + 1);

}  // namespace

bool HeadMarkup::TagAt(std::string_view text, std::size_t pos, std::string_view name) {
    if (pos >= text.size() || text[pos] != '<' || text.size() - pos - 1 < name.size() ||
        !AsciiText::Equals(text.substr(pos + 1, name.size()), name)) {
        return false;
    }
    // The name must stop where a tag name stops, so "head" matches "<head>" and "<head/>" but not
    // "<header>"; the end of the text also counts, so a text cut off just after "<body" still
    // matches.
    const std::size_t after = pos + 1 + name.size();
    return after == text.size() || IsSpace(text[after]) || text[after] == '>' || text[after] == '/';
}

// At each '=' the value after optional white space is checked for a quotation mark, and the scan
// jumps past the matching one; for <meta content="a>b"> the '>' inside the quotes is skipped and
// the last '>' ends the tag.
std::size_t HeadMarkup::TagEnd(std::string_view text, std::size_t pos) {
    std::size_t i = pos + 1;
    while (i < text.size() && text[i] != '>') {
        if (text[i] == '=') {
            std::size_t value = i + 1;
            while (value < text.size() && IsSpace(text[value])) {
                ++value;
            }
            // Only a value that follows '=' is treated as quoted; a quotation mark anywhere else
            // is an ordinary character.
            if (value < text.size() && (text[value] == '"' || text[value] == '\'')) {
                const std::size_t close = text.find(text[value], value + 1);
                if (close == npos) {
                    // An unbalanced quotation mark: the first ">" ends the tag.
                    const std::size_t gt = text.find('>', pos);
                    return gt == npos ? npos : gt + 1;
                }
                i = close + 1;
                continue;
            }
        }
        ++i;
    }
    return i < text.size() ? i + 1 : npos;
}

// The comment is checked first; the raw elements are then tried in table order, and the first
// whose name TagAt accepts gives the kind.
int HeadMarkup::KindAt(std::string_view text, std::size_t pos) {
    if (text.substr(pos).starts_with(kCommentOpen)) {
        return 0;
    }
    for (std::size_t i = 0; i < kRawElements.size(); ++i) {
        if (TagAt(text, pos, kRawElements[i].name)) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

HeadMarkup::Element HeadMarkup::ElementOfKind(std::string_view text, std::size_t pos, int kind) {
    if (kind == 0) {
        // The search for "-->" starts after "<!--", so the opening's dashes cannot also close it:
        // "<!-->" stays unclosed.
        const std::size_t close = text.find(kCommentClose, pos + kCommentOpen.size());
        return {close == npos ? npos : close + kCommentClose.size(), kCommentClose, true};
    }
    const RawElement& raw = kRawElements[kind - 1];
    // Every failure below returns this value, which still carries the end tag text and the
    // set-apart flag; only the title is not set apart.
    const Element unclosed{npos, raw.endTag, raw.name != "title"};
    const std::size_t startEnd = TagEnd(text, pos);
    if (startEnd == npos) {
        return unclosed;
    }
    // The end tag without its '>', such as "</script", is searched for; TagAt then rejects longer
    // names such as "</scripts", and the search goes on from the next character.
    const std::string_view open = raw.endTag.substr(0, raw.endTag.size() - 1);
    for (std::size_t close = AsciiText::Find(text, open, startEnd); close != npos;
         close = AsciiText::Find(text, open, close + 1)) {
        if (TagAt(text, close, raw.endName)) {
            // The end tag closes at its first '>', with no regard for quotation marks.
            const std::size_t end = text.find('>', close);
            if (end == npos) {
                return unclosed;
            }
            Element element = unclosed;
            element.end = end + 1;
            return element;
        }
    }
    return unclosed;
}

HeadMarkup::Element HeadMarkup::ElementAt(std::string_view text, std::size_t pos) {
    const int kind = KindAt(text, pos);
    // A position where no element starts gives end 0 rather than npos, so "nothing here" differs
    // from "not closed".
    return kind < 0 ? Element{0, {}, false} : ElementOfKind(text, pos, kind);
}

std::size_t HeadMarkup::FindTag(std::string_view text, std::string_view name, std::size_t from,
                                std::size_t to) {
    to = std::min(to, text.size());
    // Once an element of a kind is not closed, none after it is, so each kind's end is searched
    // for in vain at most once.
    std::array<bool, kKinds> unclosed{};
    for (std::size_t p = text.find('<', from); p < to; p = text.find('<', p + 1)) {
        // The wanted name is tested before the element kinds at each '<'.
        if (TagAt(text, p, name)) {
            return p;
        }
        const int kind = KindAt(text, p);
        if (kind < 0 || unclosed[kind]) {
            continue;
        }
        const Element element = ElementOfKind(text, p, kind);
        if (element.end == npos) {
            unclosed[kind] = true;
        } else {
            // Setting p to element.end - 1 makes the next find start at element.end, past
            // everything inside the element.
            p = element.end - 1;
        }
    }
    return npos;
}

std::vector<HeadMarkup::Attribute> HeadMarkup::Attributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    // Index 0 holds '<'; the tag's own name is skipped up to white space, '>' or '/'.
    std::size_t i = 1;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>' && tag[i] != '/') {
        ++i;
    }
    auto skipSpace = [&] {
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
    };
    while (true) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) {
            ++i;
        }
        if (i >= tag.size() || tag[i] == '>') {
            break;
        }
        // The first character always goes into the name, so each pass moves on at least one
        // character.
        const std::size_t nameStart = i++;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>' && tag[i] != '/' &&
               tag[i] != '=') {
            ++i;
        }
        Attribute attribute{AsciiText::Lower(tag.substr(nameStart, i - nameStart)), {}};
        skipSpace();
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            skipSpace();
            std::size_t valueStart = i;
            std::size_t valueEnd;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                valueStart = i + 1;
                // A value with no closing quotation mark runs to the end of the tag text.
                valueEnd = std::min(tag.find(tag[i], valueStart), tag.size());
                i = std::min(valueEnd + 1, tag.size());
            } else {
                // An unquoted value stops at white space or '>' but keeps '/', so href=a/b gives
                // "a/b".
                while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') {
                    ++i;
                }
                valueEnd = i;
            }
            // An attribute without '=' keeps an empty value; a repeated name becomes another
            // entry.
            attribute.value =
                CharacterReference::DecodeAll(tag.substr(valueStart, valueEnd - valueStart));
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

}  // namespace zendal
