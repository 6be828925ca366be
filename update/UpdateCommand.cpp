/*
 * Runs the update command. Button34Click resets the counters and calls Run. When CheckBox4 is set,
 * Run rebuilds the blank tag list, but it refuses a multiple selection. When CheckBox2 is set, it
 * backs up every listed file, then rewrites each file's head through one HeadRewrite, counting in
 * written_ those handed back. Failure and Error both set failureShown_. An exception that the
 * per-file handlers do not catch ends the whole command in Button34Click, which resets the busy
 * cursor either way.
 */
#include "update/UpdateCommand.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/EFileCreate.h"
#include "base/EFileOpen.h"
#include "base/ENoFile.h"
#include "base/FileCopy.h"
#include "base/MultipleSelection.h"
#include "base/Wizard.h"
#include "update/HeadRewrite.h"
#include "update/TagGeneration.h"

namespace zendal {

UpdateCommand::UpdateCommand(Wizard& wizard, TagGeneration& tags) : wizard_(wizard), tags_(tags) {}

std::string UpdateCommand::FinalMessage(int count) {
    return "Successfully Wrote Tags To " + std::to_string(count) + " Files";
}

std::string UpdateCommand::CannotOpenMessage(const std::string& fileName) const {
    // The parts are separated by "\r". The note about going on with the next file is added only
    // when the selection marks several files, letter case ignored.
    std::string text = "File : " + fileName +
                       " Could Not be Opened\rCheck to Make Sure File Exists and update list "
                       "accordingly.";
    if (MultipleSelection::MarksIgnoringCase(wizard_.activeDocument)) {
        text += "\rProcess Will Continue With Next File.";
    }
    return text;
}

void UpdateCommand::Failure(const std::string& text) {
    failureShown_ = true;
    wizard_.messages.Failure(text);
}

void UpdateCommand::Error(const std::string& text) {
    failureShown_ = true;
    wizard_.messages.Error(text);
}

void UpdateCommand::Counter(std::size_t k) {
    // For example, the second of five listed files shows "2/5".
    wizard_.status.SetPanelText(StatusPort::FileCounterPanel,
                                std::to_string(k) + "/" + std::to_string(wizard_.fileList.size()));
}

void UpdateCommand::Button34Click() {
    written_ = 0;
    failureShown_ = false;
    try {
        Run();
    } catch (const std::exception& e) {
        // The window's general error handler: the command ends here.
        Error(e.what());
    }
    // This runs after a caught exception too, so the cursor never stays busy.
    wizard_.status.SetBusyCursor(false);
}

void UpdateCommand::Run() {
    if (wizard_.fields.CheckBox4) {
        // The list is cleared before the check, so a refused run leaves it empty and returns
        // before any backup or rewrite.
        tags_.blankTagList.clear();
        if (MultipleSelection::MarksExactly(wizard_.activeDocument)) {
            Failure(kMultipleSelectionRefused);
            return;
        }
        tags_.BuildBlankTagList();
    }
    if (wizard_.fields.CheckBox2) {
        BackUp();
    }
    StatusPort& status = wizard_.status;
    status.SetPanelText(StatusPort::StatePanel, "Updating");
    status.SetPanelText(StatusPort::MessagePanel, "Updating html...");
    // Messages are processed before the busy cursor is set, so the new panel texts are shown.
    status.ProcessMessages();
    status.SetBusyCursor(true);
    Rewrite();
    status.SetPanelText(StatusPort::StatePanel, "Ready");
    status.SetPanelText(StatusPort::FileCounterPanel, "F=OK");
    status.SetPanelText(StatusPort::MessagePanel, "Completed HTML Update");
    if (showFinalMessage) {
        // Only files whose WriteTags returned true are counted.
        wizard_.messages.Message(FinalMessage(written_));
    }
}

std::string UpdateCommand::BackupFolder() const {
    // programFolder is joined without a separator, and creation errors are ignored: the name is
    // returned even if the folder could not be made.
    const std::string folder = wizard_.programFolder + "backup";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string UpdateCommand::BackupFolderOf(const std::string& document) const {
    namespace fs = std::filesystem;
    std::error_code error;
    // Mirrors the page's folder under the backup folder with its root dropped; for example,
    // /site/pages/a.html is backed up in <backup>/site/pages.
    fs::path page = fs::absolute(document, error).lexically_normal();
    fs::path folder = fs::path(BackupFolder()) / page.parent_path().relative_path();
    fs::create_directories(folder, error);
    std::error_code unused;
    if (!fs::is_directory(folder, unused)) {
        // When creation reported no error but the path is still not a folder, ENOTDIR is given.
        throw EFileCreate(folder.string(), error ? error.value() : ENOTDIR);
    }
    return folder.string();
}

std::string UpdateCommand::BackupName(const std::string& folder, const std::string& document,
                                      int number) {
    // For example, BackupName("f", "a.html", 3) gives "f/a.html.~3~".
    return folder + "/" + std::filesystem::path(document).filename().string() + ".~" +
           std::to_string(number) + "~";
}

int UpdateCommand::LastBackupNumber(const std::string& folder, const std::string& document) {
    const std::string prefix = std::filesystem::path(document).filename().string() + ".~";
    int last = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The size check requires at least one digit between the prefix and the final "~".
        if (name.size() < prefix.size() + 2 || !name.starts_with(prefix) || !name.ends_with('~')) {
            continue;
        }
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
        // Nine digits or fewer always fit in an int for stoi. A leading zero is rejected, so
        // a.html.~03~ is ignored; of a.html.~2~ and a.html.~10~, the result is 10. A folder that
        // cannot be read gives 0.
        if (digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos &&
            digits.front() != '0') {
            last = std::max(last, std::stoi(digits));
        }
    }
    return last;
}

void UpdateCommand::BackUpFile(const std::string& document) {
    const std::string folder = BackupFolderOf(document);
    const int last = LastBackupNumber(folder, document);
    // A page that is as its latest backup is not copied again.
    if (last > 0 && FileCopy::SameBytes(document, BackupName(folder, document, last))) {
        return;
    }
    // The callback offsets FileCopy's k by the last number found.
    FileCopy::ToFreeName(document, [&](int k) { return BackupName(folder, document, last + k); });
}

void UpdateCommand::BackUp() {
    const std::vector<std::string>& files = wizard_.fileList;
    for (std::size_t k = 1; k <= files.size(); ++k) {
        wizard_.status.SetPanelText(StatusPort::MessagePanel, "Backing Up Files Please wait!");
        const std::string& source = files[k - 1];
        Counter(k);
        std::error_code error;
        // A missing source is reported and the loop goes on with the next file.
        if (!std::filesystem::exists(source, error)) {
            Failure(kNoBackupSource);
            continue;
        }
        try {
            BackUpFile(source);
        } catch (const EFileOpen& e) {
            // The exception's reason, when it has one, follows the message on its own line. Other
            // exceptions leave the loop and end the command.
            Error(e.Reason().empty() ? CannotOpenMessage(source)
                                     : CannotOpenMessage(source) + "\n" + e.Reason());
        }
    }
}

void UpdateCommand::Rewrite() {
    HeadRewrite rewrite(wizard_, tags_);
    // The list is copied, so a command that runs during ProcessMessages cannot change what this
    // loop walks.
    const std::vector<std::string> files = wizard_.fileList;
    for (std::size_t k = 1; k <= files.size(); ++k) {
        Counter(k);
        wizard_.status.ProcessMessages();
        try {
            // A false result is not counted; HeadRewrite has already shown that failure.
            if (rewrite.WriteTags(files[k - 1])) {
                ++written_;
                wizard_.status.SetPanelText(StatusPort::MessagePanel, "Updating Views/Html...");
            }
        } catch (const ENoFile& e) {
            Failure(e.Message());
        } catch (const EFileOpen&) {
            Error(CannotOpenMessage(files[k - 1]));
        }
    }
}

void UpdateCommand::CopyFileTo(const std::string& source, const std::string& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = fs::absolute(destination, error);
    if (error) {
        // If the absolute path cannot be formed, the destination is used as given.
        target = destination;
    }
    if (fs::is_directory(target, error)) {
        // A folder destination gets the source's file name appended.
        target /= fs::path(source).filename();
    }
    FileCopy::Over(source, target.string());
}

}  // namespace zendal
