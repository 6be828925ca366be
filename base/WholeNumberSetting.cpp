/*
 * Checks typed or stored text against a setting's inclusive whole-number range and words the
 * messages for refused text. ReplaceStored reports a bad stored value and writes the replacement
 * over it.
 */
#include "base/WholeNumberSetting.h"

#include "base/IntegerText.h"
#include "base/MessagePort.h"
#include "base/SettingsStore.h"

namespace zendal {

std::string WholeNumberSetting::Range() const {
    return "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

std::optional<int> WholeNumberSetting::Read(const std::string& text) const {
    int value = 0;
    try {
        // Text that IntegerText cannot parse is treated like a number out of range: both give
        // nothing.
        value = IntegerText::Parse(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    // Both bounds are allowed: with 0 to INT_MAX, "0" is kept and "-1" is refused.
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::string WholeNumberSetting::TypedRefusal(const std::string& text) const {
    return std::string(caption) + ": '" + text + "' is not " + Range() + ". Nothing was stored.";
}

std::string WholeNumberSetting::StoredRefusal(const std::string& text, int replacement) const {
    return "The setting " + std::string(name) + " in settings.ini holds '" + text +
           "', which is not " + Range() + "; " + std::to_string(replacement) +
           " is used and stored in its place.";
}

void WholeNumberSetting::ReplaceStored(SettingsStore& store, const std::string& key,
                                       const std::string& text, int replacement,
                                       MessagePort& messages) const {
    // The message comes before the write, so it is given even when the store refuses the write.
    messages.Message(StoredRefusal(text, replacement));
    store.WriteString(key, name, std::to_string(replacement));
}

}  // namespace zendal
