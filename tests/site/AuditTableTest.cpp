/*
 * Tests for AuditTable: Escape and Unescape as exact inverses for tabs, line breaks and
 * backslashes, Write producing a tab-separated header plus one line per row, and Parse reading
 * that text back after a spreadsheet-style save. The parse case checks that a byte order mark,
 * CRLF line ends, blank lines and rows of empty fields do not break the columns, and that short
 * rows are kept as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "site/AuditTable.h"

namespace zendal::test {
namespace {

TEST(AuditTable, EscapesTabsLineBreaksAndBackslashes) {
    // Each pair is checked in both directions. A literal backslash before "t" is doubled, so
    // Unescape cannot turn it into a tab.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"a\tb", "a\\tb"},
        {"line\nbreak", "line\\nbreak"},
        {"cr\r\nlf", "cr\\r\\nlf"},
        {"C:\\pages\\new", "C:\\\\pages\\\\new"},
        {"\\t is not a tab", "\\\\t is not a tab"},
        {"", ""},
    };
    for (const auto& [value, escaped] : cases) {
        EXPECT_EQ(AuditTable::Escape(value), escaped);
        EXPECT_EQ(AuditTable::Unescape(escaped), value);
    }
    // A backslash that escapes nothing is kept as written, also at the end.
    EXPECT_EQ(AuditTable::Unescape("a\\qb\\"), "a\\qb\\");
}

TEST(AuditTable, OneLinePerRowAndReadBack) {
    PageRow row;
    row.file = "/site/a\tb.html";
    row.title = "Two\nlines";
    row.titleChars = 9;
    row.titlePx = 90;
    row.description = "back\\slash";
    row.problems.Add(Problem::NoLanguage);
    row.problems.Add(Problem::NoTitle);
    std::string text;
    // The writer sends text in pieces to the callback. With two rows, the header and the two row
    // lines give 3 line breaks.
    AuditTable::Write({row, PageRow{}}, [&text](std::string_view piece) { text += piece; });
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "file\ttitle\ttitle_chars\ttitle_px\tdescription\tdescription_chars\t"
              "description_px\tkeywords\tcanonical\tog_title\tog_description\tog_image\t"
              "language\tproblems");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find("/site/a\\tb.html\tTwo\\nlines\t9\t90\tback\\\\slash\t"),
              std::string::npos);
    // The problems come out as "no-title,no-language", not in the order they were added. The empty
    // PageRow writes 0 in its four count columns and has 13 tabs, one per column after the first.
    EXPECT_TRUE(text.ends_with("\tno-title,no-language\n\t\t0\t0\t\t0\t0\t\t\t\t\t\t\t\n"));

    // As a spreadsheet may save it: CR LF, a byte order mark, blank and short lines.
    std::string saved = "\xEF\xBB\xBF";
    for (char c : text) {
        saved += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // The extras are a blank line, a line of empty fields and a two-field row. Only the two-field
    // row is expected to survive as a row.
    saved += "\r\n\t\t\r\n/site/short.html\tOnly a title\r\n";
    const AuditTable::Parsed parsed = AuditTable::Parse(saved);
    // The byte order mark does not affect the header, so all the column names are found.
    ASSERT_EQ(parsed.columns.size(), static_cast<std::size_t>(PageRow::kColumns));
    EXPECT_EQ(parsed.ColumnIndex("og_image"), 11u);
    // A name that is not a column gives an empty result.
    EXPECT_FALSE(parsed.ColumnIndex("robots"));
    ASSERT_EQ(parsed.rows.size(), 3u);
    EXPECT_EQ(parsed.rows[0][0], row.file);
    EXPECT_EQ(parsed.rows[0][1], row.title);
    EXPECT_EQ(parsed.rows[0][4], row.description);
    EXPECT_EQ(parsed.rows[1].size(), static_cast<std::size_t>(PageRow::kColumns));
    // A short row is kept at its own width, not padded to the full column count.
    EXPECT_EQ(parsed.rows[2], (std::vector<std::string>{"/site/short.html", "Only a title"}));
}

}  // namespace
}  // namespace zendal::test
