/*
 * Checks how SettingsDefaults reads the wizard's check boxes, rule-base texts and schema name from
 * a settings.ini key, and how it writes the boxes back. Each test writes an ini text into a
 * temporary folder, builds an IniSettingsStore on that folder and hangs it on the wizard. It then
 * calls GetDefaults with a loader that records the selector text, or calls SetDefaults. Finally it
 * compares the wizard fields, the recorded loads, the messages shown and the file bytes.
 */
#include "base/SettingsDefaults.h"

#include <gtest/gtest.h>

#include "base/ESettingsFailure.h"
#include "base/IniSettingsStore.h"
#include "base/Wizard.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"
#include "support/TestSupport.h"

using zendal::IniSettingsStore;
using zendal::SettingsDefaults;
using zendal::Wizard;
using zendal::test::ReadFile;
using zendal::test::TempDir;

namespace {

// A wizard over a settings.ini of the given text.
class Settings : public testing::Test {
  protected:
    // Writes the file before building the store, so a second Open in one test replaces the earlier
    // key. The store gets the folder path with a trailing slash, and the wizard only holds the raw
    // pointer, so store_ must stay alive while the wizard uses it.
    void Open(const std::string& ini) {
        dir_.Write("settings.ini", ini);
        store_ = std::make_unique<IniSettingsStore>(dir_.Path().string() + "/");
        wizard_.settings = store_.get();
    }
    std::string File() const { return ReadFile(dir_.Path() / "settings.ini"); }
    // A schema loader that notes the selector's text at each load.
    SettingsDefaults::SchemaLoader RecordLoad() {
        // Captures this, so the loader must not outlive the fixture. Each call appends the
        // wizard's schemaName at that moment, which lets a test count loads and see which schema
        // was selected.
        return [this](Wizard& wizard) { loaded_.push_back(wizard.schemaName); };
    }

    TempDir dir_;
    zendal::test::ScriptedMessagePort messages_;
    zendal::test::RecordingStatusPort status_;
    // Declared after messages_ and status_ because members are built in declaration order and the
    // wizard is constructed from both ports.
    Wizard wizard_{messages_, status_};
    // Stays null until Open is called, which is the case WithoutAStoreNothingHappens relies on.
    std::unique_ptr<IniSettingsStore> store_;
    // Schema names seen by the RecordLoad loader, in load order.
    std::vector<std::string> loaded_;
};

// The key that the tests write values under. The first test starts with a different key and
// expects GetDefaults to add this header to the file.
const std::string kHeader = "[Software\\VELQ\\rodoru]\n";

// With no such key in the file, the box defaults apply: backup is checked and remove-blanks is
// not. The rule-base copy and the schema name stay as they were. The header is added to the file,
// yet a later SetDefaults writes no box line into the empty key, so the bytes stay as created.
TEST_F(Settings, MissingKeyIsCreatedAndNothingIsWrittenIntoIt) {
    Open("[Software\\VELQ\\Zendal]\nkwgcount=25\n");
    wizard_.ruleBase.bodychk = "77";
    SettingsDefaults::GetDefaults(wizard_, RecordLoad());
    EXPECT_TRUE(wizard_.fields.CheckBox2);
    EXPECT_FALSE(wizard_.fields.CheckBox4);
    EXPECT_EQ(wizard_.ruleBase.bodychk, "77");
    EXPECT_EQ(wizard_.schemaName, "");
    const std::string created = File();
    EXPECT_NE(created.find(kHeader), std::string::npos);

    wizard_.fields.CheckBox4 = true;
    SettingsDefaults::SetDefaults(wizard_);
    EXPECT_EQ(File(), created);
}

// One row of the parameterised reading test: the key's value lines, then the expected box states,
// the four rule-base texts and the schema name.
struct ReadCase {
    std::string values;  // lines of the key
    bool backup, removeBlanks;
    std::string keywordsR, bodychk, keywords, description, schema;
};

// Reuses the Settings fixture, so each parameter gets its own temporary folder, store and wizard.
class ReadingSettings : public Settings, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingSettings, AppliesEachValuePresent) {
    const ReadCase& c = GetParam();
    Open(kHeader + c.values);
    // Seeds the four texts in the order keywordsR, bodychk, keywords, description, so a case can
    // show that an absent value leaves its copy untouched.
    wizard_.ruleBase = {"r", "b", "k", "d"};
    SettingsDefaults::GetDefaults(wizard_, RecordLoad());
    EXPECT_EQ(wizard_.fields.CheckBox2, c.backup);
    EXPECT_EQ(wizard_.fields.CheckBox4, c.removeBlanks);
    EXPECT_EQ(wizard_.ruleBase.keywordsR, c.keywordsR);
    EXPECT_EQ(wizard_.ruleBase.bodychk, c.bodychk);
    EXPECT_EQ(wizard_.ruleBase.keywords, c.keywords);
    EXPECT_EQ(wizard_.ruleBase.description, c.description);
    EXPECT_EQ(wizard_.schemaName, c.schema);
    // The stored schema is loaded once it is the selector's text.
    EXPECT_EQ(loaded_,
              c.schema.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.schema});
}

// Worked rows: "backup=" with an empty value unchecks the box, whereas a missing backup line
// leaves it checked. The row with removeblanks="1" expects a checked box. keywords-r=0 stays 0,
// while bodychk, keywords and description at 0 become 1000, 1000 and 200. Values that are empty,
// negative (-1), not numbers (abc), fractional (1.5) or above 2147483647 (9999999999) take the
// same defaults, with keywords-r going to 6.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadingSettings,
    testing::Values(
        // Missing values leave their fields and copies as they were.
        ReadCase{"", true, false, "r", "b", "k", "d", ""},
        ReadCase{"backup=1\nremoveblanks=1\n", true, true, "r", "b", "k", "d", ""},
        // Only "1" checks a box.
        ReadCase{"backup=0\nremoveblanks=yes\n", false, false, "r", "b", "k", "d", ""},
        ReadCase{"backup=\nremoveblanks=11\n", false, false, "r", "b", "k", "d", ""},
        ReadCase{"backup=true\nremoveblanks=\"1\"\n", false, true, "r", "b", "k", "d", ""},
        // keywords-r falls back when empty, the other three when "0".
        ReadCase{"keywords-r=0\nbodychk=0\nkeywords=0\ndescription=0\n", true, false, "0", "1000",
                 "1000", "200", ""},
        // A value that is no whole number in its range gives way to its default.
        ReadCase{"keywords-r=\nbodychk=\nkeywords=\ndescription=\n", true, false, "6", "1000",
                 "1000", "200", ""},
        ReadCase{"keywords-r=-1\nbodychk=abc\nkeywords=1.5\ndescription=9999999999\n", true, false,
                 "6", "1000", "1000", "200", ""},
        ReadCase{"keywords-r=8\nbodychk=500\nkeywords=900\ndescription=150\nschema=dublin\n", true,
                 false, "8", "500", "900", "150", "dublin"}));

// A hand-edited value that the analysis could not use is reported by name once: its default
// takes its place in the file.
TEST_F(Settings, ABadRuleBaseValueIsReportedOnceAndReplaced) {
    // Two unusable values and one good one. Each bad value gives one Info message naming the key,
    // its raw text and its default, and the default is stored in its place. keywords=900 stays as
    // written.
    Open(kHeader + "keywords-r=many\nbodychk=-20\nkeywords=900\n");
    SettingsDefaults::GetDefaults(wizard_, RecordLoad());
    EXPECT_EQ(messages_.Texts(),
              (std::vector<std::string>{
                  "The setting keywords-r in settings.ini holds 'many', which is not a whole "
                  "number from 0 to 2147483647; 6 is used and stored in its place.",
                  "The setting bodychk in settings.ini holds '-20', which is not a whole number "
                  "from 0 to 2147483647; 1000 is used and stored in its place."}));
    EXPECT_EQ(messages_.shown[0].outcome, zendal::MessagePort::Outcome::Info);
    // The key keeps its line order, with only the two bad values replaced, so the next read finds
    // only valid numbers.
    EXPECT_EQ(File(), kHeader + "keywords-r=6\nbodychk=1000\nkeywords=900\n");
    messages_.shown.clear();
    // The second read of the corrected file shows no message, which is what limits each report to
    // one time.
    SettingsDefaults::GetDefaults(wizard_, RecordLoad());
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(wizard_.ruleBase.bodychk, "1000");
}

TEST_F(Settings, WritesOnlyTheBoxesWhoseValuesExist) {
    // Only keys already in the file are written. backup is absent, so CheckBox2 being false adds
    // no line, while removeblanks goes from 0 to 1 and the schema line is kept.
    Open(kHeader + "removeblanks=0\nschema=x\n");
    wizard_.fields.CheckBox2 = false;
    wizard_.fields.CheckBox4 = true;
    SettingsDefaults::SetDefaults(wizard_);
    EXPECT_EQ(File(), kHeader + "removeblanks=1\nschema=x\n");

    // Both keys are present, so both are written. CheckBox2 is still false from the first half
    // because the same wizard is reused.
    Open(kHeader + "backup=1\nremoveblanks=1\n");
    wizard_.fields.CheckBox4 = false;
    SettingsDefaults::SetDefaults(wizard_);
    EXPECT_EQ(File(), kHeader + "backup=0\nremoveblanks=0\n");
}

TEST_F(Settings, AValueThatIsNotAStringStopsTheReadingThere) {
    // bodychk holds a value in the @Variant form, which the store does not give back as a string.
    Open(kHeader + "backup=0\nremoveblanks=1\nkeywords-r=9\nbodychk=@Variant(1)\nkeywords=5\n");
    // GetDefaults must throw ESettingsFailure naming the key. The values read before it (backup,
    // removeblanks, keywords-r) are already applied, while keywords, which comes after it, keeps
    // its starting empty text.
    try {
        SettingsDefaults::GetDefaults(wizard_, RecordLoad());
        FAIL() << "no failure";
    } catch (const zendal::ESettingsFailure& e) {
        EXPECT_EQ(e.Message(), "Invalid data type for 'bodychk'");
    }
    EXPECT_FALSE(wizard_.fields.CheckBox2);
    EXPECT_TRUE(wizard_.fields.CheckBox4);
    EXPECT_EQ(wizard_.ruleBase.keywordsR, "9");
    EXPECT_EQ(wizard_.ruleBase.keywords, "");  // as it was at start: not read yet
}

// With no store set, both calls return without changing the wizard, so the backup box keeps its
// checked default. A throw would also fail the test.
TEST_F(Settings, WithoutAStoreNothingHappens) {
    SettingsDefaults::GetDefaults(wizard_, RecordLoad());
    SettingsDefaults::SetDefaults(wizard_);
    EXPECT_TRUE(wizard_.fields.CheckBox2);
}

}  // namespace
