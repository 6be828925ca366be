// A small file system for the tests that show what happens when the disk is full.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace zendal::test {

// A tmpfs of a few hundred kilobytes, mounted by the test on a fresh folder and taken away with
// the object: a disk that fills up at once.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes) {
        mounted_ = ::mount("zendal-test", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           Options(bytes).c_str()) == 0;
        error_ = mounted_ ? 0 : errno;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(dir_.Path().c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Why() const { return std::strerror(error_); }
    const std::filesystem::path& Path() const { return dir_.Path(); }

    // Fills the disk up to its last byte.
    void Fill() {
        std::ofstream filler(dir_.Path() / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    // Takes the filler away again.
    void Empty() { std::filesystem::remove(dir_.Path() / "filler"); }
    void Resize(std::size_t bytes) {
        ASSERT_EQ(::mount("zendal-test", dir_.Path().c_str(), "tmpfs",
                          MS_REMOUNT | MS_NOSUID | MS_NODEV, Options(bytes).c_str()),
                  0)
            << std::strerror(errno);
    }

  private:
    static std::string Options(std::size_t bytes) {
        return "size=" + std::to_string(bytes) + ",mode=0755";
    }

    TempDir dir_;
    bool mounted_ = false;
    int error_ = 0;
};

#define SKIP_UNLESS_MOUNTED(disk)                                                                \
    if (!(disk).Mounted()) {                                                                     \
        GTEST_SKIP() << "skipped: this machine does not allow the test to mount a small tmpfs (" \
                     << (disk).Why() << "); the full-disk tests need root or CAP_SYS_ADMIN";     \
    }

// The paths of everything under folder, relative to it, sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zendal::test
