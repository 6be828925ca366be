#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zendal {

// What the site audit finds wrong with a page, each with the code that its table shows. The
// order is the order in which a row lists them.
enum class Problem : std::uint8_t {
    Unreadable,
    NoTitle,
    NoDescription,
    TitleTooLong,
    DescriptionTooLong,
    DescriptionTooShort,
    DuplicateTitle,
    DuplicateDescription,
    DuplicateCanonical,
    NoCanonical,
    NoViewport,
    NoCharset,
    NoOgTitle,
    NoOgImage,
    NoLanguage,
};

// The problems of one page, as a set.
class Problems {
  public:
    static constexpr int kCount = static_cast<int>(Problem::NoLanguage) + 1;

    // Every problem, in row order.
    static const std::vector<Problem>& All();
    // "no-title", "duplicate-description", ...
    static const char* Code(Problem problem);
    static std::optional<Problem> FromCode(std::string_view code);

    void Add(Problem problem) { bits_ |= Bit(problem); }
    bool Has(Problem problem) const { return (bits_ & Bit(problem)) != 0; }
    bool Empty() const { return bits_ == 0; }
    // The codes in row order.
    std::vector<const char*> Codes() const;
    // The codes separated by commas, as the table shows them.
    std::string Text() const;

  private:
    static std::uint32_t Bit(Problem problem) { return 1u << static_cast<int>(problem); }
    std::uint32_t bits_ = 0;
};

}  // namespace zendal
