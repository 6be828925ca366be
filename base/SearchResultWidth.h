#pragma once

#include <cstddef>
#include <string>

namespace zendal {

// How wide a text is drawn on a search result page: the title at 20 px and the description at
// 14 px, in Liberation Sans (metric-compatible with Arial), and the limits past which a search
// result cuts them. Texts are UTF-8.
class SearchResultWidth {
  public:
    static constexpr int kTitleLimitPx = 580;
    static constexpr int kDescriptionLimitPx = 920;
    static constexpr std::size_t kTitleMostCharacters = 60;
    static constexpr std::size_t kDescriptionFewestCharacters = 70;
    static constexpr std::size_t kDescriptionMostCharacters = 160;

    static int TitlePixels(const std::string& text);
    static int DescriptionPixels(const std::string& text);
    // The number of characters (Unicode code points).
    static std::size_t Characters(const std::string& text);
};

}  // namespace zendal
