#pragma once

#include <string>
#include <vector>

#include "base/WizardFields.h"
#include "site/AuditTable.h"
#include "site/PageRow.h"

namespace zendal {

// What an edited audit table asks of one page: each of its columns that the table gives back
// (title, description, keywords, canonical, og_title, og_description, og_image, language) whose
// cell differs from the page's row as read now sets its field to the cell (an empty cell
// clears it). A cell as the audit shows it, and a column that the table lacks, leave the field
// as read, so that an unedited table changes nothing.
class RowEdits {
  public:
    explicit RowEdits(const AuditTable::Parsed& table);

    // The index of the file column, if the table has one.
    std::optional<std::size_t> FileColumn() const { return fileColumn_; }

    struct Outcome {
        bool changed = false;  // some field changed
        bool clears = false;   // some field was emptied: its tag is to go (remove blanks)
    };
    // Applies a row's cells to fields, which hold the page as read and gave asRead. Once a field
    // changed, the social texts no longer follow the title and the description, so that only
    // the fields of the edited cells change.
    Outcome Apply(const std::vector<std::string>& cells, const PageRow& asRead,
                  WizardFields& fields) const;

  private:
    struct Edit {
        std::size_t cell;
        PageRow::Column column;
        std::string WizardFields::*field;
    };
    std::optional<std::size_t> fileColumn_;
    std::vector<Edit> edits_;
};

}  // namespace zendal
