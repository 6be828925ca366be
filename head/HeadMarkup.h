#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zendal {

// Finds the tags of a page's text as a browser sees them, without building a tree: a tag's name
// ends at white space, a line break, "/" or ">", letter case ignored; comments and the elements
// whose content is not markup are stepped over whole.
class HeadMarkup {
  public:
    static constexpr std::size_t npos = std::string_view::npos;

    // An element that starts at a position: a comment (<!-- ... -->, conditional comments
    // included) or a script, style, noscript, template, textarea or title element.
    struct Element {
        std::size_t end = npos;   // just after its end; npos when it is not closed
        std::string_view endTag;  // how its end is written: "-->", "</script>", ...
        bool setApart = false;    // kept as it stands (all of them but the title)
    };

    // An attribute of a start tag: its name in lower case, its value with the character
    // references decoded.
    struct Attribute {
        std::string name;
        std::string value;
        bool operator==(const Attribute&) const = default;
    };

    // Whether the tag named name ("head", "/head", "meta") starts at pos.
    static bool TagAt(std::string_view text, std::size_t pos, std::string_view name);
    // Just after the ">" of the tag that starts at pos; quoted attribute values may hold ">".
    // npos when the tag is not closed.
    static std::size_t TagEnd(std::string_view text, std::size_t pos);
    // The element that starts at pos, if one of those above does; else its end is 0.
    static Element ElementAt(std::string_view text, std::size_t pos);
    // The first tag named name that starts at or after from and before to, outside comments and
    // the elements above; npos when there is none. An element that is not closed is not stepped
    // over.
    static std::size_t FindTag(std::string_view text, std::string_view name, std::size_t from = 0,
                               std::size_t to = npos);

    // The attributes of the start tag that begins at tag's first character (its "<"), in their
    // order: values double-quoted, single-quoted or unquoted, names in any letter case, white
    // space and line breaks between them.
    static std::vector<Attribute> Attributes(std::string_view tag);

    // The element that starts at pos in two steps, for a scan that remembers which kinds were
    // not closed (once one is not, none after it is): its kind, 0 for a comment, 1 and up for
    // the elements in the order above, -1 for none; then the element of a kind found there.
    static constexpr int kKinds = 7;
    static int KindAt(std::string_view text, std::size_t pos);
    static Element ElementOfKind(std::string_view text, std::size_t pos, int kind);
};

}  // namespace zendal
