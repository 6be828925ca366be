#include "base/SearchResultWidth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/TrueTypeMetrics.h"
#include "base/WholeFile.h"

namespace zendal {
namespace {

const TrueTypeMetrics* FontOrSkip() {
    return SearchResultWidth::Font();
}

#define REQUIRE_FONT(font)                                                      \
    const TrueTypeMetrics* font = FontOrSkip();                                 \
    if (font == nullptr) {                                                      \
        GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation2)"; \
    }

TEST(SearchResultWidth, CountsCharactersNotBytes) {
    EXPECT_EQ(SearchResultWidth::Characters(""), 0u);
    EXPECT_EQ(SearchResultWidth::Characters("caf\xC3\xA9"), 4u);
    EXPECT_EQ(SearchResultWidth::Characters("\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80"), 4u);
}

TEST(TrueTypeMetrics, ReadsTheAdvancesKerningAndMarksOfTheFont) {
    REQUIRE_FONT(font);
    EXPECT_EQ(font->UnitsPerEm(), 2048);
    EXPECT_EQ(font->Advance(font->Glyph(U'A')), 1366);
    EXPECT_EQ(font->Advance(font->Glyph(U'i')), 455);
    EXPECT_LT(font->Kerning(font->Glyph(U'A'), font->Glyph(U'V')), 0);
    EXPECT_LT(font->Kerning(font->Glyph(U'T'), font->Glyph(U'o')), 0);
    EXPECT_EQ(font->Kerning(font->Glyph(U'o'), font->Glyph(U'o')), 0);
    EXPECT_TRUE(font->IsMark(font->Glyph(0x05B0)));  // a Hebrew vowel point
    EXPECT_FALSE(font->IsMark(font->Glyph(U'e')));
    EXPECT_NE(font->Glyph(0x0416), 0);  // Cyrillic
    EXPECT_EQ(font->Glyph(0x4E2D), 0);  // no CJK
}

TEST(TrueTypeMetrics, RefusesWhatIsNotAWholeFont) {
    EXPECT_FALSE(TrueTypeMetrics::Parse(""));
    EXPECT_FALSE(TrueTypeMetrics::Parse(std::string(64, '\xFF')));
    EXPECT_FALSE(TrueTypeMetrics::Parse("<html><head><title>no font</title></head></html>"));
    const std::optional<std::string> bytes = WholeFile::TryRead(SearchResultWidth::kFontFiles[0]);
    if (!bytes) {
        GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation2)";
    }
    // Cut short: the tables lie past its end.
    for (const std::size_t length : {std::size_t{12}, std::size_t{300}, bytes->size() / 2}) {
        EXPECT_FALSE(TrueTypeMetrics::Parse(bytes->substr(0, length))) << length;
    }
}

// A font file made of the given tables (tag and bytes), with its table directory.
std::string FontFile(const std::vector<std::pair<std::string, std::string>>& tables) {
    const auto u16 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    };
    const auto u32 = [&u16](std::uint32_t value) { return u16(value >> 16) + u16(value & 0xFFFF); };
    std::string directory = u32(0x00010000) + u16(tables.size()) + u16(0) + u16(0) + u16(0);
    std::string data;
    std::uint32_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, bytes] : tables) {
        directory += tag + u32(0) + u32(offset + data.size()) + u32(bytes.size());
        data += bytes;
    }
    return directory + data;
}

std::string U16(std::uint32_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

std::string U32(std::uint32_t value) {
    return U16(value >> 16) + U16(value & 0xFFFF);
}

// The smallest tables that make a font: 1000 units to the em, glyph 1 500 units wide and glyph 2
// 700, and a character map of format 12 that maps "A" and "B" to them.
std::vector<std::pair<std::string, std::string>> SmallFont(const std::string& groups,
                                                           std::uint32_t groupCount) {
    std::string head(54, '\0');
    head.replace(18, 2, U16(1000));
    std::string hhea(36, '\0');
    hhea.replace(34, 2, U16(3));
    const std::string hmtx = U32(0) + U16(500) + U16(0) + U16(700) + U16(0);
    const std::string cmap = U16(0) + U16(1) + U16(3) + U16(10) + U32(12) + U16(12) + U16(0) +
                             U32(16 + 12 * groupCount) + U32(0) + U32(groupCount) + groups;
    return {{"head", head}, {"hhea", hhea}, {"hmtx", hmtx}, {"cmap", cmap}};
}

TEST(TrueTypeMetrics, ReadsACharacterMapOfFormat12AndAnOldKernTable) {
    std::vector<std::pair<std::string, std::string>> tables =
        SmallFont(U32('A') + U32('B') + U32(1), 1);
    // The old kern table: version 0, one subtable of format 0, horizontal, with A B at -80.
    tables.emplace_back("kern", U16(0) + U16(1) + U16(0) + U16(20) + U16(1) + U16(1) + U16(6) +
                                    U16(0) + U16(0) + U16(1) + U16(2) + U16(0x10000 - 80));
    const std::optional<TrueTypeMetrics> font = TrueTypeMetrics::Parse(FontFile(tables));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->UnitsPerEm(), 1000);
    EXPECT_EQ(font->AverageWidth(), 500);  // no OS/2 table: half an em
    EXPECT_EQ(font->Glyph(U'A'), 1);
    EXPECT_EQ(font->Glyph(U'B'), 2);
    EXPECT_EQ(font->Glyph(U'C'), 0);
    EXPECT_EQ(font->Kerning(1, 2), -80);
    EXPECT_EQ(font->Kerning(2, 1), 0);
    // "AB" at 10 px: 5 + 7 - 0.8.
    EXPECT_DOUBLE_EQ(SearchResultWidth::Width("AB", 10, &*font), 11.2);
}

// Groups that cover every character over and over: the map is read as far as a font can reach,
// not for ever.
TEST(TrueTypeMetrics, StopsAMapThatNeverEnds) {
    std::string groups;
    constexpr std::uint32_t kGroups = 2000;
    for (std::uint32_t i = 0; i < kGroups; ++i) {
        groups += U32(0) + U32(0x10FFFF) + U32(1);
    }
    const std::optional<TrueTypeMetrics> font =
        TrueTypeMetrics::Parse(FontFile(SmallFont(groups, kGroups)));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Glyph(1), 2);
}

TEST(SearchResultWidth, MeasuresAsAPageShowsTheText) {
    REQUIRE_FONT(font);
    struct Case {
        const char* text;
        const char* same;
    };
    const std::vector<Case> cases = {
        {"a  b\t\nc", "a b c"},  // white space runs count as one blank
        {"  Title \r\n", "Title"},
        {"e\xCC\x81", "e"},  // a combining mark takes no room
        {"soft\xC2\xADhyphen\xE2\x80\x8B", "softhyphen"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SearchResultWidth::Width(c.text, 20, font),
                         SearchResultWidth::Width(c.same, 20, font))
            << c.text;
    }
    EXPECT_EQ(SearchResultWidth::TitlePixels(""), 0);
    EXPECT_EQ(SearchResultWidth::TitlePixels("   "), 0);
    // Characters that the font lacks: one em when wide, else the average width.
    EXPECT_DOUBLE_EQ(SearchResultWidth::Width("\xE4\xB8\xAD\xE6\x96\x87", 20, font), 40);
    EXPECT_DOUBLE_EQ(SearchResultWidth::Width("\xF0\x9F\x98\x80", 14, font), 14);
    EXPECT_NEAR(SearchResultWidth::Width("\xE0\xA4\x85", 20, font), 20.0 * 1187 / 2048, 1e-9);
    // A byte that is not UTF-8 is one replacement character.
    EXPECT_GT(SearchResultWidth::Width("a\xFF", 20, font), SearchResultWidth::Width("a", 20, font));
}

TEST(SearchResultWidth, BuiltInWidthsAreTheFontsWithoutKerning) {
    REQUIRE_FONT(font);
    for (const char* text : {"hello world", "Zendal 2.0", "caf\xC3\xA9 \xC3\x86r\xC3\xB8"}) {
        EXPECT_NEAR(SearchResultWidth::Width(text, 20, nullptr),
                    SearchResultWidth::Width(text, 20, font), 1e-9)
            << text;
    }
    EXPECT_GT(SearchResultWidth::Width("AVATAR", 20, nullptr),
              SearchResultWidth::Width("AVATAR", 20, font));
    EXPECT_DOUBLE_EQ(SearchResultWidth::Width("\xE4\xB8\xAD", 20, nullptr), 20);
}

// A text past its limit keeps as much as fits with "..." after it; the next character would
// not fit.
TEST(SearchResultWidth, CutsATextAtItsPixelLimit) {
    for (const TrueTypeMetrics* font :
         {FontOrSkip(), static_cast<const TrueTypeMetrics*>(nullptr)}) {
        struct Case {
            std::string text;
            double pixelSize;
            int limit;
            std::string shown;
        };
        const std::vector<Case> cases = {
            {"Short title", 20, 580, "Short title"},
            {"  Short \n title ", 20, 580, "Short title"},
            {"", 20, 580, ""},
            {"iiiiiiiiii", 20, 45, "iiiiiiiiii"},  // 44.4 px
            {"iiiiiiiiii", 20, 44, "iiiiii..."},
            {"abc defgh", 20, 60, "abc..."},  // the blank before the mark goes
            {"WWWW", 20, 10, "..."},
            {"cafe\xCC\x81s au lait", 20, 60, "cafe\xCC\x81..."},  // the mark stays with its letter
        };
        for (const Case& c : cases) {
            EXPECT_EQ(SearchResultWidth::Cut(c.text, c.pixelSize, c.limit, font), c.shown)
                << c.text << (font != nullptr ? " (font)" : " (built in)");
        }
    }
    const std::string longTitle(200, 'x');
    const std::string shown = SearchResultWidth::ShownTitle(longTitle);
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_LE(SearchResultWidth::Width(shown, 20, SearchResultWidth::Font()), 580);
    EXPECT_GT(SearchResultWidth::Width(kept + "x...", 20, SearchResultWidth::Font()), 580);
    const std::string description(300, 'o');
    EXPECT_LE(SearchResultWidth::Width(SearchResultWidth::ShownDescription(description), 14,
                                       SearchResultWidth::Font()),
              920);
    EXPECT_EQ(SearchResultWidth::ShownDescription("A description that fits."),
              "A description that fits.");
}

// Measuring from several threads at once (the site audit does) gives one width.
TEST(SearchResultWidth, MeasuresFromSeveralThreads) {
    const std::string title = "Avoid kerning trouble: To Ta Yo";
    std::vector<int> widths(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        threads.emplace_back(
            [&widths, &title, i] { widths[i] = SearchResultWidth::TitlePixels(title); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const int width : widths) {
        EXPECT_EQ(width, widths.front());
        EXPECT_GT(width, 0);
    }
}

}  // namespace
}  // namespace zendal
