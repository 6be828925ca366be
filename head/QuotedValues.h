#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zendal {

// The quoted attribute values of the tags in a text, taken out so that rules written for the
// markup between them never change a value: each value, quotation marks included, stands as one
// mark character in Text() until PutBack() puts the values back in order.
class QuotedValues {
  public:
    explicit QuotedValues(std::string_view text);

    // The text with a mark in place of each value.
    const std::string& Text() const { return text_; }
    // The text, changed anywhere but at its marks, with the values back in place of the marks.
    std::string PutBack(std::string_view changed) const;

  private:
    std::string text_;
    std::vector<std::string> values_;
};

}  // namespace zendal
