/*
 * Reads the main window's settings from the settings store under kKey into the wizard's boxes,
 * rule base copies and schema selector, and writes the two boxes back. Every read and write first
 * checks that the value exists, so this code never creates a missing value. Each rule base value
 * is read through a setter built by RuleBaseCopy, which checks the text against its
 * WholeNumberSetting and falls back to the default.
 */
#include "base/SettingsDefaults.h"

#include <functional>

#include "base/WholeNumberSetting.h"
#include "base/Wizard.h"

namespace zendal {

namespace {

// Applies the value when it exists.
void ReadIfPresent(SettingsStore& store, const char* name,
                   const std::function<void(const std::string&)>& apply) {
    // The existence check comes first, so a missing value leaves its field as it was and apply
    // never runs.
    if (store.ValueExists(SettingsDefaults::kKey, name)) {
        apply(store.ReadString(SettingsDefaults::kKey, name));
    }
}

// A value that is absent stays absent: only values already in the store are overwritten.
void WriteIfPresent(SettingsStore& store, const char* name, bool checked) {
    if (store.ValueExists(SettingsDefaults::kKey, name)) {
        store.WriteString(SettingsDefaults::kKey, name, checked ? "1" : "0");
    }
}

// A rule base copy takes the stored text, or the default when the stored text is `unset`. A
// text that is no whole number in the setting's range is reported, and the default takes its
// place in the copy and in the store.
std::function<void(const std::string&)> RuleBaseCopy(Wizard& wizard, std::string& copy,
                                                     const WholeNumberSetting& setting,
                                                     const char* unset) {
    // The setter holds wizard, copy and setting by reference, so it must run while they live.
    // GetDefaults calls it at once through ReadIfPresent. For example, a stored "0" for bodychk
    // becomes the setting's fallback in the copy.
    return [&wizard, &copy, &setting, unset](const std::string& text) {
        copy = text == unset ? std::to_string(setting.fallback) : text;
        // The check runs on the copy, after `unset` has been swapped for the fallback.
        // ReplaceStored is given the text as it was stored, and the copy is then reset to the
        // fallback.
        if (!setting.Read(copy)) {
            setting.ReplaceStored(*wizard.settings, SettingsDefaults::kKey, text, setting.fallback,
                                  wizard.messages);
            copy = std::to_string(setting.fallback);
        }
    };
}

}  // namespace

void SettingsDefaults::GetDefaults(Wizard& wizard, const SchemaLoader& loadSchema) {
    // A missing store or a key that will not open means nothing is read and no field changes.
    if (wizard.settings == nullptr || !wizard.settings->OpenKey(kKey)) {
        return;
    }
    SettingsStore& store = *wizard.settings;
    WizardFields& fields = wizard.fields;
    RuleBaseCopies& ruleBase = wizard.ruleBase;
    ReadIfPresent(store, "backup", [&](const std::string& v) { fields.CheckBox2 = v == "1"; });
    ReadIfPresent(store, "removeblanks",
                  [&](const std::string& v) { fields.CheckBox4 = v == "1"; });
    // keywordsR treats an empty text as unset. The other three copies treat "0" as unset.
    ReadIfPresent(store, kRepetitionLimitSetting.name,
                  RuleBaseCopy(wizard, ruleBase.keywordsR, kRepetitionLimitSetting, ""));
    ReadIfPresent(store, kBodyCheckCountSetting.name,
                  RuleBaseCopy(wizard, ruleBase.bodychk, kBodyCheckCountSetting, "0"));
    ReadIfPresent(store, kKeyWordsLengthSetting.name,
                  RuleBaseCopy(wizard, ruleBase.keywords, kKeyWordsLengthSetting, "0"));
    ReadIfPresent(store, kDescriptionLengthSetting.name,
                  RuleBaseCopy(wizard, ruleBase.description, kDescriptionLengthSetting, "0"));
    // The schema comes last, so loadSchema runs after every other value has been applied. Its
    // failure leaves them in place.
    ReadIfPresent(store, "schema", [&](const std::string& v) {
        wizard.schemaName = v;
        loadSchema(wizard);
    });
}

void SettingsDefaults::SetDefaults(Wizard& wizard) {
    if (wizard.settings == nullptr || !wizard.settings->OpenKey(kKey)) {
        return;
    }
    // removeblanks is written before backup. Each is written as "1" or "0" from its box.
    WriteIfPresent(*wizard.settings, "removeblanks", wizard.fields.CheckBox4);
    WriteIfPresent(*wizard.settings, "backup", wizard.fields.CheckBox2);
}

}  // namespace zendal
