/*
 * Hides the quoted attribute values of a text behind single mark bytes so that text rules cannot
 * touch them, then restores them. The constructor scans for '=' inside a tag and copies any spaces
 * before the opening quote. It then stores the whole quoted value, quotes included, in values_ in
 * order and writes one mark in its place. PutBack replaces the marks from left to right with those
 * values.
 */
#include "head/QuotedValues.h"

namespace zendal {

namespace {

// A control character that no rule reacts to. A text that holds it already keeps its values in
// place: the rules then see them as they are.
constexpr char kMark = '\x01';

}  // namespace

QuotedValues::QuotedValues(std::string_view text) {
    // A text that already holds the mark is kept unchanged and no values are taken, so PutBack
    // gives back the changed text as it is.
    if (text.find(kMark) != std::string_view::npos) {
        text_ = text;
        return;
    }
    text_.reserve(text.size());
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        text_ += c;
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (c == '=' && inTag) {
            std::size_t quote = i + 1;
            // Only spaces may stand between '=' and the quote. An unquoted value, or one with no
            // closing quote, stays in the text.
            while (quote < text.size() && text[quote] == ' ') {
                ++quote;
            }
            if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) {
                continue;
            }
            const std::size_t close = text.find(text[quote], quote + 1);
            if (close == std::string_view::npos) {
                continue;
            }
            text_.append(text, i + 1, quote - i - 1);
            text_ += kMark;
            values_.emplace_back(text.substr(quote, close + 1 - quote));
            // Jumping past the closing quote means a '>' inside the value does not end the tag.
            i = close;
        }
    }
}

std::string QuotedValues::PutBack(std::string_view changed) const {
    if (values_.empty()) {
        return std::string(changed);
    }
    std::string text;
    text.reserve(changed.size() + changed.size() / 2);
    std::size_t next = 0;
    for (char c : changed) {
        // Marks beyond the number of stored values are copied as they stand.
        if (c == kMark && next < values_.size()) {
            text += values_[next++];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace zendal
