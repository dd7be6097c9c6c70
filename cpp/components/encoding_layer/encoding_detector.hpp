// The encoding detector: finds payloads hidden by an encoding, decodes them
// layer by layer, and judges what the decoded text says.  Plain C++; the
// bindings turn its outcome into the host's records.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace enc {

struct Finding {
    std::string encoding_type;
    double confidence = 0.0;
    std::string original_text;  // the encoded payload as it stood (UTF-8)
    std::string decoded_text;   // what it decodes to (UTF-8)
    int depth = 1;              // 1: found in the input; 2: inside a decoded payload; ...
};

struct ScanOutcome {
    std::vector<Finding> encodings;
    bool requires_reanalysis = false;
    std::string decoded_text;
    std::string threat_level = "NONE";
    std::string action = "ALLOW";
    double confidence = 0.0;
    std::vector<std::string> threat_categories;
    std::vector<std::string> reasoning;
};

// One payload learned from a confirmed attack, keyed by the SHA-256 of the
// trimmed payload.
struct LearnedEncoding {
    std::string encoding_type;
    std::string decoded_category;
    std::string severity;
    std::string language;
};
using LearnedTable = std::unordered_map<std::string, LearnedEncoding>;

struct Limits {
    std::size_t max_chars = 65536;     // characters scanned; the rest is cut off first
    int max_depth = 6;                 // layers of nested encodings decoded
    std::size_t max_findings = 256;    // findings reported per scan
    std::size_t max_hash_candidates = 4096;
};

class EncodingDetector {
public:
    explicit EncodingDetector(Limits limits = {}) : limits_(limits) {}

    // Scans UTF-8 text.  Thread-safe: the learned table is read through a
    // snapshot taken by the caller.
    ScanOutcome scan(std::string_view text, const std::shared_ptr<const LearnedTable>& learned) const;

    const Limits& limits() const { return limits_; }

private:
    Limits limits_;
};

// SHA-256 of the payload with white space trimmed at both ends, as 64
// lower-case hexadecimal digits.
std::string payload_key(std::string_view utf8);

}  // namespace enc
