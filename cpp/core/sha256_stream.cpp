/*
 * Hashes bytes fed piece by piece through one OpenSSL EVP context, and applies that to a regular
 * file read block by block. The constructor starts the digest, update adds data and hex_digest
 * ends it, so a stream yields one result. sha256_file reports system errors as errno values, while
 * digest errors surface as std::runtime_error.
 */
#include "core/sha256_stream.hpp"

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include "core/digest.hpp"

namespace core {

Sha256Stream::Sha256Stream() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr) != 1) {
        // A constructor that throws gets no destructor call, so the context is freed here; OpenSSL
        // accepts null.
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
        throw std::runtime_error("SHA-256 failed");
    }
}

Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Sha256Stream::update(const void* data, std::size_t n) {
    if (n && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, n) != 1)
        throw std::runtime_error("SHA-256 failed");
}

std::string Sha256Stream::hex_digest() {
    unsigned char out[32];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), out, &len) != 1 || len != sizeof out)
        throw std::runtime_error("SHA-256 failed");
    return to_hex(out, sizeof out);
}

int sha256_file(const std::string& path, std::size_t block, std::string& hex) {
    // Opened without blocking, so that a FIFO cannot hang the caller; only
    // regular files are read (a directory gives EISDIR, anything else EINVAL).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, since close may overwrite errno.
        int err = errno;
        ::close(fd);
        return err;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A zero-length read returns 0, which the loop would take for end of file, so a block of 0
    // becomes 1.
    std::vector<unsigned char> buf(block ? block : 1);
    Sha256Stream h;
    int err = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        if (n == 0) break;
        h.update(buf.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    // After a read error hex keeps its earlier value.
    if (err == 0) hex = h.hex_digest();
    return err;
}

}  // namespace core
