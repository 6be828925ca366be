/*
 * Keeps the list of recent pages in memory and mirrors it into the settings store as text with one
 * path per line. The constructor reads the list once; Add and Remove change the vector and then
 * write the whole list back through Save. Settings failures are caught in both directions, so the
 * list in memory stays usable either way.
 */
#include "app/RecentFiles.h"

#include <algorithm>

#include "base/ESettingsFailure.h"
#include "base/SettingsStore.h"

namespace zendal {

RecentFiles::RecentFiles(SettingsStore* store) : store_(store) {
    try {
        // A null store, a key that cannot be opened or a missing value all leave the list empty.
        if (store_ == nullptr || !store_->OpenKey(kKey) || !store_->ValueExists(kKey, kValue)) {
            return;
        }
        const std::string list = store_->ReadString(kKey, kValue);
        // Reading stops at kMost paths and skips empty lines and repeats, so "a\n\na\nb\n" gives
        // a, b. After the final line break, start reaches the size and the loop ends.
        for (std::size_t start = 0; start < list.size() && files_.size() < kMost;) {
            std::size_t end = list.find('\n', start);
            end = end == std::string::npos ? list.size() : end;
            const std::string path = list.substr(start, end - start);
            if (!path.empty() && std::find(files_.begin(), files_.end(), path) == files_.end()) {
                files_.push_back(path);
            }
            start = end + 1;
        }
    } catch (const ESettingsFailure&) {
        // A value that is no text holds no pages.
    }
}

void RecentFiles::Add(const std::string& path) {
    // A path holding a line break would read back as two entries, so it is not taken.
    if (path.find('\n') != std::string::npos) {
        return;
    }
    // An existing entry is erased before the insert so that each path appears once; an eleventh
    // path drops the oldest.
    const auto found = std::find(files_.begin(), files_.end(), path);
    if (found != files_.end()) {
        files_.erase(found);
    }
    files_.insert(files_.begin(), path);
    if (files_.size() > kMost) {
        files_.resize(kMost);
    }
    Save();
}

void RecentFiles::Remove(const std::string& path) {
    const auto found = std::find(files_.begin(), files_.end(), path);
    if (found != files_.end()) {
        files_.erase(found);
        // The store is written only when something was actually taken off.
        Save();
    }
}

void RecentFiles::Save() {
    if (store_ == nullptr) {
        return;
    }
    try {
        if (!store_->OpenKey(kKey)) {
            return;
        }
        std::string list;
        for (const std::string& path : files_) {
            list += path + "\n";
        }
        store_->WriteString(kKey, kValue, list);
    } catch (const ESettingsFailure&) {
        // The list is a convenience: a settings file that cannot be written keeps it in memory.
    }
}

}  // namespace zendal
