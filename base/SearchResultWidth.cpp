#include "base/SearchResultWidth.h"

#include <unicode/utf8.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/TrueTypeMetrics.h"
#include "base/WholeFile.h"

namespace zendal {

namespace {

// Liberation Sans' advance widths, in its units of 2048 to the em, of U+0020 to U+007E and of
// U+00A0 to U+00FF, and its average character width.
constexpr int kBuiltInUnitsPerEm = 2048;
constexpr int kBuiltInAverageWidth = 1187;
constexpr std::uint16_t kBuiltInAscii[] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr std::uint16_t kBuiltInLatin1[] = {
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1100, 682,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024};

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Characters that take no room: controls, and the invisible ones of formatting.
bool TakesNoRoom(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// Combining marks: drawn over the character before them, taking no room of their own.
bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// East Asian wide and full-width characters, and emoji: one em each.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// The characters of the text as a page shows it: white space runs as one blank, none at the
// ends; a byte that is not UTF-8 as U+FFFD.
std::u32string Shown(const std::string& text) {
    std::u32string shown;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    bool blank = false;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        if (IsWhiteSpace(static_cast<char32_t>(c))) {
            blank = !shown.empty();
            continue;
        }
        if (blank) {
            shown += U' ';
            blank = false;
        }
        shown += static_cast<char32_t>(c);
    }
    return shown;
}

std::string Utf8(const std::u32string& text) {
    std::string utf8;
    for (const char32_t c : text) {
        char bytes[4];
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(c));
        utf8.append(bytes, static_cast<std::size_t>(length));
    }
    return utf8;
}

// The room that each character takes, in ems: its advance and its kerning with the character
// before it that is not a mark. Marks, controls and invisible characters take none.
std::vector<double> Advances(const std::u32string& text, const TrueTypeMetrics* font) {
    std::vector<double> advances;
    advances.reserve(text.size());
    std::optional<std::uint16_t> previous;
    for (const char32_t c : text) {
        double units = 0;
        int perEm = kBuiltInUnitsPerEm;
        int average = kBuiltInAverageWidth;
        std::uint16_t glyph = 0;
        if (font != nullptr) {
            perEm = font->UnitsPerEm();
            average = font->AverageWidth();
            glyph = font->Glyph(c);
        }
        if (TakesNoRoom(c) || IsCombiningMark(c) || (glyph != 0 && font->IsMark(glyph))) {
            advances.push_back(0);
            continue;
        }
        if (glyph != 0) {
            units = font->Advance(glyph) + (previous ? font->Kerning(*previous, glyph) : 0);
        } else if (font == nullptr && c >= 0x20 && c <= 0x7E) {
            units = kBuiltInAscii[c - 0x20];
        } else if (font == nullptr && c >= 0xA0 && c <= 0xFF) {
            units = kBuiltInLatin1[c - 0xA0];
        } else {
            units = IsWide(c) ? perEm : average;
        }
        previous = glyph != 0 ? std::optional<std::uint16_t>(glyph) : std::nullopt;
        advances.push_back(units / perEm);
    }
    return advances;
}

double Ems(const std::u32string& text, const TrueTypeMetrics* font) {
    double ems = 0;
    for (const double advance : Advances(text, font)) {
        ems += advance;
    }
    return ems;
}

}  // namespace

const TrueTypeMetrics* SearchResultWidth::Font() {
    // Read once; the site audit measures from several threads.
    static const std::optional<TrueTypeMetrics> font = []() -> std::optional<TrueTypeMetrics> {
        for (const char* path : kFontFiles) {
            if (const std::optional<std::string> bytes = WholeFile::TryRead(path)) {
                if (std::optional<TrueTypeMetrics> metrics = TrueTypeMetrics::Parse(*bytes)) {
                    return metrics;
                }
            }
        }
        return std::nullopt;
    }();
    return font ? &*font : nullptr;
}

double SearchResultWidth::Width(const std::string& text, double pixelSize,
                                const TrueTypeMetrics* font) {
    return Ems(Shown(text), font) * pixelSize;
}

std::string SearchResultWidth::Cut(const std::string& text, double pixelSize, int limitPx,
                                   const TrueTypeMetrics* font) {
    const std::u32string shown = Shown(text);
    const std::vector<double> advances = Advances(shown, font);
    double width = 0;
    for (const double advance : advances) {
        width += advance;
    }
    if (width * pixelSize <= limitPx) {
        return Utf8(shown);
    }
    const std::u32string mark = Shown(kCutMark);
    const double room = limitPx / pixelSize - Ems(mark, font);
    // The most characters that fit beside the mark, then fewer while the kerning with the mark
    // or the blanks before it make it too wide.
    std::size_t kept = 0;
    for (double used = 0; kept < advances.size() && used + advances[kept] <= room; ++kept) {
        used += advances[kept];
    }
    for (;; --kept) {
        std::u32string cut = shown.substr(0, kept);
        while (!cut.empty() && cut.back() == U' ') {
            cut.pop_back();
        }
        const bool splitsAMark = kept < advances.size() && kept > 0 && advances[kept] == 0;
        cut += mark;
        if (kept == 0 || (!splitsAMark && Ems(cut, font) * pixelSize <= limitPx)) {
            return Utf8(cut);
        }
    }
}

int SearchResultWidth::TitlePixels(const std::string& text) {
    return static_cast<int>(std::lround(Width(text, kTitlePixelSize, Font())));
}

int SearchResultWidth::DescriptionPixels(const std::string& text) {
    return static_cast<int>(std::lround(Width(text, kDescriptionPixelSize, Font())));
}

std::string SearchResultWidth::ShownTitle(const std::string& text) {
    return Cut(text, kTitlePixelSize, kTitleLimitPx, Font());
}

std::string SearchResultWidth::ShownDescription(const std::string& text) {
    return Cut(text, kDescriptionPixelSize, kDescriptionLimitPx, Font());
}

std::size_t SearchResultWidth::Characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace zendal
