/*
 * Runs the program on a small mounted disk that can be filled, emptied and resized, to check that
 * writes failing for lack of space leave earlier files whole. It covers a backup made during
 * update, a word added to the user dictionary, and the copy of the shipped dictionary into the
 * home folder. Each disk test skips itself when the disk cannot be mounted. A last test starts
 * four first runs at once over one empty home and expects each to succeed and leave one whole copy
 * of the dictionary.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/HomeFolder.h"
#include "spell/TDCTCompiler.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;

// The body of 200000 bytes makes the backup copy need real room on the disk.
const std::string kPage = "<html>\n<head>\n<title>Old</title>\n</head>\n<body>\n" +
                          std::string(200000, 'x') + "\n</body></html>\n";

// Each run takes a numbered backup and rewrites the page in place with a new title.
CliResult UpdateWithBackup(const fs::path& home, const std::string& page) {
    return RunCli(
        {"--home", home.string(), "update", page, "--title", "New", "--backup", "--in-place"});
}

TEST(FullDisk, BackupFailsWholeAndThePageAndEarlierBackupsStay) {
    // The disk holds 1 << 20 bytes, 1 MiB.
    SmallDisk disk(1 << 20);
    SKIP_UNLESS_MOUNTED(disk);
    TempDir site;
    const std::string page = site.Write("index.html", kPage).string();
    // Backups mirror the page's folder without its root under the home's backup folder; for a page
    // in /tmp/s that is <disk>/backup/tmp/s.
    const fs::path backups = disk.Path() / "backup" / fs::path(page).parent_path().relative_path();
    ASSERT_EQ(UpdateWithBackup(disk.Path(), page).status, 0);
    const std::string updated = ReadFile(page);
    // The first backup is numbered ~1~ and holds the page as it was before the update.
    ASSERT_EQ(ReadFile(backups / "index.html.~1~"), kPage);

    // The page is changed so a new backup would differ from ~1~.
    site.Write("index.html", updated + "<!-- edited -->\n");
    disk.Fill();
    CliResult result = UpdateWithBackup(disk.Path(), page);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(page), updated + "<!-- edited -->\n");
    EXPECT_EQ(ReadFile(backups / "index.html.~1~"), kPage);
    // No partial ~2~ is left beside the earlier backup.
    EXPECT_EQ(Names(backups), std::vector<std::string>{"index.html.~1~"});

    disk.Empty();
    EXPECT_EQ(UpdateWithBackup(disk.Path(), page).status, 0);
    // Once there is room, numbering goes on at ~2~, holding the edited page.
    EXPECT_EQ(ReadFile(backups / "index.html.~2~"), updated + "<!-- edited -->\n");
}

TEST(FullDisk, AddingAWordKeepsTheUserDictionary) {
    SmallDisk disk(1 << 20);
    SKIP_UNLESS_MOUNTED(disk);
    // A small dictionary at zendal.dct stands in the home, so only the user dictionary is written
    // during the test.
    std::ofstream(disk.Path() / "zendal.dct", std::ios::binary)
        << TDCTCompiler().Compile({"the", "dog"});
    std::ofstream(disk.Path() / "CUSTOM.DCT", std::ios::binary) << "earlier\r\n";
    auto add = [&disk](const std::string& word) {
        return RunCli({"--home", disk.Path().string(), "spell", "--add", word});
    };
    ASSERT_EQ(add("warmup").status, 0);  // the home folder is seeded while there is room

    disk.Fill();
    CliResult result = add("zendal");
    EXPECT_EQ(result.status, 1);
    // The failure names CUSTOM.DCT, and the file keeps its earlier words byte for byte.
    EXPECT_NE(result.err.find("Cannot create file " + (disk.Path() / "CUSTOM.DCT").string()),
              std::string::npos)
        << result.err;
    EXPECT_EQ(ReadFile(disk.Path() / "CUSTOM.DCT"), "earlier\r\nwarmup\r\n");

    disk.Empty();
    EXPECT_EQ(add("zendal").status, 0);
    // The new word is appended as one more CRLF line.
    EXPECT_EQ(ReadFile(disk.Path() / "CUSTOM.DCT"), "earlier\r\nwarmup\r\nzendal\r\n");
}

TEST(FullDisk, SeedingLeavesNoTornDictionaryAndMendsOne) {
    // The shipped dictionary must exceed 300000 bytes, so it cannot fit on the 256 << 10 =
    // 262144-byte disk below.
    const std::string shipped = HomeFolder::FindShipped("zendal.dct");
    ASSERT_FALSE(shipped.empty());
    const std::string whole = ReadFile(shipped);
    ASSERT_GT(whole.size(), 300000u);
    SmallDisk disk(256 << 10);
    SKIP_UNLESS_MOUNTED(disk);
    auto spell = [&disk] { return RunCli({"--home", disk.Path().string(), "spell", "the"}); };

    CliResult result = spell();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Cannot create file " + (disk.Path() / "zendal.dct").string()),
              std::string::npos)
        << result.err;
    // Neither a short zendal.dct nor a hidden temporary file starting with "." is left behind.
    EXPECT_FALSE(fs::exists(disk.Path() / "zendal.dct"));
    for (const std::string& name : Names(disk.Path())) {
        EXPECT_FALSE(name.starts_with(".")) << name;
    }

    // A copy cut short by an earlier version is copied afresh once there is room.
    disk.Resize(whole.size() * 2 + (1 << 20));
    // The first 100000 bytes stand in the home as a copy cut short.
    std::ofstream(disk.Path() / "zendal.dct", std::ios::binary) << whole.substr(0, 100000);
    result = spell();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "the\tok\n");
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both large files.
    EXPECT_TRUE(ReadFile(disk.Path() / "zendal.dct") == whole);
}

TEST(HomeSeeding, TwoFirstRunsAtOnceBothWork) {
    TempDir home;
    // The vector is sized before the threads start and never resized, so the reference each thread
    // captures stays valid.
    std::vector<CliResult> results(4);
    std::vector<std::thread> runs;
    for (CliResult& result : results) {
        runs.emplace_back([&] {
            result = RunCli({"--home", home.Path().string(), "spell", "the"});
        });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    for (const CliResult& result : results) {
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "the\tok\n");
    }
    // Every run succeeded and the copy is whole, so no run read another's half-written copy.
    EXPECT_TRUE(ReadFile(home.Path() / "zendal.dct") ==
                ReadFile(HomeFolder::FindShipped("zendal.dct")));
}

}  // namespace
}  // namespace zendal::test
