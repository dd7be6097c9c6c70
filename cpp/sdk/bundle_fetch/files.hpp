// File-system steps of the asset cache in plain C++ (no interpreter), so the
// callers can run them with the interpreter lock released.  Failures come back
// as an errno and the path to name in the host's OSError.
#pragma once

#include <cstdint>
#include <string>

namespace bundle_fetch {

struct FsError {
    int err = 0;           // errno; 0 means success
    std::string filename;  // path named in the error, empty when none
    explicit operator bool() const { return err != 0; }
};

// "dir" joined with the "/"-separated relative path `rel`.
std::string join_path(const std::string& dir, const std::string& rel);
// Everything before the last "/" ("." when there is none).
std::string parent_dir(const std::string& path);
std::string last_component(const std::string& rel);

// Size of the file at `path`.  Absent (ENOENT, ENOTDIR) is no error: `exists`
// stays false.  A path that is not a regular file counts as absent too, since it
// can never be a complete asset.  Any other failure (EACCES, ...) is an error.
struct FileSize {
    bool exists = false;
    std::int64_t size = 0;
    FsError error;
};
FileSize file_size(const std::string& path);

// mkdir with every missing ancestor; an existing directory is no error.
FsError make_dirs(const std::string& dir, unsigned mode = 0777);

// A new, exclusively created temporary file beside `target`, named
// ".<name>.<random>.part" and open for writing (owner-only).  Never reuses an
// existing file.
struct PartFile {
    int fd = -1;
    std::string path;
    FsError error;
};
PartFile create_part_file(const std::string& target);

// fsync then close; the first failure wins.
FsError finish_file(int fd, const std::string& path);
// Atomic rename of `from` over `to`, then fsync of the directory so the new
// name survives a crash.
FsError replace_file(const std::string& from, const std::string& to);
// unlink, where an absent file is no error.
void remove_quietly(const std::string& path);

}  // namespace bundle_fetch
