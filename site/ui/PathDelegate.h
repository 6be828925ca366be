#pragma once

#include <QStyledItemDelegate>

namespace zendal {

// Shows a path that does not fit with its middle left out: its folder's start and its file name
// stay in sight.
class PathDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

}  // namespace zendal
