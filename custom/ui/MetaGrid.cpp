/*
 * A QTableView over a CustomGridModel. The model holds the cells and the grid's column widths,
 * which the view copies in on construction and Reload and copies back with StoreColumnWidths.
 * keyPressEvent handles keys while no cell is edited, and during an edit the delegate's
 * enterPressed signal drives the same MoveOnEnter, so Enter moves on either way. The row commands
 * are also context-menu actions, whose shortcuts fire only while the grid itself has the focus.
 */
#include "custom/ui/MetaGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "custom/ui/CustomGridModel.h"
#include "custom/ui/MultiLineDelegate.h"

namespace zendal {

MetaGrid::MetaGrid(CustomGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setObjectName("grid1");
    setModel(model_);
    // The delegate is parented to the view, which therefore deletes it.
    auto* delegate = new MultiLineDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &MultiLineDelegate::enterPressed, this, &MetaGrid::MoveOnEnter);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Two columns, name and value: no column of row numbers beside them.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setDefaultSectionSize(CustomGrid::kDefaultColWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Runs after the header defaults are set, so the grid's stored widths replace the default
    // section size.
    ApplyColumnWidths();

    // Adding and removing rows are commands of the grid's context menu, with their keys.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    AddRowCommand("&Insert Row", "InsertRow", QKeySequence(Qt::Key_Insert),
                  &MetaGrid::InsertRowAfterCurrent);
    AddRowCommand("&Delete Row", "DeleteRow", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                  &MetaGrid::DeleteCurrentRow);
}

void MetaGrid::AddRowCommand(const char* caption, const char* name, const QKeySequence& keys,
                             void (MetaGrid::*command)()) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The grid's own keys press them (see keyPressEvent), never while a cell is edited.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
}

void MetaGrid::Reload() {
    model_->Reload();
    // The reloaded grid may carry other column widths, so they are applied again.
    ApplyColumnWidths();
}

void MetaGrid::ApplyColumnWidths() {
    for (int col = 0; col < model_->columnCount(); ++col) {
        setColumnWidth(col, model_->Grid().ColWidth(col));
    }
}

void MetaGrid::StoreColumnWidths() {
    for (int col = 0; col < model_->columnCount(); ++col) {
        model_->Grid().SetColWidth(col, columnWidth(col));
    }
}

void MetaGrid::SetAutoSize(bool on) {
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(!on);
    // Both settings switch together, so turning auto size off restores the interactive, stretched
    // layout the constructor sets.
    header->setSectionResizeMode(on ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
}

void MetaGrid::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    // Only visible editors named grid1Editor are committed and closed; NoHint leaves the current
    // cell where it is.
    for (QPlainTextEdit* editor : findChildren<QPlainTextEdit*>("grid1Editor")) {
        if (editor->isVisible()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

void MetaGrid::MoveOnEnter() {
    // With 2 columns and 3 rows, from (2,1) the column wraps to 0 and the row becomes 3, which is
    // past the end. Row 3 is then added and (3,0) becomes current. With no current cell the move
    // goes to (0,0), adding a row if the model has none.
    const int rows = model_->rowCount();
    const int cols = model_->columnCount();
    if (cols == 0) {
        return;
    }
    QModelIndex current = currentIndex();
    int row = 0;
    int col = 0;
    if (current.isValid()) {
        row = current.row();
        col = current.column() + 1;
        if (col >= cols) {
            col = 0;
            ++row;
        }
    }
    if (row >= rows) {
        model_->insertRows(rows, 1);
        row = rows;
    }
    setCurrentIndex(model_->index(row, col));
}

void MetaGrid::InsertRowAfterCurrent() {
    QModelIndex current = currentIndex();
    // With no current cell the row is appended and the cursor goes to its first column; from
    // (1,1), a row is inserted at 2 and the cursor lands on (2,1).
    int row = current.isValid() ? current.row() + 1 : model_->rowCount();
    model_->insertRows(row, 1);
    setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
}

void MetaGrid::DeleteCurrentRow() {
    QModelIndex current = currentIndex();
    // At least one row is always kept.
    if (!current.isValid() || model_->rowCount() < 2) {
        return;
    }
    int col = current.column();
    int row = current.row();
    model_->removeRows(row, 1);
    // The cursor keeps its row number, or moves to the new last row when the last row was removed:
    // deleting row 2 of 3 lands on row 1.
    setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), col));
}

void MetaGrid::ClearCurrentCell() {
    QModelIndex current = currentIndex();
    if (MayEdit(current)) {
        model_->setData(current, QString());
    }
}

bool MetaGrid::MayEdit(const QModelIndex& index) const {
    // Cut, paste and clearing test this so that read-only cells are left alone; copy works on any
    // valid cell.
    return index.isValid() && (model_->flags(index) & Qt::ItemIsEditable);
}

void MetaGrid::CopyCell() {
    QModelIndex current = currentIndex();
    if (current.isValid()) {
        QApplication::clipboard()->setText(current.data(Qt::EditRole).toString());
    }
}

void MetaGrid::CutCell() {
    QModelIndex current = currentIndex();
    if (MayEdit(current)) {
        CopyCell();
        model_->setData(current, QString());
    }
}

void MetaGrid::PasteCell() {
    QModelIndex current = currentIndex();
    if (MayEdit(current)) {
        model_->setData(current, QApplication::clipboard()->text());
    }
}

void MetaGrid::keyPressEvent(QKeyEvent* event) {
    if (state() != QAbstractItemView::EditingState) {
        // The platform's copy, cut and paste bindings are tested before the switch, so a key such
        // as Shift+Insert pastes instead of reaching the Insert case.
        if (event->matches(QKeySequence::Copy)) {
            return CopyCell();
        }
        if (event->matches(QKeySequence::Cut)) {
            return CutCell();
        }
        if (event->matches(QKeySequence::Paste)) {
            return PasteCell();
        }
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return MoveOnEnter();
            case Qt::Key_Insert:
                if (event->modifiers() == Qt::NoModifier) {
                    return InsertRowAfterCurrent();
                }
                break;
            case Qt::Key_Delete:
                if (event->modifiers() == Qt::NoModifier) {
                    return ClearCurrentCell();
                }
                if (event->modifiers() == Qt::ControlModifier) {
                    return DeleteCurrentRow();
                }
                break;
            default:
                break;
        }
    }
    // Other keys, and every key while a cell is edited, go to QTableView, where AnyKeyPressed lets
    // a typed key start an edit.
    QTableView::keyPressEvent(event);
}

}  // namespace zendal
