/*
 * Reads many pages in parallel, then marks the titles, descriptions and canonical links they
 * share. Run hands out page indexes from an atomic counter to worker threads and to the calling
 * thread. Each page's row goes into its own slot of a vector sized beforehand, so no lock is
 * needed. After all threads join, the filled slots are packed in page order. MarkDuplicates then
 * groups the rows by each hash key through Groups.
 */
#include "site/SiteAudit.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <unordered_map>

#include "site/PageAudit.h"

namespace zendal {

std::vector<PageRow> SiteAudit::Run(const std::vector<std::string>& pages, Progress* progress,
                                    unsigned threads) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // Never more threads than pages, and at least one: 3 pages on 8 cores gives 3 threads, and 0
    // pages gives 1.
    threads = static_cast<unsigned>(
        std::min<std::size_t>(threads, std::max<std::size_t>(1, pages.size())));
    // One slot per page, written only by the thread that claimed its index. A slot left empty is a
    // page skipped after a cancel.
    std::vector<std::optional<PageRow>> read(pages.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (;;) {
            // Cancel is checked only before a page is claimed, so a page already being read still
            // finishes.
            if (progress != nullptr && progress->cancel.load()) {
                return;
            }
            // fetch_add gives each index to exactly one thread.
            const std::size_t i = next.fetch_add(1);
            if (i >= pages.size()) {
                return;
            }
            read[i] = PageAudit::Of(pages[i]);
            if (progress != nullptr) {
                progress->done.fetch_add(1);
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    // The calling thread works too, which is why only threads - 1 workers are started.
    work();
    // Destroying a jthread joins it, and the join makes the workers' writes to read visible here.
    workers.clear();  // joins them

    std::vector<PageRow> rows;
    rows.reserve(pages.size());
    for (std::optional<PageRow>& row : read) {
        if (row) {
            rows.push_back(std::move(*row));
        }
    }
    // Only the rows kept are compared, so after a cancel a page is not marked for a title it
    // shares only with an unread page.
    MarkDuplicates(rows);
    return rows;
}

std::vector<std::vector<std::size_t>> SiteAudit::Groups(const std::vector<PageRow>& rows,
                                                        std::uint64_t PageRow::*key) {
    std::unordered_map<std::uint64_t, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::uint64_t value = rows[i].*key;
        // Key 0 stands for empty text, which never counts as a duplicate.
        if (value == 0) {
            continue;
        }
        // The first row with a key opens the next group, so the groups come out ordered by their
        // first row.
        auto [it, added] = groupOf.try_emplace(value, groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[it->second].push_back(i);
    }
    // A group of one holds a key that no other row shares.
    std::erase_if(groups, [](const std::vector<std::size_t>& group) { return group.size() < 2; });
    return groups;
}

void SiteAudit::MarkDuplicates(std::vector<PageRow>& rows) {
    const std::pair<std::uint64_t PageRow::*, Problem> kinds[] = {
        {&PageRow::titleKey, Problem::DuplicateTitle},
        {&PageRow::descriptionKey, Problem::DuplicateDescription},
        {&PageRow::canonicalKey, Problem::DuplicateCanonical},
    };
    for (const auto& [key, problem] : kinds) {
        for (const std::vector<std::size_t>& group : Groups(rows, key)) {
            for (std::size_t i : group) {
                rows[i].problems.Add(problem);
            }
        }
    }
}

std::size_t SiteAudit::WithProblems(const std::vector<PageRow>& rows) {
    return static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const PageRow& row) { return !row.problems.Empty(); }));
}

}  // namespace zendal
