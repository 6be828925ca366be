#pragma once

#include <cstring>

#include "base/ZendalError.h"

namespace zendal {

// A file that exists is write-protected: it could not be opened for writing, or its mode gives
// no one write permission. It was not changed. The second line names the file and the system's
// reason (an errno value).
class EFileProtected : public ZendalError {
  public:
    EFileProtected(const std::string& fileName, int error)
        : ZendalError("The file " + fileName + " is write-protected: it was not changed\n" +
                      fileName + ": " + std::strerror(error)) {}
};

}  // namespace zendal
