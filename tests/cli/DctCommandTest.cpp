/*
 * Checks the "dct build" command, which compiles a word list into a dictionary file that TDCTFile
 * can search. A built dictionary finds listed words but not their prefixes. A missing input or an
 * output that cannot be created exits 1 with a message. Malformed arguments exit 2 with the usage
 * text. Files beside the output stay untouched, even a symbolic link at the output name plus
 * ".tmp".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "spell/TDCTFile.h"
#include "support/TestSupport.h"

using namespace zendal::test;

TEST(DctCommand, BuildsADictionaryFromAWordList) {
    TempDir dir;
    auto list = dir.Write("words.txt", "walking\ntalking\nCaf\xC3\xA9\n");
    auto out = dir.Path() / "out.dct";
    auto result = RunCli({"dct", "build", list.string(), out.string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    zendal::TDCTFile file(out.string());
    EXPECT_TRUE(file.FindWord("talking"));
    // The UTF-8 word is stored lower-cased and in the dictionary's single-byte form, so it is
    // looked up in that form, not as UTF-8.
    EXPECT_TRUE(file.FindWord("caf\x82"));
    // Only whole words match: "walk" is just a prefix of a listed word.
    EXPECT_FALSE(file.FindWord("walk"));
}

TEST(DctCommand, Failures) {
    TempDir dir;
    std::string missing = (dir.Path() / "missing.txt").string();
    auto result = RunCli({"dct", "build", missing, (dir.Path() / "out.dct").string()});
    EXPECT_EQ(result.status, 1);
    // A missing input gives two lines, the program's message and then the path with the system's
    // error text.
    EXPECT_EQ(result.err,
              "Cannot open file " + missing + "\n" + missing + ": No such file or directory\n");

    auto list = dir.Write("words.txt", "a\n");
    // The output's folder does not exist, so creating the output fails.
    result = RunCli({"dct", "build", list.string(), (dir.Path() / "no/such/dir/out.dct").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Cannot create file"), std::string::npos);

    for (const auto& args :
         std::vector<std::vector<std::string>>{{"dct"},
                                               {"dct", "build"},
                                               {"dct", "build", list.string()},
                                               {"dct", "make", "a", "b"},
                                               {"dct", "build", "--fast", "a", "b"}}) {
        result = RunCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
    }
}

TEST(DctCommand, LeavesFilesBesideTheOutputAlone) {
    TempDir dir;
    auto list = dir.Write("words.txt", "walking\n");
    auto victim = dir.Write("victim", "not to be overwritten");
    // A user file sits at "own.dct" plus ".tmp", a name the build of own.dct must not take over.
    auto own = dir.Write("own.dct.tmp", "the user's own file");
    // The symbolic link points at victim, so writing through out.dct.tmp would overwrite it.
    std::filesystem::create_symlink(victim, dir.Path() / "out.dct.tmp");
    for (const char* name : {"out.dct", "own.dct"}) {
        SCOPED_TRACE(name);
        auto result = RunCli({"dct", "build", list.string(), (dir.Path() / name).string()});
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(zendal::TDCTFile((dir.Path() / name).string()).FindWord("walking"));
    }
    EXPECT_EQ(ReadFile(victim), "not to be overwritten");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "out.dct.tmp"));
    EXPECT_EQ(ReadFile(own), "the user's own file");
    // Nothing else was left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              6);
}
