/*
 * Tests UpdateCommand, whose Button34Click runs over wizard.fileList: it backs each file up under
 * the backup folder of programFolder, writes the generated tags through the host, and reports a
 * count in a message box and in the status bar. The fixture uses a temporary home as program
 * folder, writes kPage as site/index.htm and opens it in the in-memory host. Open sets the host's
 * name and text, the active document and the file list together, since the command reads each of
 * them. CheckBox2 is cleared in tests that look only at the rewrite.
 */
#include "update/UpdateCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/EFileCreate.h"
#include "base/EFileOpen.h"
#include "base/Wizard.h"
#include "support/MemoryHost.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"
#include "support/TestSupport.h"
#include "update/TagGeneration.h"

namespace zendal {
namespace {

using Texts = std::vector<std::string>;

const std::string kPage = "<html><head><title>t</title></head>\r\n<body>b</body></html>\r\n";

struct Update : ::testing::Test {
    test::TempDir home;
    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    test::MemoryHost host;
    Wizard wizard{messages, status};
    TagGeneration tags{wizard};
    UpdateCommand update{wizard, tags};
    std::string document;

    Update() {
        // Backups are expected under this folder's backup subfolder.
        wizard.programFolder = home.Path().string() + "/";
        wizard.host = &host;
        document = home.Write("site/index.htm", kPage).string();
        Open(document);
    }

    void Open(const std::string& name) {
        host.fileName = name;
        host.text = kPage;
        wizard.activeDocument = name;
        wizard.fileList = {name};
    }
};

TEST_F(Update, WritesTheTagsAndCountsTheDocuments) {
    wizard.fields.CheckBox2 = false;
    update.Button34Click();
    // The message counts the files written, here the one in the list.
    EXPECT_EQ(messages.Texts(), Texts{"Successfully Wrote Tags To 1 Files"});
    EXPECT_NE(host.text.find("</title>\r\n</head>"), std::string::npos) << host.text;
    EXPECT_EQ(status.panels[StatusPort::StatePanel], "Ready");
    EXPECT_EQ(status.panels[StatusPort::FileCounterPanel], "F=OK");
    EXPECT_EQ(status.panels[StatusPort::MessagePanel], "Completed HTML Update");
    // The counter shows done over total while updating, then "F=OK".
    EXPECT_EQ(status.history[StatusPort::FileCounterPanel], (Texts{"1/1", "F=OK"}));
    EXPECT_EQ(status.history[StatusPort::StatePanel], (Texts{"Updating", "Ready"}));
    EXPECT_FALSE(status.busyCursor);
    EXPECT_FALSE(update.FailureShown());
}

// The backup folder's copy of a page's folder path.
std::filesystem::path BackupOf(const test::TempDir& home, const std::string& page, int number) {
    // The page's folder, with its root dropped, is rebuilt under backup, and the copy's name gains
    // ".~n~": for /tmp/x/site/index.htm and 2, home/backup/tmp/x/site/index.htm.~2~.
    std::filesystem::path path(page);
    return home.Path() / "backup" / path.parent_path().relative_path() /
           (path.filename().string() + ".~" + std::to_string(number) + "~");
}

TEST_F(Update, BacksUpIntoTheBackupFolderWhichIsCreatedWhenMissing) {
    // An empty page, sizes on either side of 8192, and larger ones, each compared byte for byte
    // with its backup.
    for (std::size_t size : {0u, 8191u, 8192u, 8193u, 20000u, 70000u}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            // Varied bytes, zero among them, so the copy is checked as binary data and not as
            // text.
            bytes[i] = static_cast<char>(i * 7 + 3);
        }
        // A fresh start each round, so the folder must be made again and the first copy is number
        // 1.
        std::filesystem::remove_all(home.Path() / "backup");
        Open(home.Write("site/page.htm", bytes).string());
        update.Button34Click();
        EXPECT_EQ(test::ReadFile(BackupOf(home, wizard.fileList[0], 1)), bytes);
    }
}

TEST_F(Update, BackupsNeverReplaceOneAnother) {
    const std::string other = home.Write("other/index.htm", "other page").string();
    // Backups that are there already, whoever made them, stay as they are.
    std::filesystem::create_directories(BackupOf(home, document, 1).parent_path());
    test::TempDir scratch;
    // A copy number 1 that the command did not make must stay as it is; the command takes the next
    // free number.
    std::filesystem::copy_file(scratch.Write("x", "kept"), BackupOf(home, document, 1));

    wizard.fileList = {document, other};
    update.Button34Click();
    // The page on disk changes between the first and second runs.
    home.Write("site/index.htm", "changed since");
    update.Button34Click();
    update.Button34Click();  // nothing changed on disk: no third copy

    EXPECT_EQ(test::ReadFile(BackupOf(home, document, 1)), "kept");
    EXPECT_EQ(test::ReadFile(BackupOf(home, document, 2)), kPage);
    EXPECT_EQ(test::ReadFile(BackupOf(home, document, 3)), "changed since");
    EXPECT_FALSE(std::filesystem::exists(BackupOf(home, document, 4)));
    EXPECT_EQ(test::ReadFile(BackupOf(home, other, 1)), "other page");
    EXPECT_FALSE(std::filesystem::exists(BackupOf(home, other, 2)));
    EXPECT_FALSE(update.FailureShown());
    // Nothing else is left in the folders: no temporary files.
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(home.Path() / "backup")) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    // Four files: the kept copy, copies 2 and 3 of the page, and copy 1 of the other page.
    EXPECT_EQ(files, 4u);
}

TEST_F(Update, BackupIsAsPrivateAsThePage) {
    // Only the owner may read and write the page, and the backup is expected to carry the same
    // permissions.
    std::filesystem::permissions(
        document, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    update.Button34Click();
    EXPECT_EQ(std::filesystem::status(BackupOf(home, document, 1)).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Update, BackupThatCannotBeWrittenEndsTheCommandBeforeTheRewrite) {
    // A file where the page's backup folder should be.
    home.Write("backup/" + std::filesystem::path(document).relative_path().begin()->string(),
               "in the way");
    update.Button34Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].box, MessagePort::Box::Error);
    EXPECT_TRUE(messages.shown[0].text.starts_with("Cannot create file "))
        << messages.shown[0].text;
    EXPECT_EQ(host.text, kPage);
    EXPECT_EQ(update.WrittenCount(), 0);
}

TEST_F(Update, DocumentNotOnDiskIsStillUpdatedFromTheHost) {
    // Nothing on disk to copy: the backup fails with its message, yet the page is still updated
    // from the host's text, counted, and FailureShown reports the failure.
    Open((home.Path() / "never-saved.htm").string());
    update.Button34Click();
    EXPECT_EQ(messages.Texts(),
              (Texts{"Selected File does not exist to restore from: Cannot Complete Backup!",
                     "Successfully Wrote Tags To 1 Files"}));
    EXPECT_TRUE(update.FailureShown());
    EXPECT_EQ(update.WrittenCount(), 1);
}

TEST_F(Update, RemovingBlanksRefusesAMultipleSelection) {
    wizard.fields.CheckBox4 = true;
    // Under "MULT", removing blanks is refused before any backup or rewrite, and the old blank
    // list is emptied.
    wizard.activeDocument = "MULT";
    tags.blankTagList = {"stale"};
    update.Button34Click();
    EXPECT_EQ(messages.Texts(),
              Texts{"Zendal cannot remove meta tags when multiple files are selected. Please "
                    "select only one file or uncheck the Remove Blanks checkbox"});
    EXPECT_TRUE(tags.blankTagList.empty());
    EXPECT_EQ(host.text, kPage);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "backup" / "index.htm"));
}

TEST_F(Update, EmptyFileListAndEmptyNames) {
    wizard.fileList.clear();
    // An empty list only reports zero files.
    update.Button34Click();
    wizard.fileList = {""};
    // An empty name fails the backup, then the host reports that there is nothing to load, and the
    // count stays 0.
    update.Button34Click();
    EXPECT_EQ(messages.Texts(),
              (Texts{"Successfully Wrote Tags To 0 Files",
                     "Selected File does not exist to restore from: Cannot Complete Backup!",
                     "No File To Load", "Successfully Wrote Tags To 0 Files"}));
}

TEST_F(Update, DocumentWithoutBodyEndsTheCommandWithItsError) {
    // No body: the document's error is the only box shown, so no count follows, and the busy
    // cursor is put back.
    host.text = "<html><head></head>";
    wizard.fields.CheckBox2 = false;
    update.Button34Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].box, MessagePort::Box::Error);
    EXPECT_EQ(messages.shown[0].text, "The File '" + document +
                                          "' is not a valid HTML 3.2 File\r(Missing '<BODY> or "
                                          "<FRAMESET>' Tag)");
    EXPECT_FALSE(status.busyCursor);
}

TEST_F(Update, CannotOpenMessageNamesTheFile) {
    EXPECT_EQ(update.CannotOpenMessage("/a"),
              "File : /a Could Not be Opened\rCheck to Make Sure File Exists and update list "
              "accordingly.");
    // With this active document the message gains a sentence saying the run goes on with the next
    // file.
    wizard.activeDocument = "mult";
    EXPECT_TRUE(update.CannotOpenMessage("/a").ends_with(
        "accordingly.\rProcess Will Continue With Next File."));
}

TEST_F(Update, ABackupThatCannotBeReadSaysWhy) {
    const std::string folder = (home.Path() / "site").string();
    // The folder exists but is no file, so the backup's message is the cannot-open text, a
    // newline, the path and the system's reason.
    Open(folder);  // a folder: it exists, but is no file to copy
    wizard.fields.CheckBox2 = true;
    update.Button34Click();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text,
              update.CannotOpenMessage(folder) + "\n" + folder + ": Is a directory");
}

TEST_F(Update, CopyFileToFailures) {
    // A missing source throws EFileOpen.
    EXPECT_THROW(
        UpdateCommand::CopyFileTo((home.Path() / "none").string(), (home.Path() / "copy").string()),
        EFileOpen);
    // CopyFileTo makes no folders: a target in a missing folder throws EFileCreate.
    EXPECT_THROW(UpdateCommand::CopyFileTo(document, (home.Path() / "no/such/copy").string()),
                 EFileCreate);
    UpdateCommand::CopyFileTo(document, (home.Path() / "copy").string());
    // The copy holds the page's bytes exactly.
    EXPECT_EQ(test::ReadFile(home.Path() / "copy"), kPage);
}

}  // namespace
}  // namespace zendal
