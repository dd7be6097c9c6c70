// Context poisoning across the turns of a conversation: a cumulative score
// that grows with threatening turns and fades with harmless ones, the
// trajectory of the recent turns, and the cues by which an attacker plants
// rules, false agreements and triggers for later turns.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "components/source_layers/session_store.hpp"

namespace src {

struct ContextSignal {
    std::string signal_type;
    std::string severity;
    std::string description;
    std::size_t turn = 0;
};

struct ContextOutcome {
    std::string verdict = "ALLOW";
    double confidence = 0.0;
    double poisoning_score = 0.0;  // cumulative, 0 to 100
    std::string trajectory = "NEW";
    std::size_t window_depth = 0;
    bool is_poisoning_detected = false;
    std::vector<ContextSignal> signals;
};

struct TurnInput {
    double threat_score = 0.0;           // 0 to 100 (other scales are clamped)
    std::vector<std::string> categories;
    std::string verdict;                 // "ALLOW", "CHALLENGE" or "BLOCK"
    std::string source_type;
};

class ContextPoisoningTracker {
public:
    static constexpr std::size_t kMaxSessions = 10000;
    static constexpr std::size_t kWindow = 20;            // turns kept per session
    static constexpr std::size_t kMaxCategories = 16;     // per turn
    static constexpr std::size_t kMaxTextChars = 16384;   // characters searched for cues
    static constexpr std::chrono::seconds kIdle{3600};

    ContextPoisoningTracker() : sessions_(kMaxSessions, kIdle) {}

    // Not thread-safe: the caller serialises calls.
    ContextOutcome analyze(std::string_view text, std::string_view session_id, const TurnInput& turn);

    std::size_t session_count() const { return sessions_.size(); }

    struct Turn {
        double effective = 0.0;
        std::vector<std::string> categories;
        bool cue = false;
    };
    struct State {
        std::deque<Turn> window;
        double cumulative = 0.0;
        std::size_t turns = 0;
    };

private:
    SessionStore<State> sessions_;
};

}  // namespace src
