// The key word generator over every HTML page of the machine's documentation: no proposed word
// is punctuation alone or begins or ends with it, and none comes only from a script or a style.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/AsciiText.h"
#include "base/DocumentCodec.h"
#include "base/CharacterReference.h"
#include "keywords/KeyWordGenerator.h"
#include "support/MachinePages.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"
#include "support/TestSupport.h"

namespace zendal::test {
namespace {

namespace fs = std::filesystem;

// The page split into the contents of its script and style elements and everything else, by a
// plain search for the tags (lower-cased ASCII).
struct PageParts {
    std::string scriptsAndStyles;
    std::string rest;
};

// The whole page is lower-cased first, so both parts come out in lower case. Each pass takes the
// earlier of "<script" and "<style" (npos is the largest value, so std::min picks the one that was
// found). The text from that tag up to its closing tag goes to scriptsAndStyles, and the closing
// tag itself stays in rest. For example, "a<style>x</style>b" gives "<style>x" and "a</style>b". A
// tag with no closing tag sends the rest of the page to scriptsAndStyles.
PageParts Split(const std::string& page) {
    const std::string lower = AsciiText::Lower(page);
    PageParts parts;
    std::size_t at = 0;
    while (at < lower.size()) {
        std::size_t script = lower.find("<script", at);
        std::size_t style = lower.find("<style", at);
        std::size_t open = std::min(script, style);
        if (open == std::string::npos) {
            break;
        }
        const std::string close = open == script ? "</script" : "</style";
        std::size_t end = lower.find(close, open);
        end = end == std::string::npos ? lower.size() : end;
        parts.rest += lower.substr(at, open - at);
        parts.scriptsAndStyles += lower.substr(open, end - open);
        at = end;
    }
    // Appends whatever follows the last script or style.
    parts.rest += lower.substr(std::min(at, lower.size()));
    return parts;
}

// A letter, digit or mark, by ICU's character classes.
bool IsWordCharacter(UChar32 c, bool markToo) {
    // Letters and numbers always count, but marks count only when markToo is set. This lets a word
    // end in a combining mark but not begin with one.
    const std::int32_t mask = U_MASK(u_charType(c));
    return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0 || (markToo && (mask & U_GC_M_MASK) != 0);
}

// What is wrong with a proposed word, or nothing.
std::string Fault(const std::string& word, const PageParts& parts) {
    std::vector<UChar32> characters;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size());) {
        UChar32 c;
        U8_NEXT(word.data(), i, static_cast<std::int32_t>(word.size()), c);
        characters.push_back(c);
    }
    // An empty word, or one like "--" with no letter or digit, is punctuation alone.
    if (characters.empty() || std::none_of(characters.begin(), characters.end(),
                                           [](UChar32 c) { return IsWordCharacter(c, false); })) {
        return "punctuation alone";
    }
    // The first character must be a letter or digit, while the last may also be a mark. A
    // decomposed "café" ending in a combining accent passes, but "'tis" does not.
    if (!IsWordCharacter(characters.front(), false) || !IsWordCharacter(characters.back(), true)) {
        return "begins or ends with punctuation";
    }
    const std::string lower = AsciiText::Lower(word);
    // This is a substring search, so a word found anywhere in the visible text, even inside a
    // longer word, passes. A word found in neither part passes too.
    if (parts.scriptsAndStyles.find(lower) != std::string::npos &&
        parts.rest.find(lower) == std::string::npos) {
        return "only in a script or style";
    }
    return {};
}

// Both threads update these fields, and they do so only while holding mutex.
struct Tally {
    std::mutex mutex;
    std::size_t pages = 0;
    std::size_t pagesWithWords = 0;
    std::size_t words = 0;
    std::vector<std::string> faults;
};

// Each thread has its own generator and temporary home. The atomic post-increment hands out every
// page index exactly once, and a thread stops when the index passes the end.
void CheckPages(const std::vector<fs::path>& pages, std::atomic<std::size_t>& next, Tally& tally) {
    TempDir home;
    ScriptedMessagePort messages;
    RecordingStatusPort status;
    KeyWordGenerator generator(home.Path().string() + "/", messages, status, nullptr, nullptr);
    generator.SetTopCount(KeyWordGenerator::kMaxTopCount);
    for (std::size_t i = next++; i < pages.size(); i = next++) {
        generator.SetBodyCheckLimit(INT_MAX);
        generator.Run(pages[i].string());
        const std::string bytes = ReadFile(pages[i]);
        // Bytes that are not valid UTF-8 are converted as Windows-1252, so they are compared as
        // UTF-8 like the generator's words.
        PageParts parts = Split(
            DocumentCodec::IsValidUtf8(bytes) ? bytes : DocumentCodec::Windows1252ToUtf8(bytes));
        // Words of the text are read with their character references decoded.
        parts.rest = AsciiText::Lower(CharacterReference::DecodeAll(parts.rest));
        // Faults are gathered outside the lock, so each page holds the lock only while merging.
        std::vector<std::string> faults;
        for (const KeyWordRow& row : generator.Rows()) {
            if (std::string fault = Fault(row.word, parts); !fault.empty()) {
                faults.push_back(pages[i].string() + ": \"" + row.word + "\" " + fault);
            }
        }
        std::lock_guard lock(tally.mutex);
        ++tally.pages;
        tally.pagesWithWords += generator.Rows().empty() ? 0 : 1;
        tally.words += generator.Rows().size();
        tally.faults.insert(tally.faults.end(), faults.begin(), faults.end());
    }
}

TEST(RealPages, ProposedKeyWordsAreWordsOfTheTextAReaderSees) {
    const std::vector<fs::path> pages = PagesToCheck(MachinePages());
    if (pages.empty()) {
        GTEST_SKIP() << "no HTML pages on this machine";
    }
    Tally tally;
    std::atomic<std::size_t> next = 0;
    // The helper thread and the calling thread pull pages from the same counter and share one
    // tally.
    std::thread helper([&] { CheckPages(pages, next, tally); });
    CheckPages(pages, next, tally);
    helper.join();

    std::cout << "pages checked: " << tally.pages << ", with words: " << tally.pagesWithWords
              << ", words proposed: " << tally.words << "\n";
    // Each page was counted once, so neither thread skipped or repeated one.
    EXPECT_EQ(tally.pages, pages.size());
    ExpectNoFaults(tally.faults);
}

}  // namespace
}  // namespace zendal::test
