#pragma once

#include <array>
#include <climits>
#include <optional>
#include <string>

namespace zendal {

class MessagePort;
class SettingsStore;

// A setting that holds a whole number: its name in the settings store, the caption of the box
// that it is typed into, its default and the range that its users can work with.
class WholeNumberSetting {
  public:
    constexpr WholeNumberSetting(const char* name, const char* caption, int fallback, int lowest,
                                 int highest)
        : name(name), caption(caption), fallback(fallback), lowest(lowest), highest(highest) {}

    // The number that the text holds (as IntegerText reads it), when it is in the range.
    std::optional<int> Read(const std::string& text) const;
    // "a whole number from LOWEST to HIGHEST".
    std::string Range() const;
    // What is said when a typed text is refused; it names the box.
    std::string TypedRefusal(const std::string& text) const;
    // What is said when a stored text is refused and `replacement` stands in for it; it names
    // the setting.
    std::string StoredRefusal(const std::string& text, int replacement) const;
    // Reports a refused stored text and stores the replacement in its place, so that it is
    // reported once. A write that the store refuses passes on as ESettingsFailure.
    void ReplaceStored(SettingsStore& store, const std::string& key, const std::string& text,
                       int replacement, MessagePort& messages) const;

    const char* name;
    const char* caption;
    int fallback;
    int lowest;
    int highest;
};

// The analysis rule base.
inline constexpr WholeNumberSetting kRepetitionLimitSetting{
    "keywords-r", "Repeated Key Words Allowed", 6, 0, INT_MAX};
inline constexpr WholeNumberSetting kBodyCheckCountSetting{"bodychk", "Body Check Count", 1000, 0,
                                                           INT_MAX};
inline constexpr WholeNumberSetting kKeyWordsLengthSetting{"keywords", "Key Word check", 1000, 0,
                                                           INT_MAX};
inline constexpr WholeNumberSetting kDescriptionLengthSetting{"description", "Description Check",
                                                              200, 0, INT_MAX};
inline constexpr std::array<const WholeNumberSetting*, 4> kRuleBaseSettings = {
    &kRepetitionLimitSetting, &kBodyCheckCountSetting, &kKeyWordsLengthSetting,
    &kDescriptionLengthSetting};

}  // namespace zendal
