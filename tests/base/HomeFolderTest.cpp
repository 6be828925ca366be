/*
 * Tests HomeFolder. Resolve picks the home folder from an option, then ZENDAL_HOME, then
 * XDG_DATA_HOME with a zendal subfolder, then HOME's .local/share; it makes the result absolute
 * with a trailing "/" and creates it. Seed fills a home folder with each default taken from the
 * first data folder that has it. ScopedEnv sets the environment for each case and puts it back
 * afterwards.
 */
#include "base/HomeFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/TestSupport.h"

using zendal::HomeFolder;
using zendal::test::ReadFile;
using zendal::test::TempDir;

namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // The old value is read before Set so that the destructor can restore it. A variable that was
    // unset is remembered as an empty optional and is unset again, not set to an empty string.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // This keeps the caller's pointer, so the name passed in must outlive the object; the tests
    // pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(HomeFolder, ResolvesOptionThenEnvironmentThenDataFolder) {
    TempDir dir;
    const std::string root = dir.Path().string();
    struct Case {
        std::string option;
        std::optional<std::string> zendalHome, xdgDataHome;
        std::string expected;
    };
    // An empty option or an empty ZENDAL_HOME falls through to the next source. Every result ends
    // in "/", whether or not the source had one.
    const Case cases[] = {
        {root + "/opt", root + "/env", root + "/xdg", root + "/opt/"},
        {"", root + "/env/", root + "/xdg", root + "/env/"},
        {"", "", root + "/xdg", root + "/xdg/zendal/"},
        {"", std::nullopt, std::nullopt, root + "/home/.local/share/zendal/"},
        // A relative XDG_DATA_HOME is not valid and is ignored.
        {"", std::nullopt, "relative", root + "/home/.local/share/zendal/"},
    };
    // HOME is set once for all cases, so the last fallback lands inside the temporary folder.
    ScopedEnv home("HOME", root + "/home");
    for (const Case& c : cases) {
        // These are declared inside the loop, so each case's variables are restored before the
        // next case sets its own.
        ScopedEnv zendalHome("ZENDAL_HOME", c.zendalHome);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(HomeFolder::Resolve(c.option), c.expected) << c.expected;
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST(HomeFolder, RelativeOptionBecomesAbsolute) {
    TempDir dir;
    fs::path previous = fs::current_path();
    fs::current_path(dir.Path());
    std::string home = HomeFolder::Resolve("a/./b");
    fs::current_path(previous);
    EXPECT_EQ(home, (dir.Path() / "a" / "b").string() + "/");
}

TEST(HomeFolder, SeedAddsWhatIsMissingFromTheFirstFolderThatShipsIt) {
    TempDir dir;
    const fs::path installed = dir.Path() / "installed";
    const fs::path source = dir.Path() / "source";
    dir.Write("installed/srexclude.txt", "the\n");
    dir.Write("installed/schemas/dublin.zds", "installed");
    dir.Write("source/srexclude.txt", "older\n");
    dir.Write("source/autofix.txt", "teh=the\n");
    dir.Write("source/schemas/dublin.zds", "source");
    dir.Write("source/schemas/extra.zds", "extra");
    const std::string home = (dir.Path() / "home").string() + "/";
    dir.Write("home/zendal.dct", "user's own");
    // The folder that does not exist is listed first and is skipped.
    const std::vector<std::string> folders = {(dir.Path() / "missing").string(), installed.string(),
                                              source.string()};

    // The installed folder's srexclude.txt and dublin.zds win over those in source, files already
    // in home such as zendal.dct are kept, and a backup folder is made.
    HomeFolder::Seed(home, folders);

    EXPECT_TRUE(fs::is_directory(home + "backup"));
    EXPECT_EQ(ReadFile(home + "srexclude.txt"), "the\n");
    EXPECT_EQ(ReadFile(home + "autofix.txt"), "teh=the\n");
    EXPECT_EQ(ReadFile(home + "zendal.dct"), "user's own");
    EXPECT_EQ(ReadFile(home + "schemas/dublin.zds"), "installed");
    EXPECT_EQ(ReadFile(home + "schemas/extra.zds"), "extra");

    // A file the user deleted comes back; a deleted schema does not.
    fs::remove(home + "autofix.txt");
    // A second Seed brings back the removed top-level file but not the removed schema.
    fs::remove(home + "schemas/extra.zds");
    HomeFolder::Seed(home, folders);
    EXPECT_TRUE(fs::exists(home + "autofix.txt"));
    EXPECT_FALSE(fs::exists(home + "schemas/extra.zds"));
}

TEST(HomeFolder, SeedCopiesACutShortDictionaryAfreshAndKeepsTheUsersFiles) {
    TempDir dir;
    const std::string shipped(100000, 'd');
    dir.Write("data/zendal.dct", shipped);
    dir.Write("data/srexclude.txt", "one\ntwo\n");
    dir.Write("data/zendal-de.dct", "deutsch");
    const std::string home = (dir.Path() / "home").string() + "/";
    // zendal.dct is replaced only when the home copy is empty or a strict prefix of the shipped
    // one: 65536 of 100000 bytes counts, but a longer file or one that differs in its first byte
    // is kept. A shortened text file stays, a shortened zendal-de.dct is completed, and a file
    // that is not shipped stays as written.
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"zendal.dct", shipped.substr(0, 65536), shipped},  // cut short by a full disk
        {"zendal.dct", "", shipped},
        {"zendal.dct", shipped + "more", shipped + "more"},  // the user's own
        {"zendal.dct", "x" + shipped.substr(1, 100), "x" + shipped.substr(1, 100)},
        {"srexclude.txt", "one\n", "one\n"},   // a text the user may have shortened
        {"zendal-de.dct", "deut", "deutsch"},  // another language's, copied in by the user
        {"zendal-xx.dct", "", ""},             // one that is not shipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.before.size()));
        dir.Write(std::string("home/") + c.name, c.before);
        HomeFolder::Seed(home, {(dir.Path() / "data").string()});
        // Comparing with == keeps the 100000-byte texts out of any failure output.
        EXPECT_TRUE(ReadFile(home + c.name) == c.after);
    }
    // Only the seeded files are there: no temporary ones.
    std::vector<std::string> names;
    // The folder is listed after every case has run, so it shows that none of the replacing copies
    // left a temporary file behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"backup", "schemas", "srexclude.txt",
                                               "zendal-de.dct", "zendal-xx.dct", "zendal.dct"}));
}

TEST(HomeFolder, SeedSkipsDefaultsThatAreNotShipped) {
    TempDir dir;
    const std::string home = dir.Path().string() + "/";
    // Seeding from a folder that does not exist still creates schemas and backup, and copies no
    // defaults.
    HomeFolder::Seed(home, {(dir.Path() / "nothing").string()});
    EXPECT_TRUE(fs::is_directory(home + "schemas"));
    EXPECT_TRUE(fs::is_directory(home + "backup"));
    EXPECT_FALSE(fs::exists(home + "srexclude.txt"));
}

}  // namespace
