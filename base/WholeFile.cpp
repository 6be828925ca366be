/*
 * Reads a whole file into a string through POSIX calls. Read has no limit and throws EFileOpen on
 * failure, and TryRead turns that exception into nothing. ReadAtMost, which both build on, gives
 * nothing together with the size it saw once the file is larger than its byte limit.
 */
#include "base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "base/EFileOpen.h"
#include "base/FileDescriptor.h"

namespace zendal {

std::string WholeFile::Read(const std::string& path) {
    std::uintmax_t size = 0;
    // With the largest limit, neither over-limit exit can be taken, so the optional always holds
    // bytes here.
    return *ReadAtMost(path, std::numeric_limits<std::uintmax_t>::max(), size);
}

std::optional<std::string> WholeFile::TryRead(const std::string& path) {
    try {
        return Read(path);
    } catch (const EFileOpen&) {
        return std::nullopt;
    }
}

std::optional<std::string> WholeFile::ReadAtMost(const std::string& path, std::uintmax_t mostBytes,
                                                 std::uintmax_t& size) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) {
        throw EFileOpen(path, errno);
    }
    // open succeeds on a directory, so a directory is refused here, by its mode, before any read.
    if (S_ISDIR(st.st_mode)) {
        throw EFileOpen(path, EISDIR);
    }
    // A regular file already known to be too large is refused without reading. For example, with a
    // limit of 100 and a file of 150 bytes, the result is nothing and size is 150.
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > mostBytes) {
        size = static_cast<std::uintmax_t>(st.st_size);
        return std::nullopt;
    }
    // One buffer sized from the file's length, one byte more to see the end at once. A file
    // that grows meanwhile, or a pipe, is read to its end, up to one past the limit.
    std::string bytes(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 65536, '\0');
    std::size_t used = 0;
    for (;;) {
        // With the extra byte, a regular file whose length has not changed never fills its buffer.
        // Doubling serves pipes and files that grow.
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t n = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw EFileOpen(path, errno);
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
        if (used > mostBytes) {
            size = used;
            return std::nullopt;
        }
    }
    bytes.resize(used);
    size = used;
    return bytes;
}

}  // namespace zendal
