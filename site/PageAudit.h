#pragma once

#include <string>

#include "site/PageRow.h"

namespace zendal {

// The audit of one page on a wizard of its own, so that many run at once: its file read as
// zendal-cli read reads it, from the fields' values at start. A page that cannot be read gives a
// row with the problem "unreadable" and what the read said.
class PageAudit {
  public:
    static PageRow Of(const std::string& path);
};

}  // namespace zendal
