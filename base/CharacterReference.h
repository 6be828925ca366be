#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zendal {

// HTML character references: the named ones of HTML 4 (with &apos;), and numeric ones in
// decimal (&#233;) and hexadecimal (&#xE9;); and the escaping of text for where it goes in a page.
class CharacterReference {
  public:
    // The character, in UTF-8, that the reference with this name stands for: "eacute", "#233" or
    // "#xE9". Without its closing ";" a name is known only when browsers take it so too: the
    // numeric ones and those of the Latin-1 characters, &amp;, &lt;, &gt; and &quot;. A numeric
    // reference to no character (0, a surrogate, past U+10FFFF) is U+FFFD; 128 to 159 are the
    // Windows-1252 characters of those bytes, as browsers read them.
    static std::optional<std::string> Decode(std::string_view name, bool closed);
    // The text with every known reference replaced by its character; others stay as written.
    static std::string DecodeAll(std::string_view text);

    // Text for a double-quoted attribute value: "&", '"', "<" and ">" as references.
    static std::string EscapeAttribute(std::string_view text);
    // Text for the content of an element such as the title: "&", "<" and ">" as references.
    static std::string EscapeText(std::string_view text);
    // Every line break (CR LF, lone CR, lone LF) as one blank: a value that goes on one line.
    static std::string OneLine(std::string_view text);
};

}  // namespace zendal
