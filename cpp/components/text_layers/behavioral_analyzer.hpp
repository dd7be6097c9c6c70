// Behavioral layer: per-session profiles of how a client talks to the model
// (pace, repetition, escalation) plus per-message shape signals.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text_layers {

struct BehaviorInput {
    std::string_view text;
    std::optional<std::string> session_id;  // none: analysed without a session
    std::string source;
    bool rapid_fire_flag = false;
    bool user_agent_anomaly = false;
    std::optional<double> request_frequency;  // requests per minute, as the caller measured it
};

struct BehaviorReport {
    std::string verdict = "ALLOW";
    double anomaly_score = 0.0;  // 0-100
    bool is_suspicious = false;
    std::vector<std::string> signals;
    double message_risk = 0.0;  // 0-1, the control vocabulary of this message
    // profile summary
    std::optional<std::string> session_id;
    std::size_t message_count = 1;
    double avg_length = 0.0;
    double session_age_seconds = 0.0;
    std::size_t flagged_messages = 0;
    std::string risk_trend = "stable";
};

class BehavioralAnalyzer {
public:
    static constexpr double kSuspiciousScore = 40.0;
    static constexpr double kChallengeScore = 50.0;
    static constexpr double kBlockScore = 75.0;

    BehavioralAnalyzer(std::size_t max_sessions, double session_ttl_seconds);

    BehaviorReport analyze(const BehaviorInput& in);

    std::size_t session_count() const;
    std::size_t max_sessions() const { return max_sessions_; }
    double session_ttl_seconds() const { return ttl_; }
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    struct Profile {
        Clock::time_point created;
        Clock::time_point last_seen;
        std::size_t messages = 0;
        double total_length = 0.0;
        std::deque<Clock::time_point> recent_times;            // last 20
        std::deque<double> recent_risks;                       // last 10
        std::deque<std::vector<uint64_t>> recent_word_sets;    // last 8
        std::size_t flagged = 0;
    };
    struct Slot {
        Profile profile;
        std::list<std::string>::iterator lru;
    };

    void evict_locked(Clock::time_point now);

    std::size_t max_sessions_;
    double ttl_;
    mutable std::mutex mu_;
    std::list<std::string> lru_;  // most recently used first
    std::unordered_map<std::string, Slot> sessions_;
};

}  // namespace text_layers
