/*
 * Tests FileCopy. ToFreeName copies a source to the first name, from a numbered naming function,
 * that no directory entry uses. Over copies onto a given path. SameBytes and IsCutShortCopy
 * compare two files' contents. A source that cannot be opened throws EFileOpen, and a target that
 * cannot be created throws EFileCreate.
 */
#include "base/FileCopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/EFileCreate.h"
#include "base/EFileOpen.h"
#include "support/TestSupport.h"

using zendal::EFileCreate;
using zendal::EFileOpen;
using zendal::FileCopy;
using zendal::test::ReadFile;
using zendal::test::TempDir;

namespace fs = std::filesystem;

namespace {

TEST(FileCopy, ToFreeNameTakesTheFirstNameNoFileHas) {
    TempDir dir;
    const std::string source = dir.Write("page.html", std::string(70000, 'p')).string();
    dir.Write("copies/c1", "first");
    // c2 is a dangling symlink. It still counts as taken, so the first free name is c3, and the
    // copy must not follow the link and create "nowhere".
    fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "copies" / "c2");
    auto name = [&dir](int k) {
        return (dir.Path() / "copies" / ("c" + std::to_string(k))).string();
    };

    EXPECT_EQ(FileCopy::ToFreeName(source, name), name(3));
    // Each call takes the next free name. The existing c1 and the link are left alone, and the
    // folder ends with exactly four entries.
    EXPECT_EQ(FileCopy::ToFreeName(source, name), name(4));
    EXPECT_EQ(ReadFile(name(1)), "first");
    EXPECT_TRUE(fs::is_symlink(name(2)));
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere"));
    EXPECT_EQ(ReadFile(name(3)), std::string(70000, 'p'));
    EXPECT_TRUE(FileCopy::SameBytes(source, name(4)));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(dir.Path() / "copies"), fs::directory_iterator()), 4);
}

TEST(FileCopy, Failures) {
    TempDir dir;
    const std::string source = dir.Write("page.html", "p").string();
    const std::string missing = (dir.Path() / "missing").string();
    auto into = [](const fs::path& folder) {
        return [folder](int k) { return (folder / std::to_string(k)).string(); };
    };
    EXPECT_THROW(FileCopy::ToFreeName(missing, into(dir.Path())), EFileOpen);
    // A directory given as the source is refused just like a missing file.
    EXPECT_THROW(FileCopy::ToFreeName(dir.Path().string(), into(dir.Path())), EFileOpen);
    try {
        FileCopy::ToFreeName(source, into(dir.Path() / "no" / "folder"));
        ADD_FAILURE() << "copied";
    } catch (const EFileCreate& e) {
        // Only the system's reason is checked, because the full message also names the target
        // path.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(FileCopy::Over(missing, (dir.Path() / "copy").string()), EFileOpen);
    EXPECT_THROW(FileCopy::Over(source, (dir.Path() / "no" / "copy").string()), EFileCreate);
    FileCopy::Over(source, (dir.Path() / "copy").string());
    EXPECT_EQ(ReadFile(dir.Path() / "copy"), "p");
}

TEST(FileCopy, ComparesContents) {
    TempDir dir;
    const std::string whole(70000, 'w');
    // IsCutShortCopy holds for a strict prefix of the other file, the empty file included. A file
    // that differs inside, or runs longer, is neither the same nor cut short.
    struct Case {
        std::string part;
        bool same;
        bool cutShort;
    } cases[] = {
        {whole, true, false},        {whole.substr(0, 65536), false, true},
        {"", false, true},           {whole.substr(0, 100) + "x", false, false},
        {whole + "w", false, false},
    };
    const std::string wholePath = dir.Write("whole", whole).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part.size());
        const std::string part = dir.Write("part", c.part).string();
        EXPECT_EQ(FileCopy::SameBytes(part, wholePath), c.same);
        EXPECT_EQ(FileCopy::IsCutShortCopy(part, wholePath), c.cutShort);
    }
    // A missing file on either side makes both comparisons false rather than throwing.
    EXPECT_FALSE(FileCopy::SameBytes(wholePath, (dir.Path() / "missing").string()));
    EXPECT_FALSE(FileCopy::IsCutShortCopy((dir.Path() / "missing").string(), wholePath));
}

}  // namespace
