// Whole-file replacement for the files the system rewrites (fingerprints,
// learned tool signatures, the integrity manifest), and the keeping aside of
// a file that cannot be read.
//
// replace_file_atomically writes `body` to a new temporary file beside `path`
// ("<name>.tmp-<pid>-<8 hex>", created exclusively, never through a link),
// flushes it to disk, renames it over `path` and flushes the directory, so a
// reader sees the old file or the new one, never a part.  Temporaries of that
// naming left by writers killed more than ten minutes ago are removed first.
// The parent directory must exist.  Failures throw std::runtime_error naming
// the file; the temporary file is removed and `path` keeps what it held.
#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace core {

void replace_file_atomically(const std::string& path, std::string_view body, mode_t mode = 0600);

// Moves `path` to "<path>.corrupt-<seconds>" (or "-<n>" after it when taken)
// and returns the new name; throws std::runtime_error when it cannot.
std::string keep_aside(const std::string& path);

}  // namespace core
