/*
 * Tests HeadRewrite, which writes the tags TagGeneration builds into the head of the page the host
 * holds. The fixture wires a Wizard to a scripted message port, a recording status port and an
 * in-memory host. Update follows the order the code needs: TabSheet5Enter generates the tag lines
 * from the fields, then WriteTags replaces the head in the host's text. Expected pages are built
 * with Page, so only their heads differ, and each result ends with an added CRLF after the body.
 */
#include "update/HeadRewrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ENoFile.h"
#include "base/MultipleSelection.h"
#include "base/Wizard.h"
#include "head/EInvalidHTMLFile.h"
#include "support/MemoryHost.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"
#include "update/TagGeneration.h"

namespace zendal {
namespace {

// CRLF breaks throughout, and a body shared by every page, so a difference can only come from the
// head.
const std::string kBody = "<body>\r\nHi there\r\n</body>\r\n</html>";

std::string Page(const std::string& head) {
    return "<html>\r\n<head>\r\n" + head + "</head>\r\n" + kBody;
}

struct Rewrite : ::testing::Test {
    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    test::MemoryHost host;
    Wizard wizard{messages, status};
    TagGeneration tags{wizard};
    HeadRewrite rewrite{wizard, tags};

    Rewrite() {
        wizard.host = &host;
        // A name that no file on disk carries: the text can only come from the host.
        host.fileName = "/never/saved.html";
        wizard.activeDocument = host.fileName;
        WizardFields& f = wizard.fields;
        // Cleared so that the expected heads below hold no lines for these fields.
        f.ComboBox1.clear();
        f.ComboBox3.clear();
        f.ComboBox5.clear();
        f.Edit2.clear();
    }

    // The host's text after generating and writing the tags into the page.
    std::string Update(const std::string& page) {
        host.text = page;
        // WriteTags writes the lines that the last generation made, so generation must come first.
        tags.TabSheet5Enter();
        EXPECT_TRUE(rewrite.WriteTags(host.fileName));
        return host.text;
    }
};

// In every expected head it follows the title line.
const std::string kResourceType = "<meta name=\"resource-type\" content=\"document\">\r\n";

TEST_F(Rewrite, WritesTitleAndMetaLinesIntoTheHead) {
    const struct {
        const char* what;
        std::function<void(Wizard&)> set;
        std::string head;
        std::string newHead;
    } cases[] = {
        {"replaced in place", [](Wizard& w) { w.fields.edit22 = "new"; },
         "<title>T</title>\r\n<meta name=\"keywords\" content=\"old\">\r\n",
         "<title>T</title>\r\n<meta name=\"keywords\" content=\"new\">\r\n" + kResourceType},
        // The same tag however its attributes are written.
        {"no blank before content: replaced in place", [](Wizard& w) { w.fields.edit22 = "new"; },
         "<title>T</title>\r\n<meta name=\"keywords\"content=\"old\">\r\n",
         "<title>T</title>\r\n<meta name=\"keywords\" content=\"new\">\r\n" + kResourceType},
        {"unquoted and upper case: replaced in place", [](Wizard& w) { w.fields.edit22 = "new"; },
         "<title>T</title>\r\n<META NAME=Keywords CONTENT=old>\r\n",
         "<title>T</title>\r\n<meta name=\"keywords\" content=\"new\">\r\n" + kResourceType},
        // Kept, though it sorts among the meta lines, which are found by their text.
        {"a link that holds a meta tag's text stays", [](Wizard& w) { w.fields.edit22 = "new"; },
         "<title>T</title>\r\n<link rel=\"x\" title='<meta name=\"keywords\" '>\r\n",
         "<title>T</title>\r\n<link rel=\"x\" title='<meta name=\"keywords\" '>\r\n" +
             kResourceType + "<meta name=\"keywords\" content=\"new\">\r\n"},
        {"title escaped", [](Wizard& w) { w.fields.Titlebox = "A</head> & B"; },
         "<title>Old</title>\r\n", "<title>A&lt;/head&gt; &amp; B</title>\r\n" + kResourceType},
        {"custom row replaces the author field's line",
         [](Wizard& w) {
             // Both the author field and a custom row named author are filled, yet the written
             // head holds only the row's line.
             w.fields.Edit7 = "Field";
             // grid1 is reset to four empty rows before each case; only the first is filled here.
             w.fields.grid1[0] = {"author", "Row"};
         },
         "<title>T</title>\r\n",
         "<title>T</title>\r\n" + kResourceType + "<meta name=\"author\" content=\"Row\">\r\n"},
        {"title content replaced", [](Wizard& w) { w.fields.Titlebox = "New"; },
         "<TITLE>Old</TITLE>\r\n", "<TITLE>New</TITLE>\r\n" + kResourceType},
        {"empty title keeps the title", [](Wizard&) {}, "<title>Old</title>\r\n",
         "<title>Old</title>\r\n" + kResourceType},
        {"no title element: placeholder", [](Wizard&) {}, "",
         "<title>Title Missing - Zendal</title>\r\n" + kResourceType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets only some fields on the shared fixture, so all that any case touches is
        // reset first.
        wizard.fields.grid1 = std::vector<CustomRow>(4);
        wizard.fields.edit22.clear();
        wizard.fields.Edit7.clear();
        wizard.fields.Titlebox.clear();
        c.set(wizard);
        // Page ends without a line break after the body; the rewrite adds one.
        EXPECT_EQ(Update(Page(c.head)), Page(c.newHead) + "\r\n");
    }
}

TEST_F(Rewrite, BlankTagsGoWhenAsked) {
    // CheckBox4 asks for blank tags to go. BuildBlankTagList must run before Update, and the
    // author line, whose field is blank, is then taken out of the page while resource-type is
    // still written.
    wizard.fields.CheckBox4 = true;
    tags.BuildBlankTagList();
    EXPECT_EQ(Update(Page("<title>T</title>\r\n<meta name=\"author\" content=\"a\">\r\n")),
              Page("<title>T</title>\r\n" + kResourceType) + "\r\n");
}

TEST_F(Rewrite, TheBodyIsTheHostsOwnTextAndUpdatingTwiceChangesNothing) {
    // The host's text holds unsaved edits and names no file on disk.
    const std::string page = "<HTML><HEAD><title>x</title></HEAD>\r\n<BODY>edited, unsaved";
    // The head's closing tag keeps its case and everything after it is kept byte for byte, with a
    // CRLF added at the end.
    const std::string once = Update(page);
    EXPECT_TRUE(once.ends_with("</HEAD>\r\n<BODY>edited, unsaved\r\n")) << once;
    // A second update of the result gives the same text.
    EXPECT_EQ(Update(once), once);
    // Each WriteTags reads the text once and replaces it whole inside one beginupdate and
    // endupdate pair.
    EXPECT_EQ(
        (std::vector<std::string>{"Text", "beginupdate", "SelectAll", "InsertText", "endupdate",
                                  "Text", "beginupdate", "SelectAll", "InsertText", "endupdate"}),
        host.calls);
    EXPECT_FALSE(status.busyCursor);
}

TEST_F(Rewrite, FailuresOfTheHostAndOfTheDocument) {
    host.text = Page("");
    // No message is shown for this, since only the two host failures below appear in the list.
    EXPECT_THROW(rewrite.WriteTags(""), ENoFile);

    host.failText = true;
    // A failing host makes WriteTags return false and show a numbered message, 101 for reading and
    // 102 for writing.
    EXPECT_FALSE(rewrite.WriteTags(host.fileName));
    host.failText = false;
    host.failUpdate = true;
    EXPECT_FALSE(rewrite.WriteTags(host.fileName));
    host.failUpdate = false;
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Could not Load File, Error 101!",
                                                          "Could not update File, Error 102!"}));

    host.text = "<html><head></head>no body";
    // A page with no body throws, and the host's text is left as it was.
    EXPECT_THROW(rewrite.WriteTags(host.fileName), EInvalidHTMLFile);
    EXPECT_EQ(host.text, "<html><head></head>no body");
}

TEST_F(Rewrite, ReplaceHeadSectionKeepsTheRestOfTheDocument) {
    // The new head comes from htmlrichedit; in the document passed in, everything up to and
    // including the closing head tag, in any case, and its line break is replaced, and the rest is
    // kept.
    wizard.htmlrichedit.SetText("<head>\r\n<title>n</title>\r\n</head>\r\n");
    rewrite.ReplaceHeadSection("f", "<HEAD><title>o</title></HEAD>\r\n<body>b");
    EXPECT_EQ(wizard.htmlrichedit.WholeText(),
              "<head>\r\n<title>n</title>\r\n</head>\r\n<body>b\r\n");
    try {
        // This page has no closing head tag. The message names file 'f' and the missing tag, with
        // a lone '\r' as its line break.
        rewrite.ReplaceHeadSection("f", "<body>b");
        FAIL();
    } catch (const EInvalidHTMLFile& e) {
        EXPECT_EQ(e.Message(),
                  "The File 'f' is not a valid HTML 3.2 File\r(Missing '</HEAD>' Tag)");
    }
}

// Several selected files share the fields, which were read from none of them: an empty field
// then leaves each page's tag of its kind alone; a filled one is written into each.
TEST_F(Rewrite, TodaysTagsUnderMultipleSelectionAreWrittenButNeverTakenOut) {
    // Neither tag is generated from the fields here.
    const std::string head =
        "<title>T</title>\r\n<meta name=\"viewport\" content=\"v\">\r\n<meta charset=\"c\">\r\n";
    wizard.fields.ogType = "website";
    // Under the multiple selection marker the page's own viewport and charset lines stay, and the
    // generated lines follow them.
    wizard.activeDocument = std::string(MultipleSelection::kMarker);
    EXPECT_EQ(Update(Page(head)),
              Page(head + kResourceType + "<meta property=\"og:type\" content=\"website\">\r\n") +
                  "\r\n");
    // For a single document the same head loses both lines, since no field fills them.
    wizard.activeDocument = host.fileName;
    EXPECT_EQ(Update(Page(head)), Page("<title>T</title>\r\n" + kResourceType +
                                       "<meta property=\"og:type\" content=\"website\">\r\n") +
                                      "\r\n");
}

}  // namespace
}  // namespace zendal
