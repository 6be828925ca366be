/*
 * Turns page rows into tab-separated text and reads such text back. Escape and Unescape keep every
 * value free of tabs and line breaks; HeaderLine and Line write all the columns in their enum
 * order, and Write sends the header line before the rows. Parse takes the first non-blank line as
 * the header and each later non-blank line as a row, both split by Cells.
 */
#include "site/AuditTable.h"

namespace zendal {

namespace {

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab - start is huge and substr keeps the rest of the line, so a
        // line with n tabs gives n + 1 cells, the last possibly empty.
        cells.push_back(AuditTable::Unescape(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

}  // namespace

std::string AuditTable::Escape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        switch (c) {
            // Doubling the backslash keeps a literal backslash-t apart from a tab: the two
            // characters \t are written \\t, which Unescape turns back into \t, not a tab.
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string AuditTable::Unescape(std::string_view cell) {
    std::string value;
    value.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash that ends the cell has nothing to escape and is kept as it is.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            value += cell[i];
            continue;
        }
        switch (cell[++i]) {
            case 't':
                value += '\t';
                break;
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case '\\':
                value += '\\';
                break;
            default:  // not an escape: kept as written
                value += '\\';
                value += cell[i];
        }
    }
    return value;
}

std::string AuditTable::HeaderLine() {
    std::string line;
    for (int column = 0; column < PageRow::kColumns; ++column) {
        line += (column == 0 ? "" : "\t");
        line += PageRow::ColumnName(static_cast<PageRow::Column>(column));
    }
    return line + '\n';
}

std::string AuditTable::Line(const PageRow& row) {
    std::string line;
    for (int column = 0; column < PageRow::kColumns; ++column) {
        line += (column == 0 ? "" : "\t");
        line += Escape(row.Cell(static_cast<PageRow::Column>(column)));
    }
    return line + '\n';
}

void AuditTable::Write(const std::vector<PageRow>& rows, const Sink& sink) {
    sink(HeaderLine());
    for (const PageRow& row : rows) {
        sink(Line(row));
    }
}

// Names match exactly and by case; when a name repeats, the first column with it wins.
std::optional<std::size_t> AuditTable::Parsed::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

AuditTable::Parsed AuditTable::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);  // the byte order mark that some spreadsheets write
    }
    Parsed parsed;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line break the whole rest is taken, so the last line needs no newline.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // An empty line, or one of only tabs, counts as blank and is skipped, also before the
        // header.
        if (line.find_first_not_of('\t') == std::string_view::npos) {
            continue;
        }
        if (header) {
            parsed.columns = Cells(line);
            header = false;
        } else {
            parsed.rows.push_back(Cells(line));
        }
    }
    return parsed;
}

}  // namespace zendal
