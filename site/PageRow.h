#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/WizardFields.h"
#include "site/Problems.h"

namespace zendal {

// One page as the site audit sees it: the values of its row and the keys that find the pages
// sharing a title, description or canonical link. Nothing else of the page is kept.
struct PageRow {
    // The columns of the audit's table, in their order.
    enum Column {
        File,
        Title,
        TitleChars,
        TitlePx,
        Description,
        DescriptionChars,
        DescriptionPx,
        Keywords,
        Canonical,
        OgTitle,
        OgDescription,
        OgImage,
        Language,
        ProblemCodes,
        kColumns
    };

    std::string file;  // the absolute path
    std::string title;
    std::size_t titleChars = 0;
    int titlePx = 0;
    std::string description;
    std::size_t descriptionChars = 0;
    int descriptionPx = 0;
    std::string keywords;
    std::string canonical;
    std::string ogTitle;
    std::string ogDescription;
    std::string ogImage;
    std::string language;  // the language meta tag's, else the lang of <html>; empty: none
    Problems problems;
    std::string failure;  // what the read said when the page could not be read

    // The duplicate keys: a hash of the trimmed, case-folded text; 0 for an empty one.
    std::uint64_t titleKey = 0;
    std::uint64_t descriptionKey = 0;
    std::uint64_t canonicalKey = 0;

    // "file", "title", "title_chars", ... (also the keys of the JSON lines).
    static const char* ColumnName(Column column);
    // The columns that the table gives back to the page (update --from), with the field of
    // each; the others are the audit's own.
    struct Editable {
        Column column;
        std::string WizardFields::*field;
    };
    static const std::vector<Editable>& EditableColumns();
    // A column's value as text (numbers in decimal, the problem codes comma-separated).
    std::string Cell(Column column) const;
};

}  // namespace zendal
