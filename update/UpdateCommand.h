#pragma once

#include <string>

namespace zendal {

class Wizard;
class TagGeneration;

// The Update command: optional removal of the blank tags, optional numbered backups of the
// document files into the backup folder (never replacing an earlier one), the head rewrite of
// every file list entry, the status bar and the final count of the documents written.
class UpdateCommand {
  public:
    UpdateCommand(Wizard& wizard, TagGeneration& tags);

    void Button34Click();
    // Copies source byte for byte to destination, which a reader finds as it was or as the
    // whole copy, never torn; a destination that is a folder receives a file of the source's
    // name. Throws EFileOpen or EFileCreate.
    static void CopyFileTo(const std::string& source, const std::string& destination);
    // The program folder's "backup", created when missing so that the copies go into it.
    std::string BackupFolder() const;
    // Where the backups of a document go: the backup folder's copy of the document's folder
    // path (backup/srv/site/ for /srv/site/index.html), created when missing. Throws
    // EFileCreate.
    std::string BackupFolderOf(const std::string& document) const;
    // The number-th backup of the document in its backup folder: "index.html.~1~" holds the
    // page as it was before its first update with backups, each later update adds the next.
    static std::string BackupName(const std::string& folder, const std::string& document,
                                  int number);
    // The highest number among the document's backups in folder, 0 when it has none.
    static int LastBackupNumber(const std::string& folder, const std::string& document);

    // The documents that the last run handed back to the host.
    int WrittenCount() const { return written_; }
    // Whether the last run showed a failure or error box.
    bool FailureShown() const { return failureShown_; }
    // zendal-cli reports one count over all its files instead.
    bool showFinalMessage = true;

    static constexpr const char* kMultipleSelectionRefused =
        "Zendal cannot remove meta tags when multiple files are selected. Please select only one "
        "file or uncheck the Remove Blanks checkbox";
    static constexpr const char* kNoBackupSource =
        "Selected File does not exist to restore from: Cannot Complete Backup!";
    static std::string FinalMessage(int count);
    std::string CannotOpenMessage(const std::string& fileName) const;

  private:
    void Run();
    void BackUp();
    // Copies the document to its next numbered backup, unless it is as its latest backup.
    void BackUpFile(const std::string& document);
    void Rewrite();
    void Counter(std::size_t k);
    void Failure(const std::string& text);
    void Error(const std::string& text);

    Wizard& wizard_;
    TagGeneration& tags_;
    int written_ = 0;
    bool failureShown_ = false;
};

}  // namespace zendal
