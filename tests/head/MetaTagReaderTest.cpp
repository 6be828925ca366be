/*
 * Tests how MetaTagReader turns head text into wizard fields, and the TagList it reads against.
 * ParseMetaTag is checked one line at a time for a name and content pair, an EInvalidMetaTag, or
 * another ZendalError. Full reads follow the real order: load the fixture's head, set up meta
 * lines, build a TagList for one set, then call ReadTags. Each full-read case lists only the
 * fields it expects to change, and the result is compared against a copy of the starting fields.
 * Title reading and the status texts of BuildTagList are checked last.
 */
#include <gtest/gtest.h>

#include <functional>

#include "head/EInvalidMetaTag.h"
#include "head/FieldsText.h"
#include "head/HeadBlock.h"
#include "head/HeadHarness.h"
#include "head/MetaTagReader.h"
#include "head/TagList.h"

namespace zendal::test {
namespace {

// One line for ParseMetaTag with the expected name and content. The outcome defaults to Parsed, so
// success rows give only the tag.
struct ParseCase {
    const char* line;
    MetaTag tag;
    enum { Parsed, InvalidMetaTag, GeneralFailure } outcome = Parsed;
};

// Success rows vary letter case, spacing, quoting, line breaks, character references and attribute
// order. The failure rows cover a missing content attribute, a non-meta tag and a name whose value
// runs into content, each an EInvalidMetaTag. An attribute that starts with '=' gives a different
// ZendalError.
const ParseCase kParseCases[] = {
    {"<meta name=\"robots\" content=\"NOINDEX, FOLLOW\">", {"robots", "NOINDEX, FOLLOW"}},
    {"  <META NAME=\"keywords\" CONTENT=\"a, b\">\t", {"keywords", "a, b"}},
    {"<meta http-equiv=\"refresh\" content=\"5\">", {"refresh", "5"}},
    {"<meta name=\"author\" content=\"\">", {"author", ""}},
    {"<meta name = \"x\"   content =  \" spaced \" >", {"x", "spaced"}},
    // Quoted, single-quoted and unquoted values and any letter case read alike.
    {"<meta name=keywords content=abc>", {"keywords", "abc"}},
    {"<META NAME=robots CONTENT=noindex>", {"robots", "noindex"}},
    {"<meta name='x' content='The \"best\" page'>", {"x", "The \"best\" page"}},
    {"<meta name=\"x\" content=\"it's\">", {"x", "it's"}},
    // Attributes split over lines.
    {"<META\r\nNAME=\"author\"\r\n\tCONTENT=\"A\">", {"author", "A"}},
    // Character references are read as the characters they stand for; a bare "&" is itself.
    {"<meta name=\"a&amp;b\" content=\"&lt;b&gt; &quot;q&quot; &#233;&#xE9;&eacute; R&D &\">",
     {"a&b", "<b> \"q\" \u00e9\u00e9\u00e9 R&D &"}},
    // The name is the first attribute other than content, wherever content stands.
    {"<meta content=\"x\" name=\"y\">", {"y", "x"}},
    {"<meta property=\"og:title\" content=\"T\">", {"og:title", "T"}},
    {"<meta name=\"x\" value=\"y\">", {}, ParseCase::InvalidMetaTag},
    {"<meta>", {}, ParseCase::InvalidMetaTag},
    {"<meta charset=\"utf-8\">", {}, ParseCase::InvalidMetaTag},
    {"<link rel=\"keywords\">", {}, ParseCase::InvalidMetaTag},
    {"<meta name=content=\"x\">", {}, ParseCase::InvalidMetaTag},
    {"<meta =\"keywords\" content=\"k\">", {}, ParseCase::GeneralFailure},
};

TEST(MetaTagReader, ParsesMetaTagLines) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.line);
        // EInvalidMetaTag is caught first, so the ZendalError branch sees only other failures.
        // Both carry the same message, so only the type tells the outcomes apart.
        try {
            MetaTag tag = MetaTagReader::ParseMetaTag(c.line);
            EXPECT_EQ(c.outcome, ParseCase::Parsed);
            EXPECT_EQ(tag.name, c.tag.name);
            EXPECT_EQ(tag.content, c.tag.content);
        } catch (const EInvalidMetaTag& e) {
            EXPECT_EQ(c.outcome, ParseCase::InvalidMetaTag);
            EXPECT_EQ(e.Message(), "not valid meta tag");
        } catch (const ZendalError& e) {
            EXPECT_EQ(c.outcome, ParseCase::GeneralFailure);
            EXPECT_EQ(e.Message(), "not valid meta tag");
        }
    }
}

// Entries are "name=value" strings, and names match regardless of case. SetValue rewrites the name
// in the caller's case, so "Description=" becomes "DESCRIPTION=d=e". A value containing '=' comes
// back whole, and an unknown name reads as empty.
TEST(TagList, NamesAndValuesIgnoreCase) {
    TagList tags;
    tags.Add("Description=");
    tags.Add("keywords=");
    tags.SetValue("DESCRIPTION", "d=e");
    EXPECT_EQ(tags.Entry(0), "DESCRIPTION=d=e");
    EXPECT_EQ(tags.Value("description"), "d=e");
    tags.SetValue("keywords", "");
    EXPECT_EQ(tags.Entry(1), "keywords=");
    EXPECT_EQ(tags.Value("missing"), "");
    // CustomRow trims blanks and tabs from both parts and lowercases the name, so "  Author\t"
    // gives "author" and " x " gives "x".
    EXPECT_EQ((zendal::CustomRow{"  Author\t", " x "}.MetaName()), "author");
    EXPECT_EQ((zendal::CustomRow{"  Author\t", " x "}.MetaValue()), "x");
}

// One full read: the fixture, the set to read, names for the leading grid1 rows, and a function
// that applies the expected changes to a copy of the starting fields.
struct ReadCase {
    const char* what;
    const char* fixture;
    int set;
    std::vector<std::string> gridNames;
    std::function<void(WizardFields&)> expectedChanges;
};

// kKeywordsAndDescription fills edit22 and edit1, kOptions fills the option controls, and kCustom
// fills grid1 values. In robots-only.html the options the document lacks become empty. A head
// holding only a title changes nothing, and a document without keywords leaves edit22 at "old
// words".
const std::vector<ReadCase> kReadCases = {
    {"key words and description",
     "full.html",
     TagList::kKeywordsAndDescription,
     {},
     [](WizardFields& f) {
         f.edit22 = "hammer, saw";
         f.edit1 = "Tools for all";
     }},
    {"every option field",
     "full.html",
     TagList::kOptions,
     {},
     [](WizardFields& f) {
         f.Edit4 = "Zed";
         f.ComboBox1 = "NOINDEX, FOLLOW";
         f.ComboBox3 = "Local";
         f.ComboBox2 = "GENERAL";
         f.Edit6 = "Acme";
         f.Edit7 = "";
         f.ComboBox5 = "de";
         f.ComboBox4 = "Hardware";
         f.Edit3 = "info@acme.example";
         f.Edit2 = "7 days";
     }},
    {"custom rows: found, missing, capitalised and blank",
     "full.html",
     TagList::kCustom,
     {"subject", "audience", " Robots ", ""},
     [](WizardFields& f) {
         // Row names are matched after trimming and lowercasing, so " Robots " reads the robots
         // content. A name the document lacks gives an empty value, and the blank-named row keeps
         // its seeded "kept".
         f.grid1[0].value = "tools";
         f.grid1[1].value = "";
         f.grid1[2].value = "NOINDEX, FOLLOW";
         f.grid1[3].value = "kept";
     }},
    {"only robots: the other options become empty",
     "robots-only.html",
     TagList::kOptions,
     {},
     [](WizardFields& f) {
         f.ComboBox1 = "NOINDEX";
         f.ComboBox3 = "";
         f.ComboBox5 = "";
         f.Edit2 = "";
     }},
    {"page 1 leaves the options alone",
     "robots-only.html",
     TagList::kKeywordsAndDescription,
     {},
     [](WizardFields&) {}},
    {"unquoted names read as quoted ones",
     "unquoted-names.html",
     TagList::kKeywordsAndDescription,
     {},
     [](WizardFields& f) { f.edit22 = "k"; }},
    {"unquoted names read as quoted ones: the options",
     "unquoted-names.html",
     TagList::kOptions,
     {},
     [](WizardFields& f) {
         f.ComboBox1 = "NOINDEX";
         f.ComboBox3 = "";
         f.ComboBox5 = "";
         f.Edit2 = "";
     }},
    {"a head of only the title reads nothing",
     "only-title.html",
     TagList::kOptions,
     {},
     [](WizardFields&) {}},
    {"a meta tag without content is skipped",
     "no-content-word.html",
     TagList::kKeywordsAndDescription,
     {},
     [](WizardFields& f) { f.edit1 = "d"; }},
    {"a link with the key after the meta tag",
     "link-before-meta.html",
     TagList::kKeywordsAndDescription,
     {},
     [](WizardFields& f) { f.edit22 = "late"; }},
};

// Loads the fixture's head block as the full read does, then reads one set.
void ReadSet(HeadHarness& h, int set) {
    h.LoadHead();
    h.Block().SetUpMetaLines();
    TagList tags;
    tags.BuildTagList(h.wizard, set);
    MetaTagReader(h.wizard).ReadTags(set, tags);
}

TEST(MetaTagReader, ReadsTheFieldsOfEachSet) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        HeadHarness h;
        h.Open(c.fixture);
        // Only the named rows are overwritten; later rows keep whatever the harness gave them.
        for (std::size_t i = 0; i < c.gridNames.size(); ++i) {
            h.wizard.fields.grid1[i].name = c.gridNames[i];
        }
        // In the four-row case the blank-named last row is seeded so the test can show that a
        // blank name is not read.
        if (c.gridNames.size() == 4) {
            h.wizard.fields.grid1[3].value = "kept";
        }
        // Seeding edit22 lets a set that does not read keywords, or a document without them, show
        // the field left as it was.
        h.wizard.fields.edit22 = "old words";
        // The copy is taken after all seeding, so the expected fields differ from the start only
        // by the case's changes. Comparing through FieldsText shows any field changed beyond the
        // listed ones.
        WizardFields expected = h.wizard.fields;
        c.expectedChanges(expected);
        ReadSet(h, c.set);
        EXPECT_EQ(FieldsText(h.wizard.fields), FieldsText(expected));
    }
}

// A meta tag beginning with '=' must leave ReadTags as a ZendalError other than EInvalidMetaTag.
// Catching EInvalidMetaTag first turns that kind into a failure.
TEST(MetaTagReader, AMetaTagBeginningWithEqualsEndsTheRead) {
    HeadHarness h;
    h.Open("equals-after-meta.html");
    try {
        ReadSet(h, TagList::kKeywordsAndDescription);
        ADD_FAILURE() << "no failure";
    } catch (const EInvalidMetaTag&) {
        ADD_FAILURE() << "not a general failure";
    } catch (const ZendalError& e) {
        EXPECT_EQ(e.Message(), "not valid meta tag");
    }
}

// Only meta tags are read: another tag that holds the name does not end the search.
TEST(MetaTagReader, OnlyMetaTagsAreRead) {
    HeadHarness h;
    // The buffer is set directly, without LoadHead or SetUpMetaLines, and the link tag naming
    // keywords comes before the meta tag.
    h.buffer.SetText(
        "<head>\r\n<title>x</title>\r\n<link rel=\"keywords\" href=\"k\">\r\n"
        "<meta name=\"keywords\" content=\"late\">\r\n</head>");
    TagList tags;
    tags.BuildTagList(h.wizard, TagList::kKeywordsAndDescription);
    MetaTagReader(h.wizard).ReadTags(TagList::kKeywordsAndDescription, tags);
    EXPECT_EQ(h.wizard.fields.edit22, "late");
}

// Each fixture pairs with the exact text expected in Titlebox; no-title.html yields the fixed text
// "Title Missing - Zendal".
TEST(MetaTagReader, ReadsTheTitle) {
    const std::pair<const char*, const char*> cases[] = {
        {"full.html", "Acme Tools"},
        {"no-title.html", "Title Missing - Zendal"},
        {"title-two-lines.html", "My Page"},
        {"several-scripts.html", "Doc"},
    };
    for (const auto& [fixture, title] : cases) {
        SCOPED_TRACE(fixture);
        HeadHarness h;
        h.Open(fixture);
        h.LoadHead();
        MetaTagReader(h.wizard).ReadTitleLine();
        EXPECT_EQ(h.wizard.fields.Titlebox, title);
    }
}

TEST(MetaTagReader, AnUnclosedTitleLeavesTheField) {
    HeadHarness h;
    h.wizard.fields.Titlebox = "before";
    h.buffer.SetText("<head>\r\n<title>open\r\n</head>");
    // Without a title end tag, ReadTitleLine writes nothing, so Titlebox keeps "before".
    MetaTagReader(h.wizard).ReadTitleLine();
    EXPECT_EQ(h.wizard.fields.Titlebox, "before");
}

// Only the first two sets report status texts, two per set, each naming the active document; the
// custom set and set 3 add none. Count stays at 0 after every build in this harness.
TEST(TagList, BuildingASetShowsItsStatusTexts) {
    HeadHarness h;
    h.wizard.activeDocument = "/docs/a.html";
    TagList tags;
    tags.BuildTagList(h.wizard, TagList::kKeywordsAndDescription);
    tags.BuildTagList(h.wizard, TagList::kOptions);
    tags.BuildTagList(h.wizard, TagList::kCustom);
    EXPECT_EQ(tags.Count(), 0);
    tags.BuildTagList(h.wizard, 3);
    EXPECT_EQ(tags.Count(), 0);
    const std::vector<std::string> expected = {
        "Loading Description /docs/a.html", "Loading Keywords /docs/a.html",
        "Loading generator /docs/a.html", "Loading expires /docs/a.html"};
    EXPECT_EQ(h.status.history[StatusPort::MessagePanel], expected);
}

}  // namespace
}  // namespace zendal::test
