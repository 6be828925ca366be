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
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

TEST(PageFullDisk, AnUpdateOnAFullFileSystemLosesNothing) {
    SmallDisk small(1 << 20);
    SKIP_UNLESS_MOUNTED(small);
    TempDir home;
    const std::string page = (small.Path() / "page.html").string();
    const std::string original = "<html>\n<head>\n<title>Old</title>\n</head>\n<body>\n" +
                                 std::string(300 * 1024, 'w') + "\n</body></html>\n";
    std::ofstream(page, std::ios::binary) << original;
    small.Fill();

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
    small.Empty();
    const CliResult result = RunCli({"--home", home.Path().string(), "update", page, "--title",
                                     "New", "--no-backup", "--in-place"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(ReadFile(page).find("<title>New</title>"), std::string::npos);
    EXPECT_EQ(Names(small.Path()), std::vector<std::string>{"page.html"});
}

}  // namespace
}  // namespace zendal::test
