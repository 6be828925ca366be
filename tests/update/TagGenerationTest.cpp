/*
 * Tests TagGeneration, which turns the wizard's fields into head lines. TabSheet5Enter fills
 * tagLines, the view with any title line first, and generatedMetaList, which holds only the meta
 * lines, both starting with the resource-type line. BuildBlankTagList collects the tag prefixes of
 * blank fields into blankTagList and returns their count, and RemoveBlankTags deletes the first
 * match of each prefix from htmlrichedit. The fixture has no host, so only the ports and the
 * fields take part, and most tests call ClearFields first so that only the fields a case sets show
 * up.
 */
#include "update/TagGeneration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ClipboardPort.h"
#include "base/Wizard.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

namespace zendal {
namespace {

using Lines = std::vector<std::string>;

// Without a line break, unlike the head rewrite tests, since the lines are compared one by one.
const std::string kResourceType = "<meta name=\"resource-type\" content=\"document\">";

struct Generation : ::testing::Test {
    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    Wizard wizard{messages, status};
    TagGeneration tags{wizard};

    // Every field blank, as an empty page would be.
    void ClearFields() {
        WizardFields& f = wizard.fields;
        // Resetting is not enough for the four fields cleared next, which are emptied as well.
        f = WizardFields();
        f.ComboBox1.clear();
        f.ComboBox3.clear();
        f.ComboBox5.clear();
        f.Edit2.clear();
    }
};

struct GenerationCase {
    const char* what;
    std::function<void(Wizard&)> set;
    Lines tagLines;  // after the resource-type line, which is always the first meta line
};

TEST_F(Generation, EachFieldAddsItsLineInTableOrder) {
    const GenerationCase cases[] = {
        {"nothing", [](Wizard&) {}, {}},
        {"generator",
         [](Wizard& w) { w.fields.Edit4 = "Gen 1"; },
         {"<meta name=\"generator\" content=\"Gen 1\">"}},
        {"pragma",
         [](Wizard& w) { w.fields.CheckBox1 = true; },
         {"<meta http-equiv=\"pragma\" content=\"no-cache\">"}},
        {"reply-to is http-equiv",
         [](Wizard& w) { w.fields.Edit3 = "a@b.c"; },
         {"<meta http-equiv=\"reply-to\" content=\"a@b.c\">"}},
        {"blanks are not blank",
         [](Wizard& w) { w.fields.Edit7 = "  "; },
         {"<meta name=\"author\" content=\"  \">"}},
        // Values are escaped for an attribute value and go on one line.
        {"quotes escaped",
         [](Wizard& w) { w.fields.edit1 = "a \"big\" deal"; },
         {"<meta name=\"description\" content=\"a &quot;big&quot; deal\">"}},
        {"markup and references escaped",
         [](Wizard& w) { w.fields.Edit7 = "Bob <b>B</b> & &amp; 'x'"; },
         {"<meta name=\"author\" content=\"Bob &lt;b&gt;B&lt;/b&gt; &amp; &amp;amp; 'x'\">"}},
        {"line breaks as blanks",
         [](Wizard& w) { w.fields.edit22 = "a\r\nb\nc\rd"; },
         {"<meta name=\"keywords\" content=\"a b c d\">"}},
        {"custom names escaped too",
         [](Wizard& w) {
             // Both the name and the value of a custom row are escaped.
             w.fields.grid1 = {{"a\"b", "<v>"}};
         },
         {"<meta name=\"a&quot;b\" content=\"&lt;v&gt;\">"}},
        {"all in order",
         [](Wizard& w) {
             WizardFields& f = w.fields;
             f.ComboBox5 = "15";
             f.Edit3 = "14";
             f.Edit7 = "13";
             f.Edit6 = "12";
             f.ComboBox2 = "11";
             f.ComboBox3 = "10";
             f.ComboBox1 = "9";
             f.edit22 = "8";
             f.edit1 = "7";
             f.ComboBox4 = "6";
             f.Edit2 = "5";
             f.CheckBox1 = true;
             f.Edit4 = "3";
             // Custom rows follow the field lines, with names and values trimmed and names
             // lowercased; a row with an empty name or value gives no line. Both author lines are
             // generated here, while the rewrite test shows that the page then keeps only the
             // row's.
             f.grid1 = {{" Author ", " Me "}, {"x", ""}, {"", "y"}, {"Sub", "s"}};
         },
         {"<meta name=\"generator\" content=\"3\">",
          "<meta http-equiv=\"pragma\" content=\"no-cache\">",
          "<meta name=\"revisit-after\" content=\"5\">",
          "<meta name=\"classification\" content=\"6\">",
          "<meta name=\"description\" content=\"7\">", "<meta name=\"keywords\" content=\"8\">",
          "<meta name=\"robots\" content=\"9\">", "<meta name=\"distribution\" content=\"10\">",
          "<meta name=\"rating\" content=\"11\">", "<meta name=\"copyright\" content=\"12\">",
          "<meta name=\"author\" content=\"13\">", "<meta http-equiv=\"reply-to\" content=\"14\">",
          "<meta name=\"language\" content=\"15\">", "<meta name=\"author\" content=\"Me\">",
          "<meta name=\"sub\" content=\"s\">"}},
    };
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearFields();
        c.set(wizard);
        tags.TabSheet5Enter();
        // Whatever the case, resource-type comes first.
        Lines expected = {kResourceType};
        expected.insert(expected.end(), c.tagLines.begin(), c.tagLines.end());
        EXPECT_EQ(tags.tagLines, expected);
        // With no title, the view and the meta list are equal.
        EXPECT_EQ(tags.generatedMetaList, expected);
    }
}

TEST_F(Generation, TitleLineGoesToTheViewOnlyAndNotForMultipleSelection) {
    const struct {
        const char* title;
        const char* active;
        bool titleLine;
    } cases[] = {
        {"Home", "/x.html", true}, {"  ", "/x.html", true}, {"", "/x.html", false},
        {"Home", "MULT", false},   {"Home", "mult", true},
    };
    // The title's text is escaped for an element's content, on one line.
    const std::pair<const char*, const char*> written[] = {
        {"A</title> & \"B\"", "A&lt;/title&gt; &amp; \"B\""}, {"Two\r\nlines", "Two lines"}};
    // '<', '>' and '&' are escaped while quotes stay, and a CRLF becomes one blank, as
    // "Two\r\nlines" becomes "Two lines".
    for (const auto& [title, text] : written) {
        ClearFields();
        wizard.fields.Titlebox = title;
        tags.TabSheet5Enter();
        EXPECT_EQ(tags.tagLines.front(), "<title>" + std::string(text) + "</title>");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + "|" + c.active);
        ClearFields();
        wizard.fields.Titlebox = c.title;
        wizard.activeDocument = c.active;
        tags.TabSheet5Enter();
        // The title line never reaches the meta list.
        EXPECT_EQ(tags.generatedMetaList, Lines{kResourceType});
        Lines expected = {kResourceType};
        if (c.titleLine) {
            // The title line goes before resource-type.
            expected.insert(expected.begin(), "<title>" + std::string(c.title) + "</title>");
        }
        EXPECT_EQ(tags.tagLines, expected);
    }
}

TEST_F(Generation, ReportsInTheStatusBarAndClearsTheReport) {
    bool cleared = false;
    // TabSheet5Enter is expected to call this hook.
    tags.clearReport = [&] { cleared = true; };
    tags.TabSheet5Enter();
    EXPECT_TRUE(cleared);
    // history keeps each panel's texts in the order they were set.
    EXPECT_EQ(status.history[StatusPort::MessagePanel],
              (Lines{"Update your Document", "Tags have been generated"}));
    EXPECT_EQ(status.history[StatusPort::StatePanel], (Lines{"Working...", "Ready"}));
}

// Keeps only the last text it was given.
struct RecordingClipboard : ClipboardPort {
    void SetText(const std::string& t) override { text = t; }
    std::string text;
};

TEST_F(Generation, ClipboardTakesTheViewWithTheTitleLine) {
    RecordingClipboard clipboard;
    wizard.clipboard = &clipboard;
    ClearFields();
    wizard.fields.Titlebox = "T";
    tags.TabSheet5Enter();
    // TagLinesText joins the view's lines with '\n', with the title line first.
    tags.Button32Click(tags.TagLinesText());
    EXPECT_EQ(clipboard.text, "<title>T</title>\n" + kResourceType);
}

TEST_F(Generation, BlankTagListNamesEveryBlankValueInItsOrder) {
    ClearFields();
    // A name of blanks counts as a name and a value of blanks as blank, so the first row is
    // listed; the second has no name and the third has a value, so neither is.
    wizard.fields.grid1 = {{" Author ", "  "}, {"", "v"}, {"set", "v"}};
    // Fifteen: fourteen field prefixes, the title's written as http-equiv, with title and keywords
    // ahead of the generation order, and one for the custom row.
    EXPECT_EQ(tags.BuildBlankTagList(), 15);
    EXPECT_EQ(
        tags.blankTagList,
        (Lines{"<meta http-equiv=\"title\"", "<meta name=\"keywords\"", "<meta name=\"generator\"",
               "<meta http-equiv=\"pragma\"", "<meta name=\"revisit-after\"",
               "<meta name=\"classification\"", "<meta name=\"description\"",
               "<meta name=\"robots\"", "<meta name=\"distribution\"", "<meta name=\"rating\"",
               "<meta name=\"copyright\"", "<meta name=\"author\"", "<meta http-equiv=\"reply-to\"",
               "<meta name=\"language\"", "<meta name=\"author\""}));

    wizard.fields = WizardFields();
    wizard.fields.Titlebox = "t";
    wizard.fields.CheckBox1 = true;
    EXPECT_EQ(tags.BuildBlankTagList(), 8);
    EXPECT_EQ(tags.blankTagList.front(), "<meta name=\"keywords\"");
}

TEST_F(Generation, RemoveBlankTagsDeletesTheFirstMatchOfEachPrefix) {
    const struct {
        const char* what;
        Lines prefixes;
        std::string head;
        std::string after;
    } cases[] = {
        {"first of two",
         {"<meta name=\"author\""},
         "<head>\r\n<meta name=\"author\" content=\"a\">\r\n<meta name=\"author\" "
         "content=\"b\">\r\n</head>\r\n",
         "<head>\r\n\r\n<meta name=\"author\" content=\"b\">\r\n</head>\r\n"},
        {"case ignored",
         {"<meta name=\"keywords\""},
         "<head>\r\n<META NAME=\"KEYWORDS\" CONTENT=\"x\">\r\n</head>\r\n",
         "<head>\r\n\r\n</head>\r\n"},
        {"other attribute order stays",
         {"<meta name=\"keywords\""},
         "<head>\r\n<meta content=\"x\" name=\"keywords\">\r\n</head>\r\n",
         "<head>\r\n<meta content=\"x\" name=\"keywords\">\r\n</head>\r\n"},
        {"cut at > in the value",
         {"<meta name=\"author\""},
         "<head>\r\n<meta name=\"author\" content=\"a>b\">\r\n</head>\r\n",
         "<head>\r\nb\">\r\n</head>\r\n"},
        {"no closing >",
         {"<meta name=\"author\""},
         "<head>\r\n<meta name=\"author\" x",
         "<head>\r\n<meta name=\"author\" x\r\n"},
        {"several prefixes",
         {"<meta name=\"a\"", "<meta name=\"none\"", "<meta name=\"b\""},
         "<meta name=\"a\" content=\"1\"><meta name=\"b\" content=\"2\">x\r\n",
         "x\r\n"},
    };
    // Matching ignores case and needs the prefix at the tag's start. The cut runs to the first
    // '>', even one inside a quoted value, and keeps the line break; a prefix with no match or no
    // closing '>' changes nothing. WholeText ends with a line break even when the text that was
    // set did not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wizard.htmlrichedit.SetText(c.head);
        tags.blankTagList = c.prefixes;
        tags.RemoveBlankTags();
        EXPECT_EQ(wizard.htmlrichedit.WholeText(), c.after);
    }
}

}  // namespace
}  // namespace zendal
