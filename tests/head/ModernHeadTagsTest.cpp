/*
 * Tests ModernHeadTags, which maps one head tag to a wizard field and decoded value (Of) and
 * writes the tag for a field and value (Line). Remainder drops canonical from a link that carries
 * other rel words and returns the rest. Line and Of must round-trip for each field in
 * FieldTable::Modern(). A last test runs ReadCommands::xread over a whole page to check which tags
 * fill these fields and how the "same as" boxes are set.
 */
#include "head/ModernHeadTags.h"

#include <gtest/gtest.h>

#include "head/HeadHarness.h"
#include "head/ReadCommands.h"

namespace zendal {
namespace {

// Turns a pointer to a WizardFields string member into its FieldTable entry, so cases compare
// against the same entry pointer that Of returns.
const WizardField& F(std::string WizardFields::*text) {
    return FieldTable::Of(text);
}

// charset comes from a charset attribute, or from the charset parameter inside a Content-Type
// http-equiv, with quotes removed. viewport counts only under name; og: and twitter: keys count
// under name or property, in any case. canonical must be a whole word in rel. A known key without
// content still maps, with an empty value, and anything else gives a null field.
TEST(ModernHeadTags, KnowsEachTagByItsForm) {
    const struct {
        const char* tag;
        std::string WizardFields::*field;  // null: none of them
        const char* value;
    } cases[] = {
        {"<meta charset=\"UTF-8\">", &WizardFields::charset, "UTF-8"},
        {"<META CHARSET=utf-8/>", &WizardFields::charset, "utf-8/"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html;charset=koi8-r\">",
         &WizardFields::charset, "koi8-r"},
        {"<meta http-equiv=\"content-type\" content='text/html; charset=\"big5\"; x=y'>",
         &WizardFields::charset, "big5"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html\">", nullptr, ""},
        {"<meta http-equiv=\"refresh\" content=\"5; charset=x\">", nullptr, ""},
        {"<meta name=\"viewport\" content=\" a=1 \">", &WizardFields::viewport, "a=1"},
        {"<meta property=\"viewport\" content=\"a\">", nullptr, ""},
        {"<link rel=\"canonical\" href=\"/a?b&amp;c\">", &WizardFields::canonical, "/a?b&c"},
        {"<link rel=\"alternate\ncanonical\" href=\"/x\">", &WizardFields::canonical, "/x"},
        {"<link rel=\"canonicalx\" href=\"/x\">", nullptr, ""},
        {"<link rel=\"stylesheet\" href=\"s.css\">", nullptr, ""},
        {"<meta property=\"og:site_name\" content=\"S &lt;1&gt;\">", &WizardFields::ogSiteName,
         "S <1>"},
        {"<meta name=\"OG:URL\" content=\"u\">", &WizardFields::ogUrl, "u"},
        {"<meta property=\"twitter:creator\" content=\"@c\">", &WizardFields::twitterCreator, "@c"},
        {"<meta name=\"twitter:image\">", &WizardFields::twitterImage, ""},
        {"<meta name=\"twitter:image:alt\" content=\"a\">", nullptr, ""},
        {"<meta name=\"description\" content=\"d\">", nullptr, ""},
        {"<title>og:title</title>", nullptr, ""},
    };
    // The field is compared by pointer identity, the value as decoded text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const ModernHeadTags::Found found = ModernHeadTags::Of(c.tag);
        EXPECT_EQ(found.field, c.field == nullptr ? nullptr : &F(c.field));
        EXPECT_EQ(found.value, c.value);
    }
}

// Line escapes quotes, ampersands and angle brackets as character references and turns a CRLF into
// one blank, so "two\r\nlines" becomes "two lines". Each kind has its own form: charset as an
// attribute, canonical as a link, og as a property and twitter as a name.
TEST(ModernHeadTags, LinesAreEscapedOnOneLine) {
    EXPECT_EQ(ModernHeadTags::Line(F(&WizardFields::charset), "a\"b"),
              "<meta charset=\"a&quot;b\">");
    EXPECT_EQ(ModernHeadTags::Line(F(&WizardFields::canonical), "/a?b=1&c=<2>"),
              "<link rel=\"canonical\" href=\"/a?b=1&amp;c=&lt;2&gt;\">");
    EXPECT_EQ(ModernHeadTags::Line(F(&WizardFields::ogDescription), "two\r\nlines"),
              "<meta property=\"og:description\" content=\"two lines\">");
    EXPECT_EQ(ModernHeadTags::Line(F(&WizardFields::twitterCard), "summary"),
              "<meta name=\"twitter:card\" content=\"summary\">");
    // What a line says, the reading gives back.
    for (const WizardField* field : FieldTable::Modern()) {
        const ModernHeadTags::Found found =
            ModernHeadTags::Of(ModernHeadTags::Line(*field, "x & \"y\" <z>"));
        EXPECT_EQ(found.field, field) << field->control;
        EXPECT_EQ(found.value, "x & \"y\" <z>") << field->control;
    }
}

// Remainder gives "" for a link that is only canonical or for a tag that is not a link. Otherwise
// it rewrites the link in lowercase, with canonical taken out of rel and a tab turned into a
// blank. Values are re-quoted, entities stay escaped, and a bare attribute gets an empty value.
TEST(ModernHeadTags, ALinkThatIsMoreKeepsItsOtherPart) {
    EXPECT_EQ(ModernHeadTags::Remainder("<link rel=\"canonical\" href=\"/a\">"), "");
    EXPECT_EQ(ModernHeadTags::Remainder("<meta name=\"viewport\" content=\"v\">"), "");
    EXPECT_EQ(ModernHeadTags::Remainder(" <LINK Rel='CANONICAL alternate\tx' HREF=/a&amp;b "
                                        "title=\"&quot;q&quot;\" hidden>"),
              "<link rel=\"alternate x\" href=\"/a&amp;b\" title=\"&quot;q&quot;\" hidden=\"\">");
}

// The full read fills the fields afresh from live tags and ticks the "same as" boxes.
TEST(ModernHeadTags, TheFullReadFillsTheFieldsAndTicks) {
    test::HeadHarness h;
    h.OpenText("/docs/page.html",
               "<html><head><title>Fish &amp; Chips</title>\n"
               "<meta name=\"description\" content=\"Fried\">\n"
               "<meta property=\"og:title\" content=\"Fish &amp; Chips\">\n"
               "<meta name=\"twitter:description\" content=\"Fried\">\n"
               "<!-- <meta name=\"viewport\" content=\"commented\"> -->\n"
               "<style>/* <link rel=\"canonical\" href=\"styled\"> */</style>\n"
               "</head><body><meta name=\"twitter:card\" content=\"body\"></body></html>");
    WizardFields& f = h.wizard.fields;
    // The seeded stale values must come back empty. The viewport inside a comment, the canonical
    // link inside a style block and the twitter:card in the body are not live head tags.
    f.viewport = "stale";
    f.canonical = "stale";
    f.ogDescriptionSameAsDescription = true;
    ASSERT_TRUE(ReadCommands(h.wizard).xread());
    EXPECT_EQ(f.ogTitle, "Fish & Chips");
    EXPECT_EQ(f.twitterDescription, "Fried");
    EXPECT_EQ(f.viewport, "");
    EXPECT_EQ(f.canonical, "");
    EXPECT_EQ(f.twitterCard, "");
    // A box is ticked when the modern field equals its source after decoding, as with "Fish &
    // Chips". It is cleared otherwise, even when seeded true, as ogDescription shows while it
    // stays empty.
    EXPECT_TRUE(f.ogTitleSameAsTitle);
    EXPECT_TRUE(f.twitterDescriptionSameAsDescription);
    EXPECT_FALSE(f.ogDescriptionSameAsDescription);
    EXPECT_FALSE(f.twitterTitleSameAsTitle);
}

}  // namespace
}  // namespace zendal
