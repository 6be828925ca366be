#pragma once

#include <functional>
#include <string>

namespace zendal {

// The name of a hidden temporary file that must not outlive the program: while an object holds
// it, SIGTERM, SIGHUP and SIGINT remove the file before they do what they did before (as a
// rule, end the program). A signal that was ignored stays ignored.
class TemporaryFileName {
  public:
    TemporaryFileName() = default;
    ~TemporaryFileName() { Release(); }
    TemporaryFileName(const TemporaryFileName&) = delete;
    TemporaryFileName& operator=(const TemporaryFileName&) = delete;

    // Runs create, which makes the file named path and says whether it did, with those
    // signals held back, and holds path when it did: no moment leaves the file without its name
    // held. path is read after create has run, so create may fill it in (as mkstemp does).
    bool CreateAndHold(const std::string& path, const std::function<bool()>& create);
    // Removes the file, if it is still there, and lets go of the name.
    void Unlink();
    // Lets go of the name: the file is no longer temporary (renamed, or gone).
    void Release();

  private:
    std::string path_;
    int slot_ = -1;
};

}  // namespace zendal
