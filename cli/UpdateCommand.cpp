/*
 * Runs the update command, either on the FILE arguments or, with --from, on the pages named by a
 * table's file column. Field options are pulled out first and the rest is parsed into
 * UpdateArguments. For each page the wizard's fields are reset to their start values, the page is
 * read, the options or the table row are applied, and UpdateAndWrite generates the tags, updates
 * and saves. Each path counts the pages it writes and shows one final message for all of them.
 */
#include <exception>
#include <optional>
#include <ostream>
#include <string_view>

#include "base/WholeFile.h"
#include "base/Wizard.h"
#include "cli/CliContext.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/UsageError.h"
#include "head/ReadCommands.h"
#include "site/AuditTable.h"
#include "site/PageReading.h"
#include "site/RowEdits.h"
#include "update/TagGeneration.h"
#include "update/UpdateCommand.h"

namespace zendal::cli {

namespace {

struct UpdateArguments {
    std::vector<std::string> files;
    // Unset means the wizard's current setting is kept.
    std::optional<bool> removeBlanks;
    std::optional<bool> backup;
    bool inPlace = false;
    std::string output;
    std::string table;  // --from TABLE
};

UpdateArguments Parse(const std::vector<std::string>& args) {
    UpdateArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument after "--", one not starting with '-', or a lone "-" is a FILE. An empty
        // argument also lands here and is refused.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (arg.empty()) {
                throw UsageError("an empty FILE");
            }
            parsed.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--remove-blanks" || arg == "--keep-blanks") {
            // When both forms are given, the later one wins.
            parsed.removeBlanks = arg == "--remove-blanks";
        } else if (arg == "--backup" || arg == "--no-backup") {
            parsed.backup = arg == "--backup";
        } else if (arg == "--in-place") {
            parsed.inPlace = true;
        } else if (arg == "--from") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                throw UsageError("--from needs a table");
            }
            parsed.table = args[++i];
        } else if (arg == "-o") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                throw UsageError("-o needs a file name");
            }
            parsed.output = args[++i];
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    // With --from the table supplies the pages. Giving --remove-blanks or --keep-blanks sets
    // removeBlanks and is refused here.
    if (!parsed.table.empty()) {
        // The pages come from the table and are updated in place.
        if (!parsed.files.empty() || parsed.inPlace || !parsed.output.empty() ||
            parsed.removeBlanks) {
            throw UsageError("--from takes only --backup or --no-backup");
        }
        parsed.inPlace = true;
        return parsed;
    }
    if (parsed.files.empty()) {
        throw UsageError("no FILE given");
    }
    if (parsed.inPlace && !parsed.output.empty()) {
        throw UsageError("--in-place and -o exclude each other");
    }
    if (!parsed.output.empty() && parsed.files.size() > 1) {
        throw UsageError("-o takes one FILE only");
    }
    return parsed;
}

// Generates the tags from the wizard's fields, runs the Update command and writes the page where
// parsed says. Returns whether it was written.
bool UpdateAndWrite(CliContext& context, CliSession& session, const UpdateArguments& parsed) {
    Wizard& wizard = session.wizard();
    // A given option replaces CheckBox4, and otherwise CheckBox4 keeps its value. CheckBox2 works
    // the same way.
    wizard.fields.CheckBox4 = parsed.removeBlanks.value_or(wizard.fields.CheckBox4);
    wizard.fields.CheckBox2 = parsed.backup.value_or(wizard.fields.CheckBox2);
    TagGeneration tags(wizard);
    tags.TabSheet5Enter();
    UpdateCommand update(wizard, tags);
    // The callers show one final message for all pages, so the per-page message is turned off.
    update.showFinalMessage = false;
    update.Button34Click();
    // The page is saved only when exactly one document was written and no failure was shown.
    if (update.WrittenCount() != 1 || update.FailureShown()) {
        return false;
    }
    FileHost& host = *session.document();
    try {
        if (parsed.inPlace) {
            host.Save();
        } else if (!parsed.output.empty()) {
            host.SaveTo(parsed.output);
        } else {
            // Without --in-place or -o the encoded page goes to the output stream, piece by piece.
            host.EncodeTo([&context](std::string_view piece) { context.out << piece; });
            context.out << std::flush;
        }
        return true;
    } catch (const std::exception& e) {
        context.messages.Error(e.what());
        return false;
    }
}

// update --from TABLE: each page of the table's file column, in place, with the fields of its
// row; a page whose row is as the audit shows it now is left alone.
int RunUpdateFrom(CliContext& context, const UpdateArguments& parsed) {
    std::string text;
    try {
        text = WholeFile::Read(parsed.table);
    } catch (const std::exception& e) {
        context.messages.Error(e.what());
        // A table that cannot be read ends the command with 1 before any session is opened.
        return 1;
    }
    const AuditTable::Parsed table = AuditTable::Parse(text);
    const RowEdits edits(table);
    if (!edits.FileColumn()) {
        context.messages.Error("The table '" + parsed.table + "' has no column named file.");
        return 1;
    }
    CliSession session(context);
    Wizard& wizard = session.wizard();
    const WizardFields atStart = wizard.fields;
    ReadCommands commands(wizard);
    int written = 0;
    for (const std::vector<std::string>& cells :
         session.SettingsFailed() ? std::vector<std::vector<std::string>>{} : table.rows) {
        const std::size_t fileColumn = *edits.FileColumn();
        // A row that is too short or has an empty file cell is skipped.
        if (fileColumn >= cells.size() || cells[fileColumn].empty()) {
            continue;
        }
        // The reset keeps the fields of one page from carrying over to the next.
        wizard.fields = atStart;
        PageReading::Result read;
        try {
            session.OpenDocument(cells[fileColumn]);
            read = PageReading::Read(wizard, commands);
        } catch (const std::exception& e) {
            context.messages.Error(e.what());
        }
        if (!read.readCleanly) {
            continue;
        }
        // Apply compares the row's cells with the row read from the page. When nothing differs,
        // the page is not written.
        const RowEdits::Outcome edited =
            edits.Apply(cells, PageReading::RowOf(wizard, read), wizard.fields);
        if (!edited.changed) {
            continue;
        }
        // An emptied cell removes its tag: the update keeps a page's tag whose field is blank
        // unless it leaves out the blank tags.
        UpdateArguments forPage = parsed;
        // An emptied cell forces removeBlanks for this page only. Otherwise the command's own
        // choice is used.
        forPage.removeBlanks = edited.clears ? std::optional(true) : parsed.removeBlanks;
        written += UpdateAndWrite(context, session, forPage) ? 1 : 0;
    }
    context.messages.Message(UpdateCommand::FinalMessage(written));
    return context.ExitStatus();
}

}  // namespace

int RunUpdate(CliContext& context) {
    std::vector<std::string> args = context.args;
    const FieldOptions options = FieldOptions::Extract(args);
    // Extract removes what it takes. For example, ["--title", "T", "a.html"] becomes ["a.html"],
    // and the sizes 3 and 1 differ.
    const bool fieldOptionsGiven = args.size() != context.args.size();
    const UpdateArguments parsed = Parse(args);
    if (!parsed.table.empty()) {
        if (fieldOptionsGiven) {
            throw UsageError("--from takes no field options");
        }
        return RunUpdateFrom(context, parsed);
    }

    CliSession session(context);
    Wizard& wizard = session.wizard();
    const WizardFields atStart = wizard.fields;
    ReadCommands commands(wizard);
    int written = 0;
    for (const std::string& file :
         session.SettingsFailed() ? std::vector<std::string>{} : parsed.files) {
        // Each file starts from the fields as they were when the session opened, then gets the
        // options again.
        wizard.fields = atStart;
        options.ApplyBeforeRead(wizard);
        bool readCleanly = false;
        try {
            session.OpenDocument(file);
            // A file that fails to read, or throws while opening, is skipped. Its message has
            // already been shown.
            readCleanly = commands.xread();
        } catch (const std::exception& e) {
            context.messages.Error(e.what());
        }
        if (!readCleanly) {
            continue;
        }
        options.ApplyAfterRead(wizard);
        written += UpdateAndWrite(context, session, parsed) ? 1 : 0;
    }
    // One count over every FILE, of the documents really written.
    context.messages.Message(UpdateCommand::FinalMessage(written));
    return context.ExitStatus();
}

}  // namespace zendal::cli
