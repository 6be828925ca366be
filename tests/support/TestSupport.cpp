/*
 * Implements the test helpers: temporary folders that remove themselves, whole-file reads,
 * splitting output into lines, fixture paths, and running the built zendal-cli in a forked child.
 * RunCli and RunCliAs both go through RunCliWith, which feeds the child its input from a file in a
 * private TempDir and reads stdout and stderr back from files there once waitpid returns. StartCli
 * returns without waiting, so its caller must reap the child. BecomeUser and ExecCli serve the
 * child branches.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zendal::test {

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer that
    // ends in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "zendal-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // The name as mkdtemp changed it.
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing, even when the folder is already
    // gone.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path file = path_ / name;
    // Names such as "site/index.htm" get their folders made first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses stop the line from parsing as a function declaration. A file that
    // cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n' but keeps a '\r' before it, and a last line without a break is still
    // kept.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(ZENDAL_TEST_DATA_DIR) / name;
}

namespace {

// Becomes the user; false when the system refuses.
bool BecomeUser(uid_t uid, gid_t gid) {
    // Supplementary groups are dropped and the gid set while still root, since once setuid gives
    // up root the process can no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

[[noreturn]] void ExecCli(const std::vector<std::string>& args) {
    // execv needs a null-terminated array of char*, so the arguments are copied into strings whose
    // buffers live until the exec.
    std::vector<char*> argv;
    std::string program = ZENDAL_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails.
    _exit(127);
}

// Runs zendal-cli in a child with the given input, as the user when one is given.
CliResult RunCliWith(const std::vector<std::string>& args, const std::string& input,
                     unsigned timeLimitSeconds, const uid_t* uid, const gid_t* gid) {
    // Removed on return, after both outputs have been read.
    TempDir io;
    std::filesystem::path inPath = io.Write("stdin", input);
    std::filesystem::path outPath = io.Path() / "stdout";
    std::filesystem::path errPath = io.Path() / "stderr";
    pid_t pid = fork();
    if (pid == 0) {
        int inFd = open(inPath.c_str(), O_RDONLY);
        int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(inFd, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        // The user is taken on only after the three files are open. 126 tells a refused change of
        // user apart from the 127 of a failed exec.
        if (uid != nullptr && !BecomeUser(*uid, *gid)) {
            _exit(126);
        }
        alarm(timeLimitSeconds);  // kept across exec; 0 sets no limit
        ExecCli(args);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CliResult result;
    // When the alarm fires, its default action ends the program, which shows here as status -1
    // with signal SIGALRM.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input,
                 unsigned timeLimitSeconds) {
    return RunCliWith(args, input, timeLimitSeconds, nullptr, nullptr);
}

CliResult RunCliAs(uid_t uid, gid_t gid, const std::vector<std::string>& args) {
    return RunCliWith(args, "", 0, &uid, &gid);
}

bool CliRunnableAs(uid_t uid, gid_t gid) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The check runs in a child so the caller keeps its identity; the answer comes back as the
        // exit code.
        _exit(BecomeUser(uid, gid) && access(ZENDAL_CLI_PATH, X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t StartCli(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        // putenv changes only the child's environment, which execv passes on; the entries stay in
        // the child's copy of memory until the exec.
        for (const std::string& entry : environment) {
            putenv(const_cast<char*>(entry.c_str()));
        }
        ExecCli(args);
    }
    // The child is not reaped here.
    return pid;
}

}  // namespace zendal::test
