#pragma once

#include "base/ZendalError.h"

namespace zendal {

// A file changed on disk (or was deleted) after Zendal read it, so that writing it now would
// undo that change: nothing was written, and the file on disk was kept as it is.
class EFileChanged : public ZendalError {
  public:
    EFileChanged(const std::string& fileName, bool deleted)
        : ZendalError(deleted ? "The file " + fileName +
                                    " was deleted after Zendal read it: it was not written again"
                              : "The file " + fileName +
                                    " changed on disk after Zendal read it: it was not written, "
                                    "and the file on disk is kept as it is"),
          fileName_(fileName),
          deleted_(deleted) {}

    const std::string& FileName() const { return fileName_; }
    bool Deleted() const { return deleted_; }

  private:
    std::string fileName_;
    bool deleted_;
};

}  // namespace zendal
