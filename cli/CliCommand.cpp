/*
 * Defines the table of zendal-cli commands, each with its name, synopsis, summary line and the
 * function that runs it, and the extra text that COMMAND --help prints. The list of field options
 * is built from FieldTable whenever it is asked for, so it follows the field table instead of
 * being written out by hand. CommandDetails has text for read, tags, analyse, update and audit;
 * tags, analyse and update share the field options and the text on modern tags, and update adds
 * how pages are written and what --from does.
 */
#include "cli/CliCommand.h"

#include "base/FieldTable.h"
#include "cli/Commands.h"

namespace zendal::cli {

// The static table is built on the first call and then lives for the whole program, so callers may
// keep the returned reference.
const std::vector<CliCommand>& Commands() {
    // In the order of the command list of --help.
    static const std::vector<CliCommand> commands = {
        {"read", "read FILE... [--lengths] [FIELD OPTIONS]",
         "read the head of each FILE into the wizard fields, as JSON", RunRead},
        {"tags", "tags [--file FILE] [--active NAME] [FIELD OPTIONS]",
         "print the generated tag lines", RunTags},
        {"update",
         "update FILE... [FIELD OPTIONS] [--remove-blanks | --keep-blanks] [--backup | "
         "--no-backup] [--in-place | -o OUT]\n"
         "       zendal-cli [--home DIR] update --from TABLE [--backup | --no-backup]",
         "rewrite the head of each FILE with the generated tags", RunUpdate},
        {"keywords", "keywords FILE [--top N] [--bodychk N] [--language T]",
         "list the most frequent words of the body of FILE", RunKeywords},
        {"merge-keywords", "merge-keywords --keywords T WORD...",
         "merge chosen key words into a key words text", RunMergeKeywords},
        {"analyse", "analyse FILE [FIELD OPTIONS] [--rule NAME=VALUE]...",
         "print the meta tag analysis report of FILE", RunAnalyse},
        {"audit", "audit [--json] [--html REPORT.html] PATH...",
         "list the title, description and problems of every page of a site", RunAudit},
        {"spell", "spell [--suggest] [--classic] [--complete] [--add] [--language LANG] WORD...",
         "look words up in the dictionaries", RunSpell},
        {"check", "check [--no-html] [--language LANG]",
         "spell-check a text read from standard input", RunCheck},
        {"tokens", "tokens [--no-flush-on-eol] [--preserve-white-space] [--chunk N] [FILE]",
         "print the token parser's events for FILE as JSON lines", RunTokens},
        {"schema", "schema list | show NAME | save NAME [--custom NAME=VALUE]... | delete NAME",
         "list, show, save or delete custom meta tag schemas", RunSchema},
        {"dct", "dct build WORDLIST OUT", "compile a word list into a dictionary file", RunDct},
    };
    return commands;
}

namespace {

// The field options, as the field table names them, wrapped at 78 columns.
std::string FieldOptionsText() {
    std::string text =
        "Field options, applied in the order given (--schema NAME and the names of\n"
        "--custom NAME=VALUE before the read, the others after it); each text option takes\n"
        "one text, an empty one clears; --pragma has its --no-pragma:\n";
    // Each line starts with one space and each word adds a space before itself, so every option
    // line is indented by two spaces.
    std::string line = " ";
    for (const WizardField& field : FieldTable::Fields()) {
        // Fields that have no command line option are left out of the list.
        if (field.option == nullptr) {
            continue;
        }
        // A field that takes a text is listed with " T" after its option; one without a text is
        // listed bare.
        const std::string word = std::string(field.option) + (field.text != nullptr ? " T" : "");
        // Starts a new line when the word and its space would pass 78 columns; for example, a line
        // of 70 characters and the 9-character word "--title T" make 80, so the word goes on the
        // next line. A word longer than the whole width still goes alone onto a line of its own.
        if (line.size() + 1 + word.size() > 78) {
            text += line + "\n";
            line = " ";
        }
        line += " " + word;
    }
    // The last line is always added, even when it holds only the leading space because no field
    // has an option.
    return text + line + "\n";
}

// The text on modern tags, shared by the help of tags, analyse and update.
const char* kModernTags =
    "--charset, --viewport, --canonical and the --og-* and --twitter-* options write one\n"
    "tag each (the character set first in the head); an empty text takes the page's tag\n"
    "of that kind out. The Open Graph and Twitter title and description that the page had\n"
    "equal to its title or description follow --title and --description, unless given.\n";

}  // namespace

// The text goes after the command's usage and summary; the text for update is the longest, because
// it also explains how pages are written and what --from does.
std::string CommandDetails(const std::string& name) {
    if (name == "read") {
        return "--lengths adds title_chars, title_px, description_chars and description_px:\n"
               "the lengths of the title and the description in characters and in pixels as a\n"
               "search result draws them (cut past 580 and 920 pixels).\n\n" +
               FieldOptionsText();
    }
    if (name == "tags" || name == "analyse") {
        return FieldOptionsText() + "\n" + kModernTags;
    }
    if (name == "update") {
        return FieldOptionsText() + "\n" + kModernTags + "\n" +
               "Without --in-place or -o the page goes to standard output.\n\n"
               "How a page is written (--in-place, -o OUT): the new page is written whole\n"
               "beside the old one and takes its place only then, so that a crash, a kill or\n"
               "a full disk leaves the old page or the new one, never a torn one, and no\n"
               "temporary file. The page keeps its owner and group (else setuid and setgid\n"
               "are dropped), its mode, extended attributes and ACLs.\n"
               "Not written, with a message naming the file and the reason, and status 1:\n"
               "a write-protected page (mode 444, or another user's page that you cannot\n"
               "open for writing), and a page that changed on disk after it was read.\n"
               "An update that changes nothing leaves the file alone: same inode, same times.\n"
               "A page with several hard links gets a new inode: its other links keep the\n"
               "old page. A symbolic link stays a link and the file it names is written\n"
               "(created if missing). -o onto a device, a FIFO or /dev/stdout writes straight\n"
               "into it, as a shell redirection does.\n\n"
               "--from TABLE: updates in place each page that the file column of TABLE names\n"
               "(a table as audit prints it, edited in a spreadsheet and saved as\n"
               "tab-separated values) with the values of its row. Only the columns title,\n"
               "description, keywords, canonical, og_title, og_description, og_image and\n"
               "language are used. A cell as the audit shows it, and a column left out, leave\n"
               "the field as the page has it; an empty cell clears it (the page is then\n"
               "updated as with --remove-blanks, so that its tag goes). A page whose row\n"
               "changes nothing is not written: an unedited table changes no page.\n";
    }
    if (name == "audit") {
        return "PATH is a page, or a folder: every .html, .htm and .xhtml file below it, in any\n"
               "letter case (symbolic links are not followed, folders whose name begins with a\n"
               "dot are skipped). A file named on the command line is audited whatever its\n"
               "name. Pages are read on all processors at once and listed sorted by path.\n\n"
               "Prints a header line and one line of tab-separated values per page (a tab, line\n"
               "break or backslash in a value is written \\t, \\n, \\r or \\\\), or with --json\n"
               "one JSON object per line with the same keys:\n"
               "  file title title_chars title_px description description_chars\n"
               "  description_px keywords canonical og_title og_description og_image language\n"
               "  problems\n\n"
               "Problems: unreadable (the reason on standard error), no-title, no-description,\n"
               "title-too-long (over 580 px at 20 px), description-too-long (over 920 px at\n"
               "14 px, or over 160 characters), description-too-short (under 70 characters),\n"
               "duplicate-title, duplicate-description, duplicate-canonical (the same text,\n"
               "trimmed and in any letter case, on another page of the run), no-canonical,\n"
               "no-viewport, no-charset, no-og-title, no-og-image, no-language (no lang on\n"
               "<html> and no language meta tag).\n\n"
               "--html REPORT.html also writes a page that needs nothing else: counts per\n"
               "problem, the table (click a column to sort, pick a problem to filter) and the\n"
               "pages that share a title, description or canonical link.\n\n"
               "The last line on standard error is \"Audited N pages, M with problems\". Exit\n"
               "status: 0 when no page has a problem, 1 when one has or could not be read, 2\n"
               "for a usage error. Feed the table, edited, to update --from.\n";
    }
    // Every other command has no extra text.
    return {};
}

}  // namespace zendal::cli
