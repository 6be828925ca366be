/*
 * Checks how a CliSession starts over a home folder. It creates the schemas and backup folders,
 * reads settings.ini or writes it on a first start, and opens a document as the active one by its
 * absolute path. A failure to read the settings goes to the error stream with exit status 1. Each
 * test builds the CliContext over string streams through Context, so output and exit status can be
 * read back.
 */
#include "cli/CliSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/CliContext.h"
#include "support/TestSupport.h"

using zendal::cli::CliContext;
using zendal::cli::CliSession;
using zendal::test::TempDir;

namespace fs = std::filesystem;

namespace {

// The streams are declared before context, so they are already built when context is constructed
// with references to them; declaring context first would hand it unconstructed streams.
struct Context {
    explicit Context(const std::string& home) : context({}, home, out, in, err) {}
    std::ostringstream out, err;
    std::istringstream in;
    CliContext context;
};

TEST(CliSession, StartsOverTheHomeFolderAndItsSettings) {
    TempDir dir;
    // The test expects backup=0 to show as CheckBox2 false, while bodychk=0 still reads back as
    // "1000".
    dir.Write("home/settings.ini", "[Software\\VELQ\\rodoru]\nbackup=0\nbodychk=0\n");
    Context c((dir.Path() / "home").string());
    CliSession session(c.context);

    // The program folder is kept with a trailing slash.
    const std::string home = (dir.Path() / "home").string() + "/";
    EXPECT_EQ(session.wizard().programFolder, home);
    EXPECT_TRUE(fs::is_directory(home + "schemas"));
    EXPECT_TRUE(fs::is_directory(home + "backup"));
    EXPECT_FALSE(session.wizard().fields.CheckBox2);
    EXPECT_EQ(session.wizard().ruleBase.bodychk, "1000");
    EXPECT_EQ(session.document(), nullptr);
    EXPECT_EQ(c.err.str(), "");
}

TEST(CliSession, FirstStartCreatesTheSettings) {
    TempDir dir;
    Context c(dir.Path().string());
    CliSession session(c.context);
    EXPECT_TRUE(fs::exists(dir.Path() / "settings.ini"));
    // With no settings file, the defaults apply: CheckBox2 on and CheckBox4 off.
    EXPECT_TRUE(session.wizard().fields.CheckBox2);
    EXPECT_FALSE(session.wizard().fields.CheckBox4);
}

TEST(CliSession, OpenedDocumentIsTheActiveDocumentByItsAbsolutePath) {
    TempDir dir;
    fs::path page = dir.Write("site/page.html", "<html>\n</html>\n");
    Context c((dir.Path() / "home").string());
    CliSession session(c.context);
    // The path holds a "." segment; the session must store it resolved, equal to the path Write
    // returned.
    session.OpenDocument((dir.Path() / "site" / "." / "page.html").string());
    zendal::Wizard& wizard = session.wizard();
    EXPECT_EQ(wizard.activeDocument, page.string());
    EXPECT_EQ(wizard.fileList, std::vector<std::string>{page.string()});
    ASSERT_NE(session.document(), nullptr);
    EXPECT_EQ(wizard.host, session.document());
    // The document's line feeds are held as CRLF pairs in the host's text.
    EXPECT_EQ(wizard.host->Text(), "<html>\r\n</html>\r\n");
    EXPECT_EQ(wizard.status.PanelText(zendal::StatusPort::StatePanel), "Ready");
}

TEST(CliSession, SettingsFailureFailsTheStart) {
    TempDir dir;
    // The settings reader rejects this typed value, and the session must report it without writing
    // anything and set exit status 1.
    dir.Write("settings.ini", "[Software\\VELQ\\rodoru]\nbackup=@Variant(1)\n");
    Context c(dir.Path().string());
    CliSession session(c.context);
    EXPECT_EQ(c.err.str(),
              "An Error has occurred, Zendal could not Start.\nNothing is written: "
              "Invalid data type for 'backup' in " +
                  dir.Path().string() + "/settings.ini\n");
    EXPECT_EQ(c.context.ExitStatus(), 1);
    EXPECT_TRUE(session.SettingsFailed());
}

}  // namespace
