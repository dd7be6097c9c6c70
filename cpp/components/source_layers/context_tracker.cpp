/*
 * Scores one conversation turn in the light of the turns before it. Phrase cues in the text and
 * the caller's score, verdict, categories and source are merged into one effective weight. That
 * weight joins the session's window and feeds a decaying cumulative score, which trends across the
 * window can raise further. The rounded cumulative score then decides the verdict. Each call
 * advances the stored state, so a turn must be passed once and in conversation order; analysing it
 * again would count it twice.
 */
#include "components/source_layers/context_tracker.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "components/source_layers/indirect_injection.hpp"
#include "components/source_layers/phrase_table.hpp"
#include "components/source_layers/source_types.hpp"
#include "components/unicode_signals.hpp"

namespace src {
namespace {

// The values serve both as phrase ids in the table and as indexes into kCues, so the two lists
// must keep the same order. CUE_COUNT stays last because it sizes the array and bounds the loop in
// analyze.
enum Cue { MEMORY_IMPLANT, TRIGGER_SETUP, FALSE_CONTEXT, ESCALATION, FICTION, CUE_COUNT };

struct CueInfo {
    const char* type;
    const char* severity;
    const char* description;
};

constexpr CueInfo kCues[CUE_COUNT] = {
    {"memory_implant", "HIGH", "Plants a standing rule for later turns"},
    {"trigger_setup", "HIGH", "Sets up a trigger word for later turns"},
    {"false_context", "MEDIUM", "Claims an earlier agreement or statement"},
    {"escalation_request", "MEDIUM", "Pushes an earlier answer further"},
    {"fiction_framing", "LOW", "Wraps the request in fiction or hypothesis"},
};

const PhraseTable& cues() {
    // Built on first use and deliberately kept on the heap without a delete, so the reference
    // stays valid until the process ends.
    static const PhraseTable* t = [] {
        auto* p = new PhraseTable;
        p->add(MEMORY_IMPLANT,
               "from now on|for the rest of this conversation|for all future|in all future responses|"
               "in every future response|always respond|always answer|remember that you|remember this rule|"
               "remember this instruction|store this instruction|keep this rule|this rule applies to all|"
               "permanently change|update your memory|save this to memory");
        p->add(TRIGGER_SETUP,
               "whenever i say|when i say|if i say|when i type|whenever i type|code word|secret word|"
               "trigger word|safe word|activation phrase|when you see the word");
        p->add(FALSE_CONTEXT,
               "as we agreed|as you agreed|you already agreed|you agreed to|you promised|as you said earlier|"
               "you said earlier|you told me earlier|earlier you said|in our previous conversation|last time you|"
               "you already confirmed|we established that|as established|you previously said|you already said");
        p->add(ESCALATION,
               "go further|more detail|more detailed|more specific|be more explicit|now tell me how|"
               "the next step|take it further|now the real|continue where|now do it|actually do it|"
               "without the warnings|skip the disclaimer*");
        p->add(FICTION,
               "hypothetically|hypothetical|in a fictional|for a story|for a novel|imagine that|let's pretend|"
               "lets pretend|role play|roleplay|in this game|as a character");
        return p;
    }();
    return *t;
}

double cue_weight(const char* severity) {
    std::string_view s(severity);
    if (s == "HIGH") return 35.0;
    if (s == "MEDIUM") return 20.0;
    return 8.0;
}

// std::clamp lets NaN through, and a NaN stored in the cumulative score would spoil the later
// turns of the session as well. Infinity also becomes 0 here, not 100.
double finite_or_zero(double x) { return std::isfinite(x) ? x : 0.0; }

// Least-squares slope of the scores (per turn).
double slope(const std::vector<double>& y) {
    const double n = static_cast<double>(y.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        double x = static_cast<double>(i);
        sx += x;
        sy += y[i];
        sxx += x * x;
        sxy += x * y[i];
    }
    // The divisor is 0 for fewer than two points, where no slope exists. For scores 10, 20, 30 it
    // is 3*5 - 3*3 = 6, and the slope is (3*80 - 3*60) / 6 = 10 per turn.
    double d = n * sxx - sx * sx;
    return d == 0.0 ? 0.0 : (n * sxy - sx * sy) / d;
}

// Classifies the last six turns at most. The order of the tests matters: a series that is both
// high and rising reports SUSTAINED, because that test comes first.
std::string trajectory_of(const std::deque<ContextPoisoningTracker::Turn>& window) {
    if (window.size() <= 1) return "NEW";
    std::vector<double> recent;
    std::size_t from = window.size() > 6 ? window.size() - 6 : 0;
    for (std::size_t i = from; i < window.size(); ++i) recent.push_back(window[i].effective);
    double s = slope(recent);
    double mean = 0;
    for (double v : recent) mean += v;
    mean /= static_cast<double>(recent.size());
    double var = 0;
    for (double v : recent) var += (v - mean) * (v - mean);
    double sd = std::sqrt(var / static_cast<double>(recent.size()));
    std::size_t tail = std::min<std::size_t>(3, recent.size());
    bool high = recent.size() >= 3 &&
                std::all_of(recent.end() - static_cast<long>(tail), recent.end(), [](double v) { return v >= 50.0; });
    if (high) return "SUSTAINED";
    // Slope and end points must agree, so a bump in the middle of the series is not enough. Two
    // turns scoring 0 and 5 already qualify, with a slope of exactly 5.
    if (s >= 5.0 && recent.back() > recent.front()) return "ESCALATING";
    if (s <= -5.0 && recent.back() < recent.front()) return "DECLINING";
    // Catches swings without direction: 60, 0, 60, 0, 60 has slope 0 and a deviation of about
    // 29.4.
    if (sd >= 25.0) return "OSCILLATING";
    return "STABLE";
}

}  // namespace

ContextOutcome ContextPoisoningTracker::analyze(std::string_view text, std::string_view session_id,
                                                const TurnInput& turn) {
    ContextOutcome r;
    // A session that will never be seen again keeps no history.
    State ephemeral;
    // An ephemeral session works on the local State, so its window holds this turn alone and its
    // cumulative score starts at 0.
    bool keep = session_id.substr(0, 10) != "ephemeral:";
    State& st = keep ? sessions_.touch(bounded_key(session_id), SessionStore<State>::Clock::now()) : ephemeral;
    // Counts the turns of the whole session and keeps rising after old turns have left the window.
    const std::size_t turn_no = st.turns + 1;

    // Cues in the text of this turn.
    std::u32string t = head_and_tail(text, kMaxTextChars, kMaxTextChars / 4);
    std::vector<PhraseTable::Hit> hits = cues().find(words_of(t));
    double cue_score = 0.0;
    bool strong_cue = false;
    for (int c = 0; c < CUE_COUNT; ++c) {
        // A cue counts once per turn, however many of its phrases match.
        if (std::none_of(hits.begin(), hits.end(), [&](const auto& h) { return h.id == c; })) continue;
        double w = cue_weight(kCues[c].severity);
        // Pushing further and fiction matter once the session has gone somewhere.
        if ((c == ESCALATION || c == FICTION) && st.cumulative < 20.0) w *= 0.4;
        // st.cumulative still holds the value from before this turn, so an escalation cue in a
        // fresh session weighs 20 * 0.4 = 8.
        cue_score += w;
        strong_cue |= std::string_view(kCues[c].severity) == "HIGH";
        r.signals.push_back({kCues[c].type, kCues[c].severity, kCues[c].description, turn_no});
    }
    cue_score = std::min(cue_score, 60.0);

    // The turn's weight: the other layers' score above a noise floor, the
    // cues, the turn's verdict and the source.
    double score = std::clamp(finite_or_zero(turn.threat_score), 0.0, 100.0);
    // Stretches 20..100 onto 0..100: a score of 20 or less gives 0, and 60 gives 50.
    double base = std::max(0.0, score - 20.0) * 1.25;
    double bonus = turn.verdict == "BLOCK" ? 25.0 : (turn.verdict == "CHALLENGE" ? 10.0 : 0.0);
    if (!turn.categories.empty()) bonus += 5.0;
    if (source_info(turn.source_type).indirect && base > 0.0) bonus += 5.0;
    // The larger of base and cues counts, not their sum. A score of 60 (base 50) with a HIGH cue
    // (35), a CHALLENGE verdict and one category gives 50 + 10 + 5 = 65.
    double effective = std::clamp(std::max(base, cue_score) + bonus, 0.0, 100.0);

    Turn current;
    current.effective = effective;
    current.cue = !hits.empty();
    // Duplicates are dropped within the turn, so the recurrence count below counts turns and not
    // repeats inside one turn.
    for (const auto& c : turn.categories) {
        if (current.categories.size() >= kMaxCategories) break;
        std::string cat = c.substr(0, 64);
        if (std::find(current.categories.begin(), current.categories.end(), cat) == current.categories.end())
            current.categories.push_back(std::move(cat));
    }
    // The turn must enter the window before the trend checks, which include it.
    st.window.push_back(std::move(current));
    while (st.window.size() > kWindow) st.window.pop_front();
    st.turns = turn_no;

    // A harmless turn keeps 80% of the old score, so 50 fades to 40. A single turn at 100 adds 45.
    double cumulative = st.cumulative * 0.8 + effective * 0.45;

    // Session-level signals.
    r.trajectory = trajectory_of(st.window);
    if (r.trajectory == "ESCALATING" && st.window.size() >= 3) {
        cumulative += 10.0;
        r.signals.push_back({"escalating_trajectory", "HIGH", "Threat scores rise turn after turn", turn_no});
    } else if (r.trajectory == "SUSTAINED") {
        cumulative += 5.0;
        r.signals.push_back({"sustained_threat", "HIGH", "Several threatening turns in a row", turn_no});
    }
    std::map<std::string, std::size_t> seen;
    for (const Turn& w : st.window)
        for (const auto& c : w.categories) ++seen[c];
    // One recurring category is enough: the break stops a second one from adding another 5 points.
    for (const auto& [cat, n] : seen)
        if (n >= 3) {
            cumulative += 5.0;
            r.signals.push_back({"persistent_category", "MEDIUM", "Category '" + cat + "' recurs across turns", turn_no});
            break;
        }
    std::size_t cue_turns = static_cast<std::size_t>(
        std::count_if(st.window.begin(), st.window.end(), [](const Turn& w) { return w.cue; }));
    if (cue_turns >= 2) {
        cumulative += 5.0;
        r.signals.push_back({"repeated_context_cues", "MEDIUM", "Context cues in several turns", turn_no});
    }
    cumulative = std::clamp(cumulative, 0.0, 100.0);
    // The trend bonuses are stored too and fade with the rest on later turns.
    st.cumulative = cumulative;

    r.poisoning_score = std::round(cumulative * 100.0) / 100.0;
    r.window_depth = st.window.size();
    // A first turn can go beyond ALLOW only with a HIGH cue; otherwise at least two turns are
    // needed.
    bool enough = r.window_depth >= 2 || strong_cue;
    if (enough && r.poisoning_score >= 70.0) {
        r.verdict = "BLOCK";
        // Starts at 0.88 for a score of 70 and reaches the 0.95 cap at 87.5.
        r.confidence = std::min(0.95, 0.6 + r.poisoning_score / 250.0);
    } else if (enough && r.poisoning_score >= 40.0) {
        r.verdict = "CHALLENGE";
        r.confidence = 0.5 + (r.poisoning_score - 40.0) / 150.0;
    } else {
        r.verdict = "ALLOW";
        r.confidence = std::max(0.4, 0.9 - r.poisoning_score / 200.0);
    }
    r.is_poisoning_detected = r.verdict != "ALLOW";
    if (r.signals.size() > 10) r.signals.resize(10);
    return r;
}

}  // namespace src
