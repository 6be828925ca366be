/*
 * Keeps the name=value entries that meta tag reading walks, plus a lower-cased name index to the
 * first entry of each name. BuildTagList fills the list for a set, showing its progress in the
 * status bar. The names come from fixed names, from FieldTable's options fields or from the custom
 * grid. Value and SetValue find entries through IndexOfName.
 */
#include "head/TagList.h"

#include "base/AsciiText.h"
#include "base/FieldTable.h"
#include "base/Wizard.h"

namespace zendal {

namespace {

// Appends the active document's name to the text and lets the window repaint.
void Show(Wizard& wizard, const std::string& text) {
    wizard.status.SetPanelText(StatusPort::MessagePanel, text + wizard.activeDocument);
    wizard.status.ProcessMessages();
}

}  // namespace

void TagList::Clear() {
    entries_.clear();
    firstOfName_.clear();
}

// A repeated name is still appended, but the index keeps pointing at its first entry. An entry
// without '=' takes its whole text as its name.
void TagList::Add(std::string entry) {
    const std::string_view name = std::string_view(entry).substr(0, entry.find('='));
    firstOfName_.try_emplace(AsciiText::Lower(name), Count());
    entries_.push_back(std::move(entry));
}

void TagList::BuildTagList(Wizard& wizard, int set) {
    Clear();
    switch (set) {
        case kKeywordsAndDescription:
            // In the order of the fields that this read fills (FieldTable).
            Show(wizard, "Loading Description ");
            Add("Description=");
            Show(wizard, "Loading Keywords ");
            Add("keywords=");
            break;
        case kOptions:
            Show(wizard, "Loading generator ");
            for (const WizardField* field : FieldTable::ReadBy(WizardField::Read::Options)) {
                Add(std::string(field->metaName) + "=");
            }
            Show(wizard, "Loading expires ");
            break;
        case kCustom:
            entries_.reserve(wizard.fields.grid1.size());
            firstOfName_.reserve(wizard.fields.grid1.size());
            // Rows with an empty meta name add no entry.
            for (const CustomRow& row : wizard.fields.grid1) {
                std::string name = row.MetaName();
                if (!name.empty()) {
                    Add(name + "=");
                }
            }
            break;
        default:
            break;
    }
}

std::string_view TagList::Name(int index) const {
    std::string_view entry = entries_[index];
    return entry.substr(0, entry.find('='));
}

int TagList::IndexOfName(std::string_view name) const {
    const auto found = firstOfName_.find(AsciiText::Lower(name));
    return found == firstOfName_.end() ? -1 : found->second;
}

std::string TagList::Value(std::string_view name) const {
    int index = IndexOfName(name);
    if (index < 0) {
        return {};
    }
    const std::string& entry = entries_[index];
    std::size_t equals = entry.find('=');
    return equals == std::string::npos ? std::string() : entry.substr(equals + 1);
}

// Replacing keeps the entry's position and its index. The new entry's name is written with the
// letter case given here.
void TagList::SetValue(std::string_view name, std::string_view value) {
    std::string entry = std::string(name) + "=" + std::string(value);
    int index = IndexOfName(name);
    if (index < 0) {
        Add(std::move(entry));
    } else {
        entries_[index] = std::move(entry);
    }
}

}  // namespace zendal
