#pragma once

#include <optional>
#include <string>

#include "base/AtomicFile.h"
#include "base/DocumentCodec.h"
#include "base/Host.h"

namespace zendal {

// The host of zendal-cli: one file from disk is the active document. Its text is decoded when
// the file is loaded and encoded back in the file's own encoding and line-break style when it is
// saved; it is saved only when asked, through AtomicFile.
class FileHost : public Host {
  public:
    // Loads the file; a file that cannot be read or is too large makes Text() throw
    // EHostFailure.
    explicit FileHost(const std::string& path);

    std::string FILENAME() override { return fileName_; }  // the absolute path
    const std::string& Text() override;
    void beginupdate() override {}
    void SelectAll() override {}
    // Replaces the whole text.
    void InsertText(std::string text, bool replaceSelection) override;
    void endupdate() override {}
    // A file has no tool bar: always throws EHostFailure.
    void AddAppToolbutton(const std::string& toolbar, const std::string& program,
                          const std::string& iconFile, const std::string& hint) override;

    bool Loaded() const { return loaded_.has_value(); }
    // Why the file was not loaded: "Cannot open file ...", or the refusal of a file larger
    // than the most that Zendal opens (then TooLarge() is true). Empty when it was loaded.
    const std::string& LoadFailure() const { return loadFailure_; }
    bool TooLarge() const { return tooLarge_; }
    const DocumentFormat& Format() const;
    // Whether the text differs from what was loaded or last saved into the file.
    bool Modified() const;
    // The current text as the file would hold it. A document unchanged since it was loaded gives
    // back the bytes it was loaded from.
    std::string EncodedBytes() const;
    // The same bytes handed to sink piece by piece, never all in memory at once.
    void EncodeTo(const DocumentCodec::Sink& sink) const;
    // Writes EncodedBytes() into the file it was loaded from, through AtomicFile; a document
    // that is as the file holds it is not written at all (the file keeps its inode and times).
    // Refuses a write-protected file (EFileProtected) and one that changed on disk since it was
    // loaded or last saved (EFileChanged, nothing written); throws EFileCreate with the reason.
    void Save();
    // The same without the check for changes on disk: the file is replaced whatever it holds
    // now. For the window, once the user has chosen to save over those changes.
    void SaveOverChanges();
    // Writes EncodedBytes() to path through AtomicFile (a symbolic link stays a link and its
    // target is replaced; a device or FIFO is written straight into). A path that names the
    // document's own file saves as Save() does. A write-protected file there is refused
    // (EFileProtected), as under a shell redirection. Throws EFileCreate with the reason.
    void SaveTo(const std::string& path);
    // The identity of the file as it was loaded or last saved; nothing when it was not there.
    const std::optional<AtomicFile::Identity>& DiskIdentity() const { return identity_; }

  private:
    struct LoadedFile {
        std::string bytes;  // as read from disk; dropped once the document has been saved
        bool bytesKept = true;
        DocumentCodec::Decoded decoded;
    };

    const LoadedFile& Document() const;
    void SaveOwnFile(bool checkChanges);
    bool IsOwnFile(const std::string& path) const;

    std::string fileName_;
    std::optional<LoadedFile> loaded_;
    // The current text, held only while it differs from the loaded one.
    std::optional<std::string> edited_;
    // The file as loaded or last saved, to see whether it changed on disk meanwhile.
    std::optional<AtomicFile::Identity> identity_;
    std::string loadFailure_;
    std::string loadReason_;  // the path and the system's reason, for the host failure
    bool tooLarge_ = false;
};

}  // namespace zendal
