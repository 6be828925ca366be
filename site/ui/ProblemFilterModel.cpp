/*
 * Filters the site table down to the rows with one problem, and sorts case-insensitively by
 * SiteTableModel's sort role, so the length columns sort as numbers.
 */
#include "site/ui/ProblemFilterModel.h"

#include "site/ui/SiteTableModel.h"

namespace zendal {

ProblemFilterModel::ProblemFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(SiteTableModel::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void ProblemFilterModel::SetProblem(std::optional<Problem> problem) {
    problem_ = problem;
    // Re-runs filterAcceptsRow on every row, so the view follows at once.
    invalidateFilter();
}

bool ProblemFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!problem_) {
        return true;
    }
    // The source must be a SiteTableModel; a source row indexes Rows() directly.
    const auto* table = static_cast<const SiteTableModel*>(sourceModel());
    return table->Rows()[static_cast<std::size_t>(sourceRow)].problems.Has(*problem_);
}

}  // namespace zendal
