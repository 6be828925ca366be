#include "app/TagPair.h"

#include <array>
#include <string>
#include <vector>

#include "base/AsciiText.h"
#include "head/HeadMarkup.h"

namespace zendal {

namespace {

constexpr std::size_t npos = std::string_view::npos;
// How far back the "<" of the caret's tag is looked for.
constexpr std::size_t kLongestTag = 4096;

constexpr std::array<std::string_view, 15> kVoidElements = {
    "area", "base", "br",    "col",    "embed",  "hr",    "img", "input",
    "link", "meta", "param", "keygen", "source", "track", "wbr"};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

bool IsVoid(std::string_view name) {
    for (std::string_view v : kVoidElements) {
        if (AsciiText::Equals(name, v)) {
            return true;
        }
    }
    return false;
}

// The next start or end tag of the element from position from on: which one, and where.
class TagWalk {
  public:
    TagWalk(std::string_view text, std::string_view name, std::size_t from, std::size_t to)
        : text_(text), open_(name), close_("/" + std::string(name)), to_(to) {
        nextOpen_ = HeadMarkup::FindTag(text_, open_, from, to_);
        nextClose_ = HeadMarkup::FindTag(text_, close_, from, to_);
    }
    // The position of the next tag and whether it is an end tag; npos at the end.
    std::size_t Next(bool& isClose) {
        isClose = nextClose_ < nextOpen_;
        const std::size_t at = isClose ? nextClose_ : nextOpen_;
        if (at == npos) {
            return npos;
        }
        if (isClose) {
            nextClose_ = HeadMarkup::FindTag(text_, close_, at + 1, to_);
        } else {
            nextOpen_ = HeadMarkup::FindTag(text_, open_, at + 1, to_);
        }
        return at;
    }

  private:
    std::string_view text_;
    std::string open_;
    std::string close_;
    std::size_t to_;
    std::size_t nextOpen_;
    std::size_t nextClose_;
};

bool SelfClosing(std::string_view text, std::size_t tagEnd) {
    return tagEnd >= 2 && text[tagEnd - 2] == '/';
}

}  // namespace

std::optional<TagPair> TagPair::Around(std::string_view text, std::size_t caret) {
    if (text.empty()) {
        return std::nullopt;
    }
    caret = std::min(caret, text.size());
    // Just after a tag's ">" is in the tag, unless another tag starts there.
    if (caret > 0 && text[caret - 1] == '>' && (caret == text.size() || text[caret] != '<')) {
        --caret;
    }
    caret = std::min(caret, text.size() - 1);
    // The caret's tag: the last "<" at or before it, with no ">" between them.
    const std::size_t lowest = caret > kLongestTag ? caret - kLongestTag : 0;
    std::size_t lt = caret + 1;
    while (lt > lowest) {
        --lt;
        if (text[lt] == '<') {
            break;
        }
        if (text[lt] == '>' && lt != caret) {
            return std::nullopt;
        }
    }
    if (text[lt] != '<') {
        return std::nullopt;
    }
    const std::size_t end = HeadMarkup::TagEnd(text, lt);
    if (end == npos || end < caret) {
        return std::nullopt;
    }
    const bool closing = lt + 1 < text.size() && text[lt + 1] == '/';
    const std::size_t nameStart = lt + (closing ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && IsNameCharacter(text[nameEnd])) {
        ++nameEnd;
    }
    const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
    if (name.empty() || IsVoid(name) || (!closing && SelfClosing(text, end))) {
        return std::nullopt;
    }
    const std::size_t tagLength = nameEnd - lt;
    const std::size_t partnerLength = name.size() + (closing ? 1 : 2);
    bool isClose = false;
    if (!closing) {
        TagWalk walk(text, name, end, npos);
        for (int depth = 1;;) {
            const std::size_t at = walk.Next(isClose);
            if (at == npos) {
                return std::nullopt;
            }
            depth += isClose ? -1 : 1;
            if (depth == 0) {
                return TagPair{lt, tagLength, at, partnerLength};
            }
        }
    }
    // An end tag: the start tags before it that are still open, the innermost last.
    std::vector<std::size_t> open;
    TagWalk walk(text, name, 0, lt);
    for (std::size_t at = walk.Next(isClose); at != npos; at = walk.Next(isClose)) {
        if (!isClose) {
            open.push_back(at);
        } else if (!open.empty()) {
            open.pop_back();
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }
    return TagPair{open.back(), partnerLength, lt, tagLength};
}

}  // namespace zendal
