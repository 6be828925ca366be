// The page update on a file system that is full: a small tmpfs that the test mounts (skipped,
// with the reason, where the machine does not allow mounting). Nothing is lost: the page stays
// as it was, no temporary or partial file is left, and the message names the file and the
// reason.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/AtomicFile.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// A tmpfs of the given size on a fresh folder, unmounted with the object.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("zendal-test", dir_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::strerror(errno);
        }
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(dir_.Path().c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const fs::path& Path() const { return dir_.Path(); }

  private:
    TempDir dir_;
    bool mounted_ = false;
    std::string why_;
};

// Writes file until the file system has no room left.
void Fill(const fs::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::setvbuf(out, nullptr, _IONBF, 0);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
    }
    std::fclose(out);
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PageFullDisk, AnUpdateOnAFullFileSystemLosesNothing) {
    SmallFileSystem small(1 << 20);
    if (!small.Mounted()) {
        GTEST_SKIP() << "cannot mount a small tmpfs for the full-disk test (" << small.Why()
                     << "): not run on this machine";
    }
    TempDir home;
    const std::string page = (small.Path() / "page.html").string();
    const std::string original = "<html>\n<head>\n<title>Old</title>\n</head>\n<body>\n" +
                                 std::string(300 * 1024, 'w') + "\n</body></html>\n";
    std::ofstream(page, std::ios::binary) << original;
    Fill(small.Path() / "filler");

    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        if (named) {
            ::setenv(AtomicFile::kNamedTemporaryVariable, "1", 1);
        }
        const std::string out = (small.Path() / "out.html").string();
        for (const Args& where : {Args{"--in-place"}, Args{"-o", out}}) {
            const std::string written = where.size() == 1 ? page : out;
            const CliResult result =
                RunCli({"--home", home.Path().string(), "update", page, "--title", "New",
                        "--no-backup", where[0], where.size() > 1 ? where[1] : "--keep-blanks"});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "Cannot create file " + written + "\n" + written +
                                      ": No space left on device\n"
                                      "Successfully Wrote Tags To 0 Files\n");
            EXPECT_EQ(ReadFile(page), original);
            EXPECT_EQ(Names(small.Path()), (std::vector<std::string>{"filler", "page.html"}));
        }
        ::unsetenv(AtomicFile::kNamedTemporaryVariable);
    }

    // With room again, the same update goes through.
    fs::remove(small.Path() / "filler");
    const CliResult result = RunCli({"--home", home.Path().string(), "update", page, "--title",
                                     "New", "--no-backup", "--in-place"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(ReadFile(page).find("<title>New</title>"), std::string::npos);
    EXPECT_EQ(Names(small.Path()), std::vector<std::string>{"page.html"});
}

}  // namespace
}  // namespace zendal::test
