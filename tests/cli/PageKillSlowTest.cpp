// The kill test: an update in place of a 100 MB page, ended again and again at a random moment
// by SIGKILL, SIGTERM, SIGHUP or SIGINT, always leaves the page as it was or as it is meant to
// be, never torn, and no temporary file beside it. The suite's name holds "Slow": it carries the
// ctest label "machine" (about a minute).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "base/AtomicFile.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string HundredMegabytePage() {
    std::string page = "<html>\n<head>\n<title>Old</title>\n</head>\n<body>\n";
    const std::string line =
        "<p>Zendal writes the head of this page again and again while it is being killed.</p>\n";
    page.reserve((100u << 20) + line.size() + 64);
    while (page.size() < (100u << 20)) {
        page += line;
    }
    return page + "</body></html>\n";
}

std::vector<std::string> UpdateArgs(const fs::path& home, const fs::path& page,
                                    const std::string& title, const std::string& out = "") {
    std::vector<std::string> args = {"--home",  home.string(), "update",     page.string(),
                                     "--title", title,         "--no-backup"};
    if (out.empty()) {
        args.push_back("--in-place");
    } else {
        args.push_back("-o");
        args.push_back(out);
    }
    return args;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(PageUpdateSlow, KillsAtRandomMomentsLeaveThePageOldOrNewAndNoTemporaryFile) {
    TempDir dir;
    TempDir home;
    const fs::path site = dir.Path() / "site";
    fs::create_directories(site);
    const fs::path source = dir.Write("source.html", HundredMegabytePage());

    // The page's two states: the update alternates between the titles A and B.
    ASSERT_EQ(RunCli(UpdateArgs(home.Path(), source, "A", (dir.Path() / "a.html").string())).status,
              0);
    ASSERT_EQ(RunCli(UpdateArgs(home.Path(), source, "B", (dir.Path() / "b.html").string())).status,
              0);
    const std::string states[2] = {ReadFile(dir.Path() / "a.html"),
                                   ReadFile(dir.Path() / "b.html")};
    ASSERT_NE(states[0], states[1]);
    const fs::path page = site / "page.html";
    fs::copy_file(dir.Path() / "a.html", page);
    // How long one update in place takes here.
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(RunCli(UpdateArgs(home.Path(), page, "B")).status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_EQ(ReadFile(page), states[1]);
    int current = 1;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to a little past the time an update takes, so that some runs finish.
    std::uniform_int_distribution<long> delay(0, static_cast<long>(seconds * 1.2e6));
    const int unnamedSignals[] = {SIGKILL, SIGTERM, SIGHUP, SIGINT};
    const int namedSignals[] = {SIGTERM, SIGHUP, SIGINT};
    int finished = 0;
    int killed = 0;
    constexpr int kKills = 50;
    for (int i = 0; i < kKills; ++i) {
        // Every fourth run uses a named temporary file and the signal handlers; SIGKILL cannot
        // be handled, so those runs get the other signals.
        const bool named = i % 4 == 3;
        const int signal = named ? namedSignals[random() % 3] : unnamedSignals[random() % 4];
        const int next = 1 - current;
        std::vector<std::string> environment;
        if (named) {
            environment.push_back(std::string(AtomicFile::kNamedTemporaryVariable) + "=1");
        }
        const pid_t pid =
            StartCli(UpdateArgs(home.Path(), page, next == 0 ? "A" : "B"), environment);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        SCOPED_TRACE("run " + std::to_string(i) + ", signal " + std::to_string(signal) +
                     (named ? ", named temporary file" : ""));
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }

        ASSERT_EQ(Names(site), std::vector<std::string>{"page.html"}) << "a file was left behind";
        const std::string now = ReadFile(page);
        if (now == states[next]) {
            current = next;
            ++finished;
        } else {
            ASSERT_TRUE(now == states[current])
                << "the page is torn: " << now.size() << " bytes, neither old nor new";
            ++killed;
        }
    }
    std::cout << "Of " << kKills << " updates of a 100 MB page (" << seconds << " s each), "
              << killed << " were ended before the page changed and " << finished << " after.\n";
    EXPECT_GT(killed, 0);
}

}  // namespace
}  // namespace zendal::test
