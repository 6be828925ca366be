/*
 * Tests LinkedFields, which ties the social-tag fields of WizardFields to the page title and
 * description. TickSame sets each "same as" tick from whether the field equals its source. Settle
 * fills fields from grid rows and then copies ticked sources over them. Type sets a field, clears
 * its tick and writes the matching grid row. FieldTable lists the modern fields and maps meta
 * names to them.
 */
#include "base/LinkedFields.h"

#include <gtest/gtest.h>

namespace zendal {
namespace {

TEST(LinkedFields, TheReadTicksWhatEqualsTheTitleOrDescription) {
    const struct {
        const char* what;
        std::string ogTitle, twitterDescription;
        bool ogTicked, twitterTicked;
    } cases[] = {
        {"equal", "T", "D", true, true},
        {"different", "t", "D ", false, false},
        {"empty is never the same", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WizardFields f;
        // Titlebox is the title and edit1 is the description that the linked fields are compared
        // with.
        f.Titlebox = "T";
        f.edit1 = "D";
        f.ogTitle = c.ogTitle;
        // In the "different" case the texts differ only by case or by a trailing blank, so the
        // comparison is exact, with no trimming and no case folding.
        f.twitterDescription = c.twitterDescription;
        f.twitterTitleSameAsTitle = true;  // its text is empty: cleared
        LinkedFields::TickSame(f);
        EXPECT_EQ(f.ogTitleSameAsTitle, c.ogTicked);
        EXPECT_EQ(f.twitterDescriptionSameAsDescription, c.twitterTicked);
        EXPECT_FALSE(f.twitterTitleSameAsTitle);
        EXPECT_FALSE(f.ogDescriptionSameAsDescription);
    }
}

TEST(LinkedFields, SettleFillsFromGridRowsThenFollowsTheTicks) {
    WizardFields f;
    f.Titlebox = "New title";
    f.ogTitle = "Old title";
    f.ogTitleSameAsTitle = true;
    f.twitterDescription = "kept";
    f.viewport = "old";
    // Row names are matched after trimming and ignoring case, and values are trimmed, so "
    // Viewport " fills viewport while the later viewport row is ignored.
    f.grid1 = {{" Viewport ", " width=1 "},
               {"viewport", "second"},
               {"twitter:card", ""},
               {"theme-color", "red"},
               {"twitter:title", "row"}};
    f.twitterTitleSameAsTitle = true;
    // Rows are applied first and ticks second, so a ticked field ends up equal to its source even
    // when a row names it.
    LinkedFields::Settle(f);
    EXPECT_EQ(f.viewport, "width=1");         // the first row that names it, trimmed
    EXPECT_EQ(f.twitterCard, "");             // an empty row fills nothing
    EXPECT_EQ(f.ogTitle, "New title");        // ticked: follows the title
    EXPECT_EQ(f.twitterTitle, "New title");   // the tick wins over the row
    EXPECT_EQ(f.twitterDescription, "kept");  // not ticked
    // OfRow gives a row's field table entry, or nullptr for a name that no field has, such as
    // theme-color.
    EXPECT_EQ(LinkedFields::OfRow(f.grid1[3]), nullptr);
    EXPECT_EQ(LinkedFields::OfRow(f.grid1[0]), &FieldTable::Of(&WizardFields::viewport));
}

TEST(LinkedFields, TypingUnticksAndFillsTheRowsOfTheTag) {
    WizardFields f;
    f.ogDescriptionSameAsDescription = true;
    f.grid1 = {{"og:description", "page's"}, {"description", "other"}};
    // Typing clears the tick so that a later Settle will not overwrite the typed text, and it
    // copies the text into the og:description row.
    LinkedFields::Type(f, FieldTable::Of(&WizardFields::ogDescription), "typed");
    EXPECT_EQ(f.ogDescription, "typed");
    EXPECT_FALSE(f.ogDescriptionSameAsDescription);
    EXPECT_EQ(f.grid1[0].value, "typed");
    // A specified field has no such links: its grid row is a tag of its own.
    LinkedFields::Type(f, FieldTable::Of(&WizardFields::edit1), "desc");
    EXPECT_EQ(f.edit1, "desc");
    // The description row is left as "other".
    EXPECT_EQ(f.grid1[1].value, "other");
}

TEST(LinkedFields, TheTableNamesTodaysTagsInTheirOrder) {
    std::vector<std::string> options;
    for (const WizardField* field : FieldTable::Modern()) {
        options.push_back(field->option);
        // Every modern field has no written count and no read kind, and it has a sameAs source
        // exactly when it has a tick to follow.
        EXPECT_EQ(field->written, 0) << field->control;
        EXPECT_EQ(field->read, WizardField::Read::None) << field->control;
        EXPECT_EQ(field->sameAs == nullptr, field->sameAsTicked == nullptr) << field->control;
    }
    EXPECT_EQ(options,
              (std::vector<std::string>{"--charset", "--viewport", "--canonical", "--og-title",
                                        "--og-description", "--og-image", "--og-url", "--og-type",
                                        "--og-site-name", "--twitter-card", "--twitter-site",
                                        "--twitter-creator", "--twitter-title",
                                        "--twitter-description", "--twitter-image"}));
    // ModernOfMetaName ignores case. It gives nullptr for charset and canonical, although both are
    // modern options, and for description, which is not a modern field.
    EXPECT_EQ(FieldTable::ModernOfMetaName("OG:Title"), &FieldTable::Of(&WizardFields::ogTitle));
    EXPECT_EQ(FieldTable::ModernOfMetaName("charset"), nullptr);
    EXPECT_EQ(FieldTable::ModernOfMetaName("canonical"), nullptr);
    EXPECT_EQ(FieldTable::ModernOfMetaName("description"), nullptr);
}

}  // namespace
}  // namespace zendal
