#pragma once

#include <string>

#include "base/StatusPort.h"

namespace zendal {

// A status bar that nobody sees: for reads that run where no window is (the site audit's
// threads, benchmarks, fuzzing).
class SilentStatus : public StatusPort {
  public:
    void SetPanelText(Panel, const std::string&) override {}
    std::string PanelText(Panel) const override { return {}; }
    void ProcessMessages() override {}
    void SetBusyCursor(bool) override {}
};

}  // namespace zendal
