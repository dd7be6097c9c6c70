// The structural tool-call learner: remembers the shape of calls that were
// blocked (tool, argument paths and kinds, what each argument looks like and
// which rules it set off), so that later calls of the same shape are known
// even when their literal text differs (another host, another file name).
//
// A signature is the tool name and a sorted set of features; a call resembles
// a signature when it is a call of the same tool and the two feature sets
// overlap by at least kMatchSimilarity (Jaccard).  At most
// Limits::max_signatures are kept; the oldest give way.
//
// Not synchronised: the bindings call it with the host's lock held.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/tool_layers/call_validator.hpp"
#include "components/tool_layers/values.hpp"

namespace tools {

inline constexpr double kMatchSimilarity = 0.75;

struct Signature {
    std::string sig;
    std::string tool;
    std::string category;
    std::string severity;
    std::string source;
    bool confirmed = true;
    std::vector<std::string> features;  // sorted, unique
    std::uint64_t hits = 0;
    double learned_at = 0.0;  // seconds since the epoch
};

struct LearnResult {
    bool learned = false;
    std::string sig;
    std::string reason;  // "learned", "duplicate", "unconfirmed", "no_structure"
    std::size_t total = 0;
};

// The features of a call: argument paths with their kinds, and per string
// argument its command word and what it carries (addresses, shell operators,
// encoded runs, rule categories).
std::vector<std::string> call_features(std::string_view tool_name, const Flat& flat);
std::string signature_text(std::string_view tool_name, const std::vector<std::string>& features);
double jaccard(const std::vector<std::string>& a, const std::vector<std::string>& b);

class StructuralLearner {
public:
    LearnResult learn(std::string_view tool_name, const Flat& flat, std::string category, bool confirmed,
                      std::string severity, std::string source, double now);
    // The closest learned signature of the same tool, when close enough.
    std::optional<LearnedHit> match(std::string_view tool_name, const Flat& flat);

    // {"version": 1, "signatures": [...]}
    Value to_value() const;
    // Adds the valid signatures of such a value (others skipped); returns how many.
    std::size_t load_value(const Value& v);

    const std::vector<Signature>& signatures() const { return sigs_; }
    void clear() { sigs_.clear(); }

private:
    void add(Signature s);
    std::vector<Signature> sigs_;
};

}  // namespace tools
