/*
 * Tests AtomicFile::Write, which replaces a file's contents from a string or from a body that
 * feeds pieces to a Sink, and must leave the old file untouched and no extra directory entry when
 * anything fails. Each test builds files in a TempDir, writes, then checks contents, stat fields,
 * extended attributes and the entry count. The temporary-file mode is chosen by the environment
 * variable AtomicFile::kNamedTemporaryVariable, which must be set before Write is called. InChild
 * forks so that a test can drop privileges or die by a signal without ending the test program.
 * Options add a write-protection check and a check against an earlier IdentityOf snapshot.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "base/EFileChanged.h"
#include "base/EFileCreate.h"
#include "base/EFileProtected.h"
#include "support/TestSupport.h"

using zendal::AtomicFile;
using zendal::test::ReadFile;
using zendal::test::TempDir;

namespace fs = std::filesystem;

namespace {

// Counts the entries directly in folder, without recursing. Tests compare this count with the
// files they made themselves, so any temporary file left beside the target makes the check fail.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Uses lstat, not stat, so a link path describes the link itself. A failed lstat is recorded as a
// non-fatal failure and gives back a zeroed struct.
struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Runs body in a child process and gives back how it ended (the waitpid status).
template <typename Body>
int InChild(Body body) {
    // The child is the branch where fork returned 0. It ends with _exit so that no gtest teardown
    // or atexit handler runs twice. Exit 3 means the body threw and 0 means it returned.
    // Expectations that fail inside the child are not seen by the parent, so callers judge only
    // the status.
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    // The result of waitpid is not checked; if waiting fails, status stays 0 and reads as a normal
    // exit with code 0.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Sets the environment variable for the life of the object.
class NamedTemporaryFiles {
  public:
    // The overwrite flag 1 replaces any value already set. The destructor unsets the variable
    // instead of restoring it, so a value set before construction is lost.
    NamedTemporaryFiles() { ::setenv(AtomicFile::kNamedTemporaryVariable, "1", 1); }
    ~NamedTemporaryFiles() { ::unsetenv(AtomicFile::kNamedTemporaryVariable); }
};

TEST(AtomicFile, WritesThePiecesInTurnAndLeavesNothingBehindWhenTheyFail) {
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        // The guard lives only in the named pass and is destroyed at the end of that iteration.
        std::optional<NamedTemporaryFiles> variable;
        if (named) {
            variable.emplace();
        }
        TempDir dir;
        const fs::path page = dir.Write("page.html", "old\n");
        AtomicFile::Write(page.string(), [](const AtomicFile::Sink& sink) {
            sink("one\n");
            // An empty piece must add nothing, so the result is exactly "one\ntwo\n".
            sink("");
            sink("two\n");
        });
        EXPECT_EQ(ReadFile(page), "one\ntwo\n");

        // The sink has already taken "half" when the body throws. The exception must come out of
        // Write unchanged, and the old contents plus a single entry show that the temporary file
        // was removed.
        EXPECT_THROW(AtomicFile::Write(page.string(),
                                       [](const AtomicFile::Sink& sink) {
                                           sink("half");
                                           throw std::runtime_error("no more");
                                       }),
                     std::runtime_error);
        EXPECT_EQ(ReadFile(page), "one\ntwo\n");
        EXPECT_EQ(Entries(dir.Path()), 1u);
    }
}

TEST(AtomicFile, FailureNamesTheFileAndTheReason) {
    TempDir dir;
    // The folder "no" does not exist, so creation fails with ENOENT. The message is a summary line
    // followed by the path and the strerror text.
    const std::string target = (dir.Path() / "no" / "page.html").string();
    try {
        AtomicFile::Write(target, "x");
        FAIL() << "no failure";
    } catch (const zendal::EFileCreate& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot create file " + target + "\n" + target + ": No such file or directory");
    }
}

TEST(AtomicFile, NewFileGetsTheModeOfAPlainCreate) {
    TempDir dir;
    // With umask 022 a plain create gives 0666 & ~022 = 0644, and both temporary-file modes must
    // end with that mode.
    const mode_t mask = ::umask(022);
    AtomicFile::Write((dir.Path() / "new.html").string(), "x");
    {
        NamedTemporaryFiles named;
        AtomicFile::Write((dir.Path() / "named.html").string(), "x");
    }
    ::umask(mask);
    EXPECT_EQ(StatOf(dir.Path() / "new.html").st_mode & 07777, 0644u);
    EXPECT_EQ(StatOf(dir.Path() / "named.html").st_mode & 07777, 0644u);
}

TEST(AtomicFile, KeepsOwnerGroupModeAndSpecialBits) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    TempDir dir;
    const fs::path page = dir.Write("u.html", "old");
    // A chown to another user needs root, and so does giving that owner to the replacement file.
    ASSERT_EQ(::chown(page.c_str(), 65534, 65534), 0);
    // 06755 is setuid plus setgid over rwxr-xr-x. Owner, group and both special bits must survive
    // the replacement.
    ASSERT_EQ(::chmod(page.c_str(), 06755), 0);
    AtomicFile::Write(page.string(), "new");
    const struct stat st = StatOf(page);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 06755u);
    EXPECT_EQ(ReadFile(page), "new");
}

TEST(AtomicFile, DropsSetuidAndSetgidWhenTheOwnerCannotBeKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
    TempDir dir;
    // The folder is opened to everyone so that the unprivileged child can create its temporary
    // file there.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const fs::path page = dir.Write("u.html", "old");
    ASSERT_EQ(::chown(page.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(page.c_str(), 06777), 0);
    // As user nobody, who may write the page and the folder but not give files away.
    const int status = InChild([&] {
        // The group is changed first because setgid would be refused once setuid has dropped root.
        // Exit 4 tells this failure apart from a failed write, which exits with 3.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(4);
        }
        AtomicFile::Write(page.string(), "new");
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const struct stat st = StatOf(page);
    // The new file belongs to the writer, 65534, not 1234, and its mode 06777 loses setuid and
    // setgid to become 0777.
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0777u);
    EXPECT_EQ(ReadFile(page), "new");
}

// An access ACL (system.posix_acl_access) that lets user 1234 read: the kernel's layout.
std::string AclWithNamedUser() {
    std::string acl;
    // Little-endian: put16 writes the low byte first, and put32 writes its low half first. The
    // header is 4 bytes and each entry is tag, permission and id in 8 bytes, so the value is 44
    // bytes.
    auto put16 = [&acl](unsigned value) {
        acl += static_cast<char>(value & 0xFF);
        acl += static_cast<char>((value >> 8) & 0xFF);
    };
    auto put32 = [&](unsigned value) {
        put16(value & 0xFFFF);
        put16(value >> 16);
    };
    put32(2);  // version
    const unsigned undefined = 0xFFFFFFFFu;
    put16(0x01), put16(6), put32(undefined);  // owner rw
    put16(0x02), put16(4), put32(1234);       // user 1234 r
    put16(0x04), put16(4), put32(undefined);  // group r
    put16(0x10), put16(4), put32(undefined);  // mask r
    put16(0x20), put16(0), put32(undefined);  // others none
    return acl;
}

TEST(AtomicFile, KeepsExtendedAttributesAndAcls) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", "old");
    // The user attribute probes for xattr support; without it the whole test is skipped.
    if (::setxattr(page.c_str(), "user.zendal", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "the file system of " << dir.Path()
                     << " has no extended attributes: " << std::strerror(errno);
    }
    const std::string acl = AclWithNamedUser();
    // Setting the ACL may fail where ACLs are not supported; in that case only the user attribute
    // is checked.
    const bool aclSet =
        ::setxattr(page.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    AtomicFile::Write(page.string(), "new");
    char value[64] = {};
    ASSERT_EQ(::getxattr(page.c_str(), "user.zendal", value, sizeof value), 4);
    EXPECT_EQ(std::string(value, 4), "kept");
    if (aclSet) {
        std::string got(256, '\0');
        const ssize_t n =
            ::getxattr(page.c_str(), "system.posix_acl_access", got.data(), got.size());
        ASSERT_GT(n, 0);
        got.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(got, acl);
        // With an ACL, the group bits of the mode show the mask entry, so owner rw, mask r and
        // others none read as 0640.
        EXPECT_EQ(StatOf(page).st_mode & 0777, 0640u);
    }
    EXPECT_EQ(ReadFile(page), "new");
}

TEST(AtomicFile, WritesStraightIntoAFifoOrADeviceAndThroughLinksToThem) {
    TempDir dir;
    const fs::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = dir.Path() / "to-fifo";
    fs::create_symlink("fifo", link);
    // Opening a FIFO for writing blocks until a reader opens it, so the reader thread must start
    // before Write or Write would hang. Afterwards the fifo must still be a FIFO, not a regular
    // file renamed over it, and the link must still be a link.
    for (const fs::path& target : {fifo, link}) {
        std::string received;
        std::thread reader([&] { received = ReadFile(fifo); });
        AtomicFile::Write(target.string(), [](const AtomicFile::Sink& sink) {
            sink("through ");
            sink("the pipe");
        });
        reader.join();
        EXPECT_EQ(received, "through the pipe");
        EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
        EXPECT_TRUE(fs::is_symlink(link));
    }

    // A null device of the test's own, so that no mistake could replace the system's.
    const fs::path null = dir.Path() / "null";
    // Making a device node usually needs privileges, so a failure skips the rest.
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "cannot make a device file here: " << std::strerror(errno);
    }
    const fs::path toNull = dir.Path() / "to-null";
    fs::create_symlink(null, toNull);
    AtomicFile::Write(null.string(), "gone");
    AtomicFile::Write(toNull.string(), "gone");
    EXPECT_TRUE(S_ISCHR(StatOf(null).st_mode));
    EXPECT_TRUE(fs::is_symlink(toNull));
    // The four entries are fifo, to-fifo, null and to-null, so nothing else was left behind.
    EXPECT_EQ(Entries(dir.Path()), 4u);
}

TEST(AtomicFile, ALinkStaysALinkAndADanglingOneIsWrittenThrough) {
    TempDir dir;
    const fs::path page = dir.Write("site/page.html", "old");
    const fs::path link = dir.Path() / "link.html";
    // The relative target resolves from the link's folder. chain leads to link, which leads to
    // page, so Write must follow two levels.
    fs::create_symlink("site/page.html", link);
    const fs::path chain = dir.Path() / "chain.html";
    fs::create_symlink("link.html", chain);
    AtomicFile::Write(chain.string(), "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(ReadFile(page), "new");

    const fs::path dangling = dir.Path() / "dangling.html";
    fs::create_symlink("site/later.html", dangling);
    // The target does not exist yet; Write creates site/later.html and leaves the link as it is.
    // The folder site then holds page.html and later.html, which makes 2 entries.
    AtomicFile::Write(dangling.string(), "created");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadFile(dir.Path() / "site" / "later.html"), "created");
    EXPECT_EQ(Entries(dir.Path() / "site"), 2u);

    const fs::path loop = dir.Path() / "loop.html";
    // The link points at itself, so resolution never ends and Write reports EFileCreate.
    fs::create_symlink("loop.html", loop);
    EXPECT_THROW(AtomicFile::Write(loop.string(), "x"), zendal::EFileCreate);
}

// The documented choice: an atomic write gives the page a new inode, so its other hard links
// keep the old bytes.
TEST(AtomicFile, AHardLinkedFileGetsANewInode) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", "old");
    const fs::path other = dir.Path() / "other.html";
    fs::create_hard_link(page, other);
    AtomicFile::Write(page.string(), "new");
    EXPECT_EQ(ReadFile(page), "new");
    EXPECT_EQ(ReadFile(other), "old");
    // The page has a new inode with one link, while other keeps the old inode.
    EXPECT_EQ(StatOf(page).st_nlink, 1u);
}

TEST(AtomicFile, NamesOf248To255BytesAreWritten) {
    TempDir dir;
    for (std::size_t length : {248u, 250u, 255u}) {
        SCOPED_TRACE(length);
        // With two-byte letters, so that the temporary name is cut between letters.
        std::string name = "a";
        // The loop adds two-byte letters while they fit before the 5-byte ".html". For 248 it
        // stops at 243 bytes and adds no 'b'. For 250 it stops at 245. For 255 it stops at 249 and
        // adds one 'b' to reach 250, then 255.
        while (name.size() + 2 <= length - 5) {
            name += "\xC3\xA9";
        }
        name += std::string(length - 5 - name.size(), 'b') + ".html";
        ASSERT_EQ(name.size(), length);
        const fs::path page = dir.Write(name, "old");
        AtomicFile::Write(page.string(), "new");
        {
            NamedTemporaryFiles named;
            AtomicFile::Write(page.string(), "newer");
        }
        EXPECT_EQ(ReadFile(page), "newer");
        // Zero entries after removing the page shows that neither temporary-file mode left
        // anything behind.
        fs::remove(page);
        EXPECT_EQ(Entries(dir.Path()), 0u);
    }
}

TEST(AtomicFile, RefusesAWriteProtectedFileWhenAsked) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", "old");
    // With refuseWriteProtected set, a 0444 file makes Write throw EFileProtected with the EACCES
    // text. The old contents and a single entry must remain.
    ASSERT_EQ(::chmod(page.c_str(), 0444), 0);
    AtomicFile::Options options;
    options.refuseWriteProtected = true;
    try {
        AtomicFile::Write(
            page.string(), [](const AtomicFile::Sink& sink) { sink("new"); }, options);
        FAIL() << "no failure";
    } catch (const zendal::EFileProtected& e) {
        EXPECT_EQ(e.Message(), "The file " + page.string() +
                                   " is write-protected: it was not changed\n" + page.string() +
                                   ": Permission denied");
    }
    EXPECT_EQ(ReadFile(page), "old");
    EXPECT_EQ(Entries(dir.Path()), 1u);
    // Without the option, as settings and word lists are written, it is replaced as before.
    AtomicFile::Write(page.string(), "new");
    EXPECT_EQ(ReadFile(page), "new");
    // The replacement keeps the read-only mode of the file it replaced.
    EXPECT_EQ(StatOf(page).st_mode & 0777, 0444u);
}

TEST(AtomicFile, WritesNothingOverAFileThatChangedOrWentAway) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", "read");
    AtomicFile::Options options;
    // The lambda write captures options by reference, so each later reassignment of
    // options.expected applies to it.
    options.expected = AtomicFile::IdentityOf(page.string());
    ASSERT_TRUE(options.expected);
    auto write = [&] {
        AtomicFile::Write(
            page.string(), [](const AtomicFile::Sink& sink) { sink("mine"); }, options);
    };

    // Rewriting the file after the snapshot must make Write throw EFileChanged with Deleted false
    // and keep the other writer's text.
    dir.Write("page.html", "read, and appended to");
    try {
        write();
        FAIL() << "no failure";
    } catch (const zendal::EFileChanged& e) {
        EXPECT_FALSE(e.Deleted());
        EXPECT_EQ(e.FileName(), page.string());
        EXPECT_NE(e.Message().find(page.string()), std::string::npos);
    }
    EXPECT_EQ(ReadFile(page), "read, and appended to");

    // Changed while the new file was being written.
    options.expected = AtomicFile::IdentityOf(page.string());
    EXPECT_THROW(AtomicFile::Write(
                     page.string(),
                     [&](const AtomicFile::Sink& sink) {
                         sink("mine");
                         // The body appends to the target itself. "read, and appended to!" shows
                         // that the check ran after the body, that the appended byte was kept and
                         // that "mine" was discarded.
                         std::ofstream(page, std::ios::app) << "!";
                     },
                     options),
                 zendal::EFileChanged);
    EXPECT_EQ(ReadFile(page), "read, and appended to!");
    EXPECT_EQ(Entries(dir.Path()), 1u);

    options.expected = AtomicFile::IdentityOf(page.string());
    // The file is removed after the snapshot, so Write reports Deleted and does not create the
    // file again; that is why the count is 0.
    fs::remove(page);
    try {
        write();
        FAIL() << "no failure";
    } catch (const zendal::EFileChanged& e) {
        EXPECT_TRUE(e.Deleted());
    }
    EXPECT_EQ(Entries(dir.Path()), 0u);

    // Unchanged: written, and the identity given back is the new file's.
    const fs::path other = dir.Write("other.html", "read");
    options.expected = AtomicFile::IdentityOf(other.string());
    const auto written = AtomicFile::Write(
        other.string(), [](const AtomicFile::Sink& sink) { sink("mine"); }, options);
    EXPECT_EQ(ReadFile(other), "mine");
    // The identity Write returns matches a fresh IdentityOf of the new file, so a caller can use
    // it as the next expected value.
    EXPECT_EQ(written, AtomicFile::IdentityOf(other.string()));
}

// A signal that ends the program while a named temporary file is being written removes it.
TEST(AtomicFile, NamedTemporaryFileIsRemovedWhenASignalEndsTheProgram) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        const fs::path page = dir.Write("page.html", "old");
        const int status = InChild([&] {
            ::signal(signal, SIG_DFL);
            ::setenv(AtomicFile::kNamedTemporaryVariable, "1", 1);
            AtomicFile::Write(page.string(), [&](const AtomicFile::Sink& sink) {
                // 1 << 20 is 1048576 bytes, so the temporary file holds real data when the signal
                // arrives. The status must show death by that same signal, not an exit, and only
                // page.html may remain.
                sink(std::string(1 << 20, 'x'));
                ::raise(signal);
                sink("never");
            });
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(ReadFile(page), "old");
        EXPECT_EQ(Entries(dir.Path()), 1u);
    }
}

// An unnamed temporary file goes with the program, whatever ends it.
TEST(AtomicFile, UnnamedTemporaryFileGoesWithAKilledProgram) {
    TempDir dir;
    const fs::path page = dir.Write("page.html", "old");
    const int status = InChild([&] {
        ::unsetenv(AtomicFile::kNamedTemporaryVariable);
        AtomicFile::Write(page.string(), [&](const AtomicFile::Sink& sink) {
            sink(std::string(1 << 20, 'x'));
            ::raise(SIGKILL);
        });
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(page), "old");
    EXPECT_EQ(Entries(dir.Path()), 1u);
}

}  // namespace
