#include "base/SearchResultWidth.h"

namespace zendal {

// A first estimate: half the font size per character.
int SearchResultWidth::TitlePixels(const std::string& text) {
    return static_cast<int>(Characters(text) * 10);
}

int SearchResultWidth::DescriptionPixels(const std::string& text) {
    return static_cast<int>(Characters(text) * 7);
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
