/*
 * Gives each audit column its name, its text for one page, and the table columns that map back to
 * a page field. kColumnNames and Cell both follow the order of Column, so a new column needs a
 * name here and a case in Cell. EditableColumns pairs a column with a WizardFields string member,
 * which RowEdits writes through.
 */
#include "site/PageRow.h"

namespace zendal {

namespace {

// Indexed by Column and sized by kColumns, so each name's place must match its enumerator;
// "problems" is the name of ProblemCodes.
constexpr const char* kColumnNames[PageRow::kColumns] = {
    "file",           "title",    "title_chars", "title_px", "description",    "description_chars",
    "description_px", "keywords", "canonical",   "og_title", "og_description", "og_image",
    "language",       "problems",
};

}  // namespace

const char* PageRow::ColumnName(Column column) {
    // No range check: column must be below kColumns.
    return kColumnNames[column];
}

const std::vector<PageRow::Editable>& PageRow::EditableColumns() {
    using F = WizardFields;
    // Built on the first call and shared after it; each member pointer lets RowEdits write a cell
    // into its field without a switch.
    static const std::vector<Editable> columns = {
        {Title, &F::Titlebox},      {Description, &F::edit1},  {Keywords, &F::edit22},
        {Canonical, &F::canonical}, {OgTitle, &F::ogTitle},    {OgDescription, &F::ogDescription},
        {OgImage, &F::ogImage},     {Language, &F::ComboBox5},
    };
    return columns;
}

// Numbers go through std::to_string, so a titlePx of 512 gives "512". RowEdits compares edited
// cells with this exact text.
std::string PageRow::Cell(Column column) const {
    switch (column) {
        case File:
            return file;
        case Title:
            return title;
        case TitleChars:
            return std::to_string(titleChars);
        case TitlePx:
            return std::to_string(titlePx);
        case Description:
            return description;
        case DescriptionChars:
            return std::to_string(descriptionChars);
        case DescriptionPx:
            return std::to_string(descriptionPx);
        case Keywords:
            return keywords;
        case Canonical:
            return canonical;
        case OgTitle:
            return ogTitle;
        case OgDescription:
            return ogDescription;
        case OgImage:
            return ogImage;
        case Language:
            return language;
        // ProblemCodes and the kColumns sentinel both reach the line below, which gives the codes,
        // e.g. "no-title,no-og-image".
        case ProblemCodes:
        case kColumns:
            break;
    }
    return problems.Text();
}

}  // namespace zendal
