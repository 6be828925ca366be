#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zendal {

// The horizontal metrics of a TrueType font, read from its tables: the glyph of each character
// (cmap, format 4 or 12), the glyph's advance width (hmtx), the pair kerning that a text shaper
// applies to Latin, Greek and Cyrillic text (the GPOS "kern" feature of the Latin script, pair
// adjustment formats 1 and 2; the older kern table when the font has no GPOS kerning), and which
// glyphs are combining marks (GDEF). All in font units.
class TrueTypeMetrics {
  public:
    // Nothing when the bytes are not a font with the tables needed (head, hhea, hmtx, cmap), or
    // a table lies outside the file.
    static std::optional<TrueTypeMetrics> Parse(const std::string& bytes);

    int UnitsPerEm() const { return unitsPerEm_; }
    // The font's average character width (OS/2), or half an em.
    int AverageWidth() const { return averageWidth_; }
    // The glyph of a character; 0 when the font lacks it.
    std::uint16_t Glyph(char32_t character) const;
    int Advance(std::uint16_t glyph) const;
    // The change of the advance between two glyphs that stand side by side.
    int Kerning(std::uint16_t first, std::uint16_t second) const;
    // A combining mark: drawn over the glyph before it, taking no room of its own.
    bool IsMark(std::uint16_t glyph) const;

  private:
    // One subtable of pair adjustments: pairs of glyphs (format 1) or of glyph classes
    // (format 2).
    struct PairAdjustments {
        std::unordered_map<std::uint32_t, int> pairs;
        std::vector<bool> covered;  // by glyph: the first glyphs of the class pairs
        std::unordered_map<std::uint16_t, std::uint16_t> firstClass;
        std::unordered_map<std::uint16_t, std::uint16_t> secondClass;
        std::uint16_t secondClasses = 0;
        std::vector<int> classPairs;  // first class * secondClasses + second class
        // The adjustment, or nothing when the subtable does not apply to the pair.
        std::optional<int> Of(std::uint16_t first, std::uint16_t second) const;
    };
    class Reader;

    void ReadCharacterMap(const Reader& font, std::uint32_t cmap);
    void ReadPositioning(const Reader& font, std::uint32_t gpos);
    void ReadPairAdjustments(const Reader& font, std::uint32_t subtable);
    void ReadKernTable(const Reader& font, std::uint32_t kern);
    void ReadMarks(const Reader& font, std::uint32_t gdef);

    int unitsPerEm_ = 0;
    int averageWidth_ = 0;
    std::unordered_map<char32_t, std::uint16_t> glyphs_;
    std::vector<std::uint16_t> advances_;
    // The kerning lookups in the order in which they apply, each with its subtables, of which the
    // first that applies to a pair gives its adjustment.
    std::vector<std::vector<PairAdjustments>> kerning_;
    std::vector<bool> marks_;
};

}  // namespace zendal
