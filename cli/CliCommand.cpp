#include "cli/CliCommand.h"

#include "base/FieldTable.h"
#include "cli/Commands.h"

namespace zendal::cli {

const std::vector<CliCommand>& Commands() {
    // In the order of the command list of --help.
    static const std::vector<CliCommand> commands = {
        {"read", "read FILE... [--lengths] [FIELD OPTIONS]",
         "read the head of each FILE into the wizard fields, as JSON", RunRead},
        {"tags", "tags [--file FILE] [--active NAME] [FIELD OPTIONS]",
         "print the generated tag lines", RunTags},
        {"update",
         "update FILE... [FIELD OPTIONS] [--remove-blanks | --keep-blanks] [--backup | "
         "--no-backup] [--in-place | -o OUT]",
         "rewrite the head of each FILE with the generated tags", RunUpdate},
        {"keywords", "keywords FILE [--top N] [--bodychk N] [--language T]",
         "list the most frequent words of the body of FILE", RunKeywords},
        {"merge-keywords", "merge-keywords --keywords T WORD...",
         "merge chosen key words into a key words text", RunMergeKeywords},
        {"analyse", "analyse FILE [FIELD OPTIONS] [--rule NAME=VALUE]...",
         "print the meta tag analysis report of FILE", RunAnalyse},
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
    std::string line = " ";
    for (const WizardField& field : FieldTable::Fields()) {
        if (field.option == nullptr) {
            continue;
        }
        const std::string word = std::string(field.option) + (field.text != nullptr ? " T" : "");
        if (line.size() + 1 + word.size() > 78) {
            text += line + "\n";
            line = " ";
        }
        line += " " + word;
    }
    return text + line + "\n";
}

const char* kModernTags =
    "--charset, --viewport, --canonical and the --og-* and --twitter-* options write one\n"
    "tag each (the character set first in the head); an empty text takes the page's tag\n"
    "of that kind out. The Open Graph and Twitter title and description that the page had\n"
    "equal to its title or description follow --title and --description, unless given.\n";

}  // namespace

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
               "into it, as a shell redirection does.\n";
    }
    return {};
}

}  // namespace zendal::cli
