#include <iostream>

#include "analysis/MetaTagAnalysis.h"
#include "base/SettingsDefaults.h"
#include "base/WholeNumberSetting.h"
#include "cli/CliContext.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/OverlaySettingsStore.h"
#include "cli/UsageError.h"
#include "custom/CustomSchemas.h"
#include "head/ActiveDocument.h"

namespace zendal::cli {

namespace {

// The rule base value of the name, or null.
const WholeNumberSetting* RuleSetting(const std::string& name) {
    for (const WholeNumberSetting* setting : kRuleBaseSettings) {
        if (name == setting->name) {
            return setting;
        }
    }
    return nullptr;
}

std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) {
        throw UsageError(args[i] + " needs a value");
    }
    return args[++i];
}

}  // namespace

int RunAnalyse(CliContext& context) {
    std::vector<std::string> args = context.args;
    const FieldOptions options = FieldOptions::Extract(args);
    std::string file;
    std::vector<std::pair<std::string, std::string>> rules;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--rule") {
            std::string rule = TakeValue(args, i);
            std::size_t eq = rule.find('=');
            const WholeNumberSetting* setting =
                eq == std::string::npos ? nullptr : RuleSetting(rule.substr(0, eq));
            if (setting == nullptr) {
                throw UsageError(
                    "--rule takes NAME=VALUE with NAME one of keywords-r, bodychk, "
                    "keywords, description");
            }
            const std::string value = rule.substr(eq + 1);
            // An empty value stands for the default, as an empty box does.
            if (!value.empty() && !setting->Read(value)) {
                throw UsageError("--rule " + std::string(setting->name) + " takes " +
                                 setting->Range());
            }
            rules.emplace_back(setting->name, value);
        } else if (arg.starts_with("-") && arg != "-") {
            throw UsageError("unknown option " + arg);
        } else if (file.empty()) {
            file = arg;
        } else {
            throw UsageError("analyse takes one FILE");
        }
    }
    if (file.empty()) {
        throw UsageError("missing FILE");
    }

    CliSession session(context);
    Wizard& wizard = session.wizard();
    if (!rules.empty() && wizard.settings != nullptr) {
        // The rule base copies are read again as if the given texts were stored.
        OverlaySettingsStore overlay(*wizard.settings, SettingsDefaults::kKey);
        for (const auto& [name, value] : rules) {
            overlay.Set(name, value);
        }
        SettingsStore* stored = wizard.settings;
        wizard.settings = &overlay;
        SettingsDefaults::GetDefaults(wizard, CustomSchemas::scnameClick);
        wizard.settings = stored;
    }
    // The analysis reads nothing from the document's head: the fields are the options' alone.
    options.ApplyBeforeRead(wizard);
    session.OpenDocument(file);
    if (!session.document()->Loaded()) {
        // A file that cannot be read has no report: only the message that says why.
        ActiveDocument::Load(wizard);
        return context.ExitStatus();
    }
    options.ApplyAfterRead(wizard);
    MetaTagAnalysis analysis(wizard);
    analysis.SpeedButton1Click();
    for (const std::string& line : analysis.SubmitReady()) {
        context.out << line << '\n';
    }
    return context.ExitStatus();
}

}  // namespace zendal::cli
