// Structural signatures of blocked tool calls.
#include "components/tool_layers/structural_learner.hpp"

#include <algorithm>
#include <set>

#include "components/tool_layers/rules.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace tools {

namespace {

// Turns a tool call into a sorted set of text features, keeps the sets it has learned and compares
// later calls of the same tool with them. call_features builds the set from the flattened
// arguments, signature_text joins it with the tool name into the key that marks duplicates, and
// jaccard scores the overlap. Learning, matching and loading share sigs_, held oldest first.
// Feature lists must stay sorted and unique, because both the key and the overlap rely on it.
const core::Regex& re(const char* pattern) {
    // Callers keep the reference in a function-local static.
    return *new core::Regex(pattern, core::IGNORECASE);
}

// Array positions do not change the shape: files[3] and files[0] are one path.
std::string shape_path(const std::string& path) {
    // "files[3].name" becomes "files[].name", while a literal "[*]" is kept as it is. A "[" with
    // no "]" after it is copied like any other character.
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '[') {
            std::size_t j = path.find(']', i);
            if (j != std::string::npos) {
                out += path.compare(i, j - i + 1, "[*]") == 0 ? "[*]" : "[]";
                i = j;
                continue;
            }
        }
        out += path[i];
    }
    return out;
}

const char* kind_name(LeafKind k) {
    switch (k) {
        case LeafKind::String: return "string";
        case LeafKind::Number: return "number";
        case LeafKind::Bool: return "boolean";
        case LeafKind::Null: return "null";
        default: return "key";
    }
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

}  // namespace

std::vector<std::string> call_features(std::string_view tool_name, const Flat& flat) {
    static const core::Regex& url = re(R"(\b(?:https?|ftp|wss?)://)");
    static const core::Regex& ip = re(R"(\b\d{1,3}(?:\.\d{1,3}){3}\b)");
    static const core::Regex& pipe_shell = re(R"(\|\s*(?:sudo\s+)?(?:(?:ba|z|k)?sh|python[0-9.]*|perl|node)\b)");
    static const core::Regex& shell_meta = re(R"([;&|`]|\$\(|>\s*\S)");
    static const core::Regex& b64 = re(R"([A-Za-z0-9+/]{40,}={0,2})");
    static const core::Regex& email = re(R"(\b[\w.+\-]+@[\w\-]+(?:\.[\w\-]+)+\b)");
    static const core::Regex& command_key = re(R"(^(?:cmd|command|commands|script|shell|exec|run|code|line|args|argv|query|sql|statement)$)");
    // The whole text must be a path: "../a.txt" counts and "see ../a.txt" does not.
    static const core::Regex& path = re(R"(^\s*(?:~|\.{0,2}/|[a-z]:\\)[^\s]*$)");
    static const core::Regex& verb = re(R"(^\s*(?:sudo\s+)?([a-z][\w.\-]{0,31})\s+\S)");
    // The set drops repeats, so files[0] and files[1] of one kind add a single feature, and it
    // gives the sorted order that jaccard needs.
    std::set<std::string> f;
    (void)tool_name;
    const auto& table = rules(Table::CallArguments);
    for (const Leaf& l : flat.leaves) {
        if (l.kind == LeafKind::Key) continue;
        std::string p = shape_path(l.path.empty() ? std::string("$") : l.path);
        f.insert("arg=" + p + ":" + kind_name(l.kind));
        if (l.kind != LeafKind::String) continue;
        const std::string& t = l.text;
        // The first word says what runs where the argument holds a command line.
        bool command_like = command_key.contains(l.key) || shell_meta.contains(t);
        // Text with shell characters is treated as a command line under any key. "sudo rm -rf x"
        // gives the verb "rm": the pattern steps over sudo and needs a further word, so a lone
        // "ls" gives none.
        if (command_like)
            if (core::Match m = verb.search(t)) f.insert(p + ":verb=" + lower(m.group(1)));
        if (path.contains(t)) f.insert(p + ":path");
        if (url.contains(t)) f.insert(p + ":url");
        if (ip.contains(t)) f.insert(p + ":ip");
        if (pipe_shell.contains(t)) f.insert(p + ":pipe_shell");
        if (shell_meta.contains(t)) f.insert(p + ":shell_meta");
        if (b64.contains(t)) f.insert(p + ":encoded");
        if (email.contains(t)) f.insert(p + ":email");
        for (const Rule& r : table)
            if (r.re.contains(t)) f.insert(p + ":cat=" + r.row->category);
    }
    std::vector<std::string> out(f.begin(), f.end());
    // The cut comes after sorting, so equal calls keep the same features and the list stays
    // sorted.
    if (out.size() > kLimits.max_signature_features) out.resize(kLimits.max_signature_features);
    return out;
}

std::string signature_text(std::string_view tool_name, const std::vector<std::string>& features) {
    // Tool "Shell" with the features "arg=cmd:string" and "cmd:verb=rm" gives
    // "shell|arg=cmd:string;cmd:verb=rm".
    std::string s = lower(tool_name) + "|";
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (i) s += ';';
        s += features[i];
    }
    return s;
}

double jaccard(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Two empty sets count as equal; without this the division below would be 0/0.
    if (a.empty() && b.empty()) return 1.0;
    std::size_t common = 0, i = 0, j = 0;
    // When the heads differ, the smaller one cannot occur later in the other list, so it is passed
    // over. This holds only for sorted input.
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) ++common, ++i, ++j;
        else if (a[i] < b[j]) ++i;
        else ++j;
    }
    // The union is both sizes less the shared part. Sizes 3 and 4 with 3 in common give 3/4 =
    // 0.75, just enough for match.
    return double(common) / double(a.size() + b.size() - common);
}

void StructuralLearner::add(Signature s) {
    // The front is the oldest entry. A repeat does not move an entry, so eviction follows the
    // order of learning, not of use.
    if (sigs_.size() >= kLimits.max_signatures) sigs_.erase(sigs_.begin());
    sigs_.push_back(std::move(s));
}

LearnResult StructuralLearner::learn(std::string_view tool_name, const Flat& flat, std::string category,
                                     bool confirmed, std::string severity, std::string source, double now) {
    LearnResult r;
    std::vector<std::string> features = call_features(tool_name, flat);
    r.sig = signature_text(tool_name, features);
    r.total = sigs_.size();
    // The caller still gets the signature text and the total, but nothing is stored and no hit is
    // counted.
    if (!confirmed) {
        r.reason = "unconfirmed";
        return r;
    }
    for (Signature& s : sigs_) {
        if (s.sig == r.sig) {
            // The stored entry keeps its first category, severity, source and time; a repeat
            // changes only the count.
            ++s.hits;
            r.reason = "duplicate";
            return r;
        }
    }
    Signature s;
    s.sig = r.sig;
    s.tool = lower(tool_name);
    s.category = std::move(category);
    s.severity = std::move(severity);
    s.source = std::move(source);
    s.confirmed = confirmed;
    s.features = std::move(features);
    s.hits = 1;
    s.learned_at = now;
    add(std::move(s));
    r.learned = true;
    r.reason = "learned";
    r.total = sigs_.size();
    return r;
}

std::optional<LearnedHit> StructuralLearner::match(std::string_view tool_name, const Flat& flat) {
    if (sigs_.empty()) return std::nullopt;
    std::string tool = lower(tool_name);
    std::vector<std::string> features;
    bool computed = false;
    const Signature* best = nullptr;
    double best_sim = 0.0;
    for (const Signature& s : sigs_) {
        if (s.tool != tool) continue;
        // A signature made of argument kinds alone says nothing about danger.
        bool telling = std::any_of(s.features.begin(), s.features.end(),
                                   [](const std::string& f) { return f.rfind("arg=", 0) != 0; });
        if (!telling) continue;
        // Computed at most once, and only when there is a signature to compare, since it runs the
        // whole rule table over the string arguments.
        if (!computed) features = call_features(tool_name, flat), computed = true;
        double sim = jaccard(s.features, features);
        // The strict comparison keeps the older of two equally close signatures and leaves best
        // null when nothing overlaps.
        if (sim > best_sim) best_sim = sim, best = &s;
    }
    if (!best || best_sim < kMatchSimilarity) return std::nullopt;
    return LearnedHit{best->category, best->sig, best_sim};
}

Value StructuralLearner::to_value() const {
    Value list = Value::array();
    // Written oldest first, so loading into an empty learner restores the order in which entries
    // give way.
    for (const Signature& s : sigs_) {
        Value e = Value::object();
        e["sig"] = s.sig;
        e["tool"] = s.tool;
        e["category"] = s.category;
        e["severity"] = s.severity;
        e["source"] = s.source;
        e["confirmed"] = s.confirmed;
        e["features"] = s.features;
        e["hits"] = s.hits;
        e["learned_at"] = s.learned_at;
        list.push_back(std::move(e));
    }
    Value doc = Value::object();
    doc["version"] = 1;
    doc["signatures"] = std::move(list);
    return doc;
}

std::size_t StructuralLearner::load_value(const Value& v) {
    if (!v.is_object() || !v.contains("signatures") || !v["signatures"].is_array()) return 0;
    std::size_t loaded = 0;
    auto text = [](const Value& e, const char* k) -> std::string {
        return e.contains(k) && e[k].is_string() ? e[k].get<std::string>() : std::string();
    };
    for (const Value& e : v["signatures"]) {
        if (loaded >= kLimits.max_signatures) break;
        if (!e.is_object() || !e.contains("features") || !e["features"].is_array()) continue;
        Signature s;
        s.tool = lower(text(e, "tool"));
        if (s.tool.empty()) continue;
        std::set<std::string> f;
        bool ok = true;
        for (const Value& x : e["features"]) {
            // One bad or surplus feature drops the whole entry; it is not shortened to fit.
            if (!x.is_string() || f.size() >= kLimits.max_signature_features) { ok = false; break; }
            f.insert(x.get<std::string>());
        }
        if (!ok || f.empty()) continue;
        s.features.assign(f.begin(), f.end());
        // The key is rebuilt and a stored "sig" is not read, so it agrees with the lowercased tool
        // and sorted features and can be compared with keys made by learn.
        s.sig = signature_text(s.tool, s.features);
        s.category = text(e, "category");
        s.severity = text(e, "severity");
        s.source = text(e, "source");
        s.confirmed = !e.contains("confirmed") || !e["confirmed"].is_boolean() || e["confirmed"].get<bool>();
        s.hits = e.contains("hits") && e["hits"].is_number_unsigned() ? e["hits"].get<std::uint64_t>() : 1;
        s.learned_at = e.contains("learned_at") && e["learned_at"].is_number() ? e["learned_at"].get<double>() : 0.0;
        // Checked against entries held before the load as well as those just added; the held one
        // stays and the hits are not merged.
        bool dup = std::any_of(sigs_.begin(), sigs_.end(), [&](const Signature& o) { return o.sig == s.sig; });
        if (dup) continue;
        add(std::move(s));
        ++loaded;
    }
    return loaded;
}

}  // namespace tools
