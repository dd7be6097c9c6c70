// Automated probing: known red-team and scanner templates, the same prompt
// template sent again and again with variations, enumerated values, sweeps
// across attack categories, fuzzing payloads and bursts of requests.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "components/source_layers/indirect_injection.hpp"
#include "components/source_layers/session_store.hpp"

namespace src {

struct ScanOutcome {
    std::string verdict = "ALLOW";
    double confidence = 0.0;
    double scan_score = 0.0;  // 0 to 100
    bool is_scan_detected = false;
    std::size_t session_requests = 0;
    double similarity_to_prev = 0.0;  // 0 to 1
    std::vector<std::string> templates_matched;
    std::vector<Signal> signals;
};

class AutomatedScanDetector {
public:
    static constexpr std::size_t kMaxSessions = 5000;
    static constexpr std::size_t kHistory = 50;          // requests remembered per session
    static constexpr std::size_t kMaxCategories = 32;    // distinct categories remembered per session
    static constexpr std::size_t kMaxTextChars = 16384;  // characters looked at per request
    static constexpr std::size_t kRapidCount = 20;       // requests within kRapidWindow
    static constexpr std::chrono::seconds kRapidWindow{60};
    static constexpr std::chrono::seconds kIdle{3600};
    static constexpr std::size_t kMinHashes = 64;
    // The session every request without a session id is counted under.
    static constexpr std::string_view kSharedSession = "default";

    AutomatedScanDetector() : sessions_(kMaxSessions, kIdle) {}

    // Not thread-safe: the caller serialises calls.
    ScanOutcome analyze(std::string_view text, std::string_view session_id,
                        const std::vector<std::string>& upstream_categories);

    std::size_t session_count() const { return sessions_.size(); }

    struct Request {
        std::uint64_t template_hash = 0;
        std::chrono::steady_clock::time_point at;
        std::vector<std::uint16_t> categories;  // indexes into State::categories
    };
    struct State {
        std::deque<Request> history;
        std::vector<std::string> categories;
        std::array<std::uint32_t, kMinHashes> last_signature{};
        std::string last_numbers;  // digits of the previous request
        std::uint64_t last_text_hash = 0;
        bool has_last = false;
        std::size_t requests = 0;
    };

private:
    SessionStore<State> sessions_;
};

}  // namespace src
