#pragma once

#include <string>

#include "base/MessagePort.h"
#include "base/SilentStatus.h"

// Ports that show nothing, for running commands in a benchmark.
class NullMessages : public zendal::MessagePort {
  public:
    void Show(Box, Outcome, const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
};

using NullStatus = zendal::SilentStatus;
