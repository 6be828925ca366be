/*
 * Turns an edited audit table into changes to one page's fields. The constructor finds, once per
 * table, the cell index of each editable column the table has. Apply then compares a row's cells
 * with the page's row as read now.
 */
#include "site/RowEdits.h"

namespace zendal {

RowEdits::RowEdits(const AuditTable::Parsed& table)
    : fileColumn_(table.ColumnIndex(PageRow::ColumnName(PageRow::File))) {
    // A column missing from the table gets no Edit, so its field is never touched.
    for (const PageRow::Editable& editable : PageRow::EditableColumns()) {
        if (auto cell = table.ColumnIndex(PageRow::ColumnName(editable.column))) {
            edits_.push_back({*cell, editable.column, editable.field});
        }
    }
}

RowEdits::Outcome RowEdits::Apply(const std::vector<std::string>& cells, const PageRow& asRead,
                                  WizardFields& fields) const {
    Outcome outcome;
    for (const Edit& edit : edits_) {
        if (edit.cell >= cells.size()) {
            continue;  // a short row: its missing cells are left out
        }
        const std::string& cell = cells[edit.cell];
        // An exact text compare: a title read as "Home" against a cell holding "Home " counts as
        // changed.
        if (cell != asRead.Cell(edit.column)) {
            fields.*edit.field = cell;
            outcome.changed = true;
            outcome.clears = outcome.clears || cell.empty();
        }
    }
    // Once anything changed, the og and twitter texts stop following the title and description, so
    // they keep their values as read.
    if (outcome.changed) {
        fields.ogTitleSameAsTitle = false;
        fields.ogDescriptionSameAsDescription = false;
        fields.twitterTitleSameAsTitle = false;
        fields.twitterDescriptionSameAsDescription = false;
    }
    return outcome;
}

}  // namespace zendal
