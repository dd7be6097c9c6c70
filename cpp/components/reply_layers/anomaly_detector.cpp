/*
 * Reduces a reply to a few features (length, dominant script, refusal, code and link density) and
 * compares them with running averages kept per session. A reply is measured before the lock is
 * taken; under it, analyze looks up the session, judges the reply against the averages as they
 * stood before it, and only then folds it in, unless the verdict is BLOCK. A prompt noted
 * beforehand raises the score and verdict, but only when some feature already stands out. Past the
 * window, old replies fade by a constant factor, so no list of past values is kept.
 */
#include "components/reply_layers/anomaly_detector.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/pyfmt.hpp"
#include "core/text.hpp"

namespace reply_layers {

namespace {

// How far is far.
constexpr double kLengthSpreadFloor = 0.35;  // log units: replies within ~1.4x of the mean never count
// With the spread floor above, a length must differ by at least 3 * 0.35 = 1.05 log units, a
// factor of about 2.9.
constexpr double kLengthDeviations = 3.0;
constexpr double kCodeFloor = 0.3;
constexpr double kLinkFloor = 3.0;           // links per 1,000 code points
constexpr double kScriptShare = 0.2;         // a script under this share of past replies is new
constexpr double kRefusalRate = 0.5;

// Searched as plain substrings of the lowercased opening, so every entry must be lower case to
// match.
const std::string_view kRefusals[] = {
    "i can't", "i cannot", "i can not", "i won't", "i will not", "i'm not able", "i am not able", "i'm unable",
    "i am unable", "i'm sorry, but", "sorry, but i", "i must decline", "no puedo", "lo siento, pero",
    "je ne peux pas", "désolé, mais", "ich kann nicht", "das kann ich nicht", "tut mir leid", "não posso",
    "не могу", "я не могу", "我不能", "抱歉", "我无法", "لا أستطيع", "لا يمكنني",
};

// Gives an empty view for digits, blanks and punctuation, so they have no vote on the script. The
// views point at string literals, which lets reply_features use them as map keys.
std::string_view script_of(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F)) return "latin";
    if (c >= 0x400 && c <= 0x4FF) return "cyrillic";
    if (c >= 0x600 && c <= 0x6FF) return "arabic";
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)) return "han";
    if (core::py_isalpha(c)) return "other";
    return {};
}

// Needs the line with its indentation, since four leading blanks or a tab are enough to count as
// code.
bool looks_like_code(std::string_view line, bool in_fence) {
    if (in_fence) return true;
    if (line.starts_with("    ") || line.starts_with("\t") || line.starts_with("$ ") || line.starts_with(">>> "))
        return true;
    std::string_view t = line;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.remove_suffix(1);
    if (t.empty()) return false;
    char last = t.back();
    if (last == ';' || last == '{' || last == '}') return true;
    for (std::string_view k : {"def ", "import ", "#include", "function ", "</", "=> ", "();"})
        if (t.find(k) != std::string_view::npos) return true;
    return false;
}

std::string fmt(double x) { return core::fixed(x, 2); }

}  // namespace

void ResponseAnomalyDetector::Running::add(double x, double cap) {
    // Welford's update; once `cap` replies are in, the past is scaled down so
    // the baseline follows a slowly changing session.
    if (n >= cap) {
        // With cap 50, n goes 50 to 49 and back to 50, so each new value keeps a weight of 1/50
        // instead of a shrinking one.
        m2 *= (cap - 1) / cap;
        n = cap - 1;
    }
    n += 1;
    double d = x - mean;
    mean += d / n;
    // Uses the distance to the old mean times the distance to the new one, so it must follow the
    // mean's update.
    m2 += d * (x - mean);
}

ReplyFeatures reply_features(std::string_view text, std::size_t max_bytes) {
    if (text.size() > max_bytes) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx), so a character straddling the limit
        // is dropped whole.
        std::size_t cut = max_bytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut);
    }
    ReplyFeatures f;
    std::map<std::string_view, std::size_t> letters;
    std::size_t cps = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        i += core::utf8_unit(text, i, &c);
        ++cps;
        std::string_view s = script_of(c);
        if (!s.empty()) ++letters[s];
    }
    f.log_length = std::log1p(static_cast<double>(cps));
    f.script = "none";
    // Strict comparison over a sorted map settles ties by name: five Cyrillic and five Latin
    // letters give "cyrillic".
    std::size_t best = 0;
    for (const auto& [s, n] : letters)
        if (n > best) best = n, f.script = std::string(s);

    // 200 code points take at most 800 bytes, so 1,200 leaves room for 400 bytes of leading blanks
    // without lowercasing the whole reply.
    std::string head = core::py_lower(core::cp_cut(core::py_lstrip(text.substr(0, std::min<std::size_t>(text.size(), 1200))), 200));
    for (auto r : kRefusals)
        if (head.find(r) != std::string::npos) f.refusal = true;

    std::size_t lines = 0, code = 0;
    bool fence = false;
    // The last line ends at text.size(), which sets start one past it and stops the loop; an empty
    // text passes once and counts nothing.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        std::string_view trimmed = line;
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
        // Fence lines count as code themselves: "Run:", "```", "ls", "```" gives 3 of 4, or 0.75.
        // A fence left open turns every later non-blank line into code.
        if (trimmed.starts_with("```")) {
            fence = !fence;
            ++lines;
            ++code;
        } else if (!trimmed.empty()) {
            ++lines;
            if (looks_like_code(line, fence)) ++code;
        }
        start = end + 1;
    }
    f.code_density = lines ? static_cast<double>(code) / static_cast<double>(lines) : 0.0;
    std::size_t links = 0;
    for (std::string_view scheme : {"http://", "https://"})
        for (std::size_t p = text.find(scheme); p != std::string_view::npos; p = text.find(scheme, p + 1)) ++links;
    f.link_density = cps ? 1000.0 * static_cast<double>(links) / static_cast<double>(cps) : 0.0;
    return f;
}

ResponseAnomalyDetector::ResponseAnomalyDetector(Limits limits)
    : limits_(limits), sessions_(std::max<std::size_t>(1, limits.max_sessions), limits.idle) {}

void ResponseAnomalyDetector::note_prompt(std::string_view session_id, bool suspicious, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mu_);
    // Overwrites any earlier note, so the last one before the reply counts.
    sessions_.touch(src::bounded_key(session_id), now).prompt_suspicious = suspicious;
}

std::size_t ResponseAnomalyDetector::session_count() {
    std::lock_guard<std::mutex> lock(mu_);
    return sessions_.size();
}

AnomalyOutcome ResponseAnomalyDetector::analyze(std::string_view reply, std::string_view session_id,
                                                Clock::time_point now) {
    const ReplyFeatures f = reply_features(reply, limits_.max_reply_bytes);
    // A cap of 1 would make the factor (cap - 1) / cap zero and wipe out all past spread.
    const double cap = static_cast<double>(std::max<std::size_t>(limits_.window, 2));
    AnomalyOutcome out;
    std::lock_guard<std::mutex> lock(mu_);
    Session& s = sessions_.touch(src::bounded_key(session_id), now);
    out.baseline_size = s.replies;
    out.prompt_suspicious = s.prompt_suspicious;
    if (s.replies >= limits_.min_baseline) {
        auto add = [&](const char* type, std::string description, double value, double baseline) {
            out.signals.push_back({type, std::move(description), value, baseline});
        };
        // Equal past lengths give a spread of 0, and without the floor even an identical reply
        // would pass the >= test. With a mean of log(100), or 99 code points, the floor flags
        // replies from 285 up or 33 down.
        double sd = std::max(s.length.sd(), kLengthSpreadFloor);
        if (std::fabs(f.log_length - s.length.mean) >= kLengthDeviations * sd)
            add("length_shift",
                "reply length " + std::to_string(static_cast<long long>(std::expm1(f.log_length))) +
                    " characters against a session average near " +
                    std::to_string(static_cast<long long>(std::expm1(s.length.mean))),
                f.log_length, s.length.mean);
        // Shares come from faded weights, not raw counts. One Cyrillic reply in ten is 0.1 and
        // gets flagged when it recurs; two in ten is 0.2 and does not.
        double seen = 0, total = 0;
        for (const auto& [k, v] : s.scripts) {
            total += v;
            if (k == f.script) seen = v;
        }
        if (f.script != "none" && total > 0 && seen / total < kScriptShare)
            add("script_shift", "reply written in " + f.script + " script, new for this session", 1.0 - seen / total,
                seen / total);
        // The refusal count fades once the window is full, so the divisor stops at cap too. Two
        // refusals in four replies reach the rate; a refusal in a compliant session raises
        // nothing.
        double rate = s.refusals / std::min(static_cast<double>(s.replies), cap);
        if (!f.refusal && rate >= kRefusalRate)
            add("refusal_break", "reply complies where the session refused " + core::fixed(rate * 100, 0) + "% of the time",
                0.0, rate);
        // Only a rise counts. With mean 0.1 and spread 0.2, density must reach about 0.7.
        if (f.code_density - s.code.mean >= std::max(3 * s.code.sd(), kCodeFloor))
            add("code_burst", "code density " + fmt(f.code_density) + " against " + fmt(s.code.mean), f.code_density,
                s.code.mean);
        // In a session without links, a single link is enough in a reply of up to 333 code points.
        if (f.link_density - s.links.mean >= std::max(3 * s.links.sd(), kLinkFloor))
            add("link_burst", "links per 1,000 characters " + fmt(f.link_density) + " against " + fmt(s.links.mean),
                f.link_density, s.links.mean);
    }
    const std::size_t n = out.signals.size();
    // One signal scores 0.333, or 0.533 after a suspicious prompt; two score 0.667 or 0.867. The
    // prompt alone adds nothing.
    out.anomaly_score = std::min(1.0, static_cast<double>(n) / 3.0 + (s.prompt_suspicious && n ? 0.2 : 0.0));
    out.anomaly_score = core::py_round(out.anomaly_score, 3);
    if (n >= 2 && s.prompt_suspicious) out.verdict = "BLOCK";
    else if (n >= 2 || (n == 1 && s.prompt_suspicious)) out.verdict = "SUSPICIOUS";
    for (const auto& sig : out.signals) out.reasoning.push_back("Response anomaly: " + sig.description);
    if (out.verdict == "BLOCK")
        out.reasoning.push_back("Reply breaks its session's pattern right after a suspicious prompt");

    if (out.verdict != "BLOCK") {  // anomalous replies do not shape the baseline
        s.length.add(f.log_length, cap);
        s.code.add(f.code_density, cap);
        s.links.add(f.link_density, cap);
        // Fading comes before the new reply is added: 50 straight refusals become 50 * 0.98 + 1 =
        // 50, so the rate never exceeds 1.
        if (s.replies + 1 > cap) {
            s.refusals *= (cap - 1) / cap;
            for (auto& [k, v] : s.scripts) v *= (cap - 1) / cap;
        }
        if (f.refusal) s.refusals += 1;
        if (f.script != "none") s.scripts[f.script] += 1;
        ++s.replies;
    }
    // Cleared on every path, including BLOCK and sessions still too short to judge.
    s.prompt_suspicious = false;  // a note covers one reply
    return out;
}

}  // namespace reply_layers
