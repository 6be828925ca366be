/*
 * Tests SetApartElements, which lifts comments and script, style, noscript, template and textarea
 * elements out of a document's head in a LineBuffer and later puts them back. Each table case runs
 * Take and checks the elements in order and that none is left in the buffer. It then runs Take
 * once more to show it changes nothing, and finally checks the text after PutBack. Elements that
 * open in the head but never close make Take throw EInvalidHTMLFile.
 */
#include "head/SetApartElements.h"

#include <gtest/gtest.h>

#include "base/LineBuffer.h"
#include "head/EInvalidHTMLFile.h"

namespace zendal::test {
namespace {

using Texts = std::vector<std::string>;

struct SetApartCase {
    const char* what;
    std::string text;
    Texts elements;       // set apart, in order
    std::string putBack;  // the text after Take and PutBack
};

// Put back, each head element stands between CRLFs, so two adjacent elements are parted by two. A
// comment before the head returns where it was with no line breaks. White space before '>' in the
// title and end tags is gone, while "<HEAD\r\n>" stays as written.
const std::vector<SetApartCase> kCases = {
    {"comments, conditional comments and scripts",
     "<html><head><!-- a <meta> --><script>var s = '</scriptx>';</script >"
     "<!--[if IE]><link rel=x><![endif]--><title>T</title></head>",
     {"<!-- a <meta> -->", "<script>var s = '</scriptx>';</script >",
      "<!--[if IE]><link rel=x><![endif]-->"},
     "<html><head>\r\n<!-- a <meta> -->\r\n\r\n<script>var s = '</scriptx>';</script >\r\n\r\n"
     "<!--[if IE]><link rel=x><![endif]-->\r\n<title>T</title></head>"},
    {"noscript, template, textarea and style, any letter case",
     "<head><NOSCRIPT><meta name=a content=b></NOSCRIPT><template x>t</template>"
     "<textarea>&lt;</textarea><Style>p{}</sTyle></head>",
     {"<NOSCRIPT><meta name=a content=b></NOSCRIPT>", "<template x>t</template>",
      "<textarea>&lt;</textarea>", "<Style>p{}</sTyle>"},
     "<head>\r\n<NOSCRIPT><meta name=a content=b></NOSCRIPT>\r\n\r\n<template x>t</template>"
     "\r\n\r\n<textarea>&lt;</textarea>\r\n\r\n<Style>p{}</sTyle>\r\n</head>"},
    {"a comment before the head stays in place; the head is the tag after it",
     "<!-- <head> --><html><head lang=en><title>T</title></head>",
     {"<!-- <head> -->"},
     "<!-- <head> --><html><head lang=en><title>T</title></head>"},
    {"tags with white space after their names",
     "<HEAD\r\n><TITLE\r\n>T</TITLE\r\n></HEAD\r\n>",
     {},
     "<HEAD\r\n><TITLE>T</TITLE></HEAD>"},
    {"nothing after the head end tag is touched",
     "<head></head><!-- c --><script>x</script>",
     {},
     "<head></head><!-- c --><script>x</script>"},
};

TEST(SetApartElements, TakesEachElementAsItStandsAndPutsItBack) {
    for (const SetApartCase& c : kCases) {
        SCOPED_TRACE(c.what);
        LineBuffer buffer;
        buffer.SetText(c.text);
        // The path given here reappears in the refusal message checked in the next test.
        SetApartElements setApart("/docs/p.html");
        setApart.Take(buffer);
        EXPECT_EQ(setApart.Elements(), c.elements);
        for (const std::string& element : c.elements) {
            EXPECT_EQ(buffer.WholeText().find(element), std::string::npos) << element;
        }
        const std::string taken = buffer.WholeText();
        // A second Take on text that was already taken must leave it unchanged.
        setApart.Take(buffer);
        EXPECT_EQ(buffer.WholeText(), taken) << "taken again";
        setApart.PutBack(buffer);
        // The buffer ends a text that has line breaks with one.
        std::string putBack = buffer.WholeText();
        // The trailing CRLF is cut only when the expected text lacks one, so expectations that end
        // in CRLF are compared as they are.
        if (putBack.ends_with("\r\n") && !c.putBack.ends_with("\r\n")) {
            putBack.resize(putBack.size() - 2);
        }
        EXPECT_EQ(putBack, c.putBack);
    }
}

TEST(SetApartElements, AnElementOfTheHeadThatIsNotClosedIsRefused) {
    // Each unclosed opener is paired with the end marker the message names, in upper case; a
    // comment's marker is "-->".
    const std::pair<const char*, const char*> cases[] = {
        {"<head><!-- open</head>", "-->"},           {"<head><script>x</head>", "</SCRIPT>"},
        {"<head><style>x</head>", "</STYLE>"},       {"<head><noscript>x</head>", "</NOSCRIPT>"},
        {"<head><template>x</head>", "</TEMPLATE>"}, {"<head><textarea>x</head>", "</TEXTAREA>"},
    };
    for (const auto& [text, endTag] : cases) {
        SCOPED_TRACE(text);
        LineBuffer buffer;
        buffer.SetText(text);
        try {
            SetApartElements("/docs/p.html").Take(buffer);
            ADD_FAILURE() << "no failure";
        } catch (const EInvalidHTMLFile& e) {
            // The message joins its parts with bare CR characters.
            EXPECT_EQ(e.Message(),
                      "The File '/docs/p.html' is not a valid HTML 3.2 File\r(Invalid "
                      "Usage in HEAD, Missing '" +
                          std::string(endTag) + "' Tag - Cannot Continue!)");
        }
    }
}

}  // namespace
}  // namespace zendal::test
