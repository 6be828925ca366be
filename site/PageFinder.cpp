/*
 * Expands the given paths into a sorted list of page files. Find makes each path absolute and
 * normalized, walks folders with AddFolder and keeps every other path as it is. The list is then
 * sorted and stripped of repeats, so a page reached twice, through a folder and by its own name,
 * appears once.
 */
#include "site/PageFinder.h"

#include <algorithm>
#include <filesystem>

#include "base/AsciiText.h"

namespace zendal {

namespace fs = std::filesystem;

namespace {

void AddFolder(const fs::path& folder, std::vector<std::string>& pages) {
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    // Any error in opening or advancing the iterator ends the walk of this folder, keeping the
    // pages found so far.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code ignored;
        if (entry.is_symlink(ignored)) {
            continue;  // a link to a folder is not entered either
        }
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ignored)) {
            if (name.starts_with('.')) {
                // Nothing below a dot folder is visited; the check applies only to folders found
                // below the given one, not to the given folder itself.
                it.disable_recursion_pending();
            }
        } else if (entry.is_regular_file(ignored) && PageFinder::IsPageName(name)) {
            pages.push_back(entry.path().string());
        }
    }
}

}  // namespace

bool PageFinder::IsPageName(const std::string& name) {
    const std::string lower = AsciiText::Lower(name);
    for (const char* extension : {".html", ".htm", ".xhtml"}) {
        if (lower.ends_with(extension)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> PageFinder::Find(const std::vector<std::string>& paths) {
    std::vector<std::string> pages;
    for (const std::string& path : paths) {
        std::error_code error;
        // After lexically_normal a path written with a trailing slash has an empty file name, so
        // its parent is taken instead; the root path is left as it is.
        fs::path absolute = fs::absolute(fs::path(path), error).lexically_normal();
        if (absolute.has_filename() == false && absolute.has_parent_path() &&
            absolute != absolute.root_path()) {
            absolute = absolute.parent_path();  // "site/" names the folder site
        }
        // A path that is no folder, or whose check fails, is kept as a page, present or not.
        if (fs::is_directory(absolute, error)) {
            AddFolder(absolute, pages);
        } else {
            pages.push_back(absolute.string());
        }
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

}  // namespace zendal
