#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "site/PageRow.h"

namespace zendal {

// The rows of a site audit as a table: the audit's columns, in its order. The lengths sort as
// numbers (their sort role holds them as numbers).
class SiteTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // root: the audited folder, under which the file column shows paths relative to it.
    void SetRows(std::vector<PageRow> rows, const std::string& root = {});
    const std::vector<PageRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<PageRow> rows_;
    std::string root_;
};

}  // namespace zendal
