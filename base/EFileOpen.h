#pragma once

#include <cstring>

#include "base/ZendalError.h"

namespace zendal {

// A file could not be opened for reading.
class EFileOpen : public ZendalError {
  public:
    explicit EFileOpen(const std::string& fileName) : ZendalError("Cannot open file " + fileName) {}
    // The same with a second line, Reason(): the file and the system's reason (an errno value).
    EFileOpen(const std::string& fileName, int error)
        : ZendalError("Cannot open file " + fileName + "\n" + fileName + ": " +
                      std::strerror(error)),
          reason_(fileName + ": " + std::strerror(error)),
          error_(error) {}

    // "PATH: reason", or empty when the reason is not known.
    const std::string& Reason() const { return reason_; }
    // The errno value, or 0 when the reason is not known.
    int Error() const { return error_; }

  private:
    std::string reason_;
    int error_ = 0;
};

}  // namespace zendal
