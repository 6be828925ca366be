/*
 * Turns the wizard's field options in a command's arguments into a list of settings and applies
 * them to a wizard in two passes around a document read. Extract walks the arguments once, pulling
 * out each recognised option with its text and leaving the rest in order. ApplyBeforeRead handles
 * only the schema and the name cells of the custom grid. ApplyAfterRead handles text fields, check
 * boxes and the value cells. Settings are applied in the order they were given.
 */
#include "cli/FieldOptions.h"

#include "base/FieldTable.h"
#include "base/LinkedFields.h"
#include "base/Wizard.h"
#include "base/ZendalError.h"
#include "cli/UsageError.h"
#include "custom/CustomSchemas.h"

namespace zendal::cli {

namespace {

// The field of an option, and for a check box whether the option ticks it ("--pragma") or
// clears it ("--no-pragma"); null when the option is no field's.
const WizardField* FieldOfOption(const std::string& option, bool& ticks) {
    // The first field whose option matches wins, and fields without an option are never matched.
    for (const WizardField& field : FieldTable::Fields()) {
        if (field.option == nullptr) {
            continue;
        }
        const std::string name = field.option;
        if (option == name) {
            ticks = true;
            return &field;
        }
        if (field.checked != nullptr && option == "--no-" + name.substr(2)) {
            ticks = false;
            return &field;
        }
    }
    return nullptr;
}

// As picking the schema in the selector: a schema that cannot be loaded is shown as an error
// and leaves the grid's cells cleared.
void LoadSchema(Wizard& wizard) {
    try {
        CustomSchemas::scnameClick(wizard);
    } catch (const ZendalError& failure) {
        wizard.messages.Error(failure.Message());
    }
}

}  // namespace

// Extract returns the settings and replaces args with the arguments it did not take.
FieldOptions FieldOptions::Extract(std::vector<std::string>& args) {
    FieldOptions options;
    std::size_t customRows = 0;
    std::vector<std::string> rest;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The loop stops with i on the "--", so the insert after the loop keeps the "--" and
        // everything after it.
        if (arg == "--") {
            break;
        }
        const std::size_t equals = arg.find('=');
        // Only "--" options are split at '=': "--title=T" gives "--title", while "--title" stays
        // whole because find returns npos. An argument such as "-x=y" is compared whole and is
        // left for the caller.
        const std::string option = arg.starts_with("--") ? arg.substr(0, equals) : arg;
        const bool inlineText = arg.starts_with("--") && equals != std::string::npos;
        // The text is either the part after '=' or the next argument. Taking the next argument
        // advances i, so that argument is not looked at as an option. "--title=" gives an empty
        // text.
        auto text = [&]() -> std::string {
            if (inlineText) {
                return arg.substr(equals + 1);
            }
            if (i + 1 >= args.size()) {
                throw UsageError(option + " needs a text");
            }
            return args[++i];
        };
        Setting setting{};
        bool matched = true;
        bool ticks = false;
        const WizardField* field = FieldOfOption(option, ticks);
        // A check box option never consumes the next argument, and an inline text for it is
        // refused.
        if (field != nullptr && field->checked != nullptr) {
            if (inlineText) {
                throw UsageError(option + " takes no text");
            }
            setting.kind = Setting::Kind::Check;
            setting.checked = field->checked;
            setting.ticks = ticks;
        } else if (field != nullptr) {
            setting.kind = Setting::Kind::Text;
            setting.field = field->text;
            setting.text = text();
        } else if (option == "--schema") {
            setting.kind = Setting::Kind::Schema;
            setting.text = text();
        } else if (option == "--custom") {
            std::string row = text();
            // Only the first '=' splits the cell. "--custom viewport=width=x" gives the name
            // "viewport" and the value "width=x". A row without '=' gets an empty value, which
            // ApplyAfterRead skips.
            const std::size_t split = row.find('=');
            setting.kind = Setting::Kind::Custom;
            setting.text = row.substr(0, split);
            setting.value = split == std::string::npos ? std::string() : row.substr(split + 1);
            // Custom options are numbered in order: the first gets row 0, the next row 1.
            setting.row = customRows++;
        } else {
            matched = false;
        }
        if (matched) {
            options.settings_.push_back(std::move(setting));
        } else {
            // An argument that is not a field option stays, in its original order.
            rest.push_back(arg);
        }
    }
    rest.insert(rest.end(), args.begin() + i, args.end());
    args = std::move(rest);
    return options;
}

void FieldOptions::ApplyBeforeRead(Wizard& wizard, const SchemaLoader& loadSchema) const {
    std::vector<CustomRow>& grid = wizard.fields.grid1;
    for (const Setting& setting : settings_) {
        if (setting.kind == Setting::Kind::Schema) {
            wizard.schemaName = setting.text;
            if (loadSchema) {
                loadSchema(wizard, setting.text);
            } else {
                LoadSchema(wizard);
            }
        } else if (setting.kind == Setting::Kind::Custom) {
            // The grid grows past its empty entry rows when needed.
            if (grid.size() <= setting.row) {
                // resize adds default rows. Row 5 on a grid of 3 rows grows it to 6 rows, and rows
                // 3 and 4 are left blank.
                grid.resize(setting.row + 1);
            }
            grid[setting.row].name = setting.text;
        }
    }
}

void FieldOptions::ApplyAfterRead(Wizard& wizard) const {
    WizardFields& fields = wizard.fields;
    for (const Setting& setting : settings_) {
        switch (setting.kind) {
            case Setting::Kind::Text:
                LinkedFields::Type(fields, FieldTable::Of(setting.field), setting.text);
                break;
            case Setting::Kind::Check:
                // This writes through the member pointer, so any check box in the table is set
                // with this one line.
                fields.*setting.checked = setting.ticks;
                break;
            case Setting::Kind::Custom:
                // A typed value wins over the document's; typed into a row that names a tag of
                // today's pages, it is that field's (and no longer the same as the title).
                if (!setting.value.empty() && setting.row < fields.grid1.size()) {
                    CustomRow& row = fields.grid1[setting.row];
                    row.value = setting.value;
                    if (const WizardField* field = LinkedFields::OfRow(row)) {
                        LinkedFields::Type(fields, *field, setting.value);
                    }
                }
                break;
            case Setting::Kind::Schema:
                // The schema was already applied before the read.
                break;
        }
    }
}

}  // namespace zendal::cli
