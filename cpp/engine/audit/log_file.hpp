// File-system steps of the audit log, in plain C++: creating the log's
// directory and appending one line to the log file.  Failures come back as an
// errno and the path the host names in its OSError, so the caller can raise
// exactly the error the host's own file functions would.
#pragma once

#include <string>

namespace audit {

struct FsError {
    int err = 0;           // errno; 0 means success
    std::string filename;  // path named in the error, empty when none
    bool has_filename = false;
    explicit operator bool() const { return err != 0; }
};

// The directory part of a normalised path as the host's pathlib sees it:
// "a/b" -> "a", "/a" -> "/", "a" -> ".", "/" -> "/", "." -> ".".
std::string parent_of(const std::string& path);

// mkdir with every missing ancestor; an existing directory is no error
// (pathlib's mkdir(parents=True, exist_ok=True)).  New directories get the
// process's default mode.
FsError make_dirs(const std::string& dir);

// Appends `line` to the file at `path` with one write (looping only on a short
// write), creating the file owner-only (0600) when it does not exist.
FsError append_line(const std::string& path, const std::string& line);

// stat() of `path`: 1 and its size when it exists; 0 when it is absent the way
// pathlib's exists() counts absence (ENOENT, ENOTDIR, EBADF, ELOOP); any other
// failure is returned as an error.
struct StatResult {
    bool exists = false;
    long long size = 0;
    FsError error;
};
StatResult stat_path(const std::string& path);

}  // namespace audit
