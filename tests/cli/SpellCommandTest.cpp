/*
 * Checks zendal-cli's spell subcommand, which prints one tab-separated line per word: the word, ok
 * or miss, and any suggestions or completions. Before each test the fixture compiles a seven-word
 * main dictionary into zendal.dct with TDCTCompiler. Spell puts --home and spell ahead of the
 * arguments. The tests cover checking, suggestions, completions, adding to the user dictionary
 * under concurrent runs, dictionary failures, usage errors, and the choice of suggestion list and
 * language.
 */
#include <gtest/gtest.h>

#include <thread>

#include "spell/TDCTCompiler.h"
#include "support/TestSupport.h"

using namespace zendal::test;

namespace {

// A home folder whose zendal.dct holds a few words.
class SpellCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zendal::TDCTCompiler compiler;
        // The list includes café in UTF-8 so that a multi-byte word is checked. It also holds the
        // pairs the/they and dictionary/dictionaries, which the suggestion and completion cases
        // rely on.
        home.Write("zendal.dct", compiler.Compile({"in", "the", "they", "dictionary",
                                                   "dictionaries", "dog", "caf\xC3\xA9"}));
    }
    CliResult Spell(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.Path().string(), "spell"});
        return RunCli(args);
    }

    TempDir home;
};

}  // namespace

TEST_F(SpellCommandTest, PrintsOneLinePerWord) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"dog", "Dog's", "teh", "caf\xC3\xA9"},
         "dog\tok\nDog's\tok\nteh\tmiss\ncaf\xC3\xA9\tok\n"},
        {{"--suggest", "--classic", "Teh", "the", "inthe"},
         "Teh\tmiss\tThe\tThey\nthe\tok\ninthe\tmiss\tin the\n"},
        {{"--complete", "Dictio", "zz"}, "Dictio\tmiss\tDictionaries\tDictionary\nzz\tmiss\n"},
        {{"--suggest", "--classic", "--complete", "dictionari"},
         "dictionari\tmiss\tdictionaries\tdictionary\tdictionaries\n"},
        {{"--", "--suggest"}, "--suggest\tmiss\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto result = Spell(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(SpellCommandTest, AddSavesTheUserDictionary) {
    // The word is checked before it is added, so Zendal still reports miss.
    auto result = Spell({"--add", "Zendal", "dog"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Zendal\tmiss\ndog\tok\n");
    // The add question goes to stderr. A word already known is reported rather than added.
    EXPECT_EQ(result.err, "Add \"Zendal\" to dictionary?\n\"dog\" already in dictionary.\n");
    // The user dictionary holds the word in lower case, ending in CRLF.
    EXPECT_EQ(ReadFile(home.Path() / "CUSTOM.DCT"), "zendal\r\n");
    // A later run finds the added word whatever its capitals.
    EXPECT_EQ(Spell({"ZENDAL"}).out, "ZENDAL\tok\n");
}

TEST_F(SpellCommandTest, ConcurrentAddsKeepEveryWord) {
    // This existing entry must survive the concurrent adds.
    home.Write("CUSTOM.DCT", "earlier\r\n");
    std::vector<std::string> words;
    // Makes 30 words, zqaword, zqbword and onward, each 7 bytes long.
    for (char a = 'a'; words.size() < 30; ++a) {
        words.push_back(std::string("zq") + a + "word");
    }
    std::vector<CliResult> results(words.size());
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Each thread runs its own add at the same time as the others. Each result is written to
        // its own index, so no two threads write the same element.
        runs.emplace_back([&, i] { results[i] = Spell({"--add", words[i]}); });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    for (const CliResult& result : results) {
        EXPECT_EQ(result.status, 0) << result.err;
    }
    const std::string saved = ReadFile(home.Path() / "CUSTOM.DCT");
    for (const std::string& word : words) {
        EXPECT_NE(saved.find(word + "\r\n"), std::string::npos) << word;
    }
    EXPECT_NE(saved.find("earlier\r\n"), std::string::npos);
    // Every entry is 7 bytes plus CRLF, so 31 entries give 279 bytes: no word was lost or written
    // twice.
    EXPECT_EQ(saved.size(), (words.size() + 1) * 9);
}

TEST_F(SpellCommandTest, DictionaryFailures) {
    // A file that does not hold a compiled dictionary makes the command exit 1 with "Dictionary
    // Corrupt.".
    home.Write("zendal.dct", "not a dictionary");
    auto result = Spell({"dog"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Dictionary Corrupt.\n" + (home.Path() / "zendal.dct").string() +
                              ": not a Zendal dictionary file\n");

    std::filesystem::remove(home.Path() / "zendal.dct");
    std::filesystem::create_directory(home.Path() / "zendal.dct");  // seeding cannot replace it
    result = Spell({"dog"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Error opening dictionary "), std::string::npos);
    EXPECT_NE(result.err.find("zendal.dct\n"), std::string::npos);
}

TEST_F(SpellCommandTest, UsageErrors) {
    // No word, --suggest with no word, and an unknown option each exit 2 with the usage text.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"--suggest"}, {"--x", "a"}}) {
        auto result = Spell(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
    }
}

// The ranked list unless --classic or the settings ask for the classic one; --language picks a
// language's dictionary.
TEST_F(SpellCommandTest, SuggestionListsAndLanguages) {
    // The ranked list orders the two suggestions the other way round from the classic list.
    EXPECT_EQ(Spell({"--suggest", "dictionari"}).out,
              "dictionari\tmiss\tdictionary\tdictionaries\n");
    EXPECT_EQ(Spell({"--suggest", "--classic", "dictionari"}).out,
              "dictionari\tmiss\tdictionaries\tdictionary\n");
    // suggestions=classic in settings.ini makes the classic list the default without --classic.
    home.Write("settings.ini", "[Software\\VELQ\\Zendal]\nsuggestions=classic\n");
    EXPECT_EQ(Spell({"--suggest", "dictionari"}).out,
              "dictionari\tmiss\tdictionaries\tdictionary\n");
    // Sets the ranked list again for the rest of the test.
    home.Write("settings.ini", "[Software\\VELQ\\Zendal]\nsuggestions=ranked\n");

    zendal::TDCTCompiler compiler;
    home.Write("zendal-de.dct", compiler.Compile({"das", "haus"}));
    // zendal-de.dct is used for de, and dog is not in it.
    EXPECT_EQ(Spell({"--language", "de", "haus", "dog"}).out, "haus\tok\ndog\tmiss\n");
    // de-at falls back to the de dictionary.
    EXPECT_EQ(Spell({"--language", "de-at", "--suggest", "hau"}).out, "hau\tmiss\thaus\n");
    // A language without a dictionary is checked with en-us.
    EXPECT_EQ(Spell({"--language", "xx", "haus", "dog"}).out, "haus\tmiss\ndog\tok\n");
    // --language with no value after it is a usage error.
    auto result = Spell({"dog", "--language"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("Usage: zendal-cli"), std::string::npos);
}
