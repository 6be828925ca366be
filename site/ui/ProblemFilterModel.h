#pragma once

#include <QSortFilterProxyModel>
#include <optional>

#include "site/Problems.h"

namespace zendal {

// The site table as shown: only the pages with the chosen problem (all without one), sorted by
// the sort role of the source.
class ProblemFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit ProblemFilterModel(QObject* parent = nullptr);

    void SetProblem(std::optional<Problem> problem);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    std::optional<Problem> problem_;
};

}  // namespace zendal
