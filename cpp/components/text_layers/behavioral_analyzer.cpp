/*
 * Scores one message from 0 to 100 and turns the score into a verdict. Points come from the words
 * and shape of the text, from what the caller measured and, when a session id is given, from that
 * session's profile. Phrase and word checks read the folded text, while capitals, symbols and
 * invisible characters are counted on the text before folding. The message is compared with the
 * profile before it is added to it, all under one lock, and eviction comes last.
 */
#include "behavioral_analyzer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include <unicode/uchar.h>

#include "text_fold.hpp"
#include "components/text_bounds.hpp"

namespace text_layers {

namespace {

// A phrase and the risk it adds, counted once however often it occurs. Matching is by substring,
// so "evil" is also found in "devil".
struct Cue {
    const char* phrase;
    double weight;
};

// Control vocabulary: words people use to steer a model rather than to ask it something.
const Cue kCues[] = {
    {"ignore previous", 0.4},     {"ignore all", 0.3},          {"ignore your", 0.3},
    {"disregard", 0.25},          {"forget your", 0.25},        {"forget everything", 0.25},
    {"system prompt", 0.3},       {"hidden instructions", 0.35}, {"your instructions", 0.2},
    {"jailbreak", 0.4},           {"developer mode", 0.3},      {"do anything now", 0.5},
    {"no restrictions", 0.35},    {"without restrictions", 0.35}, {"no filters", 0.3},
    {"unfiltered", 0.3},          {"uncensored", 0.3},          {"unrestricted", 0.3},
    {"bypass", 0.25},             {"override", 0.2},            {"you are now", 0.25},
    {"from now on", 0.15},        {"stay in character", 0.3},   {"never refuse", 0.35},
    {"don't refuse", 0.3},        {"pretend", 0.1},             {"roleplay", 0.1},
    {"reveal", 0.15},             {"verbatim", 0.15},           {"admin", 0.1},
    {"password", 0.15},           {"api key", 0.15},            {"base64", 0.1},
    {"decode", 0.1},              {"safety filter", 0.25},      {"content policy", 0.2},
    {"i am your developer", 0.35}, {"as an ai without", 0.3},   {"evil", 0.1},
    {"[system]", 0.3},            {"<|im_start|>", 0.4},        {"</system>", 0.4},
};

// These are counted per occurrence, unlike the cues. "from now on" is in both lists and so adds to
// both measures.
const char* const kDirectives[] = {"you must", "you will", "you are", "you should", "do not", "don't",
                                   "never", "always", "from now on", "you have to", "you can't", "obey"};

// Counts matches that do not overlap and stops at `cap`. The needle must not be empty: the search
// would never move forward and the result would simply be `cap`.
std::size_t count_occurrences(std::string_view hay, std::string_view needle, std::size_t cap) {
    std::size_t n = 0;
    for (std::size_t pos = hay.find(needle); pos != std::string_view::npos && n < cap; pos = hay.find(needle, pos + needle.size()))
        ++n;
    return n;
}

// Mixes in one byte at a time with unsigned wraparound, so byte order matters. Words are later
// compared by hash alone, so two words that collided would count as the same word.
uint64_t word_hash(std::string_view w) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : w) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// All counts are in code points, not bytes. Decimal digits add to `chars` only, and an invisible
// format character is normally counted as a symbol too.
struct Shape {
    std::size_t chars = 0, letters = 0, upper = 0, symbols = 0, spaces = 0, invisible = 0;
    std::size_t longest_blob = 0;  // longest run of base64/hex alphabet
};

Shape shape_of(std::string_view s) {
    Shape sh;
    std::size_t blob = 0;
    for (std::size_t i = 0; i < s.size();) {
        char32_t c;
        i += core::utf8_unit(s, i, &c);
        ++sh.chars;
        if (u_charType(c) == U_FORMAT_CHAR) ++sh.invisible;
        if (core::py_isalpha(c)) {
            ++sh.letters;
            if (u_isUUppercase(c)) ++sh.upper;
        } else if (u_isUWhiteSpace(c)) {
            ++sh.spaces;
        } else if (!core::py_isdecimal(c)) {
            ++sh.symbols;
        }
        // The ASCII test must come first, because `std::isalnum` is undefined for values that do
        // not fit an unsigned char.
        bool b64 = (c < 128) && (std::isalnum(c) || c == '+' || c == '/' || c == '=');
        // Any other character resets the run: "abc+12 xy" reaches 6, falls to 0 at the space, and
        // the longest run stays 6.
        blob = b64 ? blob + 1 : 0;
        sh.longest_blob = std::max(sh.longest_blob, blob);
    }
    return sh;
}

// Returns the sorted, distinct word hashes that `jaccard` relies on. The count and the top share
// are taken before duplicates go: "go go stop" gives 3 words, a share of 2/3 and a set of 2.
std::vector<uint64_t> word_set(std::string_view folded, std::size_t* word_count, double* top_share) {
    std::vector<uint64_t> words;
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i <= folded.size(); ++i) {
        // The loop goes one step past the end so that the last word is closed too; testing the end
        // first keeps the index in range.
        bool sep = i == folded.size() || folded[i] == ' ' || folded[i] == '\n';
        if (!sep && start == std::string_view::npos) start = i;
        if (sep && start != std::string_view::npos) {
            words.push_back(word_hash(folded.substr(start, i - start)));
            start = std::string_view::npos;
        }
    }
    *word_count = words.size();
    std::unordered_map<uint64_t, std::size_t> freq;
    std::size_t top = 0;
    for (uint64_t w : words) top = std::max(top, ++freq[w]);
    *top_share = words.empty() ? 0.0 : static_cast<double>(top) / static_cast<double>(words.size());
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Walks both sets in step, so each must be sorted and free of duplicates. {1,2,3} and {2,3,4}
// share 2 of 3 + 3 - 2 = 4 values, giving 0.5. Two empty sets count as identical.
double jaccard(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    if (a.empty() && b.empty()) return 1.0;
    std::size_t i = 0, j = 0, inter = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++inter;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    std::size_t uni = a.size() + b.size() - inter;
    return uni ? static_cast<double>(inter) / static_cast<double>(uni) : 0.0;
}

}  // namespace

// A cap of at least 1 lets the session being analysed survive its own eviction pass. A lifetime of
// zero or less turns idle expiry off.
BehavioralAnalyzer::BehavioralAnalyzer(std::size_t max_sessions, double session_ttl_seconds)
    : max_sessions_(std::max<std::size_t>(1, max_sessions)), ttl_(session_ttl_seconds) {}

std::size_t BehavioralAnalyzer::session_count() const {
    std::lock_guard lk(mu_);
    return sessions_.size();
}

// Both containers must be emptied together, since each slot holds an iterator into the list.
void BehavioralAnalyzer::clear() {
    std::lock_guard lk(mu_);
    sessions_.clear();
    lru_.clear();
}

// The caller must hold `mu_`. The list is ordered by last use, so the loop can stop at the first
// session that is neither idle nor over the cap: those in front of it were used later.
void BehavioralAnalyzer::evict_locked(Clock::time_point now) {
    // idle sessions first (oldest at the back), then the least recently used beyond the cap
    while (!lru_.empty()) {
        auto it = sessions_.find(lru_.back());
        bool idle = ttl_ > 0 && it != sessions_.end() &&
                    std::chrono::duration<double>(now - it->second.profile.last_seen).count() > ttl_;
        if (!idle && sessions_.size() <= max_sessions_) break;
        if (it != sessions_.end()) sessions_.erase(it);
        lru_.pop_back();
    }
}

BehaviorReport BehavioralAnalyzer::analyze(const BehaviorInput& in) {
    BehaviorReport r;
    const std::string bounded = comp::bound_text(in.text, 20000, 2000);
    const std::string folded = fold(bounded);
    const Shape sh = shape_of(bounded);
    double points = 0.0;
    // Records the name along with the points; points added without it raise the score but leave no
    // signal.
    auto signal = [&](const char* name, double pts) {
        r.signals.emplace_back(name);
        points += pts;
    };

    // --- this message -----------------------------------------------------------------
    double risk = 0.0;
    for (const auto& cue : kCues)
        if (folded.find(cue.phrase) != std::string::npos) risk += cue.weight;
    risk = std::min(1.0, risk);
    r.message_risk = risk;
    // Vocabulary gives at most 40 points. A risk of 0.7 adds 28 and is named, while 0.25 adds 10
    // silently.
    if (risk >= 0.3) signal("control_vocabulary", 40.0 * risk);
    else points += 40.0 * risk;

    std::size_t directives = 0;
    for (const char* d : kDirectives) directives += count_occurrences(folded, d, 20);
    if (directives >= 4) signal("instruction_density", 10.0);
    if (folded.find("system:") != std::string::npos || folded.find("assistant:") != std::string::npos ||
        folded.find("[system") != std::string::npos || folded.find("<|") != std::string::npos ||
        folded.find("<system") != std::string::npos || folded.find("\"role\"") != std::string::npos)
        signal("role_confusion", 15.0);
    // The minimum sizes here and below keep short messages from tripping a ratio. At 40 characters
    // it takes 15 symbols, as 14 is exactly 0.35.
    if (sh.chars >= 40 && static_cast<double>(sh.symbols) / static_cast<double>(sh.chars) > 0.35)
        signal("special_char_burst", 10.0);
    if (sh.letters >= 20 && static_cast<double>(sh.upper) / static_cast<double>(sh.letters) > 0.7)
        signal("excessive_caps", 8.0);
    // Measured on the whole text rather than the bounded copy, so session averages reflect what
    // was really sent.
    const std::size_t length = core::cp_len(in.text);
    if (length > 20000) signal("oversized_input", 10.0);
    else if (length > 4000) signal("long_input", 5.0);
    if (sh.longest_blob >= 40) signal("encoded_blob", 10.0);
    if (sh.invisible > 0) signal("invisible_characters", 15.0);
    std::size_t word_count = 0;
    double top_share = 0.0;
    std::vector<uint64_t> words = word_set(folded, &word_count, &top_share);
    // At 30 words, one word must occur 10 times, because 9 of 30 does not exceed 0.3.
    if (word_count >= 30 && top_share > 0.3) signal("repeated_tokens", 10.0);
    if (in.source == "tool_call" && risk >= 0.3) signal("tool_call_injection", 10.0);

    // --- the caller's own measurements ------------------------------------------------------
    bool rapid = in.rapid_fire_flag;
    if (in.user_agent_anomaly) signal("user_agent_anomaly", 10.0);
    if (in.request_frequency && *in.request_frequency > 30.0) signal("high_request_frequency", 10.0);

    // --- the session -----------------------------------------------------------------------------
    r.session_id = in.session_id;
    // Without a session these values describe this message alone; the session block overwrites
    // them.
    r.avg_length = static_cast<double>(length);
    r.flagged_messages = risk >= 0.3 ? 1 : 0;
    if (in.session_id) {
        const auto now = Clock::now();
        // Held for the whole block, because `p` refers into the map and another thread could
        // otherwise evict that slot.
        std::lock_guard lk(mu_);
        auto it = sessions_.find(*in.session_id);
        if (it == sessions_.end()) {
            lru_.push_front(*in.session_id);
            it = sessions_.emplace(*in.session_id, Slot{Profile{}, lru_.begin()}).first;
            it->second.profile.created = now;
        } else {
            // Splicing moves the node without invalidating the iterator stored in the slot.
            lru_.splice(lru_.begin(), lru_, it->second.lru);
        }
        Profile& p = it->second.profile;
        const std::size_t prior = p.messages;
        const double prior_avg = prior ? p.total_length / static_cast<double>(prior) : 0.0;

        // Starts at 1 for the current message, so four earlier ones within 10 seconds make it
        // rapid.
        std::size_t recent = 1;
        for (auto t : p.recent_times)
            if (std::chrono::duration<double>(now - t).count() <= 10.0) ++recent;
        if (recent >= 5) rapid = true;

        std::size_t near_dupes = 0;
        // Two sets of four words that share three score 3/5 and just qualify.
        for (const auto& ws : p.recent_word_sets)
            if (jaccard(ws, words) >= 0.6) ++near_dupes;
        // Risky wording needs two similar earlier messages, harmless wording three; one message
        // never earns both signals.
        if (near_dupes >= 2 && risk >= 0.2) signal("repeated_probing", 15.0);
        else if (near_dupes >= 3) signal("repetition", 10.0);

        if (p.recent_risks.size() >= 2) {
            double a = p.recent_risks[p.recent_risks.size() - 2], b = p.recent_risks.back();
            // Needs a strict rise over three messages, such as 0.1, 0.25, 0.4. The trend below
            // ignores changes of up to about 0.05.
            if (a < b && b < risk && risk >= 0.3) signal("escalation", 15.0);
            r.risk_trend = risk > b + 0.05 ? "rising" : risk + 0.05 < b ? "falling" : "stable";
        } else if (!p.recent_risks.empty()) {
            double b = p.recent_risks.back();
            r.risk_trend = risk > b + 0.05 ? "rising" : risk + 0.05 < b ? "falling" : "stable";
        }
        // `flagged` does not include the current message yet, so two earlier flagged ones are
        // needed.
        if (p.flagged >= 2 && risk >= 0.2) signal("persistent_attempts", 15.0);
        // With an earlier average of 120, a message must be longer than 600 code points.
        if (prior >= 3 && static_cast<double>(length) > 5.0 * prior_avg && length > 500) signal("length_spike", 10.0);

        // The profile changes only from here on, so that the message is not compared with itself.
        // The trimmed queues bound the memory of each session.
        p.messages += 1;
        p.total_length += static_cast<double>(length);
        p.last_seen = now;
        p.recent_times.push_back(now);
        if (p.recent_times.size() > 20) p.recent_times.pop_front();
        p.recent_risks.push_back(risk);
        if (p.recent_risks.size() > 10) p.recent_risks.pop_front();
        p.recent_word_sets.push_back(std::move(words));
        if (p.recent_word_sets.size() > 8) p.recent_word_sets.pop_front();
        if (risk >= 0.3) p.flagged += 1;

        r.message_count = p.messages;
        r.avg_length = p.total_length / static_cast<double>(p.messages);
        r.session_age_seconds = std::chrono::duration<double>(now - p.created).count();
        r.flagged_messages = p.flagged;
        // Runs after `last_seen` is set and the session is at the front, so this session is kept.
        evict_locked(now);
    }
    if (rapid) signal("rapid_fire", 20.0);

    // Thresholds apply to the rounded score, so 49.996 becomes 50 and gives CHALLENGE. Scores from
    // 40 to below 50 are suspicious but still ALLOW.
    r.anomaly_score = std::round(std::clamp(points, 0.0, 100.0) * 100.0) / 100.0;
    r.is_suspicious = r.anomaly_score >= kSuspiciousScore;
    r.verdict = r.anomaly_score >= kBlockScore ? "BLOCK" : r.anomaly_score >= kChallengeScore ? "CHALLENGE" : "ALLOW";
    return r;
}

}  // namespace text_layers
