#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zendal {

// Saving that never leaves a half-written file: the bytes go to a new file beside the target,
// which takes the target's place only once it is whole and on disk. A reader, a crash or a kill
// at any moment finds the old file or the new one, never a mix, and no temporary file is left:
// on Linux the new file has no name until it is complete (O_TMPFILE); elsewhere it has a hidden
// name, removed again on SIGTERM, SIGHUP and SIGINT.
//
// The new file keeps what the old one had: its owner and group where they can be set (else the
// setuid and setgid bits are dropped), its mode bits, and its extended attributes and ACLs where
// the file system has them. A symbolic link stays a link and its target is replaced; a dangling
// one is written through, creating its target. A target that exists and is not a regular file
// (a character device, a FIFO, or a link to one: /dev/stdout, /dev/null) is written straight
// into, as a shell redirection does. A file with more than one hard link gets a new inode: its
// other names keep the old bytes.
class AtomicFile {
  public:
    // Takes one piece of the file's bytes after the other.
    using Sink = std::function<void(std::string_view piece)>;

    // What tells one state of a file on disk from another: a file that is replaced, written
    // to or deleted has another identity afterwards.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;

        bool operator==(const Identity&) const = default;
    };

    struct Options {
        // The identity of the file when it was read: if the file that path names has another one
        // (or is gone) when the new file would take its place, nothing is written and
        // EFileChanged is thrown.
        std::optional<Identity> expected;
        // Refuses with EFileProtected a file that exists and cannot be opened for writing, or
        // whose mode gives no one write permission (root included).
        bool refuseWriteProtected = false;
    };

    // Keeps what the file it replaces had (see above). Throws EFileCreate naming path, with the
    // system's reason.
    static void Write(const std::string& path, std::string_view bytes);
    // The same with bytes that produce gives the sink piece by piece, so that they never need
    // to be in memory all at once.
    static void Write(const std::string& path, const std::function<void(const Sink&)>& produce);
    // The same with the checks of options. Returns the identity of the file written, nothing
    // for a file that is not a regular one (written straight into).
    static std::optional<Identity> Write(const std::string& path,
                                         const std::function<void(const Sink&)>& produce,
                                         const Options& options);

    // Writes a new file under the first of name(1), name(2), ... that no file has yet, with the
    // mode bits mode, and returns that name: an existing file is never replaced, and no name
    // holds a part of the file at any moment. All names lie in one folder, which must exist.
    // Throws EFileCreate naming the name, with the system's reason.
    static std::string WriteToFreeName(const std::function<std::string(int k)>& name,
                                       const std::function<void(const Sink&)>& produce,
                                       mode_t mode);

    // The identity of the file that path names, following symbolic links; nothing when there is
    // no such file.
    static std::optional<Identity> IdentityOf(const std::string& path);

    // The environment variable that, set to 1, makes every write use a named temporary file
    // (and the signal handlers) instead of an unnamed one: for the tests of that way.
    static constexpr const char* kNamedTemporaryVariable = "ZENDAL_NAMED_TEMPORARY_FILES";
};

}  // namespace zendal
