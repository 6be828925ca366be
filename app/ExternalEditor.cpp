#include "app/ExternalEditor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zendal {

namespace {

// The words of a command line; the first is looked up as a program. Nothing when the variable
// is empty or its program is not there.
std::vector<std::string> CommandWords(const std::string& line,
                                      const ExternalEditor::ProgramFinder& findProgram) {
    std::vector<std::string> words;
    for (const QString& word : QProcess::splitCommand(QString::fromStdString(line))) {
        words.push_back(word.toStdString());
    }
    if (words.empty()) {
        return words;
    }
    words[0] = findProgram(words[0]);
    if (words[0].empty()) {
        words.clear();
    }
    return words;
}

// Whether a command is an editor that works in a terminal only: the usual ones, and Emacs told
// not to open a window.
bool RunsInATerminal(const std::vector<std::string>& words) {
    static const std::vector<std::string> kTerminalEditors = {
        "vi",  "vim",    "nvim", "vis",   "nano", "pico", "micro", "ne", "joe",
        "jed", "mcedit", "hx",   "helix", "kak",  "mg",   "zile",  "ed", "ex"};
    const std::string name = std::filesystem::path(words.front()).filename().string();
    if (std::find(kTerminalEditors.begin(), kTerminalEditors.end(), name) !=
        kTerminalEditors.end()) {
        return true;
    }
    const bool emacs = name == "emacs" || name == "emacsclient";
    return emacs && std::any_of(words.begin() + 1, words.end(), [](const std::string& word) {
               return word == "-nw" || word == "-t" || word == "--tty";
           });
}

ExternalEditor::Command CommandOf(std::vector<std::string> words) {
    ExternalEditor::Command command;
    command.program = words.front();
    command.arguments.assign(words.begin() + 1, words.end());
    return command;
}

}  // namespace

std::vector<ExternalEditor::Command> ExternalEditor::Choices(const std::string& file,
                                                             const Environment& environment,
                                                             const ProgramFinder& findProgram) {
    std::vector<Command> choices;
    // An editor in a terminal window of its own, when there is a terminal program.
    const auto addInTerminal = [&](const std::vector<std::string>& editor) {
        std::vector<std::string> terminal = CommandWords(environment("TERMINAL"), findProgram);
        if (terminal.empty()) {
            terminal = CommandWords("x-terminal-emulator", findProgram);
        }
        if (!terminal.empty()) {
            terminal.push_back("-e");
            terminal.insert(terminal.end(), editor.begin(), editor.end());
            terminal.push_back(file);
            choices.push_back(CommandOf(terminal));
        }
    };
    std::vector<std::string> visual = CommandWords(environment("VISUAL"), findProgram);
    if (!visual.empty() && RunsInATerminal(visual)) {
        // Started without one it would have no screen to show itself on.
        addInTerminal(visual);
    } else if (!visual.empty()) {
        visual.push_back(file);
        choices.push_back(CommandOf(visual));
    }
    const std::vector<std::string> editor = CommandWords(environment("EDITOR"), findProgram);
    if (!editor.empty()) {
        addInTerminal(editor);
    }
    const std::string opener = findProgram("xdg-open");
    if (!opener.empty()) {
        choices.push_back({opener, {file}});
    }
    return choices;
}

bool ExternalEditor::Open(const std::string& file) {
    const auto environment = [](const std::string& name) {
        const char* value = std::getenv(name.c_str());
        return std::string(value == nullptr ? "" : value);
    };
    const auto findProgram = [](const std::string& name) {
        return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
    };
    for (const Command& command : Choices(file, environment, findProgram)) {
        QStringList arguments;
        for (const std::string& argument : command.arguments) {
            arguments << QString::fromStdString(argument);
        }
        if (QProcess::startDetached(QString::fromStdString(command.program), arguments)) {
            return true;
        }
    }
    return false;
}

}  // namespace zendal
