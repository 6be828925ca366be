#pragma once

#include <cstring>

#include "base/ZendalError.h"

namespace zendal {

// A file could not be created or written.
class EFileCreate : public ZendalError {
  public:
    explicit EFileCreate(const std::string& fileName)
        : ZendalError("Cannot create file " + fileName) {}
    // The same with a second line that names the file and the system's reason (an errno value).
    EFileCreate(const std::string& fileName, int error)
        : ZendalError("Cannot create file " + fileName + "\n" + fileName + ": " +
                      std::strerror(error)) {}
};

}  // namespace zendal
