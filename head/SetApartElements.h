#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zendal {

class LineBuffer;

// The parts of a head section that are not tags to read or move: every comment (conditional
// comments included) and every script, style, noscript, template and textarea element. Each is
// taken out of the text as it stands, byte for byte, and a stand-in takes its place: a comment
// of its own, which the head rules keep in document order, never read as a meta tag and never
// rewrite. Putting them back gives every one of them in its place, unchanged.
class SetApartElements {
  public:
    explicit SetApartElements(std::string fileName) : fileName_(std::move(fileName)) {}

    // In the head section held in the buffer: replaces each such element by its stand-in (on a
    // line of its own from the head start tag on; in place before it), and writes the head start
    // tag as <head> and the head end tag as </head>, with the letter case of their names. Stand-
    // ins already in the text stay. Throws EInvalidHTMLFile when such an element that starts in
    // the head is not closed.
    void Take(LineBuffer& buffer);
    // Puts every element back in place of its stand-in, and the head start tag as it was
    // written.
    void PutBack(LineBuffer& buffer) const;

    // The elements taken, in document order.
    const std::vector<std::string>& Elements() const { return elements_; }

    // Whether the text is a stand-in.
    static bool IsStandIn(std::string_view text);

  private:
    std::string fileName_;
    std::vector<std::string> elements_;
    std::string headStartTag_;  // as written, when it is not <head>
};

}  // namespace zendal
