#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zendal::test {

// The page that the tests of zendal-cli update work on, and what the field values of
// kNewFields make of it.
inline const std::string kPage =
    "<html>\n<head>\n<title>Old</title>\n<meta name=\"author\" content=\"x\">\n</head>\n"
    "<body>\nhello\n</body></html>";
inline const std::string kUpdated =
    "<html>\n<head>\n<title>New</title>\n<meta name=\"resource-type\" "
    "content=\"document\">\n</head>\n<body>\nhello\n</body></html>\n";
inline const std::vector<std::string> kNewFields = {
    "--title",    "New", "--author",       "", "--robots",        "",           "--revisit", "",
    "--language", "",    "--distribution", "", "--remove-blanks", "--no-backup"};

// The arguments of an update of files with kNewFields, then more, in the home folder home.
inline std::vector<std::string> UpdateArgs(const std::filesystem::path& home,
                                           const std::vector<std::string>& files,
                                           const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--home", home.string(), "update"};
    args.insert(args.end(), files.begin(), files.end());
    args.insert(args.end(), kNewFields.begin(), kNewFields.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace zendal::test
