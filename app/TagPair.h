#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zendal {

// The start tag and the end tag of one element, as the editor marks them when the caret is in
// either: "<div" ... "</div" with other div elements nested between them. Comments, scripts,
// styles and the other elements whose content is not markup are stepped over; void elements
// (br, img, meta, ...) and tags without a pair have none.
struct TagPair {
    // Each is the tag's "<" and its name ("<div", "</div").
    std::size_t openStart = 0;
    std::size_t openLength = 0;
    std::size_t closeStart = 0;
    std::size_t closeLength = 0;

    // The pair of the tag that holds position caret of text, from its "<" to just after its
    // ">".
    static std::optional<TagPair> Around(std::string_view text, std::size_t caret);
};

}  // namespace zendal
