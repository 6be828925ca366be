#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zendal::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file below the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
// The lines of a program's output, without their line breaks.
std::vector<std::string> OutputLines(const std::string& text);
// A fixture file of tests/data.
std::filesystem::path Fixture(const std::string& name);

struct CliResult {
    int status = -1;  // the exit status, or -1 when a signal ended the program
    int signal = 0;   // the signal that ended it
    std::string out;
    std::string err;
};

// Runs the built zendal-cli with the arguments (not through a shell) and the given input. With a
// time limit, a run that takes longer is ended by SIGALRM.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "",
                 unsigned timeLimitSeconds = 0);
// The same as the user uid of group gid (the caller must be root), with no input.
CliResult RunCliAs(uid_t uid, gid_t gid, const std::vector<std::string>& args);
// Whether that user may run the built zendal-cli: every folder on its path must be open to them.
bool CliRunnableAs(uid_t uid, gid_t gid);
// Starts the built zendal-cli with its output thrown away, with environment entries
// ("NAME=VALUE") added, and returns its process id for waitpid.
pid_t StartCli(const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {});

}  // namespace zendal::test
