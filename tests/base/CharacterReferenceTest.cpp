/*
 * Checks that CharacterReference::Decode turns the text between "&" and ";" into its UTF-8 bytes
 * or into no result, and that DecodeAll rewrites each reference it recognises inside a longer text
 * while copying the rest through.
 */
#include "base/CharacterReference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zendal {
namespace {

TEST(CharacterReference, DecodesNamesAndNumbers) {
    // Here closed says whether the ";" was present, and an empty character means the reference is
    // not recognised and must stay as written.
    struct Case {
        std::string name;
        bool closed;
        std::optional<std::string> character;
    };
    // The cases with zero, #xD800 and an overflowing number all give the same three bytes, while
    // "#" alone, "#x" alone or digits followed by a letter give no result.
    const std::vector<Case> cases = {
        {"eacute", true, "\xC3\xA9"},
        {"Eacute", true, "\xC3\x89"},
        {"nbsp", true, "\xC2\xA0"},
        {"amp", false, "&"},  // Latin-1 and the four of ASCII need no ";"
        {"yuml", false, "\xC3\xBF"},
        {"hellip", true, "\xE2\x80\xA6"},
        {"hellip", false, std::nullopt},  // the others do
        {"sigmaf", true, "\xCF\x82"},
        {"Omega", true, "\xCE\xA9"},
        {"omega", true, "\xCF\x89"},
        {"apos", true, "'"},
        {"T", true, std::nullopt},
        {"", false, std::nullopt},
        {"#233", true, "\xC3\xA9"},
        {"#xE9", false, "\xC3\xA9"},
        {"#X1F600", true, "\xF0\x9F\x98\x80"},
        {"#150", true, "\xE2\x80\x93"},  // the Windows-1252 dash, as browsers read it
        {"#0", true, "\xEF\xBF\xBD"},
        {"#xD800", true, "\xEF\xBF\xBD"},
        {"#99999999999999999999", true, "\xEF\xBF\xBD"},
        {"#", true, std::nullopt},
        {"#x", true, std::nullopt},
        {"#12a", true, std::nullopt},
    };
    for (const Case& c : cases) {
        // The failure message adds ";" to the name when closed, so a failing case reads as it
        // would in a page.
        EXPECT_EQ(CharacterReference::Decode(c.name, c.closed), c.character)
            << c.name << (c.closed ? ";" : "");
    }
}

TEST(CharacterReference, DecodesAText) {
    EXPECT_EQ(CharacterReference::DecodeAll("caf&eacute; &amp;&lt;b&gt; &#233&#xe9;"),
              "caf\xC3\xA9 &<b> \xC3\xA9\xC3\xA9");
    // A lone "&", an unknown name and an unclosed "&hellip" are kept as they are, and "&&amp;"
    // keeps the first "&" and decodes the second.
    EXPECT_EQ(CharacterReference::DecodeAll("R&D & &unknown; &hellip &&amp;"),
              "R&D & &unknown; &hellip &&");
    EXPECT_EQ(CharacterReference::DecodeAll(""), "");
}

}  // namespace
}  // namespace zendal
