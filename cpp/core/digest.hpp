// Digests, identifiers and comparisons that must not leak timing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// SHA-256 of the bytes, as 64 lower-case hex digits.
std::string sha256_hex(std::string_view bytes);
// SHA-256 of the bytes, raw.
std::array<std::uint8_t, 32> sha256_raw(std::string_view bytes);
// The first 16 hex digits of sha256_hex(utf8_text).  The caller encodes the
// text beforehand (unencodable characters already replaced).
std::string fingerprint16(std::string_view utf8_text);

// Lower-case hex of arbitrary bytes.
std::string to_hex(const void* data, std::size_t n);

// uuid.uuid4().hex: 32 hex digits, version 4, RFC 4122 variant.
std::string uuid4_hex();
// str(uuid.uuid4()): 8-4-4-4-12 with dashes.
std::string uuid4_str();
// secrets.token_hex(nbytes): 2*nbytes hex digits from nbytes random bytes.
std::string random_hex(std::size_t nbytes);
// Cryptographically strong random bytes; throws std::runtime_error on failure.
void random_bytes(void* out, std::size_t n);

// hmac.compare_digest: equal lengths are compared in constant time; different
// lengths give false after the same work as comparing b with itself.
bool constant_time_equal(std::string_view a, std::string_view b);

}  // namespace core
