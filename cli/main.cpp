/*
 * Reads the global options that come before the command, then runs the command found by name in
 * the Commands() table, with a CliContext over the standard streams. The exit code is 0 for --help
 * and --version. It is 2 for a missing or unknown command, a --home without a folder, or a
 * UsageError. It is 1 for any other std::exception, and otherwise whatever the command's run
 * returns. A --help after the command prints that command's usage, summary and details instead of
 * running it.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/UsageError.h"
#include "cli/VersionText.h"

using namespace zendal::cli;

namespace {

void PrintUsage(std::ostream& out) {
    out << "Usage: zendal-cli [--home DIR] COMMAND [ARGS]\n"
           "       zendal-cli COMMAND --help\n"
           "       zendal-cli --version\n\n"
           "Composes the title and meta tags of HTML pages without windows.\n\n"
           "Options:\n"
           "  --home DIR   the Zendal home folder (default: $ZENDAL_HOME, else\n"
           "               $XDG_DATA_HOME/zendal)\n"
           "  --help       show this text\n"
           "  --version    show the version, the Qt and ICU versions and the dictionaries\n\n"
           "Commands:\n";
    for (const CliCommand& command : Commands()) {
        std::string name = command.name;
        // Names are padded to 16 columns, so a 6-letter name gets 10 blanks; a name of 16 or more
        // letters gets a single blank so it never touches its summary.
        out << "  " << name << std::string(name.size() < 16 ? 16 - name.size() : 1, ' ')
            << command.summary << '\n';
    }
    out << "\nBackups (update --backup): numbered copies in the backup folder of the home\n"
           "folder, under the path of the page's folder: /srv/site/index.html is kept as\n"
           "backup/srv/site/index.html.~1~ before its first update, and each later update of\n"
           "a changed page adds the next number (~2~, ~3~, ...); no backup is ever replaced.\n"
           "Restore a page by copying its backup back.\n";
}

const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand& command : Commands()) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

// Any argument after the command counts, even one meant as the value of another option.
bool WantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string home;
    std::size_t i = 0;
    // Options are read only up to the first other argument; i is left on that argument, so it
    // becomes the command name.
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << VersionText();
            return 0;
        }
        if (arg == "--home" || arg.starts_with("--home=")) {
            if (arg != "--home") {
                home = arg.substr(std::string("--home=").size());
            } else {
                // A trailing --home with nothing after it gives an empty name and the error below.
                home = i + 1 < args.size() ? args[++i] : "";
            }
            // An empty folder name, as an unset variable gives, must not fall back to the
            // user's own home folder.
            if (home.empty()) {
                std::cerr << "zendal-cli: --home needs a folder\n";
                PrintUsage(std::cerr);
                return 2;
            }
            continue;
        }
        break;
    }
    if (i >= args.size()) {
        std::cerr << "zendal-cli: no command given\n";
        PrintUsage(std::cerr);
        return 2;
    }
    const CliCommand* command = FindCommand(args[i]);
    if (command == nullptr) {
        std::cerr << "zendal-cli: unknown command '" << args[i] << "'\n";
        PrintUsage(std::cerr);
        return 2;
    }
    // Everything after the command name goes to the command, including arguments that look like
    // global options.
    std::vector<std::string> commandArgs(args.begin() + i + 1, args.end());
    if (WantsHelp(commandArgs)) {
        std::cout << "Usage: zendal-cli [--home DIR] " << command->usage << "\n\n"
                  << command->summary << '\n';
        if (const std::string details = CommandDetails(command->name); !details.empty()) {
            std::cout << '\n' << details;
        }
        return 0;
    }
    // The context is built before the try so that the general handler below can report through its
    // messages.
    CliContext context(std::move(commandArgs), home, std::cout, std::cin, std::cerr);
    try {
        // UsageError is caught first so that a usage mistake gets code 2 and the usage line rather
        // than the general handler.
        return command->run(context);
    } catch (const UsageError& e) {
        std::cerr << "zendal-cli " << command->name << ": " << e.what() << '\n'
                  << "Usage: zendal-cli [--home DIR] " << command->usage << '\n';
        return 2;
    } catch (const std::exception& e) {
        // The window's general error handler: shows the text; the run has failed.
        context.messages.Error(e.what());
        return 1;
    }
}
