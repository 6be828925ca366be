#include "base/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "base/AtomicFile.h"
#include "base/EFileCreate.h"
#include "base/EFileOpen.h"
#include "base/FileDescriptor.h"

namespace zendal {

namespace {

constexpr std::size_t kBlockSize = 65536;

// Reads up to size bytes; 0 at the end; -1 with errno on a read error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// The source, open for reading, with the size it had when opened.
struct Source {
    explicit Source(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), name(path) {
        struct stat st;
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
            throw EFileOpen(path, errno);
        }
        if (S_ISDIR(st.st_mode)) {
            throw EFileOpen(path, EISDIR);
        }
        size = static_cast<std::uintmax_t>(st.st_size);
        mode = st.st_mode & 0777;
    }
    // Hands every block to sink; throws EFileOpen on a read error and when the bytes read are
    // not the size the file had (it changed meanwhile).
    void Pass(const AtomicFile::Sink& sink) {
        std::array<char, kBlockSize> buffer;
        std::uintmax_t total = 0;
        for (ssize_t n; (n = ReadSome(fd.get(), buffer.data(), buffer.size())) != 0;) {
            if (n < 0) {
                throw EFileOpen(name, errno);
            }
            sink({buffer.data(), static_cast<std::size_t>(n)});
            total += static_cast<std::uintmax_t>(n);
        }
        if (total != size) {
            throw EFileOpen(name);
        }
    }

    FileDescriptor fd;
    std::string name;
    std::uintmax_t size = 0;
    mode_t mode = 0;
};

// Reads exactly size bytes unless the file ends first; returns how many were read, or -1.
ssize_t ReadFull(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ReadSome(fd, buffer + done, size - done);
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Whether the first length bytes of the two files are the same.
bool StartsAlike(const std::string& a, const std::string& b, std::uintmax_t length) {
    FileDescriptor left(::open(a.c_str(), O_RDONLY | O_CLOEXEC));
    FileDescriptor right(::open(b.c_str(), O_RDONLY | O_CLOEXEC));
    if (left.get() < 0 || right.get() < 0) {
        return false;
    }
    std::array<char, kBlockSize> one;
    std::array<char, kBlockSize> two;
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(length, kBlockSize));
        const auto wanted = static_cast<ssize_t>(want);
        if (ReadFull(left.get(), one.data(), want) != wanted ||
            ReadFull(right.get(), two.data(), want) != wanted ||
            !std::equal(one.begin(), one.begin() + wanted, two.begin())) {
            return false;
        }
        length -= want;
    }
    return true;
}

}  // namespace

void FileCopy::Over(const std::string& source, const std::string& target) {
    Source in(source);
    AtomicFile::Write(target, [&in](const AtomicFile::Sink& sink) { in.Pass(sink); });
    std::error_code error;
    if (std::filesystem::file_size(target, error) != in.size || error) {
        throw EFileCreate(target);
    }
}

std::string FileCopy::ToFreeName(const std::string& source, const Namer& name) {
    Source in(source);
    // The copy is as private as its source (a page readable by its owner alone stays so).
    return AtomicFile::WriteToFreeName(
        name, [&in](const AtomicFile::Sink& sink) { in.Pass(sink); }, in.mode);
}

bool FileCopy::SameBytes(const std::string& a, const std::string& b) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(a, error);
    return !error && std::filesystem::file_size(b, error) == size && !error &&
           StartsAlike(a, b, size);
}

bool FileCopy::IsCutShortCopy(const std::string& part, const std::string& whole) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(part, error);
    return !error && std::filesystem::file_size(whole, error) > size && !error &&
           StartsAlike(part, whole, size);
}

}  // namespace zendal
