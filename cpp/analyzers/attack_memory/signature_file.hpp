// The learned tool-signature file on disk: bounded reading, atomic
// replacement and setting an unreadable file aside.  Plain C++, no host
// objects.
//
// Durability: write_atomically() writes a temporary file beside the target
// ("<name>.tmp-<pid>-<8 hex>", owner-only), flushes it to disk, renames it
// over the target and flushes the directory, so a reader sees the old file or
// the new one, never a part.  Temporaries left by an interrupted writer are
// cleared by the next writer once they are ten minutes old.
//
// Writers are serialised per path inside the process: writer_lock(path)
// returns the mutex every rewrite of that file holds from taking the
// learner's state to the rename, so the file always ends with the state of
// the last writer, never an older one over a newer one.  Take it without
// the host's lock held.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace attack_memory {

// The file's bytes, or nothing when there is no file.  Throws
// std::runtime_error when it cannot be read, is not a regular file, or is
// larger than `max_bytes`.
std::optional<std::string> read_signature_file(const std::string& path, std::size_t max_bytes);

std::mutex& writer_lock(const std::string& path);

}  // namespace attack_memory
