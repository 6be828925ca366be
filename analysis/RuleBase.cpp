/*
 * Reads and writes the four analysis settings of the rule base window. kRuleValues pairs each
 * stored setting with the box that shows it; both getdefaults and setdefaults walk it in the same
 * order. Reading fills only the boxes whose value exists. Writing first checks every box, and only
 * then writes each non-empty box whose value already exists.
 */
#include "analysis/RuleBase.h"

#include <array>

#include "base/ESettingsFailure.h"
#include "base/WholeNumberSetting.h"

namespace zendal {

namespace {

// Ties a setting, with its name, fallback and range check, to the box member that shows it.
struct RuleValue {
    const WholeNumberSetting& setting;
    std::string RuleBaseBoxes::*box;
};

const std::array<RuleValue, 4> kRuleValues = {{
    {kRepetitionLimitSetting, &RuleBaseBoxes::Edit1},
    {kBodyCheckCountSetting, &RuleBaseBoxes::Edit2},
    {kKeyWordsLengthSetting, &RuleBaseBoxes::Edit3},
    {kDescriptionLengthSetting, &RuleBaseBoxes::Edit4},
}};

}  // namespace

RuleBaseBoxes RuleBase::getdefaults(SettingsStore& store) {
    RuleBaseBoxes boxes;
    // If the key cannot be opened, all four boxes stay empty.
    if (!store.OpenKey(kKey)) {
        return boxes;
    }
    for (const RuleValue& value : kRuleValues) {
        const char* name = value.setting.name;
        if (store.ValueExists(kKey, name)) {
            std::string stored = store.ReadString(kKey, name);
            // A stored "0" is shown as the setting's fallback number instead.
            boxes.*value.box = stored == "0" ? std::to_string(value.setting.fallback) : stored;
        }
    }
    return boxes;
}

bool RuleBase::setdefaults(SettingsStore& store, const RuleBaseBoxes& boxes,
                           MessagePort& messages) {
    // Every box is validated before anything is written, so one bad box leaves the store
    // untouched; empty boxes pass and are skipped.
    for (const RuleValue& value : kRuleValues) {
        const std::string& text = boxes.*value.box;
        if (!text.empty() && !value.setting.Read(text)) {
            messages.Error(value.setting.TypedRefusal(text));
            return false;
        }
    }
    if (!store.OpenKey(kKey)) {
        messages.Error(std::string("Failed to set data for '") + kRuleValues[0].setting.name + "'");
        return false;
    }
    try {
        // A failure part way through stops the loop; values written before it stay written.
        for (const RuleValue& value : kRuleValues) {
            const std::string& text = boxes.*value.box;
            if (store.ValueExists(kKey, value.setting.name) && !text.empty()) {
                store.WriteString(kKey, value.setting.name, text);
            }
        }
    } catch (const ESettingsFailure& e) {
        messages.Error(e.Message());
        return false;
    }
    messages.Message("Default Values Updated!");
    return true;
}

}  // namespace zendal
