/*
 * Checks zendal-cli's tokens subcommand, which reads a page from standard input or from one file
 * and prints one JSON object per tokenizer event, each on its own line. The tests fix the event
 * kinds and their fields. They check how line feeds and white space are split into text events
 * under each option, and that reading a file in chunks of any size gives the same events as the
 * whole page. They also cover how text bytes are escaped, and the failures for too many
 * attributes, unreadable files and bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"

using zendal::test::RunCli;
using zendal::test::TempDir;

namespace {

TEST(TokensCommand, PrintsOneJsonLinePerEvent) {
    const std::string page =
        "<!DOCTYPE html><?xml v='1'?><![CDATA[a<b]]><p class=\"x\" hidden>Tom &amp; Jerry</p>"
        "<br/><!-- c -->";
    // The second argument is the page, given on standard input.
    auto result = RunCli({"tokens"}, page);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // An attribute without a value gets an empty string. The entity event for &amp; is followed by
    // a text event that still starts with the raw &amp;. <br/> gives a single empty event instead
    // of a begin and an end.
    EXPECT_EQ(result.out,
              "{\"event\": \"meta\", \"text\": \"DOCTYPE html\"}\n"
              "{\"event\": \"pi\", \"text\": \"xml v='1'\"}\n"
              "{\"event\": \"section\", \"id\": \"CDATA\", \"text\": \"a<b\"}\n"
              "{\"event\": \"begin\", \"name\": \"p\", \"attrs\": [[\"class\", \"x\"], "
              "[\"hidden\", \"\"]]}\n"
              "{\"event\": \"text\", \"text\": \"Tom \"}\n"
              "{\"event\": \"entity\", \"name\": \"amp\"}\n"
              "{\"event\": \"text\", \"text\": \"&amp; Jerry\"}\n"
              "{\"event\": \"end\", \"name\": \"p\"}\n"
              "{\"event\": \"empty\", \"name\": \"br\", \"attrs\": []}\n"
              "{\"event\": \"comment\", \"text\": \" c \"}\n");
}

TEST(TokensCommand, OptionsSetTheLineFeedRules) {
    // The line feeds right after <p>, between the words and before </p> decide which text events
    // appear.
    const std::string page = "<p>\nHello\nworld\n</p>";
    struct Row {
        std::vector<std::string> args;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows = {
        {{"tokens"}, {"Hello\\u000a", "world"}},
        {{"tokens", "--no-flush-on-eol"}, {"Hello\\u000aworld"}},
        {{"tokens", "--preserve-white-space"}, {"\\u000a", "Hello\\u000a", "world\\u000a"}},
        {{"tokens", "--preserve-white-space", "--no-flush-on-eol"},
         {"\\u000aHello\\u000aworld\\u000a"}},
    };
    for (const Row& row : rows) {
        std::string expected = "{\"event\": \"begin\", \"name\": \"p\", \"attrs\": []}\n";
        for (const std::string& text : row.texts) {
            expected += "{\"event\": \"text\", \"text\": \"" + text + "\"}\n";
        }
        expected += "{\"event\": \"end\", \"name\": \"p\"}\n";
        // args.back() names the last option, or tokens, in a failure message.
        EXPECT_EQ(RunCli(row.args, page).out, expected) << row.args.back();
    }
}

TEST(TokensCommand, ChunksAndFileGiveTheSameOutput) {
    // The page mixes entities with and without a semicolon, an & inside an attribute value, a
    // comment and line feeds, so that chunk edges fall inside each of them.
    const std::string page =
        "<html><head><title>T&amp;x</title></head>\n<body class=\"a b\">\n<p>one\ntwo</p>"
        "<!-- long comment -->&copy 2026 <a href='x?a=1&b=2'>x</a></body></html>\n";
    TempDir dir;
    const auto file = dir.Write("page.html", page);
    // The reference output, read from standard input in one piece.
    const auto whole = RunCli({"tokens"}, page);
    ASSERT_EQ(whole.status, 0);
    // Sizes run from one byte to more than the whole page. Size 1 splits every token, and 100000
    // reads the page in one chunk.
    for (const char* chunk : {"1", "2", "3", "7", "64", "100000"}) {
        auto piecewise = RunCli({"tokens", "--chunk", chunk, file.string()});
        EXPECT_EQ(piecewise.status, 0);
        EXPECT_EQ(piecewise.out, whole.out) << "chunk " << chunk;
    }
}

// Text bytes and how they appear in the output's JSON string.
TEST(TokensCommand, EscapesAnyBytesInJson) {
    struct Row {
        std::string bytes;
        std::string json;
    };
    const std::vector<Row> rows = {
        {"plain", "plain"},
        {"say \"hi\" \\ now", "say \\\"hi\\\" \\\\ now"},
        {"\x01\x1f\t\r\x7f", "\\u0001\\u001f\\u0009\\u000d\\u007f"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xff\xfe", "\\u00ff\\u00fe"},
        {"\x80x", "\\u0080x"},                                 // stray continuation byte
        {"\xc3", "\\u00c3"},                                   // truncated at the end
        {"\xe2\x82x", "\\u00e2\\u0082x"},                      // truncated before a letter
        {"\xc0\xaf", "\\u00c0\\u00af"},                        // overlong
        {"\xe0\x80\xaf", "\\u00e0\\u0080\\u00af"},             // overlong
        {"\xed\xa0\x80", "\\u00ed\\u00a0\\u0080"},             // surrogate
        {"\xf4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},  // above U+10FFFF
        {"\xf5", "\\u00f5"},
    };
    for (const Row& row : rows) {
        auto result = RunCli({"tokens"}, row.bytes);
        // The whole input comes out as a single text event.
        EXPECT_EQ(result.out, "{\"event\": \"text\", \"text\": \"" + row.json + "\"}\n")
            << row.json;
    }
}

TEST(TokensCommand, TooManyAttributesFailWithOutOfMemory) {
    // The <i> element comes first, so the test can see that events before the failing tag are
    // still printed.
    std::string page = "<i>x</i><p";
    // 64 attributes on <p> are more than the tokenizer accepts.
    for (int i = 0; i < 64; ++i) {
        page += " a" + std::to_string(i);
    }
    page += ">after";
    auto result = RunCli({"tokens"}, page);
    EXPECT_EQ(result.status, 1);
    // The failure is reported as out of memory with exit 1, and the text after the tag is never
    // printed.
    EXPECT_EQ(result.err, "Out of memory\n");
    EXPECT_EQ(result.out,
              "{\"event\": \"begin\", \"name\": \"i\", \"attrs\": []}\n"
              "{\"event\": \"text\", \"text\": \"x\"}\n"
              "{\"event\": \"end\", \"name\": \"i\"}\n");
}

TEST(TokensCommand, AFileThatCannotBeReadFails) {
    TempDir dir;
    // A missing file and a directory each fail to open.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir.Path() / "none.html", "No such file or directory"}, {dir.Path(), "Is a directory"}};
    for (const auto& [path, reason] : cases) {
        auto result = RunCli({"tokens", path.string()});
        EXPECT_EQ(result.status, 1);
        // The message names the path in its lexically normal form.
        const std::string name = path.lexically_normal().string();
        // Prints "Cannot open file", then the path with the system's error text.
        EXPECT_EQ(result.err, "Cannot open file " + name + "\n" + name + ": " + reason + "\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST(TokensCommand, UsageErrors) {
    // --chunk needs a whole number above zero, unknown options are refused, and only one file may
    // be given. Each of these exits 2 with the usage text.
    for (const auto& args : std::vector<std::vector<std::string>>{{"tokens", "--chunk"},
                                                                  {"tokens", "--chunk", "0"},
                                                                  {"tokens", "--chunk", "-3"},
                                                                  {"tokens", "--chunk", "2x"},
                                                                  {"tokens", "--bogus"},
                                                                  {"tokens", "a.html", "b.html"}}) {
        auto result = RunCli(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
    }
}

}  // namespace
