/*
 * Runs zendal-cli's schema subcommands against a temporary home folder and checks their exit
 * status, standard output, standard error and the schema files they leave. The fixture puts --home
 * ahead of every call, so each test works on its own folder, which the command fills with the
 * shipped schemas on first use; Listed parses what schema list prints. The tests cover list and
 * show, save with --custom rows, refused names and unreadable files, delete, usage errors, and how
 * read and start-up use a schema named by an option or by settings.ini.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "base/IniSettingsStore.h"
#include "base/SettingsDefaults.h"
#include "support/TestSupport.h"

using zendal::test::ReadFile;
using zendal::test::RunCli;
using zendal::test::TempDir;

namespace {

// zendal-cli over a fresh home folder, seeded with the shipped schemas.
class SchemaCommand : public testing::Test {
  protected:
    // Puts --home and the temporary folder ahead of the given arguments, so the command's schemas
    // and settings come from this test's folder.
    zendal::test::CliResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home_.Path().string()});
        return RunCli(args);
    }
    // Path of the file that save, show and delete use for a name: <home>/schemas/<name>.zds, as
    // the error messages below also show.
    std::filesystem::path Schema(const std::string& name) const {
        return home_.Path() / "schemas" / (name + ".zds");
    }
    // Splits stdout at each line feed into one name per line, and drops any text after the last
    // line feed. Sorting makes the comparison independent of the order in which the listing prints
    // the names.
    std::vector<std::string> Listed() {
        auto result = Run({"schema", "list"});
        EXPECT_EQ(result.status, 0);
        std::vector<std::string> names;
        std::size_t start = 0;
        for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos;
             start = end + 1) {
            names.push_back(result.out.substr(start, end - start));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir home_;
};

}  // namespace

TEST_F(SchemaCommand, ListsTheShippedSchemasAndShowsOne) {
    // The two schemas shipped into a fresh home are all that list prints.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Dublin Core", "Social and Site"}));
    auto shown = Run({"schema", "show", "Dublin Core"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_TRUE(shown.err.empty());
    // Only the start of show's JSON is checked: 2 columns, 16 rows, the stored column widths, then
    // cells as [column, row, text], beginning with the header row 0.
    EXPECT_TRUE(shown.out.starts_with(
        "{\"cols\": 2, \"rows\": 16, \"widths\": [120, 380], \"cells\": [[0, 0, \"Element\"], "
        "[1, 0, \"Value\"], [0, 1, \"DC.title\"], "))
        << shown.out;
}

TEST_F(SchemaCommand, SavesTheGivenRowsAsSaveDoesAndShowsThemBack) {
    // Each --custom value splits at its first '=', so author=Me=You keeps Me=You as the value. The
    // blank row from "=" is dropped, and a comma in a value is written unquoted. Both the separate
    // form and the --custom= form are accepted.
    auto saved = Run({"schema", "save", "mine", "--custom", "subject=a, b", "--custom", "=",
                      "--custom=author=Me=You", "--custom", "x=line\none"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.err, "Schema: mine Saved successfully\n");
    // The file starts with columns,rows (2,4: three rows plus the header row 0), then one cw line
    // per column width, then column,row,text cells, each line ending in CRLF. The line feed inside
    // a value is stored as a backspace byte.
    EXPECT_EQ(ReadFile(Schema("mine")),
              "2,4\r\ncw 0,64\r\ncw 1,64\r\n0,1,subject\r\n1,1,a, b\r\n0,2,author\r\n"
              "1,2,Me=You\r\n0,3,x\r\n1,3,line\bone\r\n");
    auto shown = Run({"schema", "show", "mine"});
    EXPECT_EQ(shown.out,
              "{\"cols\": 2, \"rows\": 4, \"widths\": [64, 64], \"cells\": [[0, 1, \"subject\"], "
              "[1, 1, \"a, b\"], [0, 2, \"author\"], [1, 2, \"Me=You\"], [0, 3, \"x\"], "
              "[1, 3, \"line\\u000aone\"]]}\n");

    // With no --custom rows, one blank row is kept, so rows is 2 and no cell lines follow the
    // widths.
    auto empty = Run({"schema", "save", "empty"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(ReadFile(Schema("empty")), "2,2\r\ncw 0,64\r\ncw 1,64\r\n");
}

TEST_F(SchemaCommand, RefusedNamesAndUnreadableSchemasExitOne) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The error messages name a file as this folder followed by /<name>.zds.
    const std::string schemas = (home_.Path() / "schemas").string();
    Run({"schema", "list"});  // seeds the home folder
    // The corrupt file is written only after the list run has created the schemas folder. Its
    // first line is not a numeric columns,rows pair.
    std::ofstream(Schema("corrupt"), std::ios::binary) << "lots,of\r\n";
    const std::vector<Case> cases = {
        {{"schema", "save", ""}, "You must specify a name to save the schema\n"},
        {{"schema", "save", "../out"},
         "The schema name \"../out\" cannot be used as a file name: a schema name may not hold "
         "\"/\", \"\\\", \"..\" or control characters\n"},
        {{"schema", "show", "nope"}, "File " + schemas + "/nope.zds not found\n"},
        {{"schema", "show", "corrupt"},
         "File contains no data or corrupt file " + schemas + "/corrupt.zds\n"},
    };
    // Each refusal exits 1, writes its message to stderr and prints nothing to stdout.
    for (const Case& c : cases) {
        auto result = Run(c.args);
        EXPECT_EQ(result.status, 1) << c.args.back();
        EXPECT_EQ(result.err, c.err);
        EXPECT_TRUE(result.out.empty());
    }
    // The ../out name must not have produced a file one level above the schemas folder.
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "out.zds"));
}

TEST_F(SchemaCommand, DeleteAnswersYesAndReportsASchemaThatIsNotThere) {
    // An empty save gives delete a schema to remove.
    Run({"schema", "save", "gone"});
    auto deleted = Run({"schema", "delete", "gone"});
    EXPECT_EQ(deleted.status, 0);
    // delete prints its confirmation question to stderr and goes ahead as if the answer were yes.
    EXPECT_EQ(deleted.err,
              "Do you really want to delete the schema: gone \n\nThis Cannot be undone!   "
              "Continue?\n");
    EXPECT_FALSE(std::filesystem::exists(Schema("gone")));
    auto again = Run({"schema", "delete", "gone"});
    EXPECT_EQ(again.status, 1);
    // Deleting a schema that is not there exits 1 and adds the path with the system's error text.
    EXPECT_EQ(again.err, "There is no schema: gone\n" + Schema("gone").string() +
                             ": No such file or directory\n");
    // Neither delete touched the shipped schemas.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Dublin Core", "Social and Site"}));
}

TEST_F(SchemaCommand, DeleteThatFailsNamesTheSchemaAndTheReason) {
    // A folder with something in it cannot be removed as a file.
    std::filesystem::create_directories(Schema("stuck") / "inside");
    // Removing the non-empty directory fails, so delete exits 1 and the directory and its content
    // stay.
    auto result = Run({"schema", "delete", "stuck"});
    EXPECT_EQ(result.status, 1);
    // The check uses find rather than equality, so the test still passes if stderr holds more text
    // around this part.
    EXPECT_NE(result.err.find("Cannot delete the schema: stuck\n" + Schema("stuck").string() +
                              ": Directory not empty\n"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(std::filesystem::exists(Schema("stuck") / "inside"));
}

TEST_F(SchemaCommand, UsageErrorsExitTwo) {
    // A missing or extra name, an unknown subcommand or option, and --custom with no value are
    // usage errors: each exits 2 with the usage text.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"schema"},
                                               {"schema", "rename"},
                                               {"schema", "show"},
                                               {"schema", "show", "a", "b"},
                                               {"schema", "list", "x"},
                                               {"schema", "save"},
                                               {"schema", "save", "s", "--title", "t"},
                                               {"schema", "save", "s", "--custom"}}) {
        auto result = Run(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
    }
    // The refused save of "s" must not have created its file.
    EXPECT_FALSE(std::filesystem::exists(Schema("s")));
}

TEST_F(SchemaCommand, SchemaOptionOfReadLoadsTheGridBeforeTheRead) {
    // A page with a dc.title meta element whose content is Hello.
    auto page = home_.Write("page.html",
                            "<html><head><title>t</title>\n<meta name=\"dc.title\" "
                            "content=\"Hello\">\n</head><body>x</body></html>\n");
    // Schema two holds a DC.title row with no value and a dc.date row with 2026.
    Run({"schema", "save", "two", "--custom", "DC.title=", "--custom", "dc.date=2026"});
    // read takes the grid from schema two, then adds the --custom row.
    auto read = Run({"read", page.string(), "--schema", "two", "--custom", "extra=1"});
    EXPECT_EQ(read.status, 0) << read.err;
    // The custom list holds the --custom row first, then dc.date with an empty value rather than
    // its saved 2026, then a blank row. No DC.title entry appears between them.
    EXPECT_NE(read.out.find("\"custom\": [{\"name\": \"extra\", \"value\": \"1\"}, "
                            "{\"name\": \"dc.date\", \"value\": \"\"}, {\"name\": \"\", "
                            "\"value\": \"\"}]"),
              std::string::npos)
        << read.out;

    // A schema that cannot be loaded makes read exit 1, yet read still prints its result with the
    // file entry.
    auto missing = Run({"read", page.string(), "--schema", "missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.zds not found"), std::string::npos);
    EXPECT_NE(missing.out.find("\"file\""), std::string::npos);
}

TEST_F(SchemaCommand, TheStoredSchemaIsLoadedAtStart) {
    // The stored schema holds a dc.title row.
    Run({"schema", "save", "stored", "--custom", "dc.title=x"});
    // Writes schema=stored into settings.ini under the settings key, which is where start-up looks
    // for the schema to load.
    zendal::IniSettingsStore(home_.Path().string() + "/")
        .WriteString(zendal::SettingsDefaults::kKey, "schema", "stored");
    auto page = home_.Write("page.html",
                            "<html><head><title>t</title>\n<meta name=\"dc.title\" "
                            "content=\"Hello\">\n</head><body>x</body></html>\n");
    // There is no --schema here: the dc.title row comes from the stored schema, and its value
    // comes from the page's meta element.
    auto read = Run({"read", page.string()});
    EXPECT_NE(read.out.find("{\"name\": \"dc.title\", \"value\": \"Hello\"}"), std::string::npos)
        << read.out;

    // With the named file gone, even list fails at start-up.
    std::filesystem::remove(Schema("stored"));
    auto failed = Run({"schema", "list"});
    EXPECT_EQ(failed.status, 1);
    // rfind at position 0 checks that stderr begins with this text.
    EXPECT_EQ(failed.err.rfind("An Error has occurred, Zendal could not Start.\nNothing is "
                               "written: the setting schema in ",
                               0),
              0u)
        << failed.err;
    EXPECT_NE(failed.err.find("settings.ini names the schema 'stored', which cannot be loaded: "
                              "File "),
              std::string::npos)
        << failed.err;
}
