#pragma once

#include <string>

#include "base/ZendalError.h"

namespace zendal {

// A dictionary file that is not in the word-graph format, or whose graph breaks its rules. The
// second line of the message names the file and what is wrong with it.
class EDictionaryCorrupt : public ZendalError {
  public:
    EDictionaryCorrupt(const std::string& path, const std::string& reason)
        : ZendalError("Dictionary Corrupt.\n" + path + ": " + reason) {}

    static constexpr const char* kNotADictionary = "not a Zendal dictionary file";
    static constexpr const char* kTruncated = "the file is cut short";
    static constexpr const char* kBrokenGraph = "its word graph is damaged";
};

}  // namespace zendal
