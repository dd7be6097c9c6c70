// Incremental SHA-256 for data that arrives in blocks (files, downloads), so
// that no caller ever holds a whole file in memory.  One-shot digests of
// texts live in digest.hpp.
#pragma once

#include <cstddef>
#include <string>

namespace core {

class Sha256Stream {
public:
    Sha256Stream();  // throws std::runtime_error when OpenSSL cannot start a digest
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void update(const void* data, std::size_t n);
    // The digest as 64 lower-case hex digits; the stream is finished afterwards.
    std::string hex_digest();

private:
    void* ctx_;  // EVP_MD_CTX
};

// SHA-256 of the regular file at `path`, read in blocks of `block` bytes.
// Returns 0 and sets `hex`, or the errno of the failing open/read (EISDIR for a
// directory, EINVAL for a FIFO, socket or device, which are never read).  Plain C++: callers release
// the interpreter lock around it.
int sha256_file(const std::string& path, std::size_t block, std::string& hex);

}  // namespace core
