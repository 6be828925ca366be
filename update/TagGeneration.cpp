/*
 * Builds the tag lines from the wizard fields. TabSheet5Enter settles the linked fields, then
 * fills tagLines for the view and generatedMetaList for the head rewrite; the title line and
 * today's tags go only into tagLines. BuildBlankTagList collects the prefixes of the fields left
 * blank, and RemoveBlankTags deletes the first match of each from the document line buffer, so the
 * list must be rebuilt before that call. Each meta line starts with the same Prefix text that the
 * blank list uses, so a blank prefix matches the start of a line written for that field.
 */
#include "update/TagGeneration.h"

#include <utility>

#include "base/CharacterReference.h"
#include "base/FieldTable.h"
#include "base/LinkedFields.h"
#include "base/MultipleSelection.h"
#include "base/Wizard.h"
#include "head/ModernHeadTags.h"

namespace zendal {

namespace {

// A value as it stands in an attribute: on one line, escaped.
std::string AttributeText(const std::string& value) {
    // The line breaks are joined first and the result is escaped after, so an escaped value never
    // spans two lines.
    return CharacterReference::EscapeAttribute(CharacterReference::OneLine(value));
}

// No closing bracket: for example, Prefix("robots", false) gives <meta name="robots", which serves
// both as the start of a full line and as a search prefix for blank tags.
std::string Prefix(const std::string& name, bool httpEquiv) {
    return std::string(httpEquiv ? "<meta http-equiv=\"" : "<meta name=\"") + AttributeText(name) +
           "\"";
}

// For example, ContentLine(Prefix("robots", false), "index") gives <meta name="robots"
// content="index">.
std::string ContentLine(const std::string& prefix, const std::string& value) {
    return prefix + " content=\"" + AttributeText(value) + "\">";
}

// The start of a field's tag, up to its name; the title's blank tag is a meta tag too, with
// http-equiv "title".
std::string Prefix(const WizardField& field) {
    // Every tag kind other than Name is written with http-equiv.
    return Prefix(field.metaName, field.tag != WizardField::Tag::Name);
}

// The value that the field's tag carries, empty when the field is blank.
std::string Value(const WizardField& field, const WizardFields& fields) {
    // A check box field carries its fixed content only when checked, so an unchecked box counts as
    // blank.
    if (field.checked != nullptr) {
        return fields.*field.checked ? field.content : "";
    }
    return fields.*field.text;
}

}  // namespace

TagGeneration::TagGeneration(Wizard& wizard) : wizard_(wizard) {}

std::string TagGeneration::NameLine(const std::string& name, const std::string& value) {
    return ContentLine(Prefix(name, false), value);
}

std::string TagGeneration::HttpEquivLine(const std::string& name, const std::string& value) {
    return ContentLine(Prefix(name, true), value);
}

std::string TagGeneration::TitleText(const std::string& title) {
    return CharacterReference::EscapeText(CharacterReference::OneLine(title));
}

void TagGeneration::TabSheet5Enter() {
    StatusPort& status = wizard_.status;
    status.SetPanelText(StatusPort::MessagePanel, "Update your Document");
    // The report view is emptied only when the window has set the callback.
    if (clearReport) {
        clearReport();
    }
    status.SetPanelText(StatusPort::StatePanel, "Working...");
    // This changes wizard_.fields itself before anything is read from them.
    LinkedFields::Settle(wizard_.fields);
    const WizardFields& fields = wizard_.fields;
    // Both lists are cleared first, so entering the page again does not duplicate lines.
    tagLines.clear();
    generatedMetaList.clear();

    // The title goes only to the view, because WriteTitleLine sets the title element itself. It is
    // left out when several pages share the fields.
    if (!fields.Titlebox.empty() && !MultipleSelection::MarksExactly(wizard_.activeDocument)) {
        tagLines.push_back("<title>" + TitleText(fields.Titlebox) + "</title>");
    }
    // Each meta line is copied into the view and then moved into the generated list.
    auto add = [this](std::string line) {
        tagLines.push_back(line);
        generatedMetaList.push_back(std::move(line));
    };
    // This line leads both lists whatever the fields hold.
    add(NameLine("resource-type", "document"));
    for (const WizardField* field : FieldTable::Written()) {
        const std::string value = Value(*field, fields);
        if (!value.empty()) {
            add(ContentLine(Prefix(*field), value));
        }
    }
    for (const CustomRow& row : fields.grid1) {
        const std::string name = row.MetaName();
        const std::string value = row.MetaValue();
        // A row needs both a name and a value. A row linked to a field is skipped because it fills
        // that field instead.
        if (!name.empty() && !value.empty() && LinkedFields::OfRow(row) == nullptr) {
            add(NameLine(name, value));
        }
    }
    // The head rewrite puts today's head tags in place itself (HeadRewrite::WriteModernTags).
    for (const WizardField* field : FieldTable::Modern()) {
        if (!(fields.*field->text).empty()) {
            tagLines.push_back(ModernHeadTags::Line(*field, fields.*field->text));
        }
    }

    status.SetPanelText(StatusPort::MessagePanel, "Tags have been generated");
    status.SetPanelText(StatusPort::StatePanel, "Ready");
}

// The lines are joined with "\n" and no break is added after the last one; an empty list gives an
// empty text.
std::string TagGeneration::TagLinesText() const {
    std::string text;
    for (std::size_t i = 0; i < tagLines.size(); ++i) {
        text += (i == 0 ? "" : "\n") + tagLines[i];
    }
    return text;
}

void TagGeneration::Button32Click(const std::string& tagLinesText) {
    // Without a clipboard, nothing is copied.
    if (wizard_.clipboard != nullptr) {
        wizard_.clipboard->SetText(tagLinesText);
    }
}

int TagGeneration::BuildBlankTagList() {
    const WizardFields& fields = wizard_.fields;
    blankTagList.clear();
    auto addIfBlank = [&](const WizardField& field) {
        if (Value(field, fields).empty()) {
            blankTagList.push_back(Prefix(field));
        }
    };
    // The title first, then the key words, then the others in the order they are written.
    const WizardField& keywords = FieldTable::Of(&WizardFields::edit22);
    addIfBlank(FieldTable::Of(&WizardFields::Titlebox));
    addIfBlank(keywords);
    for (const WizardField* field : FieldTable::Written()) {
        // The key words were added above, so they are skipped here to keep them from appearing
        // twice.
        if (field != &keywords) {
            addIfBlank(*field);
        }
    }
    for (const CustomRow& row : fields.grid1) {
        const std::string name = row.MetaName();
        // Only unlinked rows that have a name but no value count as blank.
        if (!name.empty() && row.MetaValue().empty() && LinkedFields::OfRow(row) == nullptr) {
            blankTagList.push_back(Prefix(name, false));
        }
    }
    return static_cast<int>(blankTagList.size());
}

void TagGeneration::RemoveBlankTags() {
    LineBuffer& buffer = wizard_.htmlrichedit;
    // The search range is the length before any deletion; past the end it reaches the end.
    const long length = static_cast<long>(buffer.WholeText().size());
    // Each search starts at 0, so only the first tag found for each prefix goes: the tag from the
    // prefix through the next ">". The rest of its line stays, and a tag with no ">" after it is
    // kept.
    for (const std::string& prefix : blankTagList) {
        const long start = buffer.FindText(prefix, 0, length);
        if (start == LineBuffer::npos) {
            continue;
        }
        const long close = buffer.FindText(">", start, length);
        if (close != LineBuffer::npos) {
            buffer.ReplaceRange(start, close - start + 1, "");
        }
    }
}

}  // namespace zendal
