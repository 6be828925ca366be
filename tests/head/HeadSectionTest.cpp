/*
 * Checks that HeadSection cuts a buffer down to the text that ends with the head end tag, using
 * the kSectionCases table. Each case is opened as the active document and also appended to the
 * buffer. A case with a section expects the buffer to hold that section, and expects Length on the
 * raw text to agree with it. A case without a section expects EInvalidHTMLFile and an unchanged
 * buffer.
 */
#include <gtest/gtest.h>

#include "head/EInvalidHTMLFile.h"
#include "head/HeadHarness.h"
#include "head/HeadSection.h"

namespace zendal::test {
namespace {

// One input document and its expected cut; exactly one of section and reason is set, and reason is
// read only when section is null.
struct SectionCase {
    const char* what;
    const char* text;
    const char* section;  // nullptr: fails
    const char* reason;
};

// Rows cover what may follow the head end tag: a body or frameset start tag whose name ends there,
// with body taking priority. They cover where a head end tag is stepped over: comments, the title
// and a closed script. They also cover the two failures: nothing to follow the head, or a body
// start that comes before any head end.
const SectionCase kSectionCases[] = {
    {"body after the head", "<html><head></head>\r\n<body></body>", "<html><head></head>", nullptr},
    {"text before the html tag stays", "<!DOCTYPE html>\r\n<html><head></HEAD><BODY>",
     "<!DOCTYPE html>\r\n<html><head></HEAD>", nullptr},
    {"frameset document", "<head></head><frameset></frameset>", "<head></head>", nullptr},
    {"body wins over an earlier frameset", "<head></head><frameset></frameset><body>",
     "<head></head>", nullptr},
    {"first of two head end tags", "<head></head>x</head><body>", "<head></head>", nullptr},
    {"no head start tag", "<title>t</title></head><body>", "<title>t</title></head>", nullptr},
    {"a longer tag name is no body start", "<head></head><bodyx>", nullptr,
     "Missing '<BODY> or <FRAMESET>' Tag"},
    // A tag's name may be followed by white space and line breaks.
    {"end tag split over lines", "<HEAD><TITLE>t</TITLE></HEAD\r\n><BODY\r\nCLASS=\"x\">",
     "<HEAD><TITLE>t</TITLE></HEAD\r\n>", nullptr},
    {"blank in the end tag", "<head></head ><body>", "<head></head >", nullptr},
    {"body start tag with attributes on the next line", "<head></head>\n<body\n class=x>",
     "<head></head>", nullptr},
    // Comments, scripts and the title are stepped over whole.
    {"head end and body start in a comment", "<head><!-- </head><body> --></head><body>",
     "<head><!-- </head><body> --></head>", nullptr},
    {"head end in the title", "<head><title></head></title></head><body>",
     "<head><title></head></title></head>", nullptr},
    {"end tag just before the body", "</head><body>", "</head>", nullptr},
    {"no body and no frameset", "<head></head>", nullptr, "Missing '<BODY> or <FRAMESET>' Tag"},
    {"body written by a script in the head",
     "<head><script>document.write('<body>')</script></head><body>",
     "<head><script>document.write('<body>')</script></head>", nullptr},
    {"a script that is not closed is no script", "<head><script></head><body>",
     "<head><script></head>", nullptr},
    {"head end after the body", "<head><body></head>", nullptr, "Missing '</HEAD>' Tag"},
};

TEST(HeadSection, CutsTheBufferToTheHeadSection) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.what);
        HeadHarness h;
        h.OpenText("/docs/page.html", c.text);
        h.buffer.AppendText(c.text);
        // This snapshot is taken after loading, so a failing case can be checked to leave the
        // buffer exactly as it was loaded.
        const std::string before = h.buffer.WholeText();
        if (c.section != nullptr) {
            HeadSection::ExtractHeadSection(h.buffer, h.wizard.activeDocument);
            // The cut keeps the section and ends it with one CRLF, so "<head></head>" becomes
            // "<head></head>\r\n".
            EXPECT_EQ(h.buffer.WholeText(), std::string(c.section) + "\r\n");
            // Length works on the plain text alone and must agree with the cut: 13 for
            // "<head></head>".
            EXPECT_EQ(HeadSection::Length(c.text, "x"), std::string(c.section).size());
        } else {
            try {
                HeadSection::ExtractHeadSection(h.buffer, h.wizard.activeDocument);
                // Reached only when ExtractHeadSection returns instead of throwing.
                ADD_FAILURE() << "no failure";
            } catch (const EInvalidHTMLFile& e) {
                // The message carries the document path, a bare CR and the case's reason in
                // parentheses.
                EXPECT_EQ(e.Message(), std::string("The File '/docs/page.html' is not a valid "
                                                   "HTML 3.2 File\r(") +
                                           c.reason + ")");
            }
            EXPECT_EQ(h.buffer.WholeText(), before);
        }
    }
}

}  // namespace
}  // namespace zendal::test
