#include "update/HeadRewrite.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/AsciiText.h"
#include "base/EHostFailure.h"
#include "base/ENoFile.h"
#include "base/FieldTable.h"
#include "base/LinkedFields.h"
#include "base/MultipleSelection.h"
#include "base/Wizard.h"
#include "head/EInvalidHTMLFile.h"
#include "head/EInvalidMetaTag.h"
#include "head/HeadBlock.h"
#include "head/HeadMarkup.h"
#include "head/HeadSection.h"
#include "head/ModernHeadTags.h"
#include "update/TagGeneration.h"

namespace zendal {

namespace {

// Sets the normal cursor back however the rewrite ends.
class NormalCursorAtEnd {
  public:
    explicit NormalCursorAtEnd(StatusPort& status) : status_(status) {}
    ~NormalCursorAtEnd() { status_.SetBusyCursor(false); }
    NormalCursorAtEnd(const NormalCursorAtEnd&) = delete;
    NormalCursorAtEnd& operator=(const NormalCursorAtEnd&) = delete;

  private:
    StatusPort& status_;
};

// What makes a meta tag line the same tag as another: the name of its first attribute other than
// content and that attribute's value, letter case ignored. Empty for a line that does not begin
// with a meta tag.
std::string SameTagKey(std::string_view line) {
    line = AsciiText::Trim(line);
    if (!HeadMarkup::TagAt(line, 0, "meta")) {
        return {};
    }
    for (const HeadMarkup::Attribute& attribute : HeadMarkup::Attributes(line)) {
        if (attribute.name != "content") {
            return attribute.name + "=" + AsciiText::Lower(attribute.value);
        }
    }
    return {};
}

// The line with the tag that begins it replaced by another (empty: taken out); what follows the
// tag on its line stays.
std::string WithTag(std::string_view line, std::string_view tag) {
    const auto start = static_cast<std::size_t>(AsciiText::Trim(line).data() - line.data());
    const std::size_t end = HeadMarkup::TagEnd(line, start);
    std::string result(line.substr(0, start));
    result.append(tag);
    if (end != HeadMarkup::npos) {
        result.append(line.substr(end));
    }
    return result;
}

// What the head may grow by in the rewrite, beyond its own length, before the text must move to a
// larger string.
constexpr std::size_t kHeadRoom = 16 * 1024;

}  // namespace

HeadRewrite::HeadRewrite(Wizard& wizard, TagGeneration& tags) : wizard_(wizard), tags_(tags) {}

void HeadRewrite::Pause() {
    wizard_.status.ProcessMessages();
}

bool HeadRewrite::WriteTags(const std::string& fileName) {
    NormalCursorAtEnd cursor(wizard_.status);
    LineBuffer& buffer = wizard_.htmlrichedit;
    buffer.Clear();
    if (fileName.empty()) {
        throw ENoFile(kNoFile);
    }
    const std::string* hostText;
    try {
        hostText = &wizard_.RequireHost().Text();
    } catch (const std::exception& e) {
        wizard_.messages.Failure(EHostFailure::WithReason(kLoadFailed, e));
        return false;
    }
    // A command that runs while this one lets the window process its messages may ask the host
    // for its text again, so the text is copied at once; the copy is made with room for a head
    // that grows, so that the new text can be built in it.
    const std::size_t searched = HeadSection::SearchedLength(*hostText);
    std::string documentText;
    documentText.reserve(hostText->size() + searched + kHeadRoom);
    documentText = *hostText;
    // The extraction never looks past the body start tag, so the rest is not loaded twice.
    buffer.SetText(std::string_view(documentText).substr(0, searched));
    HeadSection::ExtractHeadSection(buffer, wizard_.activeDocument);
    buffer.SetCRLFLineBreaks();
    if (!Rewrite(fileName, std::move(documentText))) {
        return false;
    }
    return HandBack();
}

bool HeadRewrite::Rewrite(const std::string& fileName, std::string documentText) {
    try {
        HeadBlock block(wizard_.htmlrichedit, wizard_.status, wizard_.activeDocument);
        block.SetUpMetaLines();
        if (wizard_.fields.CheckBox4) {
            tags_.RemoveBlankTags();
        }
        WriteTitleLine();
        WriteMetaTags();
        WriteModernTags();
        Pause();
        block.PositionTitleLine();
        Pause();
        block.PositionLines();
        Pause();
        block.PutBackSetApart();
        ReplaceHeadSection(fileName, std::move(documentText));
    } catch (const EInvalidHTMLFile&) {
        return false;
    } catch (const EInvalidMetaTag&) {
        return false;
    }
    return true;
}

bool HeadRewrite::HandBack() {
    try {
        Host& host = wizard_.RequireHost();
        host.beginupdate();
        host.SelectAll();
        // Every line of the buffer, the last one included, ends with CR LF. The text moves to
        // the host: nothing reads the buffer before the next command loads it again.
        host.InsertText(wizard_.htmlrichedit.ReleaseText(), true);
        host.endupdate();
    } catch (const std::exception&) {
        wizard_.messages.Failure(kUpdateFailed);
        return false;
    }
    return true;
}

void HeadRewrite::WriteTitleLine() {
    const std::string& title = wizard_.fields.Titlebox;
    if (title.empty()) {
        return;
    }
    LineBuffer& buffer = wizard_.htmlrichedit;
    const std::string& text = buffer.WholeText();
    const std::size_t head = AsciiText::Find(text, "<HEAD>");
    if (head == AsciiText::npos) {
        return;
    }
    const std::size_t headEnd = AsciiText::Find(text, "</HEAD>", head);
    if (headEnd == AsciiText::npos) {
        return;
    }
    const std::size_t open = AsciiText::Find(text, "<title>", head);
    if (open == AsciiText::npos || open >= headEnd) {
        return;
    }
    const std::size_t contentStart = open + 7;
    const std::size_t close = AsciiText::Find(text, "</title>", contentStart);
    if (close == AsciiText::npos || close + 8 > headEnd) {
        return;
    }
    buffer.ReplaceRange(static_cast<long>(contentStart), static_cast<long>(close - contentStart),
                        TagGeneration::TitleText(title));
}

void HeadRewrite::WriteMetaTags() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    const long headEnd = buffer.IndexOfLine("</HEAD>");
    if (headEnd == LineBuffer::npos) {
        return;
    }
    // Each head line that is a meta tag, by what makes it the same tag as a generated one; the
    // first of each counts. Lines to add are gathered and inserted at once in front of </HEAD>.
    std::unordered_map<std::string, long> lineOfTag;
    for (long i = buffer.IndexOfLine("<HEAD>") + 1; i < headEnd; ++i) {
        std::string key = SameTagKey(buffer.GetLine(i));
        if (!key.empty()) {
            lineOfTag.try_emplace(std::move(key), i);
        }
    }
    std::vector<std::string> added;
    for (const std::string& line : tags_.generatedMetaList) {
        const std::string key = SameTagKey(line);
        const auto found = key.empty() ? lineOfTag.end() : lineOfTag.find(key);
        if (found == lineOfTag.end()) {
            if (!key.empty()) {
                lineOfTag.emplace(key, headEnd + static_cast<long>(added.size()));
            }
            added.push_back(line);
        } else if (found->second < headEnd) {
            buffer.PutLine(found->second, line);
        } else {
            added[found->second - headEnd] = line;
        }
    }
    if (!added.empty()) {
        std::string lines;
        for (const std::string& line : added) {
            lines += (lines.empty() ? "" : "\r\n") + line;
        }
        buffer.InsertLine(headEnd, lines);
    }
}

void HeadRewrite::ReplaceHeadSection(const std::string& fileName, std::string documentText) {
    LineBuffer& buffer = wizard_.htmlrichedit;
    const std::string& head = buffer.WholeText();
    const std::size_t headEnd = HeadMarkup::FindTag(head, "/head");
    const std::size_t headLength =
        headEnd == HeadMarkup::npos ? HeadMarkup::npos : HeadMarkup::TagEnd(head, headEnd);
    if (headLength == HeadMarkup::npos) {
        throw EInvalidHTMLFile(fileName, "Missing '</HEAD>' Tag");
    }
    const std::size_t rest = HeadSection::Length(documentText, fileName);
    // Built in place: the rest of the text stays in its string, the new head takes the old one's
    // place in front of it.
    documentText.replace(0, rest, std::string_view(head).substr(0, headLength));
    buffer.AdoptText(std::move(documentText));
}

}  // namespace zendal

namespace zendal {

void HeadRewrite::WriteModernTags() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    const long headLine = buffer.IndexOfLine("<HEAD>");
    const long headEnd = buffer.IndexOfLine("</HEAD>");
    if (headLine == LineBuffer::npos || headEnd == LineBuffer::npos) {
        return;
    }
    const std::vector<const WizardField*>& modern = FieldTable::Modern();
    // The lines of each kind of tag, in order, and the value that the first one gives.
    std::vector<std::vector<long>> linesOf(modern.size() + 1);
    std::vector<std::string> valueOf(modern.size() + 1);
    for (long i = headLine + 1; i < headEnd; ++i) {
        ModernHeadTags::Found tag = ModernHeadTags::Of(buffer.GetLine(i));
        if (tag.field != nullptr) {
            if (linesOf[tag.field->modern].empty()) {
                valueOf[tag.field->modern] = std::move(tag.value);
            }
            linesOf[tag.field->modern].push_back(i);
        }
    }
    // Several pages share the fields when more than one is selected: there a field left empty
    // says nothing of a page's own tag.
    const bool removes = !MultipleSelection::MarksExactly(wizard_.activeDocument);
    // The values as the tag lines show them, whatever changed in the fields since.
    WizardFields fields = wizard_.fields;
    LinkedFields::Settle(fields);
    std::vector<long> removed;
    std::string charsetLine;
    std::string added;
    for (const WizardField* field : modern) {
        const std::string& value = fields.*field->text;
        const std::vector<long>& lines = linesOf[field->modern];
        if (value.empty()) {
            if (removes) {
                removed.insert(removed.end(), lines.begin(), lines.end());
            }
        } else if (!lines.empty()) {
            // A tag that already says the same is left as the page writes it; a link that is
            // more than the canonical one keeps its other part, and the new link is added.
            if (valueOf[field->modern] != value) {
                const std::string_view line = buffer.GetLine(lines.front());
                const std::string remainder = ModernHeadTags::Remainder(line);
                if (remainder.empty()) {
                    buffer.PutLine(lines.front(),
                                   WithTag(line, ModernHeadTags::Line(*field, value)));
                } else {
                    buffer.PutLine(lines.front(), WithTag(line, remainder));
                    added += (added.empty() ? "" : "\r\n") + ModernHeadTags::Line(*field, value);
                }
            }
        } else if (field->tag == WizardField::Tag::Charset) {
            charsetLine = ModernHeadTags::Line(*field, value);
        } else {
            added += (added.empty() ? "" : "\r\n") + ModernHeadTags::Line(*field, value);
        }
    }
    if (!removed.empty()) {
        // In one pass, however many tags go.
        std::sort(removed.begin(), removed.end());
        std::string text;
        text.reserve(buffer.WholeText().size());
        auto next = removed.begin();
        for (long i = 0; i < buffer.LineCount(); ++i) {
            std::string_view line = buffer.GetLine(i);
            std::string rest;
            if (next != removed.end() && *next == i) {
                ++next;
                rest = WithTag(line, ModernHeadTags::Remainder(line));
                if (AsciiText::Trim(rest).empty()) {
                    continue;
                }
                line = rest;
            }
            text.append(line);
            text += "\r\n";
        }
        buffer.SetText(text);
    }
    if (!added.empty()) {
        buffer.InsertLine(buffer.IndexOfLine("</HEAD>"), added);
    }
    if (!charsetLine.empty()) {
        // First in the head: just after the title line, which leads the head block.
        const bool titleLeads = AsciiText::Contains(buffer.GetLine(headLine + 1), "<title");
        buffer.InsertLine(headLine + (titleLeads ? 2 : 1), charsetLine);
    }
}

}  // namespace zendal
