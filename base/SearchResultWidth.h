#pragma once

#include <cstddef>
#include <string>

namespace zendal {

class TrueTypeMetrics;

// How wide a text is drawn on a search result page: the title at 20 px and the description at
// 14 px, in Liberation Sans (metric-compatible with Arial), and the limits past which a search
// result cuts them. Texts are UTF-8; runs of white space count as one blank, and white space at
// either end not at all, as a page shows them.
//
// The widths are the sums of the font's advance widths with its pair kerning (as a text shaper
// applies it to Latin, Greek and Cyrillic text), scaled to the pixel size and rounded to the
// nearest whole pixel once, at the end. A character that the font lacks counts as one em when it
// is an East Asian wide character or an emoji, else as the font's average character width.
// Without the font file the widths come from the font's advance widths of the characters of
// Latin-1, built in, without kerning: the same for Latin-1 text without kerned pairs, up to two
// pixels more per kerned pair ("AV", "To") in a title; other characters count as the font's
// average width, as above.
class SearchResultWidth {
  public:
    static constexpr int kTitlePixelSize = 20;
    static constexpr int kDescriptionPixelSize = 14;
    static constexpr int kTitleLimitPx = 580;
    static constexpr int kDescriptionLimitPx = 920;
    static constexpr std::size_t kTitleMostCharacters = 60;
    static constexpr std::size_t kDescriptionFewestCharacters = 70;
    static constexpr std::size_t kDescriptionMostCharacters = 160;
    // What ends a text that a search result cuts.
    static constexpr const char* kCutMark = "...";

    static int TitlePixels(const std::string& text);
    static int DescriptionPixels(const std::string& text);
    // The number of characters (Unicode code points).
    static std::size_t Characters(const std::string& text);

    // The title and the description as a search result shows them: whole when they fit within
    // their limits, else as much as fits with kCutMark after it (white space before the mark
    // dropped).
    static std::string ShownTitle(const std::string& text);
    static std::string ShownDescription(const std::string& text);

    // The font files looked for, in this order; the first that is a font is read once, at the
    // first measurement.
    static constexpr const char* kFontFiles[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    };
    // The font read, or null when none of the files is there: then the built-in widths count.
    static const TrueTypeMetrics* Font();

    // The width in pixels, not rounded, of the text at a pixel size, measured with the font, or
    // with the built-in widths when font is null.
    static double Width(const std::string& text, double pixelSize, const TrueTypeMetrics* font);
    // The text cut to fit within limitPx as ShownTitle says.
    static std::string Cut(const std::string& text, double pixelSize, int limitPx,
                           const TrueTypeMetrics* font);
};

}  // namespace zendal
