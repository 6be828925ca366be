#include "base/FileHost.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/AtomicFile.h"
#include "base/DocumentFile.h"
#include "base/EDocumentTooLarge.h"
#include "base/EFileOpen.h"
#include "base/EHostFailure.h"

namespace zendal {

FileHost::FileHost(const std::string& path)
    : fileName_(std::filesystem::absolute(path).lexically_normal().string()) {
    try {
        // Taken before the read: a change during the read shows as a change afterwards.
        identity_ = AtomicFile::IdentityOf(fileName_);
        LoadedFile file{DocumentFile::Read(fileName_), true, {}};
        file.decoded = DocumentCodec::Decode(file.bytes);
        loaded_ = std::move(file);
    } catch (const EDocumentTooLarge& e) {
        loadFailure_ = e.Message();
        loadReason_ = fileName_ + ": " + std::strerror(EFBIG);
        tooLarge_ = true;
    } catch (const EFileOpen& e) {
        loadFailure_ = e.Message();
        loadReason_ = e.Reason();
    }
}

const FileHost::LoadedFile& FileHost::Document() const {
    if (!loaded_) {
        throw EHostFailure(loadFailure_, loadReason_);
    }
    return *loaded_;
}

const std::string& FileHost::Text() {
    const LoadedFile& file = Document();
    if (edited_) {
        return *edited_;
    }
    return file.decoded.text;
}

void FileHost::InsertText(std::string text, bool) {
    if (text == Document().decoded.text) {
        edited_.reset();
    } else {
        edited_ = std::move(text);
    }
}

void FileHost::AddAppToolbutton(const std::string&, const std::string&, const std::string&,
                                const std::string&) {
    throw EHostFailure("A file has no tool bar");
}

const DocumentFormat& FileHost::Format() const {
    return Document().decoded.format;
}

bool FileHost::Modified() const {
    Document();
    return edited_.has_value();
}

std::string FileHost::EncodedBytes() const {
    const LoadedFile& file = Document();
    if (edited_ || !file.bytesKept) {
        return DocumentCodec::Encode(edited_ ? *edited_ : file.decoded.text, file.decoded.format);
    }
    return file.bytes;
}

void FileHost::EncodeTo(const DocumentCodec::Sink& sink) const {
    const LoadedFile& file = Document();
    if (edited_ || !file.bytesKept) {
        DocumentCodec::EncodeInPieces(edited_ ? *edited_ : file.decoded.text, file.decoded.format,
                                      sink);
    } else {
        sink(file.bytes);
    }
}

bool FileHost::IsOwnFile(const std::string& path) const {
    // By its path, links followed: another hard link of the file is another name, which the
    // write gives a file of its own.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path mine = fs::weakly_canonical(fileName_, error);
    if (error) {
        return false;
    }
    const fs::path theirs = fs::weakly_canonical(fs::absolute(path, error), error);
    return !error && mine == theirs;
}

void FileHost::SaveOwnFile(bool checkChanges) {
    LoadedFile& file = *loaded_;
    // Nothing to write: the file keeps its inode and its times.
    if (!edited_ && checkChanges) {
        return;
    }
    AtomicFile::Options options;
    options.refuseWriteProtected = true;
    if (checkChanges) {
        options.expected = identity_;
    }
    identity_ = AtomicFile::Write(
        fileName_, [this](const AtomicFile::Sink& sink) { EncodeTo(sink); }, options);
    // The file now holds the text: that is the document as loaded from now on.
    if (edited_) {
        file.decoded.text = std::move(*edited_);
        edited_.reset();
        file.bytes = std::string();
        file.bytesKept = false;
    }
}

void FileHost::Save() {
    Document();
    SaveOwnFile(true);
}

void FileHost::SaveOverChanges() {
    Document();
    SaveOwnFile(false);
}

void FileHost::SaveTo(const std::string& path) {
    Document();
    if (IsOwnFile(path)) {
        SaveOwnFile(true);
        return;
    }
    // A file there that may not be written stays as it is, as under a shell redirection.
    AtomicFile::Options options;
    options.refuseWriteProtected = true;
    AtomicFile::Write(
        path, [this](const AtomicFile::Sink& sink) { EncodeTo(sink); }, options);
}

}  // namespace zendal
