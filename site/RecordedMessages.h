#pragma once

#include <string>

#include "base/MessagePort.h"

namespace zendal {

// The message boxes of a read that runs without a window: their texts are kept, one per line,
// questions answered Yes.
class RecordedMessages : public MessagePort {
  public:
    void Show(Box, Outcome outcome, const std::string& text) override {
        failureShown_ = failureShown_ || outcome == Outcome::Failure;
        text_ += (text_.empty() ? "" : "\n") + text;
    }
    bool AskYesNo(const std::string&) override { return true; }

    const std::string& Text() const { return text_; }
    bool FailureShown() const { return failureShown_; }

  private:
    std::string text_;
    bool failureShown_ = false;
};

}  // namespace zendal
