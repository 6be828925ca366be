/*
 * Tests the schema code behind the custom-fields grid directly, without the command line.
 * CustomSchemas handlers save a Wizard's grid to a .zds file, load a schema back into it, delete
 * one after a question, and list the schemas folder. The fixture builds the Wizard over a scripted
 * message port, which records what is shown and asked and supplies answers, and over a recording
 * status port. Its programFolder points at a temporary folder that holds an empty schemas folder.
 * The handlers read the name from wizard.schemaName and the rows from wizard.fields.grid1, and
 * they report through the message port or by throwing ESchemaName or ESchemaFile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/IniSettingsStore.h"
#include "base/SettingsDefaults.h"
#include "base/Wizard.h"
#include "custom/CustomGrid.h"
#include "custom/CustomSchemas.h"
#include "custom/ESchemaFile.h"
#include "custom/ESchemaName.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"
#include "support/TestSupport.h"

using namespace zendal;
namespace fs = std::filesystem;

namespace {

// A wizard over a fresh program folder with an empty schemas folder.
class CustomSchemasTest : public ::testing::Test {
  protected:
    CustomSchemasTest() {
        // programFolder keeps a trailing slash. The file paths in the messages below are this
        // string followed by schemas/<name>.zds.
        wizard.programFolder = home.Path().string() + "/";
        fs::create_directory(home.Path() / "schemas");
    }

    fs::path SchemaPath(const std::string& name) const {
        return home.Path() / "schemas" / (name + ".zds");
    }
    // Replaces the grid rows that the handlers save.
    void SetRows(const std::vector<CustomRow>& rows) { wizard.fields.grid1 = rows; }
    // schemaList follows the folder listing's order, so it is sorted before comparing.
    std::vector<std::string> SortedList() const {
        std::vector<std::string> list = wizard.schemaList;
        std::sort(list.begin(), list.end());
        return list;
    }

    test::TempDir home;
    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    // Members are built in declaration order, so wizard comes after messages and status, and grid
    // after wizard, because each is built from the ones before it.
    Wizard wizard{messages, status};
    CustomGrid grid{wizard.fields};
};

}  // namespace

TEST_F(CustomSchemasTest, SaveRemovesBlankRowsButNeverTheLastOne) {
    struct Case {
        std::vector<CustomRow> rows;
        std::vector<CustomRow> kept;
    };
    const std::vector<Case> cases = {
        {{{}, {}, {}, {"subject", "x"}}, {{"subject", "x"}}},
        {{{}, {}, {}, {}}, {{}}},
        {{{"a", ""}, {" \t", "\r\n "}, {"", "v"}, {}}, {{"a", ""}, {"", "v"}, {}}},
        {{{}, {"a", "1"}, {}, {}, {"b", "2"}, {}}, {{"a", "1"}, {"b", "2"}, {}}},
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        wizard.schemaName = "s";
        CustomSchemas::button38Click(wizard);
        EXPECT_EQ(wizard.fields.grid1, c.kept);
        // The header's row count is the kept rows plus the header row 0; for example, 3 kept rows
        // give 2,4.
        EXPECT_TRUE(test::ReadFile(SchemaPath("s"))
                        .starts_with("2," + std::to_string(c.kept.size() + 1) + "\r\n"));
    }
    // schemaName is still s from the loop. The single kept blank row writes no cell lines, leaving
    // only the header and the widths.
    SetRows({{}, {}, {}, {}});
    CustomSchemas::button38Click(wizard);
    EXPECT_EQ(test::ReadFile(SchemaPath("s")), "2,2\r\ncw 0,64\r\ncw 1,64\r\n");
}

TEST_F(CustomSchemasTest, SaveReplacesTheFileRefillsTheListAndSaysSo) {
    // A directory whose name ends in .zds must not be listed as a schema.
    fs::create_directory(home.Path() / "schemas" / "folder.zds");
    // A longer old file shows that save truncates the file rather than writing over its start.
    std::string old(5000, 'x');
    home.Write("schemas/site.zds", old);
    wizard.schemaName = "site";
    SetRows({{"author", "Me"}});
    CustomSchemas::button38Click(wizard);
    EXPECT_EQ(test::ReadFile(SchemaPath("site")),
              "2,2\r\ncw 0,64\r\ncw 1,64\r\n0,1,author\r\n1,1,Me\r\n");
    // A successful save shows one message.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Schema: site Saved successfully"});
    EXPECT_EQ(wizard.schemaName, "site");
    // The list is refilled from the folder: site only, with the directory skipped.
    EXPECT_EQ(wizard.schemaList, std::vector<std::string>{"site"});

    wizard.schemaName = "   ";  // blanks make a name
    CustomSchemas::button38Click(wizard);
    // The file takes the three spaces as its name, as they are.
    EXPECT_TRUE(fs::exists(SchemaPath("   ")));
    EXPECT_EQ(SortedList(), (std::vector<std::string>{"   ", "site"}));
}

TEST_F(CustomSchemasTest, SaveWithoutANameWritesNothing) {
    // An empty name and names that start with a control character all count as no name.
    for (const char* name : {"", "\x01name", "\tname"}) {
        messages.shown.clear();
        wizard.schemaName = name;
        CustomSchemas::button38Click(wizard);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"You must specify a name to save the schema"});
        // The message is shown as a failure.
        EXPECT_EQ(messages.shown[0].outcome, MessagePort::Outcome::Failure);
    }
    // None of these names created a file.
    EXPECT_TRUE(fs::is_empty(home.Path() / "schemas"));
}

TEST_F(CustomSchemasTest, NamesThatLeadOutOfTheSchemasFolderAreRefused) {
    // A file one level above the schemas folder, which a ../victim save would overwrite.
    home.Write("victim.zds", "2,2\r\n");
    for (const char* name :
         {"../victim", "sub/x", "..\\victim", "..", "a..b", "tab\there", "new\nline", "/tmp/x"}) {
        messages.shown.clear();
        wizard.schemaName = name;
        CustomSchemas::button38Click(wizard);
        ASSERT_EQ(messages.shown.size(), 1u) << name;
        // Save shows the message that ESchemaName carries for that name.
        EXPECT_EQ(messages.shown[0].text, ESchemaName(name).Message());
        EXPECT_EQ(messages.shown[0].outcome, MessagePort::Outcome::Failure);

        messages.shown.clear();
        // Delete refuses before asking its question.
        CustomSchemas::SpeedButton6Click(wizard);
        EXPECT_TRUE(messages.questions.empty()) << name;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{ESchemaName(name).Message()});

        // Loading throws instead of showing a message.
        EXPECT_THROW(CustomSchemas::scnameClick(wizard), ESchemaName);
    }
    // Both the file outside the folder and the schemas folder itself are unchanged.
    EXPECT_EQ(test::ReadFile(home.Path() / "victim.zds"), "2,2\r\n");
    EXPECT_TRUE(fs::is_empty(home.Path() / "schemas"));
}

TEST_F(CustomSchemasTest, SaveThatCannotCreateTheFileReportsItAndKeepsTheOldFile) {
    home.Write("schemas/site.zds", "old");
    wizard.schemaName = "site";
    // A program folder that does not exist, so the schema file cannot be created.
    wizard.programFolder = home.Path().string() + "/missing/";
    CustomSchemas::button38Click(wizard);
    const std::string file = home.Path().string() + "/missing/schemas/site.zds";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Cannot create file " + file + "\n" + file + ": No such file or directory");
    EXPECT_EQ(messages.shown[0].box, MessagePort::Box::Error);
    EXPECT_FALSE(fs::exists(file));

    // A name too long for a file name fails the same way.
    messages.shown.clear();
    wizard.programFolder = home.Path().string() + "/";
    wizard.schemaName = std::string(300, 'n');
    CustomSchemas::button38Click(wizard);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.starts_with("Cannot create file "));
    // The old site.zds keeps its content after the failed save.
    EXPECT_EQ(test::ReadFile(SchemaPath("site")), "old");
    // site.zds is the only entry in the folder, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "schemas"), {}), 1);
}

TEST_F(CustomSchemasTest, PickingASchemaReplacesTheGridCompletely) {
    // Columns 2 and rows 3 give two grid rows after the header row 0. Row 1 has only a name cell.
    home.Write("schemas/dc.zds",
               "2,3\r\ncw 0,100\r\ncw 1,200\r\n0,0,Element\r\n0,1,dc.title\r\n"
               "0,2,dc.creator\r\n1,2,Me\r\n");
    SetRows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    wizard.fields.grid1Frame.header = {"old", "header"};
    wizard.schemaName = "dc";
    CustomSchemas::scnameClick(wizard);
    // The five old rows are replaced by the two loaded ones, and a missing cell loads as empty.
    EXPECT_EQ(wizard.fields.grid1,
              (std::vector<CustomRow>{{"dc.title", ""}, {"dc.creator", "Me"}}));
    // Row 0's cells become the header, with an empty string for the missing second cell.
    EXPECT_EQ(wizard.fields.grid1Frame.header, (CustomRow{"Element", ""}));
    // The cw lines set the column widths.
    EXPECT_EQ(wizard.fields.grid1Frame.colWidths, (std::vector<int>{100, 200}));
}

TEST_F(CustomSchemasTest, PickingAMissingOrCorruptSchemaLeavesTheCellsCleared) {
    // The header is not numeric, so the file cannot be read.
    home.Write("schemas/bad.zds", "two,five\r\n0,1,x\r\n");
    for (const char* name : {"missing", "bad"}) {
        SetRows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
        wizard.schemaName = name;
        // A missing file and an unreadable file both throw ESchemaFile.
        EXPECT_THROW(CustomSchemas::scnameClick(wizard), ESchemaFile);
        // The cells were cleared before the throw, but the grid keeps its five rows.
        EXPECT_EQ(wizard.fields.grid1, std::vector<CustomRow>(5));
    }
}

TEST_F(CustomSchemasTest, DeleteAsksFirstAndKeepsTheGrid) {
    home.Write("schemas/site.zds", "2,2\r\n");
    home.Write("schemas/other.zds", "2,2\r\n");
    SetRows({{"author", "Me"}});
    wizard.schemaName = "site";

    // The scripted answer No keeps the file.
    messages.answers = {false};
    CustomSchemas::SpeedButton6Click(wizard);
    // The question uses \r for its line breaks.
    EXPECT_EQ(messages.questions,
              std::vector<std::string>{"Do you really want to delete the schema: site \r\rThis "
                                       "Cannot be undone!   Continue?"});
    EXPECT_TRUE(fs::exists(SchemaPath("site")));
    EXPECT_EQ(wizard.schemaName, "site");

    CustomSchemas::SpeedButton6Click(wizard);  // Yes
    EXPECT_FALSE(fs::exists(SchemaPath("site")));
    // Deleting clears the name and refills the list, but leaves the grid's rows as they were.
    EXPECT_EQ(wizard.schemaName, "");
    EXPECT_EQ(wizard.schemaList, std::vector<std::string>{"other"});
    EXPECT_EQ(wizard.fields.grid1, (std::vector<CustomRow>{{"author", "Me"}}));
    EXPECT_TRUE(messages.shown.empty());

    // Not there: no question, no message, the list is filled again.
    messages.questions.clear();
    wizard.schemaName = "site";
    // A stale list shows that the list is refilled even when nothing is deleted.
    wizard.schemaList = {"stale"};
    CustomSchemas::SpeedButton6Click(wizard);
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(wizard.schemaList, std::vector<std::string>{"other"});
}

TEST_F(CustomSchemasTest, ListFolderFilesTakesTheFilesOfTheExtension) {
    // Only names ending exactly in .zds count: notes.txt, x.zds.bak and .hidden.zds1 do not, and
    // .zds alone gives an empty name.
    for (const char* name :
         {"a.zds", "b c.zds", "notes.txt", "x.zds.bak", ".zds", ".hidden.zds1"}) {
        home.Write(std::string("schemas/") + name, "");
    }
    // A directory is skipped even when it has the extension.
    fs::create_directory(home.Path() / "schemas" / "folder.zds");
    std::vector<std::string> list = {"kept"};
    // The return value is the number of names added: 3.
    EXPECT_EQ(
        CustomSchemas::ListFolderFiles(messages, CustomSchemas::SchemasFolder(wizard), "zds", list),
        3);
    // New names are appended after the existing "kept" entry, so only the appended part is sorted.
    std::sort(list.begin() + 1, list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "", "a", "b c"}));

    const std::string missing = (home.Path() / "nowhere").string();
    // A folder that does not exist adds nothing, returns 0 and shows Invalid Directory with its
    // path.
    EXPECT_EQ(CustomSchemas::ListFolderFiles(messages, missing, "zds", list), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Invalid Directory - " + missing});
}

TEST_F(CustomSchemasTest, TheStoredSchemaIsLoadedWithTheSettings) {
    // A schema file without cw lines still loads.
    home.Write("schemas/dc.zds", "2,2\r\n0,1,dc.title\r\n");
    // GetDefaults reads the settings from this store and loads the named schema through the
    // scnameClick handler it is given.
    IniSettingsStore store(wizard.programFolder);
    wizard.settings = &store;
    SettingsDefaults::GetDefaults(wizard,
                                  CustomSchemas::scnameClick);  // no value schema: the grid stays
    EXPECT_EQ(wizard.fields.grid1, std::vector<CustomRow>(4));

    store.WriteString(SettingsDefaults::kKey, "schema", "dc");
    SettingsDefaults::GetDefaults(wizard, CustomSchemas::scnameClick);
    EXPECT_EQ(wizard.schemaName, "dc");
    // The stored name becomes schemaName, and its rows fill the grid.
    EXPECT_EQ(wizard.fields.grid1, (std::vector<CustomRow>{{"dc.title", ""}}));

    store.WriteString(SettingsDefaults::kKey, "schema", "gone");
    // When the named schema is missing, GetDefaults throws the ESchemaFile from loading.
    EXPECT_THROW(SettingsDefaults::GetDefaults(wizard, CustomSchemas::scnameClick), ESchemaFile);
}

TEST(CustomGrid, ProtectNameRefusesOnlyTheNameColumn) {
    // An empty flag and "0" both allow editing.
    for (const char* flag : {"", "0"}) {
        EXPECT_TRUE(CustomGrid::CanEditCell(flag, 1, 0));
    }
    // With the flag "1", the call with 0 as the last argument is refused and the call with 1 is
    // allowed.
    EXPECT_FALSE(CustomGrid::CanEditCell("1", 1, 0));
    EXPECT_TRUE(CustomGrid::CanEditCell("1", 1, 1));
}
