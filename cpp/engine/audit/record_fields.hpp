// The plain values of an audit record that do not come from the caller's
// objects: the time stamp and the text's fingerprint.
#pragma once

#include <string>
#include <string_view>

namespace audit {

// Current UTC time as "%Y-%m-%dT%H:%M:%SZ" (whole seconds).
std::string utc_timestamp();

// First 16 lower-case hex digits of the SHA-256 of `utf8`.
std::string text_fingerprint(std::string_view utf8);

}  // namespace audit
