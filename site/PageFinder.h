#pragma once

#include <string>
#include <vector>

namespace zendal {

// The pages of a site audit: each path that names a folder stands for the pages below it (files
// named .html, .htm or .xhtml in any letter case; symbolic links are not followed and folders
// whose name starts with a dot are skipped); any other path is a page itself, whatever its name,
// so that a file named on purpose is audited (one that is missing or no page is then
// "unreadable"). Absolute paths, sorted, each once.
class PageFinder {
  public:
    static std::vector<std::string> Find(const std::vector<std::string>& paths);
    // Whether a file name ends in .html, .htm or .xhtml, in any letter case.
    static bool IsPageName(const std::string& name);
};

}  // namespace zendal
