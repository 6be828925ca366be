// How zendal-cli update writes a page in place or to -o: what the page keeps, what is refused,
// special files, links, long names and an update that changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/TestSupport.h"
#include "support/UpdatePages.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

constexpr uid_t kNobody = 65534;

CliResult Update(const fs::path& home, const Args& files, const Args& more = {}) {
    return RunCli(UpdateArgs(home, files, more));
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A folder that user nobody may use as the Zendal home and write pages in; skips the test when
// the machine cannot run zendal-cli as nobody.
#define REQUIRE_NOBODY()                                                        \
    do {                                                                        \
        if (::geteuid() != 0) {                                                 \
            GTEST_SKIP() << "needs root, to run zendal-cli as another user";    \
        }                                                                       \
        if (!CliRunnableAs(kNobody, kNobody)) {                                 \
            GTEST_SKIP() << "user nobody cannot run " << ZENDAL_CLI_PATH        \
                         << " (a folder on its path is closed to other users)"; \
        }                                                                       \
    } while (false)

TEST(PageWrite, KeepsTheOwnerTheGroupAndTheSpecialBitsOfAnotherUsersPage) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a page to another user";
    }
    TempDir dir;
    const fs::path page = dir.Write("u.html", kPage);
    ASSERT_EQ(::chown(page.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(page.c_str(), 04755), 0);
    const CliResult result = Update(dir.Path(), {page.string()}, {"--in-place"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(page), kUpdated);
    const struct stat st = StatOf(page);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 04755u);
}

TEST(PageWrite, DropsSetuidAndSetgidWhenTheOwnerCannotBeKept) {
    REQUIRE_NOBODY();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const fs::path page = dir.Write("u.html", kPage);
    ASSERT_EQ(::chown(page.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(page.c_str(), 06777), 0);
    const CliResult result = RunCliAs(
        kNobody, kNobody, UpdateArgs(dir.Path() / "home", {page.string()}, {"--in-place"}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(page), kUpdated);
    EXPECT_EQ(StatOf(page).st_mode & 07777, 0777u);
}

TEST(PageWrite, AWriteProtectedPageIsNotWrittenButMayGoToOut) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", kPage);
    ASSERT_EQ(::chmod(page.c_str(), 0444), 0);
    const CliResult result = Update(dir.Path(), {page.string()}, {"--in-place"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "The file " + page.string() +
                              " is write-protected: it was not changed\n" + page.string() +
                              ": Permission denied\n" + "Successfully Wrote Tags To 0 Files\n");
    EXPECT_EQ(ReadFile(page), kPage);
    EXPECT_EQ(StatOf(page).st_mode & 07777, 0444u);

    const fs::path out = dir.Path() / "out.html";
    EXPECT_EQ(Update(dir.Path(), {page.string()}, {"-o", out.string()}).status, 0);
    EXPECT_EQ(ReadFile(out), kUpdated);
    // An output file that is write-protected itself stays as it is.
    ASSERT_EQ(::chmod(out.c_str(), 0444), 0);
    EXPECT_EQ(
        Update(dir.Path(), {dir.Write("other.html", kPage).string()}, {"-o", out.string()}).status,
        1);
}

TEST(PageWrite, APageOfAnotherUserInAFolderTheUserMayWriteIsNotWritten) {
    REQUIRE_NOBODY();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const fs::path page = dir.Write("page.html", kPage);
    ASSERT_EQ(::chmod(page.c_str(), 0644), 0);  // root's, readable by all
    const CliResult result = RunCliAs(
        kNobody, kNobody, UpdateArgs(dir.Path() / "home", {page.string()}, {"--in-place"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.err.find("The file " + page.string() + " is write-protected: it was not changed\n" +
                        page.string() + ": Permission denied\n"),
        std::string::npos)
        << result.err;
    EXPECT_EQ(ReadFile(page), kPage);
    EXPECT_EQ(StatOf(page).st_uid, 0u);
}

TEST(PageWrite, OutOntoAFifoOrADeviceWritesStraightIntoIt) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", kPage);
    const fs::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = dir.Path() / "to-fifo";
    fs::create_symlink(fifo, link);
    for (const fs::path& out : {fifo, link}) {
        SCOPED_TRACE(out);
        std::string received;
        std::thread reader([&] { received = ReadFile(fifo); });
        const CliResult result = Update(dir.Path(), {page.string()}, {"-o", out.string()});
        reader.join();
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(received, kUpdated);
        EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
        EXPECT_TRUE(fs::is_symlink(link));
    }
    // Standard output named as a file: here RunCli's output file.
    const CliResult toStdout = Update(dir.Path(), {page.string()}, {"-o", "/dev/stdout"});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, kUpdated);
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

    // A null device of the test's own, so that no mistake could replace the system's.
    const fs::path null = dir.Path() / "null";
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "cannot make a device file here: " << std::strerror(errno);
    }
    const fs::path toNull = dir.Path() / "to-null";
    fs::create_symlink(null, toNull);
    for (const fs::path& out : {null, toNull}) {
        EXPECT_EQ(Update(dir.Path(), {page.string()}, {"-o", out.string()}).status, 0);
    }
    EXPECT_TRUE(S_ISCHR(StatOf(null).st_mode));
    EXPECT_TRUE(fs::is_symlink(toNull));
}

TEST(PageWrite, LinksAreKeptAndADanglingOneIsWrittenThrough) {
    TempDir dir;
    const fs::path page = dir.Write("site/page.html", kPage);
    const fs::path link = dir.Path() / "link.html";
    fs::create_symlink("site/page.html", link);
    EXPECT_EQ(Update(dir.Path(), {link.string()}, {"--in-place"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(page), kUpdated);

    const fs::path dangling = dir.Path() / "dangling.html";
    fs::create_symlink("site/out.html", dangling);
    const fs::path source = dir.Write("source.html", kPage);
    EXPECT_EQ(Update(dir.Path(), {source.string()}, {"-o", dangling.string()}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadFile(dir.Path() / "site" / "out.html"), kUpdated);
}

// The documented choice: an update in place gives the page a new inode; its other hard links
// keep the page as it was.
TEST(PageWrite, AHardLinkedPageGetsANewInode) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", kPage);
    const fs::path other = dir.Path() / "other.html";
    fs::create_hard_link(page, other);
    EXPECT_EQ(Update(dir.Path(), {page.string()}, {"--in-place"}).status, 0);
    EXPECT_EQ(ReadFile(page), kUpdated);
    EXPECT_EQ(ReadFile(other), kPage);
    // -o onto another link of the page writes that name, not the page.
    const fs::path third = dir.Path() / "third.html";
    fs::create_hard_link(other, third);
    EXPECT_EQ(Update(dir.Path(), {other.string()}, {"-o", third.string()}).status, 0);
    EXPECT_EQ(ReadFile(third), kUpdated);
    EXPECT_EQ(ReadFile(other), kPage);
}

TEST(PageWrite, PageNamesOf248To255BytesAreUpdated) {
    for (std::size_t length : {248u, 251u, 255u}) {
        SCOPED_TRACE(length);
        TempDir dir;
        const std::string name = std::string(length - 5, 'p') + ".html";
        const fs::path page = dir.Write("site/" + name, kPage);
        const CliResult result = Update(dir.Path(), {page.string()}, {"--in-place"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadFile(page), kUpdated);
        EXPECT_EQ(Entries(dir.Path() / "site"), 1u);
    }
}

TEST(PageWrite, AnUpdateThatChangesNothingLeavesTheFileAlone) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", kUpdated);
    const struct stat before = StatOf(page);
    const CliResult result = Update(dir.Path(), {page.string()}, {"--in-place"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "Successfully Wrote Tags To 1 Files\n");
    const struct stat after = StatOf(page);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(ReadFile(page), kUpdated);
}

TEST(PageWrite, AFailedWriteNamesTheFileAndTheReasonBeforeTheCount) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", kPage);
    const std::string out = (dir.Path() / "missing" / "out.html").string();
    const CliResult result = Update(dir.Path(), {page.string()}, {"-o", out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Cannot create file " + out + "\n" + out +
                              ": No such file or directory\nSuccessfully Wrote Tags To 0 Files\n");
    EXPECT_EQ(ReadFile(page), kPage);
}

TEST(PageWrite, UpdateHelpSaysHowAPageIsWritten) {
    const CliResult help = RunCli({"update", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* said :
         {"never a torn one", "owner and group", "ACLs", "write-protected", "changed on disk",
          "same inode, same times", "hard links gets a new inode", "/dev/stdout"}) {
        EXPECT_NE(help.out.find(said), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace zendal::test
