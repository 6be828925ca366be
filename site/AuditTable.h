#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/PageRow.h"

namespace zendal {

// The audit's table as text: tab-separated values, a header line of the column names, then one
// line per page. A tab, line break or backslash in a value is written \t, \n (\r for a carriage
// return) or \\, so that every row is one line; reading undoes that.
class AuditTable {
  public:
    using Sink = std::function<void(std::string_view piece)>;

    static std::string Escape(std::string_view value);
    static std::string Unescape(std::string_view cell);

    static std::string HeaderLine();
    static std::string Line(const PageRow& row);
    // The header line and the rows' lines.
    static void Write(const std::vector<PageRow>& rows, const Sink& sink);

    // A table read back, as a spreadsheet may have left it: its column names from the header
    // line and its rows' cells, unescaped (a row may have fewer cells than the header; a line
    // may end in CR LF; blank lines are skipped).
    struct Parsed {
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> rows;
        // The index of a column, if the header has it.
        std::optional<std::size_t> ColumnIndex(std::string_view name) const;
    };
    static Parsed Parse(std::string_view text);
};

}  // namespace zendal
