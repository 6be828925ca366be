#pragma once

#include <string>

#include "base/StatusPort.h"

namespace zendal {

// A status bar that nobody sees: the reads of the site audit run on many threads at once.
class SilentStatus : public StatusPort {
  public:
    void SetPanelText(Panel, const std::string&) override {}
    std::string PanelText(Panel) const override { return {}; }
    void ProcessMessages() override {}
    void SetBusyCursor(bool) override {}
};

}  // namespace zendal
