/*
 * Reads one page through the wizard's read command and turns the fields it leaves into an audit
 * row. Read puts a marker into the language field before the read, so it can tell afterwards
 * whether the page set that field, and restores the start value when it did not. RowOf then
 * measures title and description, computes the duplicate keys and adds the problems of the page
 * alone. HtmlLanguage gives the fallback language from the <html> tag, and DuplicateKey the keys
 * by which pages are grouped.
 */
#include "site/PageReading.h"

#include <functional>

#include "base/SearchResultWidth.h"
#include "base/Wizard.h"
#include "base/WordComparison.h"
#include "head/HeadBlock.h"
#include "head/HeadMarkup.h"
#include "head/HeadSection.h"
#include "head/ReadCommands.h"

namespace zendal {

namespace {

// No page's language tag holds this; a field that still does after the read had no tag.
constexpr const char* kNoLanguageTag = "\x01";

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // An all-space text gives an empty view rather than a substring.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The title that the read gives a page without a title element.
const std::string& PlaceholderTitle() {
    static const std::string title = [] {
        std::string_view line = HeadBlock::kMissingTitleLine;
        // Takes the text between the line's first '>' and the next '<', so a line of the form
        // <title>T</title> gives T.
        line.remove_prefix(line.find('>') + 1);
        return std::string(line.substr(0, line.find('<')));
    }();
    return title;
}

}  // namespace

PageReading::Result PageReading::Read(Wizard& wizard, ReadCommands& commands) {
    const std::string atStart = wizard.fields.ComboBox5;
    wizard.fields.ComboBox5 = kNoLanguageTag;
    Result result;
    try {
        result.readCleanly = commands.xread();
    } catch (...) {
        // The start value goes back only if the read had not yet set the field; the exception is
        // then passed on.
        if (wizard.fields.ComboBox5 == kNoLanguageTag) {
            wizard.fields.ComboBox5 = atStart;
        }
        throw;
    }
    const bool languageTag = wizard.fields.ComboBox5 != kNoLanguageTag;
    if (!languageTag) {
        wizard.fields.ComboBox5 = atStart;
    }
    if (result.readCleanly) {
        const std::string_view text = wizard.RequireHost().Text();
        result.language = languageTag ? std::string(Trimmed(wizard.fields.ComboBox5)) : "";
        // An empty or all-space language value falls back to the lang of <html>.
        if (result.language.empty()) {
            result.language = HtmlLanguage(text);
        }
        // Both checks are needed: a page whose real title equals the placeholder still has a title
        // tag in its head and is not flagged.
        result.noTitleElement =
            wizard.fields.Titlebox == PlaceholderTitle() &&
            HeadMarkup::FindTag(text, "title", 0, HeadSection::SearchedLength(text)) ==
                HeadMarkup::npos;
    }
    return result;
}

PageRow PageReading::RowOf(const Wizard& wizard, const Result& read) {
    const WizardFields& f = wizard.fields;
    PageRow row;
    row.file = wizard.activeDocument;
    if (!read.readCleanly) {
        row.problems.Add(Problem::Unreadable);
        return row;
    }
    // With no title element the title counts as empty, so the page gets NoTitle and a title key of
    // 0, and the placeholder is never measured.
    const std::string& title = read.noTitleElement ? std::string() : f.Titlebox;
    row.title = title;
    row.titleChars = SearchResultWidth::Characters(title);
    row.titlePx = SearchResultWidth::TitlePixels(title);
    row.description = f.edit1;
    row.descriptionChars = SearchResultWidth::Characters(f.edit1);
    row.descriptionPx = SearchResultWidth::DescriptionPixels(f.edit1);
    row.keywords = f.edit22;
    row.canonical = f.canonical;
    row.ogTitle = f.ogTitle;
    row.ogDescription = f.ogDescription;
    row.ogImage = f.ogImage;
    row.language = read.language;
    row.titleKey = DuplicateKey(title);
    row.descriptionKey = DuplicateKey(f.edit1);
    row.canonicalKey = DuplicateKey(f.canonical);

    Problems& problems = row.problems;
    auto addWhen = [&problems](bool condition, Problem problem) {
        if (condition) {
            problems.Add(problem);
        }
    };
    const bool hasDescription = !Trimmed(f.edit1).empty();
    addWhen(Trimmed(title).empty(), Problem::NoTitle);
    addWhen(!hasDescription, Problem::NoDescription);
    addWhen(row.titlePx > SearchResultWidth::kTitleLimitPx, Problem::TitleTooLong);
    // Too long when either the pixel width or the character count is over its limit.
    addWhen(row.descriptionPx > SearchResultWidth::kDescriptionLimitPx ||
                row.descriptionChars > SearchResultWidth::kDescriptionMostCharacters,
            Problem::DescriptionTooLong);
    // An empty description is only NoDescription, never also too short.
    addWhen(
        hasDescription && row.descriptionChars < SearchResultWidth::kDescriptionFewestCharacters,
        Problem::DescriptionTooShort);
    addWhen(Trimmed(f.canonical).empty(), Problem::NoCanonical);
    addWhen(Trimmed(f.viewport).empty(), Problem::NoViewport);
    addWhen(Trimmed(f.charset).empty(), Problem::NoCharset);
    addWhen(Trimmed(f.ogTitle).empty(), Problem::NoOgTitle);
    addWhen(Trimmed(f.ogImage).empty(), Problem::NoOgImage);
    addWhen(read.language.empty(), Problem::NoLanguage);
    return row;
}

std::string PageReading::HtmlLanguage(std::string_view text) {
    const std::size_t searched = HeadSection::SearchedLength(text);
    const std::size_t tag = HeadMarkup::FindTag(text, "html", 0, searched);
    if (tag == HeadMarkup::npos) {
        return {};
    }
    const std::size_t end = HeadMarkup::TagEnd(text, tag);
    if (end == HeadMarkup::npos) {
        return {};
    }
    std::string language;
    for (const HeadMarkup::Attribute& attribute :
         HeadMarkup::Attributes(text.substr(tag, end - tag))) {
        // lang wins over xml:lang, as in a browser.
        if (attribute.name == "lang" || (attribute.name == "xml:lang" && language.empty())) {
            // Since xml:lang is taken only while no value is held, lang overrides it in either
            // order, but lang="" followed by xml:lang="fr" still gives fr.
            language = Trimmed(attribute.value);
        }
    }
    return language;
}

std::uint64_t PageReading::DuplicateKey(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        // Zero is kept for a text that is empty after trimming, so such pages share no key.
        return 0;
    }
    const std::uint64_t key = std::hash<std::string>{}(WordComparison::FoldCase(trimmed));
    // A real hash of 0 moves to 1 so that 0 never stands for a text; " Home" and "home" get the
    // same key through trimming and case folding.
    return key == 0 ? 1 : key;
}

}  // namespace zendal
