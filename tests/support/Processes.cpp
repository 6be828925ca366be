/*
 * Runs the command-line program at ZENDAL_CLI_PATH in child processes for tests. RunCliAs forks,
 * reads stdin from /dev/null and writes stdout and stderr to files in a temporary folder, switches
 * to the given user and group, runs the program, waits for it and returns the exit status, signal
 * and both outputs. CliRunnableAs checks in a child process whether that user could execute the
 * program. StartCli launches the program in the background with extra environment entries and
 * returns its pid without waiting. A child exits 126 when it cannot switch user and 127 when the
 * program cannot be run.
 */
#include "support/Processes.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace zendal::test {

namespace {

// Becomes the user; false when the system refuses.
bool BecomeUser(uid_t uid, gid_t gid) {
    // Groups and gid must be changed while the process still has the privileges that setuid gives
    // up, so setuid comes last. setgroups(0, nullptr) clears the supplementary groups. The &&
    // chain stops at the first call that fails.
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

[[noreturn]] void ExecCli(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = ZENDAL_CLI_PATH;
    argv.push_back(program.data());
    // execv takes non-const char pointers, so the arguments are copied into writable strings that
    // stay alive until exec replaces the process.
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    // execv needs the argument array to end with a null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

CliResult RunCliAs(uid_t uid, gid_t gid, const std::vector<std::string>& args) {
    TempDir io;
    const std::filesystem::path outPath = io.Path() / "stdout";
    const std::filesystem::path errPath = io.Path() / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The files are opened before the user switch, with the parent's rights. Writing to files
        // instead of pipes means the parent can wait first and read afterwards without the child
        // blocking on a full pipe.
        const int inFd = ::open("/dev/null", O_RDONLY);
        const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        // Exit code 126 tells a refused user switch apart from a failed exec, which exits with
        // 127.
        if (!BecomeUser(uid, gid)) {
            ::_exit(126);
        }
        ExecCli(args);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliResult result;
    // status is -1 when the child was killed by a signal, and signal is 0 when it exited normally.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Both outputs are read before io goes out of scope.
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

bool CliRunnableAs(uid_t uid, gid_t gid) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(BecomeUser(uid, gid) && ::access(ZENDAL_CLI_PATH, X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t StartCli(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // All three standard streams go to /dev/null so the background program writes nothing into
        // the test's output.
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        for (const std::string& entry : environment) {
            ::putenv(const_cast<char*>(entry.c_str()));
        }
        ExecCli(args);
    }
    // The child is never waited on here, so the caller is responsible for reaping the returned
    // pid.
    return pid;
}

}  // namespace zendal::test
