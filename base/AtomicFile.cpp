#include "base/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "base/EFileChanged.h"
#include "base/EFileCreate.h"
#include "base/EFileProtected.h"
#include "base/FileDescriptor.h"
#include "base/TemporaryFileName.h"

namespace zendal {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& shown, int error) {
    throw EFileCreate(shown, error);
}

// Writes all of bytes; false with errno set when it cannot.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Hands the bytes of produce to fd; false with errno set when a write failed (the rest is then
// not tried). An exception of produce goes through.
bool Produce(int fd, const std::function<void(const AtomicFile::Sink&)>& produce, int& error) {
    bool ok = true;
    error = 0;
    produce([&](std::string_view piece) {
        if (ok && !WriteAll(fd, piece)) {
            ok = false;
            error = errno;
        }
    });
    return ok;
}

AtomicFile::Identity IdentityFrom(const struct stat& st) {
    AtomicFile::Identity identity;
    identity.device = static_cast<std::uint64_t>(st.st_dev);
    identity.inode = static_cast<std::uint64_t>(st.st_ino);
    identity.size = static_cast<std::int64_t>(st.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return identity;
}

// One step along a symbolic link: the path that the link at path points to, relative targets
// taken from the link's folder. Nothing when path is no link (error 0) or its target cannot be
// read (error says why).
std::optional<std::string> LinkTarget(const std::string& path, int& error) {
    error = 0;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return std::nullopt;
    }
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) {
        error = errno;
        return std::nullopt;
    }
    if (static_cast<std::size_t>(n) >= buffer.size()) {
        error = ENAMETOOLONG;  // the link changed meanwhile
        return std::nullopt;
    }
    const fs::path target(std::string(buffer.data(), static_cast<std::size_t>(n)));
    return target.is_absolute() ? target.string()
                                : (fs::path(path).parent_path() / target).string();
}

// The file that path finally names: symbolic links at its end are followed, also when the last
// one points at a file that does not exist yet (the file to create). Throws EFileCreate.
std::string FollowLinks(const std::string& path, const std::string& shown) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        int error = 0;
        std::optional<std::string> next = LinkTarget(current, error);
        if (error != 0) {
            Fail(shown, error);
        }
        if (!next) {
            return current;
        }
        current = std::move(*next);
    }
    Fail(shown, ELOOP);
}

// The start of a hidden temporary file's name: the file's own name, cut where a UTF-8
// character starts so that the whole name stays within the 255 bytes of a file name.
std::string TemporaryPrefix(const std::string& name) {
    constexpr std::size_t kMost = 200;
    std::size_t length = std::min(name.size(), kMost);
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        --length;
    }
    return "." + name.substr(0, length) + ".";
}

std::string RandomSuffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, 'X');
    for (char& c : suffix) {
        c = kLetters[pick(generator)];
    }
    return suffix;
}

bool NamedTemporaryFilesWanted() {
    const char* value = std::getenv(AtomicFile::kNamedTemporaryVariable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// Mode bits for a new file that replaces none: what a plain create gives.
mode_t CreationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new file what the old one had: owner and group where they can be set, the mode
// bits (less setuid and setgid when owner or group could not be kept), the extended attributes
// and ACLs that can be set.
void KeepAttributes(int fd, const std::string& oldPath, const struct stat& old) {
    struct stat now;
    bool owned = ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!owned) {
        owned = ::fchown(fd, old.st_uid, old.st_gid) == 0;
        if (!owned) {
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group alone, if allowed
        }
    }
    mode_t mode = old.st_mode & 07777;
    if (!owned) {
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    }
    ::fchmod(fd, mode);  // after fchown, which may clear the special bits
    const ssize_t length = ::listxattr(oldPath.c_str(), nullptr, 0);
    if (length <= 0) {
        return;
    }
    std::vector<char> names(static_cast<std::size_t>(length));
    const ssize_t got = ::listxattr(oldPath.c_str(), names.data(), names.size());
    if (got <= 0) {
        return;
    }
    std::vector<char> value;
    for (std::size_t i = 0; i < static_cast<std::size_t>(got);) {
        const char* name = names.data() + i;
        i += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(oldPath.c_str(), name, nullptr, 0);
        if (size < 0) {
            continue;
        }
        value.resize(static_cast<std::size_t>(size) + 1);
        const ssize_t read = ::getxattr(oldPath.c_str(), name, value.data(), value.size());
        if (read >= 0) {
            // Attributes that this process may not set (trusted.*, security.* for most users)
            // are left out.
            ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(read), 0);
        }
    }
}

// The descriptor that a name of an open descriptor stands for (/dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N), also at the end of symbolic links: such a file is written into
// through the descriptor that the program already has, as a shell writes into it, so that a
// file that standard output appends to is neither truncated nor replaced.
std::optional<int> DescriptorNamed(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        if (current == "/dev/stdout") {
            return 1;
        }
        if (current == "/dev/stderr") {
            return 2;
        }
        for (const std::string_view folder :
             {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
            if (current.starts_with(folder) && current.size() > folder.size() &&
                current.size() - folder.size() <= 9 &&
                current.find_first_not_of("0123456789", folder.size()) == std::string::npos) {
                return std::stoi(current.substr(folder.size()));
            }
        }
        int error = 0;
        std::optional<std::string> next = LinkTarget(current, error);
        if (!next) {
            return std::nullopt;
        }
        current = std::move(*next);
    }
    return std::nullopt;
}

// A target that exists and is not a regular file: written straight into, as a shell
// redirection does.
void WriteStraight(const std::string& path, const std::string& shown, const struct stat& st,
                   const std::function<void(const AtomicFile::Sink&)>& produce) {
    if (S_ISDIR(st.st_mode)) {
        Fail(shown, EISDIR);
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        Fail(shown, errno);
    }
    int error = 0;
    if (!Produce(file.get(), produce, error)) {
        Fail(shown, error);
    }
    if (!file.Close()) {
        Fail(shown, errno);
    }
}

// Throws EFileChanged when the file at target is no longer the one that was read.
void CheckUnchanged(const std::string& target, const std::string& shown,
                    const AtomicFile::Options& options) {
    if (!options.expected) {
        return;
    }
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) {
        throw EFileChanged(shown, true);
    }
    if (!(IdentityFrom(st) == *options.expected)) {
        throw EFileChanged(shown, false);
    }
}

// A new file in a folder that no reader can find under a name of its own until it is complete:
// without a name where the system allows it (O_TMPFILE), else under a hidden name that the
// signal handlers remove. Failures throw EFileCreate naming shown; a file that is given up is
// removed.
class PendingFile {
  public:
    PendingFile(const std::string& folder, const std::string& name, const std::string& shown)
        : folder_(folder), prefix_(TemporaryPrefix(name)), shown_(shown) {
#ifdef O_TMPFILE
        if (!NamedTemporaryFilesWanted() && ::access("/proc/self/fd", X_OK) == 0) {
            file_.Reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
            unnamed_ = file_.get() >= 0;
            if (!unnamed_ && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                Fail(shown_, errno);
            }
        }
#endif
        if (!unnamed_) {
            temporary_ = folder + "/" + prefix_ + "XXXXXX";
            int fd = -1;
            if (!named_.CreateAndHold(temporary_, [&] {
                    fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
                    return fd >= 0;
                })) {
                Fail(shown_, errno);
            }
            file_.Reset(fd);
        }
    }
    ~PendingFile() {
        named_.Unlink();
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int get() const {
        return file_.get();
    }
    void SetMode(mode_t mode) {
        ::fchmod(file_.get(), mode);
    }

    // Writes the bytes of produce into the file.
    void Fill(const std::function<void(const AtomicFile::Sink&)>& produce) {
        int failure = 0;
        if (!Produce(file_.get(), produce, failure)) {
            Fail(shown_, failure);
        }
    }
    // Puts the bytes on disk and returns what the file is now.
    struct stat Sync() {
        struct stat written;
        if (::fsync(file_.get()) != 0 || ::fstat(file_.get(), &written) != 0) {
            Fail(shown_, errno);
        }
        return written;
    }
    // Gives the complete file the name target, in place of the file that had it.
    void RenameOver(const std::string& target) {
        // Only to put the rename on disk: a folder that may not be read is still written.
        FileDescriptor directory(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (unnamed_) {
            // The file gets a hidden name for the moment of the rename.
            for (int tries = 0;; ++tries) {
                temporary_ = folder_ + "/" + prefix_ + RandomSuffix();
                if (named_.CreateAndHold(temporary_,
                                         [&] { return LinkUnnamed(temporary_) == 0; })) {
                    break;
                }
                if (errno != EEXIST || tries >= 100) {
                    Fail(shown_, errno);
                }
            }
        }
        if (!file_.Close() || ::rename(temporary_.c_str(), target.c_str()) != 0) {
            Fail(shown_, errno);
        }
        named_.Release();
        if (directory.get() >= 0) {
            ::fsync(directory.get());
        }
    }
    // Gives the complete file the name name unless a file has it already; 0, else the reason
    // (EEXIST for a name that is taken). Once it has a name, the file is no longer pending.
    int LinkAs(const std::string& name) {
        const int result = unnamed_ ? LinkUnnamed(name) : ::link(temporary_.c_str(), name.c_str());
        if (result != 0) {
            return errno;
        }
        named_.Unlink();  // the hidden name, where there was one
        if (!file_.Close()) {
            const int reason = errno;
            ::unlink(name.c_str());
            return reason;
        }
        FileDescriptor directory(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.get() >= 0) {
            ::fsync(directory.get());
        }
        return 0;
    }

  private:
    int LinkUnnamed(const std::string& name) const {
        const std::string link = "/proc/self/fd/" + std::to_string(file_.get());
        return ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    }

    std::string folder_;
    std::string prefix_;
    std::string shown_;
    FileDescriptor file_;
    bool unnamed_ = false;
    std::string temporary_;
    TemporaryFileName named_;
};

}  // namespace

std::optional<AtomicFile::Identity> AtomicFile::IdentityOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return IdentityFrom(st);
}

void AtomicFile::Write(const std::string& path, std::string_view bytes) {
    Write(path, [bytes](const Sink& sink) { sink(bytes); });
}

void AtomicFile::Write(const std::string& path, const std::function<void(const Sink&)>& produce) {
    Write(path, produce, Options{});
}

std::optional<AtomicFile::Identity> AtomicFile::Write(
    const std::string& path, const std::function<void(const Sink&)>& produce,
    const Options& options) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error || path.empty()) {
        Fail(path, error ? error.value() : ENOENT);
    }
    if (const std::optional<int> descriptor = DescriptorNamed(absolute.string())) {
        int failure = 0;
        if (::fcntl(*descriptor, F_GETFD) < 0 || !Produce(*descriptor, produce, failure)) {
            Fail(path, failure != 0 ? failure : EBADF);
        }
        return std::nullopt;
    }
    struct stat st;
    if (::stat(absolute.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        WriteStraight(absolute.string(), path, st, produce);
        return std::nullopt;
    }
    const std::string target = FollowLinks(absolute.string(), path);
    struct stat old;
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && options.refuseWriteProtected) {
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            throw EFileProtected(path, errno);
        }
        if ((old.st_mode & 0222) == 0) {
            throw EFileProtected(path, EACCES);
        }
    }
    CheckUnchanged(target, path, options);

    const fs::path targetPath(target);
    PendingFile file(targetPath.parent_path().string(), targetPath.filename().string(), path);
    if (!replaces) {
        file.SetMode(CreationMode());
    }
    file.Fill(produce);
    if (replaces) {
        KeepAttributes(file.get(), target, old);
    }
    const struct stat written = file.Sync();
    CheckUnchanged(target, path, options);
    file.RenameOver(target);
    return IdentityFrom(written);
}

std::string AtomicFile::WriteToFreeName(const std::function<std::string(int k)>& name,
                                        const std::function<void(const Sink&)>& produce,
                                        mode_t mode) {
    const fs::path first(name(1));
    const std::string folder = first.has_parent_path() ? first.parent_path().string() : ".";
    PendingFile file(folder, first.filename().string(), first.string());
    file.SetMode(mode);
    file.Fill(produce);
    file.Sync();
    for (int k = 1;; ++k) {
        std::string candidate = k == 1 ? first.string() : name(k);
        const int error = file.LinkAs(candidate);
        if (error == 0) {
            return candidate;
        }
        if (error != EEXIST) {
            Fail(candidate, error);
        }
    }
}

}  // namespace zendal
