#pragma once

#include <string>

namespace zendal::test {

// A page with the given head content and a small body.
inline std::string SitePage(const std::string& head, const std::string& htmlAttributes = "") {
    return "<html" + htmlAttributes + ">\n<head>\n" + head +
           "\n</head>\n<body>\n<p>x</p>\n</body>\n</html>\n";
}

// A description of 100 characters: neither too short nor too long.
inline const std::string kFitDescription =
    "A description of a hundred characters that says what the page holds and why it is worth a "
    "visit now.";

}  // namespace zendal::test
