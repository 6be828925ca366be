/*
 * Builds the meta tag analysis report line by line in report_. SpeedButton1Click clears the
 * report, writes a heading and runs the checks in a fixed order. The key word length and
 * repetition check comes first, and the distinct key words it returns feed the description check
 * and the body check. The body check loads the host's text into the hidden rich edit, narrows it
 * with FindBodyRange and turns it into a WordSequence through BodyWords and PrepareRange. The
 * lengths and head tags check runs only when that text loaded. A rule base number that fails to
 * parse ends the run with an error message and keeps the lines already appended.
 */
#include "analysis/MetaTagAnalysis.h"

#include <algorithm>
#include <unordered_map>

#include "base/AsciiText.h"
#include "base/CharacterReference.h"
#include "base/CommaText.h"
#include "base/EHostFailure.h"
#include "base/FieldTable.h"
#include "base/IntegerText.h"
#include "base/LineBuffer.h"
#include "base/LinkedFields.h"
#include "base/SearchResultWidth.h"
#include "base/WordComparison.h"
#include "keywords/HiddenContent.h"
#include "keywords/WordRule.h"

namespace zendal {

namespace {

// Separator line that goes under each numbered heading of the report.
const char* const kRule =
    " ------------------------------------------------------------------------------------";

// UTF-8 continuation bytes have the bit pattern 10xxxxxx. Skipping them while scanning or counting
// means each character is counted or stepped over once, at its lead byte.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes; a line break counts as CR LF.
long CharacterCount(std::string_view text) {
    // Line breaks are made CR LF first, so each break counts as two characters. For example "é\n"
    // becomes the bytes C3 A9 0D 0A, of which A9 is a continuation byte, giving 3.
    std::string crlf = LineBuffer::ToCRLF(text);
    return static_cast<long>(
        std::count_if(crlf.begin(), crlf.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Blank or line-break-only entries that splitting the key words can leave behind; the body check
// gives them no count line.
bool IsSkippedWord(const std::string& word) {
    return word.empty() || word == " " || word == "\n" || word == "\r" || word == "\r\n";
}

// How the report names a tag of today's pages: <meta charset>, <meta name="viewport">, ...
std::string TagName(const WizardField& field) {
    // Link and property tags are named by the attribute they use; every other tag falls to the
    // name form.
    switch (field.tag) {
        case WizardField::Tag::Charset:
            return "<meta charset>";
        case WizardField::Tag::Link:
            return std::string("<link rel=\"") + field.metaName + "\">";
        case WizardField::Tag::Property:
            return std::string("<meta property=\"") + field.metaName + "\">";
        default:
            return std::string("<meta name=\"") + field.metaName + "\">";
    }
}

}  // namespace

MetaTagAnalysis::MetaTagAnalysis(Wizard& wizard) : wizard_(wizard) {}

std::string MetaTagAnalysis::Notice() {
    return std::string("Zendal ") + ZENDAL_VERSION + ", the metadata composer";
}

std::string MetaTagAnalysis::ReportText() const {
    std::string text;
    for (const std::string& line : report_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void MetaTagAnalysis::AppendLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        Append(line);
    }
}

// Fills the analysis page and rebuilds the report from scratch. The repetition limit is parsed
// before the report is cleared, so if it fails to parse the previous report stays as it was and
// the busy cursor is never set.
void MetaTagAnalysis::SpeedButton1Click() {
    if (showAnalysisPage) {
        showAnalysisPage();
    }
    int repetitionLimit;
    try {
        repetitionLimit = IntegerText::Parse(wizard_.ruleBase.keywordsR);
    } catch (const EConvertError& e) {
        wizard_.messages.Error(e.Message());
        return;
    }
    wizard_.status.SetBusyCursor(true);
    report_.clear();
    try {
        // From here on, parse failures are caught below, leaving the report cut short at the
        // failing check.
        Append("Trelvo Meta Tag Analysis - " + Notice());
        AppendLines({"", "1) Key Word Repetition (Spamming) and Usage Check", kRule,
                     " Checks for key word repetition in keywords meta tag. This check",
                     " is important because it prevents you from disqualifying your page",
                     " from search engines because of suspected spamming. Most Engines will",
                     " look at repeating of words past 6 as a tactic of increasing relevancy",
                     " on a topic that you would not score high on normally. Basically",
                     " cheating! If you fail this check your page may be rejected from the",
                     " engine or the tag may be disqualified. In Short, it will adversely ",
                     " affect your search engine findability! ", "", ""});

        // n is the key words field's character count and k is the allowed length. A warning is
        // given both when fewer than half the allowed characters are used and when more than
        // allowed are used. With k = 1000: n = 400 warns (800 < 1000), n = 600 passes, and n =
        // 1001 warns.
        long n = CharacterCount(wizard_.fields.edit22);
        int k = IntegerText::Parse(wizard_.ruleBase.keywords);
        if (2.0 * n < k || n > k) {
            Append(" REPORT: Warning, You are not using the Key words tag effectively");
        } else {
            Append(" REPORT: You are using the Key words tag effectively");
        }
        Append(" You are using: " + std::to_string(n) + " Characters");
        Append(" You can use up to " + wizard_.ruleBase.keywords + " Characters");
        AppendLines({"", "", ""});

        // The distinct key words returned here are reused by checks 2 and 3, so the repetition
        // check must run before them.
        std::vector<KeyWord> keyWords = CheckRepetition(repetitionLimit);
        AppendLines(
            {"2) Check for the usage of Key words in the description meta tag and description "
             "usage",
             kRule, " Checks for key word usage in the description meta tag. This is a common ",
             " method used to determine if your page is actually about the information in",
             " your key words. This check should pass or you need to change the description",
             " meta tag to include keywords!", "", ""});
        CheckDescription(keyWords);
        // False means the host gave no text; check 4 is then skipped and the report ends after
        // check 3's failure message.
        if (CheckBody(keyWords)) {
            CheckLengthsAndTodaysTags();
        }
    } catch (const EConvertError& e) {
        wizard_.messages.Error(e.Message());
    }
    // Reached after a caught parse failure too, so the cursor is restored in either case.
    wizard_.status.SetBusyCursor(false);
    wizard_.status.SetSimpleText("Meta Tag Analysis is complete, Ready");
}

// Reports each key word used more often than repetitionLimit and returns the key words with
// duplicates removed, in the order of their first use.
std::vector<MetaTagAnalysis::KeyWord> MetaTagAnalysis::CheckRepetition(int repetitionLimit) {
    std::vector<std::string> words = CommaText::Split(wizard_.fields.edit22);
    // Positions of each word, grouped by its spelling with a to z upper-cased.
    std::unordered_map<std::string, std::vector<std::size_t>> positionsByUpper;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Positions are pushed in rising order of i, so each list is sorted; the upper_bound below
        // depends on that.
        positionsByUpper[AsciiText::Upper(words[i])].push_back(i);
    }
    std::vector<KeyWord> distinct;
    std::unordered_map<std::string, std::size_t> seen;  // sort key -> index in distinct
    bool repeated = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A word whose sort key was already seen is skipped, so it is neither counted again nor
        // warned about a second time.
        if (!seen.emplace(WordComparison::SortKey(words[i]), distinct.size()).second) {
            continue;
        }
        distinct.push_back({words[i], 1});
        // The last word has no later words to count, so its count stays 1.
        if (i + 1 == words.size()) {
            continue;
        }
        const std::vector<std::size_t>& same = positionsByUpper[AsciiText::Upper(words[i])];
        // The number of later positions with the same upper-cased spelling is added to its count.
        // For the words a, b, A, a the list for "A" is [0, 2, 3]; at i = 0 two positions lie after
        // 0, so the count becomes 3, which warns when the limit is 2.
        distinct.back().count += same.end() - std::upper_bound(same.begin(), same.end(), i);
        if (distinct.back().count > repetitionLimit) {
            repeated = true;
            Append("");
            Append("WARNING! Keyword " + words[i] + " is repeated " +
                   std::to_string(distinct.back().count) +
                   " times throughout keywords. Keywords Tag will be disqualified!");
            Append("");
        }
    }
    if (!repeated) {
        AppendLines({"", " INFO: The Key Words Passed The Repetition Check!", "", "", ""});
    }
    return distinct;
}

// With no key words, or a description that has no words, the pass or warning line is left out; the
// length report is written in every case.
void MetaTagAnalysis::CheckDescription(const std::vector<KeyWord>& keyWords) {
    if (!keyWords.empty()) {
        // Character references are decoded so that a key word written in plain text matches an
        // encoded description.
        const WordSequence description(CharacterReference::DecodeAll(wizard_.fields.edit1));
        if (!description.Empty()) {
            bool found = std::any_of(keyWords.begin(), keyWords.end(), [&](const KeyWord& k) {
                // A key word of several words must occur as that run of words; one key word found
                // is enough to pass.
                return description.Count(k.word) > 0;
            });
            Append(found ? " Description Tag Passes: Keywords found in page description."
                         : " WARNING! Keywords not found in page description.");
        }
    }
    // The length counts the field as stored, with character references still encoded.
    long d = CharacterCount(wizard_.fields.edit1);
    int l = IntegerText::Parse(wizard_.ruleBase.description);
    Append(d != l ? " REPORT: Warning, You are not using the Description tag effectively"
                  : " REPORT: You are using the Description tag effectively");
    Append(" You are using: " + std::to_string(d) + " Characters");
    Append(" You can use up to " + wizard_.ruleBase.description + " Characters");
    Append("");
}

bool MetaTagAnalysis::CheckBody(const std::vector<KeyWord>& keyWords) {
    // Parsed before the host is asked for text; a failure goes to the caller's catch and ends the
    // whole run.
    int bodyCheckCount = IntegerText::Parse(wizard_.ruleBase.bodychk);
    std::string documentText;
    try {
        documentText = wizard_.RequireHost().Text();
    } catch (const std::exception& e) {
        wizard_.messages.Failure(EHostFailure::WithReason("Could not Load File, Error 101!", e));
        return false;
    }
    // The working copy lives in the hidden buffer, as with every user of it.
    wizard_.htmlrichedit.Clear();
    wizard_.htmlrichedit.AppendText(documentText);
    // The range offsets that follow are byte offsets into this text.
    const std::string& working = wizard_.htmlrichedit.WholeText();

    BodyRange range = FindBodyRange(working, bodyCheckCount);
    std::string_view body = std::string_view(working).substr(range.start, range.end - range.start);
    // The reported depth is counted from the range itself, so a short body reports fewer
    // characters than the rule base allows.
    long checked = CharacterCount(body);
    const WordSequence bodyWords = BodyWords(working, range);

    AppendLines(
        {"", "", "", "3) Check Body Text for Key Word Usage & Counts", kRule,
         " Checks for key word usage in the document. THIS IS THE MOST IMPORTANT CHECK  ",
         " THAT YOU NEED TO PASS. If the search engine finds no reference in your document ",
         " for your key words you will most likely score low in the search engines for ",
         " your meta tag values! It is recommended that your target keywords are used at",
         " least Five (5) times. Output will be formatted: Key word - Count", "",
         "* The next line tells you how deep into the document Trelvo will search."});
    Append("- Checking the first " + std::to_string(checked) + " characters of the body text.");
    Append("");
    // Each distinct key word is listed with how often it occurs as a run of words in the body
    // range, zero included.
    for (const KeyWord& keyWord : keyWords) {
        if (IsSkippedWord(keyWord.word)) {
            continue;
        }
        long hits = bodyWords.Count(keyWord.word);
        Append(std::string(AsciiText::Trim(keyWord.word)) + " - " + std::to_string(hits) + " ");
    }
    AppendLines({"", "", "[Information]", "",
                 "These checks were formulated based on the latest rules put forth by the search "
                 "engines and good publishing standards.",
                 "These rules can change, please check back with VELQ on a monthly basis to see if "
                 "there are updates!"});
    return true;
}

// Works on a copy of the fields, settled as the update would write them, so the wizard's own
// fields are left unchanged.
void MetaTagAnalysis::CheckLengthsAndTodaysTags() {
    using W = SearchResultWidth;
    // The texts as the update would write them: grid rows and "same as" boxes taken into account.
    WizardFields fields = wizard_.fields;
    LinkedFields::Settle(fields);
    AppendLines({"", "", "", "4) Check Title and Description Lengths and Today's Head Tags", kRule,
                 " Checks the title and the description against what a search result page shows:",
                 " it cuts a title past about 580 pixels (some 60 characters) and a description",
                 " past about 920 pixels (160 characters); a description under 70 characters",
                 " says too little. Then lists the head tags that pages need today and that are",
                 " still empty: character set, viewport, canonical link, Open Graph and Twitter.",
                 "", ""});

    const std::size_t titleCharacters = W::Characters(fields.Titlebox);
    const int titlePixels = W::TitlePixels(fields.Titlebox);
    // An empty title gets its own warning before the length tests are made.
    if (titleCharacters == 0) {
        Append(" REPORT: Warning, The title is empty");
    } else if (titleCharacters > W::kTitleMostCharacters || titlePixels > W::kTitleLimitPx) {
        Append(" REPORT: Warning, The title is longer than a search result shows");
    } else {
        Append(" REPORT: The title fits a search result");
    }
    Append(" You are using: " + std::to_string(titleCharacters) + " Characters, " +
           std::to_string(titlePixels) + " Pixels");
    Append(" You can use up to " + std::to_string(W::kTitleMostCharacters) + " Characters, " +
           std::to_string(W::kTitleLimitPx) + " Pixels");
    Append("");

    const std::size_t descriptionCharacters = W::Characters(fields.edit1);
    const int descriptionPixels = W::DescriptionPixels(fields.edit1);
    // The too-long test comes first, so a description that is both too wide and short in
    // characters is reported as too long.
    if (descriptionCharacters > W::kDescriptionMostCharacters ||
        descriptionPixels > W::kDescriptionLimitPx) {
        Append(" REPORT: Warning, The description is longer than a search result shows");
    } else if (descriptionCharacters < W::kDescriptionFewestCharacters) {
        Append(" REPORT: Warning, The description is too short for a search result");
    } else {
        Append(" REPORT: The description fits a search result");
    }
    Append(" You are using: " + std::to_string(descriptionCharacters) + " Characters, " +
           std::to_string(descriptionPixels) + " Pixels");
    Append(" You can use " + std::to_string(W::kDescriptionFewestCharacters) + " to " +
           std::to_string(W::kDescriptionMostCharacters) + " Characters, up to " +
           std::to_string(W::kDescriptionLimitPx) + " Pixels");
    Append("");

    bool missing = false;
    // Each entry names, through a member pointer, which field of the settled copy holds that tag's
    // text; an empty text counts as a missing tag.
    for (const WizardField* field : FieldTable::Modern()) {
        if ((fields.*field->text).empty()) {
            missing = true;
            Append(" WARNING! Missing tag: " + TagName(*field));
        }
    }
    if (!missing) {
        Append(" INFO: Today's Head Tags Are All Present!");
    }
}

// Byte offsets of the searched part of the body.
MetaTagAnalysis::BodyRange MetaTagAnalysis::FindBodyRange(std::string_view text,
                                                          long bodyCheckCount) {
    BodyRange range;
    std::size_t bodyTag = AsciiText::Find(text, "<body", 0);
    if (bodyTag != std::string_view::npos) {
        // Starts right after the five bytes of "<body", so the rest of the body tag's attributes
        // fall inside the range.
        range.start = bodyTag + 5;
    } else {
        std::size_t headEnd = AsciiText::Find(text, "</head>", 0);
        // Seven bytes skip "</head>"; with neither tag present the whole text is searched from its
        // start.
        range.start = headEnd == std::string_view::npos ? 0 : headEnd + 7;
    }
    std::size_t bodyEnd = AsciiText::Find(text, "</body>", range.start);
    std::size_t end = bodyEnd == std::string_view::npos ? text.size() : bodyEnd;
    // At most bodyCheckCount characters, never cutting a character in two.
    std::size_t q = range.start;
    long characters = 0;
    // A negative count is treated as zero, which gives an empty range. Stepping over continuation
    // bytes keeps the end on a character boundary: with a count of 3 and the text "ab€c", q passes
    // a, b and the three bytes of €, so the range ends 5 bytes in.
    while (q < end && characters < std::max(0L, bodyCheckCount)) {
        ++q;
        while (q < end && IsContinuationByte(text[q])) {
            ++q;
        }
        ++characters;
    }
    range.end = q;
    return range;
}

// Pads the markup so tag brackets and attribute values separate from neighbouring words. For
// example "a=b<p>" becomes "a b <p> ".
std::string MetaTagAnalysis::PrepareRange(std::string_view range) {
    std::string prepared;
    // Room for the added spaces is reserved ahead; one extra byte per eight is enough when
    // brackets are that frequent.
    prepared.reserve(range.size() + range.size() / 8);
    for (char c : range) {
        if (c == '=') {
            prepared += ' ';
        } else if (c == '>') {
            prepared += "> ";
        } else if (c == '<') {
            prepared += " <";
        } else {
            prepared += c;
        }
    }
    return prepared;
}

WordSequence MetaTagAnalysis::BodyWords(std::string_view working, const BodyRange& range) {
    // The text on either side of the range up to the nearest blank or comma comes along, so that
    // a word that runs across an end of the range is seen whole and left out.
    std::size_t behind = range.start;
    // Stops at the start of the text or at the first separator before the range.
    while (behind > 0 && !WordRule::SeparatesWords(working[behind - 1])) {
        --behind;
    }
    std::size_t ahead = range.end;
    while (ahead < working.size() && !WordRule::SeparatesWords(working[ahead])) {
        ++ahead;
    }
    auto words = [](std::string_view part) {
        return CharacterReference::DecodeAll(PrepareRange(part));
    };
    // The three parts are prepared and decoded separately, so from and to mark where the range's
    // own text begins and ends in the result.
    std::string text = words(working.substr(behind, range.start - behind));
    const std::size_t from = text.size();
    // Hidden content is removed from the range only; the edge pieces serve only to detect cut
    // words and are dropped by WordSequence.
    text += words(HiddenContent::Remove(working.substr(range.start, range.end - range.start)));
    const std::size_t to = text.size();
    text += words(working.substr(range.end, ahead - range.end));
    // Only words lying wholly between from and to are kept, so the edge pieces never add a word of
    // their own.
    return WordSequence(text, from, to);
}

}  // namespace zendal
