#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zendal {

// The user's own editor for a page, as File > Open in Editor starts it: $VISUAL; else $EDITOR
// in a terminal window ($TERMINAL, else x-terminal-emulator, started with -e); else xdg-open,
// which opens the page in the program the desktop has for it. A $VISUAL that works only in a
// terminal (vim, nano, emacs -nw, ...) gets a terminal window too. A variable may hold a program
// with its options ("code --wait"), split as a shell would split words but never run by one:
// the page's name is one argument of its own, whatever characters it holds.
class ExternalEditor {
  public:
    struct Command {
        std::string program;  // the full path
        std::vector<std::string> arguments;
        bool operator==(const Command&) const = default;
    };
    // The value of an environment variable, empty when it is not set.
    using Environment = std::function<std::string(const std::string& name)>;
    // The full path of a program found on the search path, empty when there is none.
    using ProgramFinder = std::function<std::string(const std::string& name)>;

    // The commands that could open file, the first choice first; programs that are not there
    // are left out.
    static std::vector<Command> Choices(const std::string& file, const Environment& environment,
                                        const ProgramFinder& findProgram);
    // Starts the first choice that starts, detached from Zendal; false when none could be.
    static bool Open(const std::string& file);
};

}  // namespace zendal
