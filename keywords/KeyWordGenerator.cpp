/*
 * Counts the words of a page's body and lists the most frequent ones, and keeps the noise-word
 * list that the count leaves out. Run loads the noise words and takes the body span from the file.
 * It then feeds the visible text in pieces to the TXMLp parser, whose callbacks collect text into
 * collectedText_, and WordCounter counts every word that is neither a noise word nor a chosen
 * keyword. Progress is reported over both halves, and a cancel ends the run. The button and form
 * handlers move checked rows into the chosen keywords or noise words, save and reload the
 * noise-word file, and read or write the top count in the settings store.
 */
#include "keywords/KeyWordGenerator.h"

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <typeinfo>

#include "base/AsciiText.h"
#include "base/DocumentCodec.h"
#include "base/DocumentFile.h"
#include "base/EFileCreate.h"
#include "base/EFileOpen.h"
#include "base/ENoFile.h"
#include "base/ESettingsFailure.h"
#include "base/IntegerText.h"
#include "base/WholeNumberSetting.h"
#include "base/WordComparison.h"
#include "base/CharacterReference.h"
#include "keywords/HiddenContent.h"
#include "keywords/LanguageNoiseWords.h"
#include "keywords/NoiseWordFile.h"
#include "keywords/WordCounter.h"
#include "keywords/WordRule.h"

namespace zendal {

namespace {

// The top count as stored: a number out of the spin control's range is brought into it.
constexpr WholeNumberSetting kTopCountSetting{
    KeyWordGenerator::kTopCountValue, "Top word count", KeyWordGenerator::kDefaultTopCount,
    KeyWordGenerator::kMinTopCount, KeyWordGenerator::kMaxTopCount};

}  // namespace

namespace {

// The size of the pieces in which a run parses and counts, reporting its progress after each.
constexpr std::size_t kPieceSize = 256 * 1024;

// UTF-8 bytes of the form 10xxxxxx continue a character and never start one.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts characters as the bytes that are not continuation bytes: é in UTF-8 is two bytes and one
// character.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The bytes of the first `characters` characters from `start`, never cutting one in two.
std::string_view FirstCharacters(std::string_view text, std::size_t start, long characters) {
    // For "aéb" from 0 and 2 characters, the result is "aé", three bytes. Zero or fewer characters
    // give an empty view.
    std::size_t end = start;
    for (long taken = 0; end < text.size() && taken < characters; ++taken) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
    }
    return text.substr(start, end - start);
}

// The document file as text, its line breaks as they stand. Throws EFileOpen or
// EDocumentTooLarge.
std::string ReadDocument(const std::string& fileName) {
    const std::string bytes = DocumentFile::Read(fileName);
    // Text that is not valid UTF-8 is taken as Windows-1252 and converted, so later steps always
    // see UTF-8.
    return DocumentCodec::IsValidUtf8(bytes) ? bytes : DocumentCodec::Windows1252ToUtf8(bytes);
}

// The name of a failure's kind as the run reports it, "ENoFile" say.
std::string TypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free; on failure the mangled
    // name is used. Dropping the 8 bytes of "zendal::" leaves a name such as EFileOpen.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    std::free(demangled);
    if (name.starts_with("zendal::")) {
        name.erase(0, 8);
    }
    return name;
}

bool HoldsMoreThanBlanks(std::string_view text) {
    // Any byte above 32 (space) counts, and every byte of a non-ASCII UTF-8 character is above 32.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 32; });
}

// The end of a piece of the text that starts at or after `from`: at a byte that no word
// crosses.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
    // Moves forward to the next byte that WordRule takes as a word separator, so a piece never
    // ends inside a word. A start past the end gives the text's size.
    while (from < text.size() && !WordRule::SeparatesWords(text[from])) {
        ++from;
    }
    return std::min(from, text.size());
}

// Equality is WordComparison::Equal, not byte equality.
bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::any_of(words.begin(), words.end(),
                       [&word](const std::string& w) { return WordComparison::Equal(w, word); });
}

}  // namespace

std::string KeyWordRow::PercentOfTotal(char decimalPoint) const {
    // With no counted words the text is empty, so nothing divides by zero. For example, 3 of 200
    // gives 1.500, with '.' replaced by the given character.
    if (countedWordTotal == 0) {
        return {};
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(count) / countedWordTotal * 100);
    std::string percent = text;
    std::replace(percent.begin(), percent.end(), '.', decimalPoint);
    return percent;
}

KeyWordGenerator::KeyWordGenerator(std::string programFolder, MessagePort& messages,
                                   StatusPort& status, SettingsStore* settings, HelpPort* help)
    : programFolder_(std::move(programFolder)),
      messages_(messages),
      status_(status),
      settings_(settings),
      help_(help) {
    // The parser and its callbacks exist from construction on.
    ResetParser();
}

KeyWordGenerator::~KeyWordGenerator() = default;

void KeyWordGenerator::FormCreate() {
    topCount_ = kDefaultTopCount;
    // Only an existing, non-empty stored value changes the default.
    if (settings_ == nullptr || !settings_->OpenKey(kSettingsKey) ||
        !settings_->ValueExists(kSettingsKey, kTopCountValue)) {
        return;
    }
    std::string stored = settings_->ReadString(kSettingsKey, kTopCountValue);
    if (stored.empty()) {
        return;
    }
    if (std::optional<int> top = kTopCountSetting.Read(stored)) {
        topCount_ = *top;
        return;
    }
    // A number out of the range is brought into it; anything else gives way to the default.
    int replacement = kDefaultTopCount;
    try {
        // A number past the range is clamped to its nearer bound, and text that is no integer
        // leaves the default; either is then stored in place of the old text.
        replacement = std::clamp(IntegerText::Parse(stored), kMinTopCount, kMaxTopCount);
    } catch (const EConvertError&) {
    }
    topCount_ = replacement;
    kTopCountSetting.ReplaceStored(*settings_, kSettingsKey, stored, replacement, messages_);
}

void KeyWordGenerator::SetTopCount(int topCount) {
    topCount_ = std::clamp(topCount, kMinTopCount, kMaxTopCount);
}

std::string KeyWordGenerator::NoiseWordFileName() const {
    return programFolder_ + NoiseWordFile::kFileName;
}

// A new language makes the next Run load that language's noise words again.
void KeyWordGenerator::SetLanguage(const std::string& languageField) {
    languageField_ = languageField;
    languageNoiseWordsLoaded_ = false;
}

// Returns false only when the user cancels through the progress. A failure is reported and still
// counts as finished.
bool KeyWordGenerator::Run(const std::string& fileName) {
    documentFileName_ = fileName;
    status_.SetBusyCursor(true);
    bool finished = true;
    // The noise words are loaded before the first stage; a failure there reports stage 0.
    int stage = 0;
    try {
        LoadNoiseWordsIfEmpty();
        if (!languageNoiseWordsLoaded_) {
            languageNoiseWords_ = LanguageNoiseWords::Load(programFolder_, languageField_);
            languageNoiseWordsLoaded_ = true;
        }
        stage = 1;
        std::string body = BodySpan(fileName);
        stage = 2;
        std::string collected = ExtractText(body);
        stage = 3;
        CountAndList(collected);
    } catch (const Cancelled&) {
        finished = false;
    } catch (const ENoFile& missing) {
        // No file to work on: the message says which and why, without the failure's kind.
        messages_.Failure(missing.Message());
    } catch (const std::exception& error) {
        // The kind, the message and the stage are separated by '\r'. The stage is 0 while the
        // noise words load, 1 while the body is read, 2 while parsing and 3 while counting.
        messages_.Failure(TypeName(error) + "\r" + error.what() + "\r" + std::to_string(stage));
    }
    // The progress and the busy cursor are reset after cancels and reported failures alike.
    if (progress_ != nullptr) {
        progress_->Finish();
    }
    status_.SetBusyCursor(false);
    return finished;
}

void KeyWordGenerator::Advance(std::size_t done) {
    // Progress returning false means cancel; Cancelled carries it out of the nested steps up to
    // Run.
    if (progress_ != nullptr && !progress_->Advance(done, workTotal_)) {
        throw Cancelled{};
    }
}

void KeyWordGenerator::LoadNoiseWordsIfEmpty() {
    // The list is kept once loaded, but a list that is still empty is loaded again on the next
    // call.
    if (noiseWords_.empty()) {
        noiseWords_ = NoiseWordFile::Load(NoiseWordFileName());
    }
}

// A missing name or file throws ENoFile. An unreadable file, or one with no BODY or FRAMESET start
// tag, gives an empty body after a message. A missing end tag gives an empty body without one.
std::string KeyWordGenerator::BodySpan(const std::string& fileName) {
    if (fileName.empty()) {
        throw ENoFile("ERROR: Cannot Load Active File\rFile Name Missing");
    }
    std::error_code error;
    if (!std::filesystem::exists(fileName, error)) {
        throw ENoFile("ERROR: Cannot Load Active File: " + fileName +
                      " because it no longer exists!\n" + fileName + ": " +
                      std::strerror(error ? error.value() : ENOENT));
    }
    std::string text;
    try {
        text = ReadDocument(fileName);
    } catch (const ZendalError& unread) {  // EFileOpen or EDocumentTooLarge
        messages_.Error("ERROR: Cannot Load Active File: " + fileName + "\r\n" + unread.Message());
        return {};
    }
    // BODY is looked for before FRAMESET, and the end tag is searched from the start tag on.
    std::size_t start = AsciiText::Find(text, "<BODY", 0);
    if (start == std::string::npos) {
        start = AsciiText::Find(text, "<FRAMESET", 0);
    }
    if (start == std::string::npos) {
        messages_.Failure(kNoBody);
        return {};
    }
    std::size_t end = AsciiText::Find(text, "</BODY>", start);
    if (end == std::string::npos) {
        end = AsciiText::Find(text, "</FRAMESET>", start);
    }
    if (end == std::string::npos) {
        return {};
    }
    // The span runs through the seventh character of the end tag, the length of "</BODY>".
    const long span =
        static_cast<long>(CharacterCount(std::string_view(text).substr(start, end - start))) + 7;
    // For example, with the start tag at 100, the end tag at 1100 and all ASCII, the span is 1000
    // + 7 = 1007. Below bodyCheckLimit_, the whole span through the end tag is returned and the
    // limit becomes 1007. Otherwise only the first bodyCheckLimit_ characters from the start tag
    // are returned.
    if (span < bodyCheckLimit_) {
        // The whole span: the seven characters of either end tag's start are ASCII.
        bodyCheckLimit_ = static_cast<int>(span);
        return text.substr(start, end + 7 - start);
    }
    return std::string(FirstCharacters(text, start, bodyCheckLimit_));
}

// Builds a fresh TXMLp and binds its events to this object. Text and entity events add to
// collectedText_, and every kind of markup event clears afterText_.
void KeyWordGenerator::ResetParser() {
    Parser = std::make_unique<TXMLp>();
    Parser->SetFlushOnEOL(false);
    Parser->SetPreserveWhiteSpace(true);
    // So that a numeric character reference reaches ParserEvalEntity whole: "#233", "#xE9".
    Parser->SetExtraNameChars("#");
    Parser->OnBeginElement = [this](TXMLp& sender, std::string name) {
        ParserBeginElement(sender, name);
    };
    Parser->OnEndElement = [this](TXMLp& sender, std::string name) {
        ParserEndElement(sender, name);
    };
    Parser->OnEvalEntity = [this](TXMLp& sender, std::string name, std::string& value) {
        ParserEvalEntity(sender, name, value);
    };
    Parser->OnText = [this](TXMLp& sender, std::string text) { ParserText(sender, text); };
    Parser->OnEmptyElement = [this](TXMLp&, std::string) { ParserMarkup(); };
    Parser->OnComment = [this](TXMLp&, std::string) { ParserMarkup(); };
    Parser->OnMeta = [this](TXMLp&, std::string) { ParserMarkup(); };
    Parser->OnPI = [this](TXMLp&, std::string) { ParserMarkup(); };
    Parser->OnSpecialSection = [this](TXMLp&, std::string, std::string) { ParserMarkup(); };
}

// Gives back the collected text, one line per text event, moving it out of collectedText_.
std::string KeyWordGenerator::ExtractText(std::string_view body) {
    collectedText_.clear();
    afterText_ = false;
    // A run that failed here earlier left the parser inside its input: every run starts afresh.
    ResetParser();
    // The parser reads nothing after a byte 0, however its input is cut into pieces.
    body = body.substr(0, body.find('\0'));
    // HiddenContent takes out what is not shown before parsing, and progress counts the bytes of
    // the visible text that remains.
    const std::string visible = HiddenContent::Remove(body);
    // Half the work is parsing the visible text, the other half counting the words.
    workTotal_ = 2 * visible.size();
    for (std::size_t at = 0; at < visible.size(); at += kPieceSize) {
        // A cancel thrown by Advance leaves the loop between pieces.
        Parser->Parse(std::string_view(visible).substr(at, kPieceSize));
        Advance(std::min(at + kPieceSize, visible.size()));
    }
    Parser->EndOfInput(true);
    return std::move(collectedText_);
}

void KeyWordGenerator::ParserBeginElement(TXMLp&, const std::string&) {
    ParserMarkup();
}

// The end of BODY ends the parser's input, so no text after it is collected.
void KeyWordGenerator::ParserEndElement(TXMLp& sender, const std::string& name) {
    ParserMarkup();
    if (AsciiText::Equals(name, "BODY")) {
        sender.EndOfInput(true);
    }
}

// For caf&#233; the text caf arrives with its newline, the reference decodes to é and the newline
// is dropped. The word then goes on as café in the next text.
void KeyWordGenerator::ParserEvalEntity(TXMLp& sender, const std::string& name,
                                        std::string& value) {
    if (!sender.EntityInText()) {
        return;  // an attribute's value gives no words
    }
    // An unknown reference stays as written, as a browser shows it.
    if (std::optional<std::string> character =
            CharacterReference::Decode(name, value.ends_with(';'))) {
        value = *character;
    }
    // The parser handed the text before the reference over on its own; the reference's value
    // starts the next text, which goes on with the same word.
    if (afterText_ && collectedText_.ends_with('\n')) {
        collectedText_.pop_back();
    }
    afterText_ = false;
}

void KeyWordGenerator::ParserText(TXMLp&, const std::string& text) {
    // Each text ends with a newline so that the texts of separate elements never join into one
    // word.
    collectedText_ += text;
    collectedText_ += '\n';
    afterText_ = true;
}

void KeyWordGenerator::ParserMarkup() {
    afterText_ = false;
}

void KeyWordGenerator::CountAndList(std::string_view collected) {
    WordCounter counter;
    // Noise words, language noise words and chosen keywords are all left out before counting.
    for (const auto* list : {&noiseWords_, &languageNoiseWords_, &chosenKeyWords_}) {
        for (const std::string& word : *list) {
            counter.LeaveOut(word);
        }
    }
    const std::size_t parsed = workTotal_ / 2;
    for (std::size_t at = 0; at < collected.size();) {
        // Each piece ends at a separator at least kPieceSize bytes on, so no word is split between
        // AddWords calls. Progress runs from parsed to twice parsed in proportion to the text
        // counted: with parsed 1000, half the text gives 1500.
        const std::size_t end = PieceEnd(collected, at + kPieceSize);
        counter.AddWords(collected.substr(at, end - at));
        at = end;
        Advance(parsed + static_cast<std::size_t>(static_cast<double>(parsed) * at /
                                                  static_cast<double>(collected.size())));
    }
    const int total = counter.Total();
    std::vector<CountedWord> sorted = counter.InSortKeyOrder();

    // Highest count first, equal counts in descending word order.
    std::vector<KeyWordRow> rows;
    const std::size_t shown = std::min(sorted.size(), static_cast<std::size_t>(topCount_));
    rows.reserve(shown);
    // The rows are the last shown entries of the sort-key order, taken from its end. Words are
    // moved out of sorted, which is not used again, and each row starts unchecked.
    for (auto entry = sorted.rbegin(); rows.size() < shown; ++entry) {
        rows.push_back({std::move(entry->word), entry->count, total, false});
    }
    rows_ = std::move(rows);
    countedWordTotal_ = total;
}

// Returns the window caption; with no rows, it first tells the user that there are no unique
// words.
std::string KeyWordGenerator::FormShow() {
    if (rows_.empty()) {
        messages_.Message(kNoUniqueWords);
    }
    return "Zendal Key word Generator - " + documentFileName_;
}

void KeyWordGenerator::FormClose(const std::string& edit1Text) {
    try {
        // The text is written only when the value already exists. A settings failure is reported,
        // not thrown.
        if (settings_ != nullptr && settings_->OpenKey(kSettingsKey) &&
            settings_->ValueExists(kSettingsKey, kTopCountValue)) {
            settings_->WriteString(kSettingsKey, kTopCountValue, edit1Text);
        }
    } catch (const ESettingsFailure& error) {
        messages_.Error(error.Message());
    }
}

// Clamps the spin position and returns the caption with the new count.
std::string KeyWordGenerator::Edit1Change(int position) {
    SetTopCount(position);
    return GroupBox1Caption();
}

std::string KeyWordGenerator::GroupBox1Caption() const {
    return "These are the top " + std::to_string(topCount_) +
           " word occurrences in the active file";
}

// Each checked row is added to words unless an equal word is there already; then every checked row
// leaves the list, added or not. rowsRemoved runs only when a row left and a callback is set.
// Returns the number added.
int KeyWordGenerator::MoveCheckedRowsTo(std::vector<std::string>& words) {
    int additions = 0;
    for (const KeyWordRow& row : rows_) {
        if (row.checked && !Contains(words, row.word)) {
            words.push_back(row.word);
            ++additions;
        }
    }
    if (std::erase_if(rows_, [](const KeyWordRow& row) { return row.checked; }) > 0 &&
        rowsRemoved) {
        rowsRemoved();
    }
    return additions;
}

void KeyWordGenerator::SpeedButton1Click() {
    // The chosen keywords are left out of the next count.
    int additions = MoveCheckedRowsTo(chosenKeyWords_);
    messages_.Message(additions > 0 ? "Key Words words were added to the keywords tag"
                                    : "No words were added to the keywords tag");
}

std::optional<std::vector<std::string>> KeyWordGenerator::SpeedButton3Click(
    std::string_view memoText) {
    // Noise words that never loaded would be written over the file that holds them.
    try {
        LoadNoiseWordsIfEmpty();
    } catch (const ZendalError& error) {
        messages_.Error(error.Message());
        return std::nullopt;
    }
    // The checked rows move even when the save below fails. The memo gets the list only when it
    // shows more than blanks.
    int additions = MoveCheckedRowsTo(noiseWords_);
    std::optional<std::vector<std::string>> memoLines;
    if (HoldsMoreThanBlanks(memoText)) {
        memoLines = noiseWords_;
    }
    try {
        NoiseWordFile::Save(NoiseWordFileName(), noiseWords_);
    } catch (const EFileCreate& error) {
        messages_.Error(error.Message());
        return memoLines;
    }
    messages_.Message(additions > 0 ? "Words were added to the Noise Words list."
                                    : "No words were added to the Noise Words list.");
    return memoLines;
}

void KeyWordGenerator::SpeedButton2Click() {
    // Runs again on the last document, now leaving out the words chosen or marked as noise since.
    Run(documentFileName_);
}

std::optional<std::vector<std::string>> KeyWordGenerator::SpeedButton4Click(bool memoModified) {
    // A modified memo is overwritten only after Yes. The list returned is the one held in memory;
    // the file is read only when that list is empty.
    if (memoModified &&
        !messages_.AskYesNo(
            "Noise Words have been modified.\rOverwrite these values with the saved ones?")) {
        return std::nullopt;
    }
    try {
        LoadNoiseWordsIfEmpty();
    } catch (const ZendalError& error) {
        messages_.Error(error.Message());
        return std::nullopt;
    }
    return noiseWords_;
}

bool KeyWordGenerator::SpeedButton5Click(const std::vector<std::string>& memoLines,
                                         bool memoShowsList) {
    // Refuses while the memo does not show the list. The memo lines replace the list in memory
    // before saving, so a failed save still leaves the new list in memory.
    if (!memoShowsList) {
        messages_.Error(kNoiseWordsNotLoaded);
        return false;
    }
    noiseWords_ = memoLines;
    try {
        NoiseWordFile::Save(NoiseWordFileName(), noiseWords_);
    } catch (const EFileCreate& error) {
        messages_.Error(error.Message());
        return false;
    }
    return true;
}

void KeyWordGenerator::Button2Click() {
    if (help_ != nullptr) {
        help_->ShowContext(HelpContext::KeyWordGenerator);
    }
}

std::vector<std::string> KeyWordGenerator::MemoLines(std::string_view memoText) {
    return NoiseWordFile::SplitLines(memoText);
}

// Each line ends with '\n', the last one included, and an empty list gives empty text.
std::string KeyWordGenerator::MemoText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace zendal
