/*
 * Recognizes the modern head tags in a head line and writes them back out. Of trims the line and
 * parses a meta or link tag's attributes through HeadMarkup. It then maps the tag to a WizardField
 * through FieldTable, with the value trimmed; OfMeta covers the charset forms and the lookups by
 * property or name. Remainder rebuilds a canonical link without its canonical word. Line writes
 * one field's value as a tag. Both pass every value through Quoted, so what they write is escaped
 * and on one line.
 */
#include "head/ModernHeadTags.h"

#include <algorithm>
#include <vector>

#include "base/AsciiText.h"
#include "base/CharacterReference.h"
#include "head/HeadMarkup.h"

namespace zendal {

namespace {

using Attributes = std::vector<HeadMarkup::Attribute>;

// Returns a pointer into the vector, so it is valid only while the attributes live. Names are
// compared byte for byte, and when a tag repeats an attribute the first one wins.
const std::string* Value(const Attributes& attributes, std::string_view name) {
    for (const HeadMarkup::Attribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute.value;
        }
    }
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The charset parameter of a Content-Type value ("text/html; charset=utf-8"), or empty.
std::string CharsetParameter(std::string_view contentType) {
    // Each occurrence of "charset" (7 bytes) is tried in turn, and one not followed by '=' after
    // blanks is skipped. For "text/html; charset = 'utf-8'" the quote is ' and the value is utf-8.
    // Unquoted, the value ends at a blank or ';'.
    for (std::size_t at = AsciiText::Find(contentType, "charset"); at != AsciiText::npos;
         at = AsciiText::Find(contentType, "charset", at + 7)) {
        std::size_t p = at + 7;
        while (p < contentType.size() && IsBlank(contentType[p])) {
            ++p;
        }
        if (p >= contentType.size() || contentType[p] != '=') {
            continue;
        }
        ++p;
        while (p < contentType.size() && IsBlank(contentType[p])) {
            ++p;
        }
        const char quote =
            p < contentType.size() && (contentType[p] == '"' || contentType[p] == '\'')
                ? contentType[p++]
                : '\0';
        std::size_t end = p;
        // A quoted value with no closing quote runs to the first ';' or to the end of the text.
        while (end < contentType.size() && contentType[end] != ';' &&
               (quote != '\0' ? contentType[end] != quote : !IsBlank(contentType[end]))) {
            ++end;
        }
        return std::string(contentType.substr(p, end - p));
    }
    return {};
}

// The words of a blank-separated list.
std::vector<std::string_view> Words(std::string_view list) {
    std::vector<std::string_view> words;
    std::size_t p = 0;
    // Runs of blanks, leading or trailing ones included, give no empty words: "  a  b " gives a
    // and b.
    while (p < list.size()) {
        while (p < list.size() && IsBlank(list[p])) {
            ++p;
        }
        std::size_t end = p;
        while (end < list.size() && !IsBlank(list[end])) {
            ++end;
        }
        if (end > p) {
            words.push_back(list.substr(p, end - p));
        }
        p = end;
    }
    return words;
}

bool IsCanonical(std::string_view word) {
    return AsciiText::Lower(word) == "canonical";
}

bool ListsCanonical(std::string_view list) {
    const std::vector<std::string_view> words = Words(list);
    return std::any_of(words.begin(), words.end(), IsCanonical);
}

std::string Quoted(std::string_view text) {
    return "\"" + CharacterReference::EscapeAttribute(CharacterReference::OneLine(text)) + "\"";
}

// The value is copied out of the view, so Found outlives the parsed attributes.
ModernHeadTags::Found Trimmed(const WizardField& field, std::string_view value) {
    return {&field, std::string(AsciiText::Trim(value))};
}

ModernHeadTags::Found OfMeta(const Attributes& attributes) {
    const WizardField& charset = FieldTable::Of(&WizardFields::charset);
    // A charset attribute decides the tag, whatever else it holds.
    if (const std::string* value = Value(attributes, "charset")) {
        return Trimmed(charset, *value);
    }
    const std::string* content = Value(attributes, "content");
    const std::string* httpEquiv = Value(attributes, "http-equiv");
    // Any http-equiv tag ends the search here. Only a Content-Type one with a non-empty charset
    // parameter gives a field, so an http-equiv tag that also has a name gives none.
    if (httpEquiv != nullptr) {
        if (content != nullptr && AsciiText::Lower(AsciiText::Trim(*httpEquiv)) == "content-type") {
            const std::string parameter = CharsetParameter(*content);
            if (!parameter.empty()) {
                return Trimmed(charset, parameter);
            }
        }
        return {};
    }
    // Open Graph and Twitter tags go by property or by name, the viewport by name only.
    const WizardField& viewport = FieldTable::Of(&WizardFields::viewport);
    // Property is tried before name, so a tag with both goes by its property when that names a
    // field. A viewport found by property is passed over, and name is tried next. A known tag
    // without content still gives its field, with an empty value.
    for (std::string_view attribute : {"property", "name"}) {
        const std::string* name = Value(attributes, attribute);
        const WizardField* field =
            name == nullptr ? nullptr : FieldTable::ModernOfMetaName(AsciiText::Trim(*name));
        if (field != nullptr && (field != &viewport || attribute == "name")) {
            return Trimmed(*field, content == nullptr ? std::string_view() : *content);
        }
    }
    return {};
}

}  // namespace

// Only the tag at the start of the trimmed line counts. Any other tag, or a link whose rel lacks
// canonical, gives a Found whose field is null.
ModernHeadTags::Found ModernHeadTags::Of(std::string_view tag) {
    tag = AsciiText::Trim(tag);
    if (HeadMarkup::TagAt(tag, 0, "meta")) {
        return OfMeta(HeadMarkup::Attributes(tag));
    }
    if (HeadMarkup::TagAt(tag, 0, "link")) {
        const Attributes attributes = HeadMarkup::Attributes(tag);
        const std::string* rel = Value(attributes, "rel");
        if (rel != nullptr && ListsCanonical(*rel)) {
            const std::string* href = Value(attributes, "href");
            return Trimmed(FieldTable::Of(&WizardFields::canonical),
                           href == nullptr ? std::string_view() : *href);
        }
    }
    return {};
}

// Every attribute is written again in its order, its value quoted and escaped, and rel keeps its
// other words joined by single spaces. more turns true only when rel holds a word besides
// canonical. So a non-link tag, a link without rel, or rel="canonical" alone gives empty text.
std::string ModernHeadTags::Remainder(std::string_view tag) {
    tag = AsciiText::Trim(tag);
    if (!HeadMarkup::TagAt(tag, 0, "link")) {
        return {};
    }
    std::string remainder = "<link";
    bool more = false;
    for (const HeadMarkup::Attribute& attribute : HeadMarkup::Attributes(tag)) {
        std::string value = attribute.value;
        if (attribute.name == "rel") {
            value.clear();
            for (std::string_view word : Words(attribute.value)) {
                if (!IsCanonical(word)) {
                    value += (value.empty() ? "" : " ") + std::string(word);
                    more = true;
                }
            }
        }
        remainder += " " + attribute.name + "=" + Quoted(value);
    }
    return more ? remainder + ">" : std::string();
}

// field.metaName fills the name or rel part, and any tag kind besides Charset, Link and Property
// is written as a meta name tag. For example, a Property field whose metaName is og:title, with
// the value Home, gives <meta property="og:title" content="Home">.
std::string ModernHeadTags::Line(const WizardField& field, const std::string& value) {
    const std::string name = Quoted(field.metaName);
    switch (field.tag) {
        case WizardField::Tag::Charset:
            return "<meta charset=" + Quoted(value) + ">";
        case WizardField::Tag::Link:
            return "<link rel=" + name + " href=" + Quoted(value) + ">";
        case WizardField::Tag::Property:
            return "<meta property=" + name + " content=" + Quoted(value) + ">";
        default:
            return "<meta name=" + name + " content=" + Quoted(value) + ">";
    }
}

}  // namespace zendal
