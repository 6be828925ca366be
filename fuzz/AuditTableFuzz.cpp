// Reads any bytes as an audit table edited in a spreadsheet, as update --from does: nothing may
// crash, every cell written back escaped reads as the same cell, a row's edits apply to any
// page's fields, and applying a row that repeats the page's own values changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/WizardFields.h"
#include "site/AuditTable.h"
#include "site/PageRow.h"
#include "site/RowEdits.h"

using zendal::AuditTable;
using zendal::PageRow;
using zendal::RowEdits;
using zendal::WizardFields;

namespace {

// A page as read whose values are the cells of a row, so that the row asks for no change.
PageRow RowAsRead(const AuditTable::Parsed& table, const std::vector<std::string>& cells) {
    PageRow row;
    auto cell = [&](const char* name) -> std::string {
        const auto index = table.ColumnIndex(name);
        return index && *index < cells.size() ? cells[*index] : std::string();
    };
    row.title = cell("title");
    row.description = cell("description");
    row.keywords = cell("keywords");
    row.canonical = cell("canonical");
    row.ogTitle = cell("og_title");
    row.ogDescription = cell("og_description");
    row.ogImage = cell("og_image");
    row.language = cell("language");
    return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const AuditTable::Parsed table = AuditTable::Parse(bytes);
    const RowEdits edits(table);
    for (const std::vector<std::string>& cells : table.rows) {
        for (const std::string& cell : cells) {
            if (AuditTable::Unescape(AuditTable::Escape(cell)) != cell) {
                std::abort();
            }
        }
        WizardFields fields;
        edits.Apply(cells, PageRow(), fields);
        WizardFields unchanged;
        if (edits.Apply(cells, RowAsRead(table, cells), unchanged).changed) {
            std::abort();
        }
    }
    return 0;
}
