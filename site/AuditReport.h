#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "site/PageRow.h"

namespace zendal {

// The audit as one HTML page that needs nothing else (no network, no other file): the counts of
// each problem at the top, the table (a click on a column's head sorts by it, the problem box
// or a count shows only the pages with that problem), and the groups of pages that share a
// title, a description or a canonical link, each group together. Every text of the pages is
// escaped.
class AuditReport {
  public:
    using Sink = std::function<void(std::string_view piece)>;

    // rows as SiteAudit gives them (duplicates marked).
    static void Write(const std::vector<PageRow>& rows, const Sink& sink);
};

}  // namespace zendal
