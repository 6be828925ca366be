#pragma once

#include <string>

namespace zendal {

// An exclusive lock on a folder (flock), held for the object's lifetime, with which programs that
// change the same files in the folder (the user dictionary, the seeding of the home folder) take
// turns: the desktop program and any number of zendal-cli runs. A folder that cannot be opened
// or locked (a file system without locks) is not locked: the work goes on unguarded.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace zendal
