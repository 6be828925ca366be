/*
 * Checks zendal-cli's update subcommand, which rewrites the head of each given page and writes the
 * result to standard output, to a file given with -o, or back over the page with --in-place.
 * Update builds the arguments with UpdateArgs over a temporary home folder. kPage and kUpdated are
 * a page before and after one update. The tests cover the three outputs, repeated updates,
 * settings that stop the run, failures within a batch, numbered backups in the home folder, usage
 * errors, pages of awkward bytes and the size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"
#include "support/UpdatePages.h"

namespace zendal::test {
namespace {

using Args = std::vector<std::string>;

// The temporary folder serves as home, so settings.ini and the backup folder sit beside the pages.
CliResult Update(const TempDir& home, const Args& files, Args more = {}) {
    return RunCli(UpdateArgs(home.Path(), files, more));
}

TEST(UpdateCommand, WritesToStandardOutputByDefault) {
    TempDir dir;
    const std::string page = dir.Write("page.html", kPage).string();
    // Without -o or --in-place, the updated page goes to stdout and the count goes to stderr.
    CliResult result = Update(dir, {page});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, kUpdated);
    EXPECT_EQ(result.err, "Successfully Wrote Tags To 1 Files\n");
    // The page file itself is left as it was.
    EXPECT_EQ(ReadFile(page), kPage);
}

TEST(UpdateCommand, WritesToOutOrInPlaceAndTwiceGivesTheSameText) {
    TempDir dir;
    const std::string page = dir.Write("page.html", kPage).string();
    const std::string out = (dir.Path() / "out.html").string();
    // -o writes only the named file, and the source page stays unchanged.
    EXPECT_EQ(Update(dir, {page}, {"-o", out}).status, 0);
    EXPECT_EQ(ReadFile(out), kUpdated);
    EXPECT_EQ(ReadFile(page), kPage);

    const std::string other = dir.Write("other.html", kPage).string();
    // --in-place accepts several pages and prints nothing to stdout.
    CliResult result = Update(dir, {page, other}, {"--in-place"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Successfully Wrote Tags To 2 Files\n");
    EXPECT_EQ(ReadFile(page), kUpdated);
    EXPECT_EQ(ReadFile(other), kUpdated);
    // A second update of an already updated page gives the same bytes.
    EXPECT_EQ(Update(dir, {page}, {"--in-place"}).status, 0);
    EXPECT_EQ(ReadFile(page), kUpdated);
}

// A setting that cannot be used stops the command before anything is written, and says so.
TEST(UpdateCommand, ABadSettingWritesNothing) {
    // An unusable backup setting and a schema that does not exist both stop the run.
    for (const char* setting : {"backup=@x", "schema=nonexistent"}) {
        // Each setting gets a new folder, so the first case's files cannot affect the second.
        TempDir dir;
        dir.Write("settings.ini", std::string("[Software\\VELQ\\rodoru]\n") + setting + "\n");
        const std::string page = dir.Write("page.html", kPage).string();
        CliResult result = Update(dir, {page}, {"--in-place"});
        EXPECT_EQ(result.status, 1) << setting;
        EXPECT_EQ(ReadFile(page), kPage) << setting;
        EXPECT_NE(result.err.find("Nothing is written: "), std::string::npos) << result.err;
        // The key before '=', backup or schema, must appear in the message.
        const std::string name = std::string(setting).substr(0, std::string(setting).find('='));
        EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
        // The summary still prints, with a count of 0.
        EXPECT_NE(result.err.find("Successfully Wrote Tags To 0 Files"), std::string::npos);
    }
}

TEST(UpdateCommand, DocumentThatFailedIsNotWritten) {
    TempDir dir;
    // A page without a body cannot be updated and is left as it was.
    const std::string broken = dir.Write("broken.html", "<html><head></head>no body").string();
    const std::string page = dir.Write("page.html", kPage).string();
    // The broken page comes first, yet the page after it is still written.
    CliResult result = Update(dir, {broken, page}, {"--in-place"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadFile(broken), "<html><head></head>no body");
    EXPECT_EQ(ReadFile(page), kUpdated);
    // Only the good page is counted, and the summary is the last line on stderr.
    EXPECT_TRUE(result.err.ends_with("Successfully Wrote Tags To 1 Files\n")) << result.err;
}

TEST(UpdateCommand, AFailureInABatchNamesTheFileAndTheReason) {
    TempDir dir;
    const std::string missing = (dir.Path() / "gone.html").string();
    const std::string page = dir.Write("page.html", kPage).string();
    // A missing page after a good one: the good page is written and the run exits 1.
    CliResult batch = Update(dir, {page, missing}, {"--in-place"});
    EXPECT_EQ(batch.status, 1);
    // The load message is followed by the path and the system's error text.
    EXPECT_NE(batch.err.find("Could not Load File, Error 101!\n" + missing +
                             ": No such file or directory\n"),
              std::string::npos)
        << batch.err;
    EXPECT_EQ(ReadFile(page), kUpdated);

    // An -o target inside folders that do not exist cannot be created.
    const std::string out = (dir.Path() / "no" / "folder" / "out.html").string();
    CliResult unwritten = Update(dir, {page}, {"-o", out});
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_NE(unwritten.err.find("Cannot create file " + out + "\n" + out +
                                 ": No such file or directory\n"),
              std::string::npos)
        << unwritten.err;
}

TEST(UpdateCommand, BacksUpIntoTheHomeFolder) {
    TempDir dir;
    const std::string page = dir.Write("page.html", kPage).string();
    // --backup writes a backup even when the result goes to stdout.
    EXPECT_EQ(Update(dir, {page}, {"--backup"}).status, 0);
    // The backup mirrors the page's full path under <home>/backup, since relative_path drops only
    // the root. The suffix .~1~ numbers the first copy.
    EXPECT_EQ(ReadFile(dir.Path() / "backup" /
                       std::filesystem::path(page).relative_path().concat(".~1~")),
              kPage);
}

TEST(UpdateCommand, BackupsOfPagesOfOneNameAndOfEveryUpdateAreAllKept) {
    TempDir dir;
    const std::string a = dir.Write("a/index.html", kPage).string();
    // Both pages are named index.html. b's content differs, so the two backups can be told apart.
    const std::string b = dir.Write("b/index.html", kPage + "b").string();
    auto backup = [&dir](const std::string& page, int number) {
        return dir.Path() / "backup" /
               std::filesystem::path(page).relative_path().concat(".~" + std::to_string(number) +
                                                                  "~");
    };
    // The first run backs up both pages as .~1~.
    EXPECT_EQ(Update(dir, {a, b}, {"--in-place", "--backup"}).status, 0);
    // The second run, on a alone, saves the already updated page as .~2~ and leaves .~1~ in place.
    EXPECT_EQ(Update(dir, {a}, {"--in-place", "--backup", "--title", "Newer"}).status, 0);
    EXPECT_EQ(ReadFile(backup(a, 1)), kPage);
    EXPECT_EQ(ReadFile(backup(a, 2)), kUpdated);
    EXPECT_EQ(ReadFile(backup(b, 1)), kPage + "b");
    // b was not part of the second run, so it has no .~2~.
    EXPECT_FALSE(std::filesystem::exists(backup(b, 2)));
}

TEST(UpdateCommand, UsageErrors) {
    TempDir dir;
    const std::string page = dir.Write("page.html", kPage).string();
    for (const Args& more :
         {Args{"--nope"}, Args{"-o"}, Args{"--in-place", "-o", "x"}, Args{page, "-o", "x"}}) {
        EXPECT_EQ(Update(dir, {page}, more).status, 2);
    }
    // update with no page at all is also a usage error.
    EXPECT_EQ(RunCli({"--home", dir.Path().string(), "update"}).status, 2);
}

// Pages of any bytes: the update keeps everything after the head as it was, and a second update
// gives the same text.
TEST(UpdateCommand, KeepsTheBodyOfAwkwardPages) {
    const std::string head = "<html>\n<head>\n<title>Old</title>\n</head>\n";
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"NUL bytes", std::string("<body>\na\0b\0\0c\n</body></html>\n", 29)},
        {"invalid UTF-8", "<body>\ncaf\xe9 \x81\x8d\x8f\x90\x9d \xc3\x28\n</body></html>\n"},
        {"10 MB on one line", "<body>" + std::string(10 << 20, 'w') + "</body></html>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string page = dir.Write("page.html", head + c.body).string();
        // ASSERT ends the test at the first failure, since the checks after it read a page that
        // was not updated.
        ASSERT_EQ(Update(dir, {page}, {"--in-place"}).status, 0);
        const std::string once = ReadFile(page);
        // Everything after the head is, byte for byte, the body that was written.
        EXPECT_TRUE(once.ends_with("</head>\n" + c.body));
        // The old title has given way to New.
        EXPECT_NE(once.find("<title>New</title>"), std::string::npos);
        ASSERT_EQ(Update(dir, {page}, {"--in-place"}).status, 0);
        EXPECT_EQ(ReadFile(page), once);
    }
}

TEST(UpdateCommand, RefusesAPageLargerThan256Megabytes) {
    TempDir dir;
    const std::filesystem::path page = dir.Write("big.html", "");
    // (256 << 20) + 1 is 268,435,457 bytes, one byte over the limit. resize_file grows the empty
    // file with zero bytes.
    std::filesystem::resize_file(page, (std::uintmax_t{256} << 20) + 1);
    const CliResult result = Update(dir, {page.string()}, {"--in-place"});
    EXPECT_EQ(result.status, 1);
    // The message gives the size in MB to one decimal place and in bytes, along with the limit.
    EXPECT_TRUE(result.err.starts_with(
        "The file " + page.string() +
        " is too large to open: it is 256.0 MB (268435457 bytes), and Zendal opens documents of "
        "up to 256 MB.\n"))
        << result.err;
    // The refused page is not touched.
    EXPECT_EQ(std::filesystem::file_size(page), (std::uintmax_t{256} << 20) + 1);
}

}  // namespace
}  // namespace zendal::test
