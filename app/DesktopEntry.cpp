/*
 * Writes a desktop entry that lets the desktop launch the program for HTML files. Text builds the
 * entry's contents. UserApplicationsFolder finds the user's applications folder from the
 * environment. Install creates that folder if needed and writes the entry there through
 * AtomicFile, returning the file's path.
 */
#include "app/DesktopEntry.h"

#include <cstdlib>
#include <filesystem>

#include "base/AtomicFile.h"
#include "base/EFileCreate.h"

namespace zendal {

namespace fs = std::filesystem;

namespace {

// Exec keys quote arguments with double quotes and escape the characters that stay special.
std::string QuotedExec(const std::string& programFile) {
    std::string quoted = "\"";
    for (char c : programFile) {
        // These four characters are backslash-escaped inside the quotes, so /a$b becomes "/a\$b".
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        if (c == '%') {
            // A percent sign is doubled, so it is not read as a field code such as the %f added
            // after the path.
            quoted += '%';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// Values of a desktop entry are one line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return line;
}

}  // namespace

std::string DesktopEntry::Text(const std::string& programFile, const std::string& comment) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zendal\n"
           "GenericName=Meta Tag Composer\n"
           "Comment=" +
           OneLine(comment) +
           "\n"
           "Exec=" +
           OneLine(QuotedExec(programFile)) +
           " %f\n"
           "Icon=zendal\n"
           "Terminal=false\n"
           "MimeType=text/html;application/xhtml+xml;\n"
           "Categories=Development;WebDevelopment;\n";
}

std::string DesktopEntry::UserApplicationsFolder() {
    // XDG_DATA_HOME is used when it is set and not empty; otherwise the fallback under HOME is
    // used, and with neither the result is empty.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return (fs::path(data) / "applications").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (fs::path(home) / ".local" / "share" / "applications").string();
    }
    return std::string();
}

std::string DesktopEntry::Install(const std::string& applicationsFolder,
                                  const std::string& programFile, const std::string& comment) {
    const fs::path path = fs::path(applicationsFolder) / kFileName;
    // An empty folder is refused before any directory is created; the path is built first only for
    // use in the messages.
    if (applicationsFolder.empty()) {
        throw EFileCreate(kFileName);
    }
    std::error_code error;
    // Folders that already exist are not an error; any other failure becomes an EFileCreate
    // carrying the error code.
    fs::create_directories(applicationsFolder, error);
    if (error) {
        throw EFileCreate(path.string(), error.value());
    }
    AtomicFile::Write(path.string(), Text(programFile, comment));
    return path.string();
}

}  // namespace zendal
