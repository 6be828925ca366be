/*
 * Describes each wizard field as one table row. A row gives its control name and a pointer to the
 * WizardFields member that holds its text or check state. It also gives the tag kind and name it
 * maps to, its option string and JSON key, and its numbers in up to three sequences. Sorted turns
 * those numbers into the written order, the modern order and the read order of each read group.
 * Each result is cached in a function-local static holding pointers into the one static table, so
 * it is built once and stays valid. Lookups by member pointer or control throw std::logic_error on
 * a miss, the meta-name lookup returns null, and SameValues walks the same rows.
 */
#include "base/FieldTable.h"

#include <algorithm>
#include <stdexcept>

#include "base/AsciiText.h"
#include "base/FieldLists.h"

namespace zendal {

namespace {

using F = WizardFields;
using Tag = WizardField::Tag;
using Read = WizardField::Read;

// Collects the rows whose int member at place is positive, keeping only those of the given read
// group unless read is Read::None, and orders them by that member. Within each sequence of the
// table the numbers are distinct, so std::sort, which is not stable, still yields one fixed order.
std::vector<const WizardField*> Sorted(int WizardField::*place, Read read) {
    std::vector<const WizardField*> rows;
    for (const WizardField& field : FieldTable::Fields()) {
        if (field.*place > 0 && (read == Read::None || field.read == read)) {
            rows.push_back(&field);
        }
    }
    std::sort(rows.begin(), rows.end(), [place](const WizardField* a, const WizardField* b) {
        return a->*place < b->*place;
    });
    return rows;
}

}  // namespace

// Written: after the title line and the fixed resource-type line, generator first. The read of
// page 2 looks the options up in an order of its own.
const std::vector<WizardField>& FieldTable::Fields() {
    // Designated initializers must name members in their declaration order, as C++20 requires, so
    // a new row must follow the order used here. Written numbers run 1 to 13, modern numbers 1 to
    // 15, and read numbers 1 to 2 and 1 to 10, each without gaps or repeats. The check-box rows at
    // the end set only a control and a member pointer, so they belong to no sequence.
    static const std::vector<WizardField> fields = {
        {.control = "Titlebox",
         .text = &F::Titlebox,
         .tag = Tag::Title,
         .metaName = "title",
         .option = "--title",
         .jsonKey = "title"},
        {.control = "edit22",
         .text = &F::edit22,
         .tag = Tag::Name,
         .metaName = "keywords",
         .written = 6,
         .read = Read::KeywordsAndDescription,
         .readOrder = 2,
         .option = "--keywords",
         .jsonKey = "keywords"},
        {.control = "edit1",
         .text = &F::edit1,
         .tag = Tag::Name,
         .metaName = "description",
         .written = 5,
         .read = Read::KeywordsAndDescription,
         .readOrder = 1,
         .option = "--description",
         .jsonKey = "description"},
        {.control = "Edit4",
         .text = &F::Edit4,
         .tag = Tag::Name,
         .metaName = "generator",
         .written = 1,
         .read = Read::Options,
         .readOrder = 1,
         .option = "--generator",
         .jsonKey = "generator"},
        {.control = "ComboBox1",
         .text = &F::ComboBox1,
         .tag = Tag::Name,
         .metaName = "robots",
         .written = 7,
         .read = Read::Options,
         .readOrder = 3,
         .option = "--robots",
         .jsonKey = "robots",
         .list = &FieldLists::Robots},
        {.control = "ComboBox3",
         .text = &F::ComboBox3,
         .tag = Tag::Name,
         .metaName = "distribution",
         .written = 8,
         .read = Read::Options,
         .readOrder = 4,
         .option = "--distribution",
         .jsonKey = "distribution",
         .list = &FieldLists::Distribution},
        {.control = "ComboBox2",
         .text = &F::ComboBox2,
         .tag = Tag::Name,
         .metaName = "rating",
         .written = 9,
         .read = Read::Options,
         .readOrder = 5,
         .option = "--rating",
         .jsonKey = "rating",
         .list = &FieldLists::Rating},
        {.control = "ComboBox5",
         .text = &F::ComboBox5,
         .tag = Tag::Name,
         .metaName = "language",
         .written = 13,
         .read = Read::Options,
         .readOrder = 8,
         .option = "--language",
         .jsonKey = "language",
         .list = &FieldLists::Language},
        {.control = "Edit6",
         .text = &F::Edit6,
         .tag = Tag::Name,
         .metaName = "copyright",
         .written = 10,
         .read = Read::Options,
         .readOrder = 6,
         .option = "--copyright",
         .jsonKey = "copyright"},
        {.control = "Edit7",
         .text = &F::Edit7,
         .tag = Tag::Name,
         .metaName = "author",
         .written = 11,
         .read = Read::Options,
         .readOrder = 7,
         .option = "--author",
         .jsonKey = "author"},
        {.control = "ComboBox4",
         .text = &F::ComboBox4,
         .tag = Tag::Name,
         .metaName = "classification",
         .written = 4,
         .read = Read::Options,
         .readOrder = 2,
         .option = "--classification",
         .jsonKey = "classification",
         .list = &FieldLists::Classification},
        {.control = "Edit3",
         .text = &F::Edit3,
         .tag = Tag::HttpEquiv,
         .metaName = "reply-to",
         .written = 12,
         .read = Read::Options,
         .readOrder = 10,
         .option = "--reply-to",
         .jsonKey = "reply-to"},
        {.control = "Edit2",
         .text = &F::Edit2,
         .tag = Tag::Name,
         .metaName = "revisit-after",
         .written = 3,
         .read = Read::Options,
         .readOrder = 9,
         .option = "--revisit",
         .jsonKey = "revisit"},
        {.control = "CheckBox1",
         .checked = &F::CheckBox1,
         .tag = Tag::HttpEquiv,
         .metaName = "pragma",
         .content = "no-cache",
         .written = 2,
         .option = "--pragma",
         .jsonKey = "pragma"},
        // The head tags of today's pages.
        {.control = "charset",
         .text = &F::charset,
         .tag = Tag::Charset,
         .metaName = "charset",
         .option = "--charset",
         .jsonKey = "charset",
         .modern = 1},
        {.control = "viewport",
         .text = &F::viewport,
         .tag = Tag::Name,
         .metaName = "viewport",
         .option = "--viewport",
         .jsonKey = "viewport",
         .modern = 2},
        {.control = "canonical",
         .text = &F::canonical,
         .tag = Tag::Link,
         .metaName = "canonical",
         .option = "--canonical",
         .jsonKey = "canonical",
         .modern = 3},
        {.control = "ogTitle",
         .text = &F::ogTitle,
         .tag = Tag::Property,
         .metaName = "og:title",
         .option = "--og-title",
         .jsonKey = "og.title",
         .modern = 4,
         .sameAs = &F::Titlebox,
         .sameAsTicked = &F::ogTitleSameAsTitle},
        {.control = "ogDescription",
         .text = &F::ogDescription,
         .tag = Tag::Property,
         .metaName = "og:description",
         .option = "--og-description",
         .jsonKey = "og.description",
         .modern = 5,
         .sameAs = &F::edit1,
         .sameAsTicked = &F::ogDescriptionSameAsDescription},
        {.control = "ogImage",
         .text = &F::ogImage,
         .tag = Tag::Property,
         .metaName = "og:image",
         .option = "--og-image",
         .jsonKey = "og.image",
         .modern = 6},
        {.control = "ogUrl",
         .text = &F::ogUrl,
         .tag = Tag::Property,
         .metaName = "og:url",
         .option = "--og-url",
         .jsonKey = "og.url",
         .modern = 7},
        {.control = "ogType",
         .text = &F::ogType,
         .tag = Tag::Property,
         .metaName = "og:type",
         .option = "--og-type",
         .jsonKey = "og.type",
         .modern = 8},
        {.control = "ogSiteName",
         .text = &F::ogSiteName,
         .tag = Tag::Property,
         .metaName = "og:site_name",
         .option = "--og-site-name",
         .jsonKey = "og.site_name",
         .modern = 9},
        {.control = "twitterCard",
         .text = &F::twitterCard,
         .tag = Tag::Name,
         .metaName = "twitter:card",
         .option = "--twitter-card",
         .jsonKey = "twitter.card",
         .modern = 10},
        {.control = "twitterSite",
         .text = &F::twitterSite,
         .tag = Tag::Name,
         .metaName = "twitter:site",
         .option = "--twitter-site",
         .jsonKey = "twitter.site",
         .modern = 11},
        {.control = "twitterCreator",
         .text = &F::twitterCreator,
         .tag = Tag::Name,
         .metaName = "twitter:creator",
         .option = "--twitter-creator",
         .jsonKey = "twitter.creator",
         .modern = 12},
        {.control = "twitterTitle",
         .text = &F::twitterTitle,
         .tag = Tag::Name,
         .metaName = "twitter:title",
         .option = "--twitter-title",
         .jsonKey = "twitter.title",
         .modern = 13,
         .sameAs = &F::Titlebox,
         .sameAsTicked = &F::twitterTitleSameAsTitle},
        {.control = "twitterDescription",
         .text = &F::twitterDescription,
         .tag = Tag::Name,
         .metaName = "twitter:description",
         .option = "--twitter-description",
         .jsonKey = "twitter.description",
         .modern = 14,
         .sameAs = &F::edit1,
         .sameAsTicked = &F::twitterDescriptionSameAsDescription},
        {.control = "twitterImage",
         .text = &F::twitterImage,
         .tag = Tag::Name,
         .metaName = "twitter:image",
         .option = "--twitter-image",
         .jsonKey = "twitter.image",
         .modern = 15},
        {.control = "ogTitleSameAsTitle", .checked = &F::ogTitleSameAsTitle},
        {.control = "ogDescriptionSameAsDescription",
         .checked = &F::ogDescriptionSameAsDescription},
        {.control = "twitterTitleSameAsTitle", .checked = &F::twitterTitleSameAsTitle},
        {.control = "twitterDescriptionSameAsDescription",
         .checked = &F::twitterDescriptionSameAsDescription},
        {.control = "CheckBox2", .checked = &F::CheckBox2},  // create backup
        {.control = "CheckBox4", .checked = &F::CheckBox4},  // remove blanks
    };
    return fields;
}

// Matches the pointer to member, not a value, in a linear scan. A member without a row is a
// programming error and throws.
const WizardField& FieldTable::Of(std::string WizardFields::*text) {
    for (const WizardField& field : Fields()) {
        if (field.text == text) {
            return field;
        }
    }
    throw std::logic_error("a text field without a row of the field table");
}

// Works the same way for bool members. The four same-as check boxes have rows of their own, so the
// sameAsTicked pointers of the og and twitter rows resolve here too.
const WizardField& FieldTable::Of(bool WizardFields::*checked) {
    for (const WizardField& field : Fields()) {
        if (field.checked == checked) {
            return field;
        }
    }
    throw std::logic_error("a check box without a row of the field table");
}

// Compares control names exactly and case sensitively: "edit1" is a row, "Edit1" is not. Each
// control name occurs once in the table.
const WizardField& FieldTable::OfControl(const std::string& control) {
    for (const WizardField& field : Fields()) {
        if (field.control == control) {
            return field;
        }
    }
    throw std::logic_error("no field of the control " + control);
}

const std::vector<const WizardField*>& FieldTable::Written() {
    static const std::vector<const WizardField*> rows = Sorted(&WizardField::written, Read::None);
    return rows;
}

// All fifteen modern rows, from charset to twitter:image, in the order of their modern numbers.
const std::vector<const WizardField*>& FieldTable::Modern() {
    static const std::vector<const WizardField*> rows = Sorted(&WizardField::modern, Read::None);
    return rows;
}

// Only name and property rows qualify, so "charset" and "canonical" give nullptr even though they
// are modern rows. The name is compared, after AsciiText::Lower, with metaNames that are all in
// lower case. The result is nullptr when no row matches.
const WizardField* FieldTable::ModernOfMetaName(std::string_view name) {
    for (const WizardField* field : Modern()) {
        if ((field->tag == Tag::Name || field->tag == Tag::Property) &&
            AsciiText::Lower(name) == field->metaName) {
            return field;
        }
    }
    return nullptr;
}

const std::vector<const WizardField*>& FieldTable::ReadBy(WizardField::Read read) {
    static const std::vector<const WizardField*> keywordsAndDescription =
        Sorted(&WizardField::readOrder, Read::KeywordsAndDescription);
    static const std::vector<const WizardField*> options =
        Sorted(&WizardField::readOrder, Read::Options);
    // Read::None, and any value the switch does not name, return this empty list rather than every
    // row.
    static const std::vector<const WizardField*> none;
    switch (read) {
        case Read::KeywordsAndDescription:
            return keywordsAndDescription;
        case Read::Options:
            return options;
        case Read::None:
            break;
    }
    return none;
}

// Compares every text member and every sameAsTicked flag that a row names, then grid1, which no
// row covers. CheckBox1, CheckBox2 and CheckBox4 are not compared, so two sets that differ only in
// those boxes count as equal.
bool FieldTable::SameValues(const WizardFields& one, const WizardFields& other) {
    for (const WizardField& field : Fields()) {
        if (field.text != nullptr && one.*field.text != other.*field.text) {
            return false;
        }
        if (field.sameAsTicked != nullptr && one.*field.sameAsTicked != other.*field.sameAsTicked) {
            return false;
        }
    }
    return one.grid1 == other.grid1;
}

}  // namespace zendal
