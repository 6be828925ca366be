#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "site/PageRow.h"

namespace zendal {

// The audit of a whole site: reads the pages on all cores at once, keeps only their rows, then
// marks the titles, descriptions and canonical links that several pages share.
class SiteAudit {
  public:
    // Shared with whoever watches the run from another thread.
    struct Progress {
        std::atomic<std::size_t> done{0};  // pages read so far
        std::atomic<bool> cancel{false};   // set to stop: the pages not yet read are left out
    };

    // The rows of pages (in their order; a cancelled run gives those read before it stopped, in
    // the same order). threads 0: one per core.
    static std::vector<PageRow> Run(const std::vector<std::string>& pages,
                                    Progress* progress = nullptr, unsigned threads = 0);

    // Marks duplicate-title, duplicate-description and duplicate-canonical on the rows that
    // share a key with another row.
    static void MarkDuplicates(std::vector<PageRow>& rows);

    // The groups of rows (indexes, in row order) that share the key that key gives, each of two
    // rows or more, ordered by their first row.
    static std::vector<std::vector<std::size_t>> Groups(const std::vector<PageRow>& rows,
                                                        std::uint64_t PageRow::*key);

    // How many rows have a problem.
    static std::size_t WithProblems(const std::vector<PageRow>& rows);
};

}  // namespace zendal
