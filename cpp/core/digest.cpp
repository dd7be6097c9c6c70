// SHA-256 and random identifiers through OpenSSL.
#include "core/digest.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace core {

std::array<std::uint8_t, 32> sha256_raw(std::string_view bytes) {
    std::array<std::uint8_t, 32> out{};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned int len = 0;
    // The chain stops at the first failure, so a null context never reaches OpenSSL. The
    // unique_ptr frees the context on the throwing path too.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1 || len != out.size()) {
        throw std::runtime_error("SHA-256 failed");
    }
    return out;
}

std::string to_hex(const void* data, std::size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::string out(2 * n, '0');
    for (std::size_t i = 0; i < n; ++i) {
        // High half first, so the byte 0x2f becomes "2f".
        out[2 * i] = digits[p[i] >> 4];
        out[2 * i + 1] = digits[p[i] & 0x0F];
    }
    return out;
}

std::string sha256_hex(std::string_view bytes) {
    auto raw = sha256_raw(bytes);
    return to_hex(raw.data(), raw.size());
}

std::string fingerprint16(std::string_view utf8_text) { return sha256_hex(utf8_text).substr(0, 16); }

void random_bytes(void* out, std::size_t n) {
    auto* p = static_cast<unsigned char*>(out);
    while (n > 0) {  // RAND_bytes takes an int count
        // Chunks of at most 2^30 bytes keep the count within an int. A failure part way throws
        // with the buffer partly filled, so its contents must not be used.
        int chunk = n > (1u << 30) ? (1 << 30) : static_cast<int>(n);
        if (RAND_bytes(p, chunk) != 1) throw std::runtime_error("random bytes unavailable");
        p += chunk;
        n -= static_cast<std::size_t>(chunk);
    }
}

std::string uuid4_hex() {
    std::uint8_t b[16];
    random_bytes(b, sizeof b);
    // The masks replace the fixed bits and leave 122 random ones: 0xAB becomes 0x4B here, and 0xFF
    // becomes 0xBF in byte 8.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return to_hex(b, sizeof b);
}

std::string uuid4_str() {
    std::string h = uuid4_hex();
    // Byte 6 is written at hex position 12, so the version digit opens the third group and the
    // variant digit, at position 16, opens the fourth.
    return h.substr(0, 8) + '-' + h.substr(8, 4) + '-' + h.substr(12, 4) + '-' + h.substr(16, 4) +
           '-' + h.substr(20);
}

std::string random_hex(std::size_t nbytes) {
    std::string buf(nbytes, '\0');
    random_bytes(buf.data(), nbytes);
    return to_hex(buf.data(), nbytes);
}

bool constant_time_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        // Same amount of work as a comparison against b; the answer is fixed.
        (void)CRYPTO_memcmp(b.data(), b.data(), b.size());
        return false;
    }
    // CRYPTO_memcmp does not stop at the first difference, so the time taken does not tell how
    // many leading bytes match.
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace core
