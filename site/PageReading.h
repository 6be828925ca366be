#pragma once

#include <string>
#include <string_view>

#include "site/PageRow.h"

namespace zendal {

class ReadCommands;
class Wizard;

// The read of a page for the site audit and for the update from its table: the full read of the
// wizard's active document, as zendal-cli read runs it, that also tells whether the page names
// its language (the language field has a value at start that the read keeps when there is none).
class PageReading {
  public:
    struct Result {
        bool readCleanly = false;
        std::string language;  // the language meta tag's, else the lang of <html>; empty: none
        // The page has no title element: the title field holds the read's placeholder, which
        // is not the page's.
        bool noTitleElement = false;
    };

    // Runs commands.xread() on the wizard, whose fields end as that read leaves them.
    static Result Read(Wizard& wizard, ReadCommands& commands);

    // The row of the page as read (values, lengths, keys and the problems of the page alone).
    static PageRow RowOf(const Wizard& wizard, const Result& read);

    // The lang (or xml:lang) of the page's <html> tag; empty when it has none.
    static std::string HtmlLanguage(std::string_view text);

    // The duplicate key of a text: a hash of it trimmed and case-folded; 0 when that is empty.
    static std::uint64_t DuplicateKey(std::string_view text);
};

}  // namespace zendal
