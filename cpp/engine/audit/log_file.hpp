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
// (pathlib's mkdir(parents=True, exist_ok=True)).  New directories are
// owner-only (0700): the log says who was refused what.
FsError make_dirs(const std::string& dir);

// What an append found besides success or failure.
struct AppendNotes {
    unsigned narrowed_from = 0;  // the file's permissions before they were cut to 0600 (0: untouched)
};

// Appends `line` to the file at `path` with one write (looping only on a short
// write), creating the file owner-only (0600) when it does not exist.
//  - A symbolic link at `path` is not followed (ELOOP), and anything that is
//    not a regular file (a FIFO, a device) is refused without blocking.
//  - An existing file readable or writable by others is narrowed to 0600.
//  - When the file does not end with a line break (a write cut by a full disk
//    or a killed process), the line starts with one, so the damaged line stays
//    alone and this record is whole.
FsError append_line(const std::string& path, const std::string& line, AppendNotes* notes = nullptr);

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
