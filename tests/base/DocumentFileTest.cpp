/*
 * Tests that DocumentFile::Read returns a file's bytes unchanged and throws EFileOpen with the
 * system's reason for a missing file or a directory. Files over kMostBytes are refused with
 * EDocumentTooLarge from their size alone, and a FileHost over such a file keeps the same message.
 * WholeFile is tested on a file whose size is not reported beforehand.
 */
#include "base/DocumentFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/EDocumentTooLarge.h"
#include "base/EFileOpen.h"
#include "base/EHostFailure.h"
#include "base/FileHost.h"
#include "base/WholeFile.h"
#include "support/TestSupport.h"

using zendal::DocumentFile;
using zendal::test::TempDir;

namespace fs = std::filesystem;

namespace {

// The expected refusal text has the limit written into it, so it must change along with
// kMostBytes.
std::string TooLargeMessage(const fs::path& path, const std::string& size) {
    return "The file " + path.string() + " is too large to open: it is " + size +
           ", and Zendal opens documents of up to 256 MB.";
}

TEST(DocumentFile, ReadsTheBytesOrSaysWhyNot) {
    TempDir dir;
    // The length 6 is passed so that the embedded NUL stays in the string.
    const fs::path page = dir.Write("page.html", std::string("a\0b\r\n\xff", 6));
    EXPECT_EQ(DocumentFile::Read(page.string()), std::string("a\0b\r\n\xff", 6));
    const std::pair<fs::path, std::string> cases[] = {
        {dir.Path() / "missing.html", "No such file or directory"}, {dir.Path(), "Is a directory"}};
    for (const auto& [unreadable, reason] : cases) {
        try {
            DocumentFile::Read(unreadable.string());
            ADD_FAILURE() << unreadable << " was read";
        } catch (const zendal::EFileOpen& e) {
            EXPECT_EQ(e.Message(), "Cannot open file " + unreadable.string() + "\n" +
                                       unreadable.string() + ": " + reason);
        }
    }
}

// Sparse files: the size is checked before anything is read.
TEST(DocumentFile, RefusesADocumentLargerThan256MegabytesNamingItsSize) {
    TempDir dir;
    const fs::path atLimit = dir.Write("limit.html", "");
    // A sparse file of exactly kMostBytes must still be read, so the limit is inclusive.
    fs::resize_file(atLimit, DocumentFile::kMostBytes);
    EXPECT_EQ(DocumentFile::Read(atLimit.string()).size(), DocumentFile::kMostBytes);

    struct Case {
        std::uintmax_t size;
        std::string shown;
    };
    // The size is shown in MB with one decimal plus the exact count: 268435457 bytes is one over
    // and still shows 256.0 MB, and 3 shifted left by 40 is 3298534883328 bytes, 3145728.0 MB.
    for (const Case& c : {Case{DocumentFile::kMostBytes + 1, "256.0 MB (268435457 bytes)"},
                          Case{std::uintmax_t{3} << 40, "3145728.0 MB (3298534883328 bytes)"}}) {
        const fs::path big = dir.Write("big.html", "");
        fs::resize_file(big, c.size);
        try {
            DocumentFile::Read(big.string());
            ADD_FAILURE() << c.size << " bytes were read";
        } catch (const zendal::EDocumentTooLarge& e) {
            EXPECT_EQ(e.Message(), TooLargeMessage(big, c.shown));
        }

        // FileHost does not throw while being built here; the refusal is kept and surfaces as
        // EHostFailure when the text is asked for.
        zendal::FileHost host(big.string());
        EXPECT_FALSE(host.Loaded());
        EXPECT_TRUE(host.TooLarge());
        EXPECT_EQ(host.LoadFailure(), TooLargeMessage(big, c.shown));
        EXPECT_THROW(host.Text(), zendal::EHostFailure);
    }
}

// A file whose size is not known beforehand is read to the limit and no further.
TEST(WholeFile, AFileOfUnknownSizeIsRefusedOncePastTheLimit) {
    std::uintmax_t size = 0;
    // With a limit of 10 the read fails, but size still reports that more than 10 bytes were seen.
    // With a limit of 1 << 20 the whole text is returned and size equals its length.
    EXPECT_FALSE(zendal::WholeFile::ReadAtMost("/proc/self/status", 10, size));
    EXPECT_GT(size, 10u);
    const std::optional<std::string> whole =
        zendal::WholeFile::ReadAtMost("/proc/self/status", 1 << 20, size);
    ASSERT_TRUE(whole);
    EXPECT_EQ(size, whole->size());
    EXPECT_FALSE(zendal::WholeFile::TryRead("/proc/self"));
}

}  // namespace
