/*
 * Reads the head block's title and meta tags back into the wizard's fields. ParseMetaTag takes one
 * meta line apart with HeadMarkup::Attributes. ReadTags keeps the first content of each meta name
 * between the <HEAD> and </HEAD> lines and hands it to the keyword, option or custom fields of the
 * chosen set; ReadModernTags does the same for the tags ModernHeadTags recognises. ReadTitleLine
 * has HeadBlock put the title on its own line before reading its text.
 */
#include "head/MetaTagReader.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/AsciiText.h"
#include "base/CharacterReference.h"
#include "base/FieldTable.h"
#include "base/LinkedFields.h"
#include "base/Wizard.h"
#include "head/EInvalidMetaTag.h"
#include "head/HeadBlock.h"
#include "head/HeadMarkup.h"
#include "head/ModernHeadTags.h"
#include "head/TagList.h"

namespace zendal {

namespace {

constexpr const char* kNotValid = "not valid meta tag";

}  // namespace

MetaTag MetaTagReader::ParseMetaTag(std::string_view line) {
    std::string_view s = AsciiText::Trim(line);
    const std::size_t meta = AsciiText::Find(s, "<META");
    if (meta == AsciiText::npos) {
        throw EInvalidMetaTag(kNotValid);
    }
    s.remove_prefix(meta);
    // substr(6) skips "<META" and the one character after it, then trims: "<meta = 'x'>" leaves "=
    // 'x'>" and throws. This is a ZendalError, not EInvalidMetaTag, so ReadTags does not catch it.
    if (AsciiText::Trim(s.substr(std::min(s.size(), std::size_t{6}))).starts_with('=')) {
        throw ZendalError(kNotValid);
    }
    // The tag's name is the value of its first attribute other than content (name, http-equiv
    // or any other).
    const std::vector<HeadMarkup::Attribute> attributes = HeadMarkup::Attributes(s);
    // For <meta http-equiv="refresh" content="5"> the name is "refresh" and the content "5"; a tag
    // with only content gets an empty name.
    const HeadMarkup::Attribute* name = nullptr;
    const HeadMarkup::Attribute* content = nullptr;
    for (const HeadMarkup::Attribute& attribute : attributes) {
        if (attribute.name == "content") {
            content = content == nullptr ? &attribute : content;
        } else if (name == nullptr) {
            name = &attribute;
        }
    }
    if (content == nullptr) {
        throw EInvalidMetaTag(kNotValid);
    }
    return MetaTag{std::string(AsciiText::Trim(name == nullptr ? "" : name->value)),
                   std::string(AsciiText::Trim(content->value))};
}

void MetaTagReader::ReadTags(int set, TagList& tags) {
    const LineBuffer& buffer = wizard_.htmlrichedit;
    // The +2 skips the <HEAD> line and the line after it, where the head block keeps the title.
    const long firstLine = buffer.IndexOfLine("<HEAD>") + 2;
    const long endLine = buffer.IndexOfLine("</HEAD>");
    if (endLine <= firstLine) {
        return;
    }
    // The lines that begin with a meta tag; the first of each name counts. The lines are read
    // once, whatever the number of names asked for.
    std::unordered_map<std::string, std::string> firstOfName;
    firstOfName.reserve(static_cast<std::size_t>(endLine - firstLine));
    for (long i = firstLine; i < endLine; ++i) {
        std::string_view line = buffer.GetLine(i);
        // A line counts only when its first non-blank text is a meta tag, so "<link ...><meta
        // ...>" is passed over.
        if (!HeadMarkup::TagAt(AsciiText::Trim(line), 0, "meta")) {
            continue;
        }
        // Only EInvalidMetaTag is swallowed, so such a line is skipped; any other failure leaves
        // ReadTags.
        try {
            MetaTag tag = ParseMetaTag(line);
            // try_emplace leaves an existing entry alone, so the first tag of a name wins; the
            // lower-cased key makes NAME and name one entry.
            firstOfName.try_emplace(AsciiText::Lower(tag.name), std::move(tag.content));
        } catch (const EInvalidMetaTag&) {
        }
    }
    WizardFields& fields = wizard_.fields;
    const auto& keywordsAndDescription =
        FieldTable::ReadBy(WizardField::Read::KeywordsAndDescription);
    for (int entry = 0; entry < tags.Count(); ++entry) {
        const std::string name(tags.Name(entry));
        const auto found = firstOfName.find(AsciiText::Lower(name));
        if (found == firstOfName.end()) {
            continue;
        }
        const std::string& content = found->second;
        if (set == TagList::kKeywordsAndDescription) {
            // In this set an entry's position picks the field from the keywords-and-description
            // table; entries past the table's end are ignored.
            if (entry < static_cast<int>(keywordsAndDescription.size())) {
                fields.*keywordsAndDescription[entry]->text = content;
            }
        } else if (set == TagList::kOptions || (set == TagList::kCustom && !content.empty())) {
            tags.SetValue(name, content);
        }
    }
    if (set == TagList::kOptions) {
        SetMetaTags(tags);
    } else if (set == TagList::kCustom) {
        // Each custom grid row that has a meta name takes that name's value from the list.
        for (CustomRow& row : fields.grid1) {
            std::string name = row.MetaName();
            if (!name.empty()) {
                row.value = tags.Value(name);
            }
        }
    }
}

void MetaTagReader::SetMetaTags(const TagList& tags) {
    for (const WizardField* field : FieldTable::ReadBy(WizardField::Read::Options)) {
        wizard_.fields.*field->text = tags.Value(field->metaName);
    }
}

void MetaTagReader::ReadModernTags() {
    WizardFields& fields = wizard_.fields;
    // Indexed by each field's modern number, with one slot more than there are modern fields.
    std::vector<bool> found(FieldTable::Modern().size() + 1, false);
    // Clearing first leaves a field empty when the head has no tag for it.
    for (const WizardField* field : FieldTable::Modern()) {
        (fields.*field->text).clear();
    }
    const LineBuffer& buffer = wizard_.htmlrichedit;
    const long headLine = buffer.IndexOfLine("<HEAD>");
    const long endLine = buffer.IndexOfLine("</HEAD>");
    // With no <HEAD> line the loop does not run.
    for (long i = headLine + 1; headLine != LineBuffer::npos && i < endLine; ++i) {
        ModernHeadTags::Found tag = ModernHeadTags::Of(buffer.GetLine(i));
        if (tag.field != nullptr && !found[tag.field->modern]) {
            found[tag.field->modern] = true;
            fields.*tag.field->text = std::move(tag.value);
        }
    }
    // Runs after all fields are filled, so the boxes are compared against the final texts.
    LinkedFields::TickSame(fields);
}

void MetaTagReader::ReadTitleLine() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    const long textSize = static_cast<long>(buffer.WholeText().size());
    const long head = buffer.FindText("<HEAD>", 0, textSize);
    if (head == LineBuffer::npos) {
        return;
    }
    long headEnd = buffer.FindText("</HEAD>", head, textSize - head);
    if (headEnd == LineBuffer::npos) {
        return;
    }
    // FormatTitleLine may insert or move text, so it updates headEnd through its reference and the
    // searches below use the new bound.
    HeadBlock(buffer, wizard_.status, wizard_.activeDocument).FormatTitleLine(head, headEnd);
    const long title = buffer.FindText("<title>", head, headEnd + 1 - head);
    if (title == LineBuffer::npos) {
        return;
    }
    // 7 is the length of "<title>": with "<title>Home</title>" at 100, the text starts at 107, the
    // close is at 111 and 111 - 100 - 7 = 4 characters are read.
    const long close = buffer.FindText("</title>", title + 7, headEnd + 1 - (title + 7));
    if (close == LineBuffer::npos) {
        // An unclosed title stays where it is; the field keeps its text.
        return;
    }
    wizard_.fields.Titlebox =
        CharacterReference::DecodeAll(buffer.ReadRange(title + 7, close - title - 7));
}

}  // namespace zendal
