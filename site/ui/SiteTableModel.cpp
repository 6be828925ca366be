/*
 * Shows a vector of PageRow as a flat Qt table, one page per row and one Column per column. The
 * roles serve different uses. Display shortens paths and spaces out codes, tooltips give the full
 * cell, and kSortRole gives numbers for the four length columns, so the proxy sorts those
 * numerically.
 */
#include "site/ui/SiteTableModel.h"

#include <QBrush>
#include <QColor>

namespace zendal {

namespace {

// The length columns: they are right-aligned and sort as numbers.
bool Numeric(int column) {
    return column == PageRow::TitleChars || column == PageRow::TitlePx ||
           column == PageRow::DescriptionChars || column == PageRow::DescriptionPx;
}

}  // namespace

void SiteTableModel::SetRows(std::vector<PageRow> rows, const std::string& root) {
    // A model reset, since the whole vector is replaced; the proxy and the view rebuild from it.
    beginResetModel();
    rows_ = std::move(rows);
    // Ending the root with a slash keeps "/siteB/x" from matching "/site", and it leaves no
    // leading slash: root "/site" with file "/site/a/index.html" shows "a/index.html".
    root_ = root.empty() || root.ends_with('/') ? root : root + '/';
    endResetModel();
}

int SiteTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SiteTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : PageRow::kColumns;
}

QVariant SiteTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const PageRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<PageRow::Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            // A file outside the root keeps its full path.
            if (column == PageRow::File && !root_.empty() && row.file.starts_with(root_)) {
                return QString::fromStdString(row.file.substr(root_.size()));
            }
            if (column == PageRow::ProblemCodes) {
                return QString::fromStdString(row.problems.Text())
                    .replace(',', QStringLiteral(", "));
            }
            return QString::fromStdString(row.Cell(column));
        case Qt::ToolTipRole:
            // The tooltip is the unshortened cell, so the full path stays reachable.
            return QString::fromStdString(row.Cell(column));
        case kSortRole:
            if (Numeric(column)) {
                // "512" becomes 512, so 90 sorts before 512 rather than after it as text would.
                return QString::fromStdString(row.Cell(column)).toLongLong();
            }
            return QString::fromStdString(row.Cell(column));
        case Qt::TextAlignmentRole:
            return Numeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ForegroundRole:
            return column == PageRow::ProblemCodes ? QVariant(QBrush(QColor(0xa4, 0, 0)))
                                                   : QVariant();
        default:
            return {};
    }
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Row headers count from 1.
        return section + 1;
    }
    return QString::fromLatin1(PageRow::ColumnName(static_cast<PageRow::Column>(section)));
}

}  // namespace zendal
