#pragma once

#include <string>
#include <vector>

namespace zendal {

class SettingsStore;

// The pages opened last, the newest first, at most kMost and each once, kept in the settings
// store under kKey in the value kValue, one path a line. A path with a line break in its name is
// not kept. Without a store the list lives only as long as the program.
class RecentFiles {
  public:
    static constexpr std::size_t kMost = 10;
    static constexpr const char* kKey = "Software\\VELQ\\Zendal\\DocumentWindow";
    static constexpr const char* kValue = "recentfiles";

    // Reads the list from the store, which may be null.
    explicit RecentFiles(SettingsStore* store = nullptr);

    const std::vector<std::string>& Files() const { return files_; }
    // Puts path at the top, and saves the list.
    void Add(const std::string& path);
    // Takes path off the list, and saves it.
    void Remove(const std::string& path);

  private:
    void Save();

    SettingsStore* store_;
    std::vector<std::string> files_;
};

}  // namespace zendal
