#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/ZendalError.h"

namespace zendal {

// A call to the host editor failed: no host, no active document, or an error of the host. The
// caller replaces the text with its own fixed message; when a file is behind the failure, the
// failure also carries a line that names the file and the reason.
class EHostFailure : public ZendalError {
  public:
    explicit EHostFailure(const std::string& message, std::string reason = {})
        : ZendalError(message), reason_(std::move(reason)) {}

    // "PATH: reason", or empty.
    const std::string& Reason() const { return reason_; }

    // The caller's fixed message, followed by the failure's reason line when it has one.
    static std::string WithReason(const std::string& message, const std::exception& failure) {
        const auto* host = dynamic_cast<const EHostFailure*>(&failure);
        return host == nullptr || host->reason_.empty() ? message : message + "\n" + host->reason_;
    }

  private:
    std::string reason_;
};

}  // namespace zendal
