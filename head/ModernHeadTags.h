#pragma once

#include <string>
#include <string_view>

#include "base/FieldTable.h"

namespace zendal {

// The head tags of today's pages as they stand in a page: which field a tag carries and its
// value, whatever form the page gives it. The character set is <meta charset> or the
// http-equiv Content-Type form's charset parameter; the canonical link is a <link> whose rel
// lists "canonical" among its words (letter case ignored); an Open Graph or Twitter tag names
// itself by property or by name; the viewport by name.
class ModernHeadTags {
  public:
    struct Found {
        const WizardField* field = nullptr;  // null: the tag is none of them
        std::string value;                   // decoded and trimmed; empty when it gives none
    };
    // The tag that begins the text (a head line).
    static Found Of(std::string_view tag);
    // What stays of the tag (a head line) when its field's part is taken out: nothing, but for a
    // link whose rel lists other words too ("canonical alternate"), which stays without
    // "canonical", its attributes written anew (double-quoted, escaped).
    static std::string Remainder(std::string_view tag);
    // The tag that carries the value, escaped and on one line.
    static std::string Line(const WizardField& field, const std::string& value);
};

}  // namespace zendal
