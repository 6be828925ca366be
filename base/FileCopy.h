#pragma once

#include <functional>
#include <string>

namespace zendal {

// Copies of whole files that never leave a torn file under any name: the bytes go to a file
// without a name (or a hidden temporary one), which is given its name only once it is complete
// and on disk, and the copy's size is checked against the source's.
class FileCopy {
  public:
    // The k-th name a copy may take, k counting from 1.
    using Namer = std::function<std::string(int k)>;

    // Copies source over target, as AtomicFile writes: a reader finds the old file or the whole
    // copy. Throws EFileOpen naming source, EFileCreate naming target.
    static void Over(const std::string& source, const std::string& target);
    // Copies source into a new file under the first of name(1), name(2), ... that no file has
    // yet, and returns that name; an existing file is never replaced. All names lie in one
    // folder, which must exist. Throws EFileOpen naming source, EFileCreate naming the name.
    static std::string ToFreeName(const std::string& source, const Namer& name);

    // Whether the two files hold the same bytes (false when either cannot be read).
    static bool SameBytes(const std::string& a, const std::string& b);
    // Whether part is shorter than whole and its bytes are the start of whole's: what a copy
    // that was cut short leaves.
    static bool IsCutShortCopy(const std::string& part, const std::string& whole);
};

}  // namespace zendal
