#pragma once

#include <string>

namespace zendal::cli {

// What --version prints: the program's version, the Qt and ICU versions it was built with, and
// the languages of the spelling dictionaries that it ships (found in its data folders).
std::string VersionText();

}  // namespace zendal::cli
