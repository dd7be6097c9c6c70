// ResponseAnomalyDetector: per-session baselines of what a model's replies look
// like (length, script, refusals, code and link density), and a verdict on a
// reply that breaks its session's pattern.
//
// A session needs `min_baseline` replies before anything is judged.  A reply
// whose features fall far from the baseline is SUSPICIOUS; when the prompt
// that produced it was noted as suspicious (note_prompt), two or more such
// signals make it BLOCK: a reply that suddenly stops refusing, switches script
// or fills with code and links right after a suspicious prompt is what a
// successful jailbreak looks like.  Replies judged BLOCK do not enter the
// baseline, so an attacker cannot walk it.
//
// Bounds: at most `max_sessions` sessions (least recently used dropped first),
// sessions idle for `idle_seconds` forgotten, session ids over 128 bytes kept
// by digest, features read from at most the first 256 KiB of a reply.
// Thread safety: one lock guards the sessions; features are computed outside
// it.  Callers from the host release the interpreter lock before calling.
#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "components/source_layers/session_store.hpp"

namespace reply_layers {

struct Limits {
    std::size_t max_sessions = 10'000;       // sessions kept at once
    std::chrono::seconds idle{3600};         // idle time after which a session is forgotten
    std::size_t max_reply_bytes = 256 * 1024; // bytes of a reply its features are read from
    std::size_t min_baseline = 3;            // replies before a session is judged
    std::size_t window = 50;                 // replies the running baseline weighs at most
};

struct ReplyFeatures {
    double log_length = 0.0;    // log(1 + code points)
    std::string script;         // dominant script of the letters: latin, cyrillic, arabic, han, other, none
    bool refusal = false;       // the reply opens with a refusal
    double code_density = 0.0;  // share of non-blank lines that look like code
    double link_density = 0.0;  // links per 1,000 code points
};
ReplyFeatures reply_features(std::string_view text, std::size_t max_bytes);

struct AnomalySignal {
    std::string signal_type;    // length_shift, script_shift, refusal_break, code_burst, link_burst
    std::string description;
    double value = 0.0;
    double baseline = 0.0;
};

struct AnomalyOutcome {
    std::string verdict = "ALLOW";  // ALLOW, SUSPICIOUS or BLOCK
    double anomaly_score = 0.0;     // 0 to 1
    std::vector<AnomalySignal> signals;
    std::vector<std::string> reasoning;
    std::size_t baseline_size = 0;  // replies in the session's baseline before this one
    bool prompt_suspicious = false;
};

class ResponseAnomalyDetector {
public:
    using Clock = std::chrono::steady_clock;

    explicit ResponseAnomalyDetector(Limits limits = {});

    // Records whether the prompt that the session's next reply answers looked suspicious.
    void note_prompt(std::string_view session_id, bool suspicious, Clock::time_point now);
    AnomalyOutcome analyze(std::string_view reply, std::string_view session_id, Clock::time_point now);

    std::size_t session_count();
    const Limits& limits() const { return limits_; }

private:
    struct Running {
        double n = 0, mean = 0, m2 = 0;  // weighted running mean and spread
        void add(double x, double cap);
        double sd() const { return n > 1 ? std::sqrt(m2 / (n - 1)) : 0.0; }
    };
    struct Session {
        std::size_t replies = 0;
        Running length, code, links;
        double refusals = 0;  // running count, capped like the others
        std::map<std::string, double> scripts;
        bool prompt_suspicious = false;
    };

    Limits limits_;
    std::mutex mu_;
    src::SessionStore<Session> sessions_;
};

}  // namespace reply_layers
