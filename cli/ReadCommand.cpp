#include <exception>
#include <ostream>

#include "base/FieldTable.h"
#include "base/SearchResultWidth.h"
#include "base/Wizard.h"
#include "cli/CliContext.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/JsonString.h"
#include "cli/UsageError.h"
#include "head/ReadCommands.h"

namespace zendal::cli {

namespace {

// The fields of today's head tags: a key each, those named "object.key" gathered in the object.
std::string ModernKeys(const WizardFields& f) {
    std::string keys;
    std::string_view object;  // the object open, if any
    for (const WizardField* field : FieldTable::Modern()) {
        const std::string_view jsonKey = field->jsonKey;
        const std::size_t dot = jsonKey.find('.');
        const std::string_view owner = dot == std::string_view::npos ? "" : jsonKey.substr(0, dot);
        bool firstOfObject = false;
        if (owner != object) {
            keys += object.empty() ? "" : "}";
            if (!owner.empty()) {
                keys += ", " + JsonString(owner) + ": {";
                firstOfObject = true;
            }
            object = owner;
        }
        keys += (firstOfObject ? "" : ", ") + JsonString(jsonKey.substr(dot + 1)) + ": " +
                JsonString(f.*field->text);
    }
    return keys + (object.empty() ? "" : "}");
}

std::string Lengths(const WizardFields& f) {
    return ", \"title_chars\": " + std::to_string(SearchResultWidth::Characters(f.Titlebox)) +
           ", \"title_px\": " + std::to_string(SearchResultWidth::TitlePixels(f.Titlebox)) +
           ", \"description_chars\": " + std::to_string(SearchResultWidth::Characters(f.edit1)) +
           ", \"description_px\": " + std::to_string(SearchResultWidth::DescriptionPixels(f.edit1));
}

// One line: the file and every field that a read fills, with the custom grid's entry rows, then
// the fields of today's head tags and, when asked, the lengths of the title and the description.
std::string ReadResult(const Wizard& wizard, bool lengths) {
    const WizardFields& f = wizard.fields;
    std::string line = "{\"file\": " + JsonString(wizard.activeDocument) + ", ";
    for (const WizardField& field : FieldTable::Fields()) {
        if (field.jsonKey == nullptr || field.modern > 0) {
            continue;
        }
        line += JsonString(field.jsonKey) + ": ";
        if (field.checked != nullptr) {
            line += f.*field.checked ? "true" : "false";
        } else {
            line += JsonString(f.*field.text);
        }
        line += ", ";
    }
    line += "\"custom\": [";
    for (std::size_t i = 0; i < f.grid1.size(); ++i) {
        line += (i == 0 ? "{\"name\": " : ", {\"name\": ") + JsonString(f.grid1[i].name) +
                ", \"value\": " + JsonString(f.grid1[i].value) + "}";
    }
    return line + "]" + ModernKeys(f) + (lengths ? Lengths(f) : "") + "}";
}

}  // namespace

int RunRead(CliContext& context) {
    std::vector<std::string> args = context.args;
    const FieldOptions options = FieldOptions::Extract(args);
    std::vector<std::string> files;
    bool optionsEnded = false;
    bool lengths = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--lengths") {
            lengths = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option '" + arg + "'");
        } else if (arg.empty()) {
            throw UsageError("an empty FILE");
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        throw UsageError("no FILE given");
    }

    CliSession session(context);
    Wizard& wizard = session.wizard();
    const WizardFields atStart = wizard.fields;
    ReadCommands commands(wizard);
    for (const std::string& file : files) {
        wizard.fields = atStart;
        options.ApplyBeforeRead(wizard);
        try {
            session.OpenDocument(file);
            commands.xread();
        } catch (const std::exception& e) {
            // The window's general error handler shows the text; the next file is read.
            context.messages.Error(e.what());
        }
        if (!session.document()->Loaded()) {
            continue;  // a file that cannot be read has no record, only its message
        }
        options.ApplyAfterRead(wizard);
        context.out << ReadResult(wizard, lengths) << '\n' << std::flush;
    }
    return context.ExitStatus();
}

}  // namespace zendal::cli
