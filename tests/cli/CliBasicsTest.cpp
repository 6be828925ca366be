/*
 * Checks the command-line program's exit statuses and where it writes. --version and --help exit 0
 * with their text on standard output. No command, an unknown command, a --home with no value, or
 * an empty home exit 2 with the usage text on standard error.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "support/TestSupport.h"

using zendal::test::RunCli;

TEST(CliBasics, VersionAndHelpExitZero) {
    auto version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line must come first and end with a newline, so the later lines are searched for
    // with a leading "\n".
    EXPECT_TRUE(version.out.starts_with(std::string("zendal-cli ") + ZENDAL_VERSION + "\n"));
    EXPECT_NE(version.out.find("\nBuilt with Qt " QT_VERSION_STR " and ICU "), std::string::npos);
    // The build's data folder holds at least the en-us dictionary.
    EXPECT_NE(version.out.find("\nDictionaries: en-us"), std::string::npos);
    EXPECT_TRUE(version.err.empty());

    auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: zendal-cli"), std::string::npos);
}

TEST(CliBasics, UsageErrorsExitTwo) {
    // Both an empty value and a bare "--home=" count as a usage error, not as the current folder.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"no-such-command"},
                                               {"--home"},
                                               // An empty home, as from an unset variable.
                                               {"--home", "", "schema", "list"},
                                               {"--home=", "schema", "list"}}) {
        auto result = RunCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
    }
}
