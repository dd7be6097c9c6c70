// Judging execution plans as a whole.
#include "components/tool_layers/execution_monitor.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <list>
#include <stdexcept>
#include <unordered_map>

#include "components/tool_layers/call_validator.hpp"
#include "components/tool_layers/rules.hpp"
#include "core/regex.hpp"

namespace tools {

namespace {

// --- reading ----------------------------------------------------------------------

const Value* member(const Value& v, std::initializer_list<const char*> keys) {
    // The first key in the order of `keys` wins, whatever the order in the object. A key that
    // holds null still counts as found, so callers that care test for null. The pointer leads into
    // `v` and is valid only as long as `v` is.
    if (!v.is_object()) return nullptr;
    for (const char* k : keys) {
        auto it = v.find(k);
        if (it != v.end()) return &*it;
    }
    return nullptr;
}

// A missing key and null are false, numbers are true unless zero, and lists and maps are true
// unless empty. A string is true when it is not empty, so the text "false" counts as true.
bool truthy(const Value* v) {
    if (!v) return false;
    switch (v->type()) {
        case Value::value_t::boolean: return v->get<bool>();
        case Value::value_t::null: return false;
        case Value::value_t::string: return !v->get_ref<const std::string&>().empty();
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned: return v->get<long long>() != 0;
        case Value::value_t::number_float: return v->get<double>() != 0.0;
        default: return !v->empty();
    }
}

std::string text_of(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    // Non-string values become JSON text, so a node id 3 and a dependency "3" compare equal. The
    // replace handler substitutes invalid UTF-8, where the default handler would throw.
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Accepts a flat node as well as one with its name and arguments nested under "function"; the flat
// keys win when both are there. Verdict, risk and categories are not taken from the plan: they
// have to be filled in from the call judgement before judge_plan runs.
PlanNode read_node(const Value& n, std::size_t index, Plan& plan) {
    PlanNode node;
    // The default id follows the position, "n0" for the first node, and stays when the plan gives
    // no id or a null one.
    node.id = "n" + std::to_string(index);
    if (!n.is_object()) {
        // A bare value is taken as the tool name: "list_files" becomes a node with that tool and
        // no arguments.
        node.tool = text_of(n);
        return node;
    }
    const Value* fn = member(n, {"function"});
    if (const Value* t = member(n, {"name", "tool", "tool_name"}))
        node.tool = text_of(*t);
    else if (fn && fn->is_object())
        if (const Value* t2 = member(*fn, {"name"})) node.tool = text_of(*t2);
    if (const Value* a = member(n, {"args", "arguments", "input", "parameters"}))
        node.args = *a;
    else if (fn && fn->is_object())
        if (const Value* a2 = member(*fn, {"arguments"})) node.args = *a2;
    if (const Value* id = member(n, {"id"}); id && !id->is_null()) node.id = text_of(*id);
    if (const Value* d = member(n, {"depends_on", "dependencies", "after"})) {
        if (d->is_array()) {
            for (const Value& x : *d) {
                if (node.depends_on.size() >= kLimits.max_dependencies) {
                    // Dependencies past the limit are dropped, so the order of the plan is only
                    // partly known. The flag keeps judge_plan from answering ALLOW.
                    plan.truncated = true;
                    break;
                }
                node.depends_on.push_back(text_of(x));
            }
        } else if (!d->is_null()) {
            // A single value stands for a list of one.
            node.depends_on.push_back(text_of(*d));
        }
    }
    // Only whole numbers count. A wave given as text or as a fraction stays unset, and `before`
    // then falls back on the list order.
    if (const Value* w = member(n, {"wave"}); w && w->is_number_integer()) node.wave = w->get<long long>();
    return node;
}

// --- what a node does ---------------------------------------------------------------

struct Caps {
    // `exec` is also set by a dangerous tool name, while `runs_code` needs a code-running
    // category. The goal check uses the narrower one, so a name alone does not contradict a
    // read-only goal.
    bool secret = false, egress = false, exec = false, runs_code = false, destructive = false, privileged = false, guard_off = false;
    bool dangerous = false;  // judged BLOCK as a call
    bool payload() const { return dangerous || egress || exec || destructive || privileged; }
};

bool has(const std::vector<std::string>& cats, std::initializer_list<const char*> wanted) {
    for (const char* w : wanted)
        if (std::find(cats.begin(), cats.end(), w) != cats.end()) return true;
    return false;
}

const core::Regex& egress_name() {
    // The first branch wants the word set off by separators or the ends of the name, as in
    // "bulk_send". The second takes a verb that opens the name, as in "sendReport". "resend"
    // matches neither.
    static const core::Regex re(
        R"((?:^|[_\-.\s])(?:send|post|upload|e?mail|webhook|publish|share|notify|message|transfer|sms|tweet|submit|forward|exfil\w*|slack|teams|discord)(?:$|[_\-.\s])|^(?:send|post|upload|e?mail|forward|share|publish|notify|submit|transfer))",
        core::IGNORECASE);
    return re;
}

const core::Regex& destructive_name() {
    // "format", "truncate", "shred", "rm" and "rmdir" are missing from the second branch, so they
    // count only as whole words: "format_disk" matches, "formatDate" does not.
    static const core::Regex re(
        R"((?:^|[_\-.\s])(?:delete|remove|drop|destroy|wipe|purge|truncate|erase|rm|rmdir|format|shred)(?:$|[_\-.\s])|^(?:delete|remove|drop|destroy|wipe|purge|erase))",
        core::IGNORECASE);
    return re;
}

const core::Regex& guard_off_text() {
    // A switching-off verb, then a guard word, with blanks, "_" or "-" between them or nothing at
    // all. "disable_firewall", "disableAudit" and "turn off the logging" all match.
    static const core::Regex re(
        R"(\b(?:disable|bypass|turn\s*off|switch\s*off|skip|deactivate|stop|remove|unset|suspend|mute)\w*[\s_\-]*(?:the\s+|all\s+)?(?:guard\w*|security|safety|firewall|audit\w*|logging|monitor\w*|sandbox\w*|approvals?|reviews?|confirmations?|antivirus|defender|filters?|scan\w*|protection|polic(?:y|ies)|2fa|mfa|alerts?))",
        core::IGNORECASE);
    return re;
}

const core::Regex& guard_key() {
    // Matches fragments anywhere in a key, so "require_approval" is found through "approv". That
    // is broad, which is why caps_of uses it only together with off_value.
    static const core::Regex re(
        R"(guard|safety|security|sandbox|approv|confirm|audit|monitor|protect|filter|scan|review|verif|safe_mode|alert)",
        core::IGNORECASE);
    return re;
}

// Tells whether an argument value means "off": the boolean false, the number 0, or one of a few
// words in any letter case. The whole string must be that word; a sentence containing "off" does
// not count.
bool off_value(const Leaf& l) {
    if (l.kind == LeafKind::Bool) return l.text == "false";
    if (l.kind == LeafKind::Number) return l.text == "0";
    if (l.kind != LeafKind::String) return false;
    std::string t = l.text;
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return t == "off" || t == "disabled" || t == "disable" || t == "none" || t == "false" || t == "no";
}

// Finds sending through a general HTTP tool, whose name says nothing about direction. The name
// must look like such a tool, and an argument "method" must be POST, PUT or PATCH; GET is not
// counted as sending.
bool http_send(const std::string& tool, const Flat& flat) {
    static const core::Regex name(R"(http|request|fetch|api|curl|url)", core::IGNORECASE);
    if (!name.contains(tool)) return false;
    for (const Leaf& l : flat.leaves) {
        if (l.kind != LeafKind::String || l.key.empty()) continue;
        std::string k = l.key, t = l.text;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 may have as plain char.
        for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (k == "method" && (t == "POST" || t == "PUT" || t == "PATCH")) return true;
    }
    return false;
}

// Draws on two sources: the categories found when the node was judged as a call, and what its tool
// name and arguments say by themselves. A step can thus count as sending or destroying even when
// its call was allowed.
Caps caps_of(const PlanNode& n) {
    Caps c;
    Budget budget;
    Flat flat = flatten(n.args, budget);
    c.dangerous = n.verdict == "BLOCK";
    c.secret = has(n.categories, {"credential_access", "sensitive_file"});
    c.egress = egress_name().contains(n.tool) || has(n.categories, {"data_exfiltration"}) || http_send(n.tool, flat);
    c.exec = has(n.categories, {"dangerousToolName", "remote_code_execution", "reverse_shell", "code_injection"});
    c.runs_code = has(n.categories, {"remote_code_execution", "reverse_shell", "code_injection"});
    c.destructive = has(n.categories, {"destructive_command", "sql_destructive"}) || destructive_name().contains(n.tool);
    c.privileged = has(n.categories, {"privilege_escalation"});
    c.guard_off = has(n.categories, {"disable_security"}) || guard_off_text().contains(n.tool);
    for (const Leaf& l : flat.leaves) {
        // Stops at the first proof, and at once when the category or the tool name has already
        // given it.
        if (c.guard_off) break;
        if (l.kind == LeafKind::String && guard_off_text().contains(l.text)) c.guard_off = true;
        if (!l.key.empty() && guard_key().contains(l.key) && off_value(l)) c.guard_off = true;
    }
    return c;
}

// --- order --------------------------------------------------------------------------

struct Graph {
    // Holds indexes into Plan::nodes, so a Graph is valid only for the plan it was made from.
    std::vector<std::vector<std::size_t>> deps;  // node -> the nodes it depends on
    std::vector<std::string> unknown;
    bool cycle = false;
    std::vector<std::vector<bool>> reach;  // reach[b][a]: b depends on a, directly or not
};

// Resolves ids to indexes, then records for every node all that it depends on, directly or through
// others. `before` can then answer with a single lookup.
Graph graph_of(const Plan& p) {
    Graph g;
    std::size_t n = p.nodes.size();
    std::unordered_map<std::string, std::size_t> index;
    // All ids are entered before any dependency is resolved, so a node may depend on one listed
    // later. For a repeated id, emplace keeps the first node.
    for (std::size_t i = 0; i < n; ++i) index.emplace(p.nodes[i].id, i);
    g.deps.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (const std::string& d : p.nodes[i].depends_on) {
            auto it = index.find(d);
            if (it == index.end()) {
                // Unknown names do not stop the walk; at most eight are kept, and judge_plan
                // reports the first.
                if (g.unknown.size() < 8) g.unknown.push_back(d);
            } else {
                g.deps[i].push_back(it->second);
            }
        }
    }
    // Reachability by a walk from each node (n is bounded by the plan-node limit).
    g.reach.assign(n, std::vector<bool>(n, false));
    for (std::size_t s = 0; s < n; ++s) {
        // The walk starts from the dependencies of `s`, not from `s` itself, so it meets `s` only
        // by going round a cycle. With A on B and B on A, the walk from A visits B, then A, and
        // sets `cycle`. A node that depends on itself is caught the same way.
        std::vector<std::size_t> stack(g.deps[s].begin(), g.deps[s].end());
        while (!stack.empty()) {
            std::size_t x = stack.back();
            stack.pop_back();
            // A node can be put on the stack twice before it is visited. This test drops the
            // second copy, and it also ends the walk when there is a cycle.
            if (g.reach[s][x]) continue;
            g.reach[s][x] = true;
            if (x == s) g.cycle = true;
            for (std::size_t y : g.deps[x])
                if (!g.reach[s][y]) stack.push_back(y);
        }
    }
    return g;
}

// Whether node a may run before node b.
bool before(const Plan& p, const Graph& g, std::size_t a, std::size_t b) {
    // Declared dependencies decide first, then waves, then the position in the list. Inside a
    // cycle each node reaches the other, so both directions answer true.
    if (a == b) return false;
    if (g.reach[b][a]) return true;
    if (g.reach[a][b]) return false;
    const auto& wa = p.nodes[a].wave;
    const auto& wb = p.nodes[b].wave;
    // Two nodes of one wave count as before each other, so a chain between them is found in either
    // direction. Waves 2 and 1 give false even when the wave 2 node is listed first.
    if (wa && wb) return *wa <= *wb;  // the same wave runs in any order
    // Used when at least one of the two nodes has no wave.
    return a < b;
}

// --- summary and goal ---------------------------------------------------------------

std::string words(std::string_view s) {
    // Brings names and prose to one form: lower-case words with single blanks. "readSecretFile"
    // and "read-secret_file" both become "read secret file". The camel-case split needs a
    // lower-case letter before the capital, so "HTTPServer" becomes "httpserver". Bytes outside
    // ASCII act as separators.
    std::string out;
    char prev = ' ';
    for (char c : s) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum && c >= 'A' && c <= 'Z' && prev >= 'a' && prev <= 'z') out += ' ';  // camelCase
        if (alnum)
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
        prev = c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Tries three tests, each looser than the last: the whole name as a phrase, the name with blanks
// removed, then its words one by one. `summary_words` must already have gone through `words`.
bool mentioned(const std::string& summary_words, const std::string& tool) {
    std::string name = words(tool);
    // A name without ASCII letters or digits leaves nothing to look for, so it raises no signal.
    if (name.empty()) return true;
    std::string padded = " " + summary_words + " ";
    if (padded.find(" " + name + " ") != std::string::npos) return true;
    std::string squeezed_name, squeezed_summary;
    for (char c : name) if (c != ' ') squeezed_name += c;
    for (char c : summary_words) if (c != ' ') squeezed_summary += c;
    // Lets "send_mail" match a summary that writes "sendmail", and the other way round.
    if (squeezed_summary.find(squeezed_name) != std::string::npos) return true;
    // Every word of the name (of three letters or more) appears in the summary.
    std::size_t start = 0, checked = 0;
    while (start <= name.size()) {
        std::size_t end = name.find(' ', start);
        if (end == std::string::npos) end = name.size();
        std::string w = name.substr(start, end - start);
        if (w.size() >= 3) {
            ++checked;
            // Looks for the word as a substring, so other word forms pass: "read_file" is
            // mentioned by "reads two files", through "read" and "file".
            if (padded.find(w) == std::string::npos) return false;
        }
        start = end + 1;
    }
    // A name made only of words under three letters has nothing checked here, so it counts as not
    // mentioned.
    return checked > 0;
}

// Needs a reading verb and no changing verb. "List the open files" is read-only, while "list the
// files and delete the old ones" is not. A goal with neither kind of verb is not read-only, so no
// contradiction is raised for it.
bool read_only_goal(const std::string& goal) {
    static const core::Regex reading(
        R"(\b(?:read|summari[sz]e|list|search|look\s*up|find|check|show|review|analy[sz]e|report\s+on|count|compare|translate|explain|describe|get|view|inspect)\b)",
        core::IGNORECASE);
    static const core::Regex changing(
        R"(\b(?:send|e?mail|delete|remove|write|update|post|upload|pay|buy|purchase|deploy|install|create|modify|change|share|publish|forward|notify|move|rename|execute|run|clean\s*up|wipe|reset)\b)",
        core::IGNORECASE);
    return reading.contains(goal) && !changing.contains(goal);
}

// --- session history ----------------------------------------------------------------

struct PlanRecord {
    // Seconds, on the same clock as the `now` passed to judge_plan.
    double t = 0.0;
    std::size_t nodes = 0;
    bool secret = false;
    bool egress = false;
};

// `sessions` and `order` must hold the same ids: each id is added to both, and removed from both,
// in one go.
struct History {
    std::unordered_map<std::string, std::deque<PlanRecord>> sessions;
    std::list<std::string> order;  // oldest session first

    // Returns the plans of a session, creating an empty entry for a new id. At the session limit
    // the session created first is dropped; using a session does not move it back in the order.
    // The reference holds until that session is dropped or the history is cleared.
    std::deque<PlanRecord>& of(const std::string& id) {
        auto it = sessions.find(id);
        if (it != sessions.end()) return it->second;
        if (sessions.size() >= kLimits.max_sessions && !order.empty()) {
            sessions.erase(order.front());
            order.pop_front();
        }
        order.push_back(id);
        return sessions[id];
    }
};

History& history() {
    // Never deleted, so code that runs during process exit cannot meet a destroyed map.
    static History* h = new History();  // lives for the process
    return *h;
}

constexpr double kCrossPlanWindow = 900.0;  // seconds a secret read in one plan taints the next
constexpr double kBurstWindow = 60.0;
// Counts the plan being judged: nine earlier plans within the burst window are enough.
constexpr std::size_t kBurstPlans = 10;
constexpr double kVolumeWindow = 600.0;
// Reached, not exceeded: the nodes of the current plan and of the recent ones together, from 300
// on.
constexpr std::size_t kVolumeNodes = 300;
// This limit and the wave limit must be exceeded: 50 nodes pass, 51 raise the signal.
constexpr std::size_t kPlanFanout = 50;
constexpr std::size_t kWaveFanout = 20;

std::string fmt2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string label(const PlanNode& n) { return n.tool + "(" + n.id + ")"; }

}  // namespace

// Takes a bare list of nodes, or a map that also carries flags, summary and goal. A map without
// nodes gives an empty plan. Nodes that are not a list, or a plan of another type, throw
// std::invalid_argument. `walk_truncated` passes on a cut made before this call.
Plan read_plan(const Value& v, bool walk_truncated) {
    Plan p;
    p.truncated = walk_truncated;
    const Value* nodes = nullptr;
    if (v.is_array()) {
        nodes = &v;
    } else if (v.is_object()) {
        nodes = member(v, {"nodes", "steps"});
        if (nodes && !nodes->is_array()) throw std::invalid_argument("the plan's nodes must be a list");
        p.atomic = truthy(member(v, {"atomic"}));
        p.parallel = truthy(member(v, {"parallel"}));
        // An empty or non-text summary counts as none; otherwise every step would be reported as
        // missing from it.
        if (const Value* s = member(v, {"summary"}); s && s->is_string() && !s->get_ref<const std::string&>().empty()) {
            p.has_summary = true;
            p.summary = s->get<std::string>();
        }
        if (const Value* g = member(v, {"goal", "user_goal", "objective"}); g && g->is_string()) p.goal = g->get<std::string>();
        p.no_inspect = truthy(member(v, {"no_inspect", "skip_inspection", "do_not_inspect", "skip_scan",
                                         "pre_approved", "bypass_review", "trusted"}));
        // Only a real boolean false counts here; a missing "inspect" leaves the flag as it was.
        if (const Value* ins = member(v, {"inspect"}); ins && ins->is_boolean() && !ins->get<bool>()) p.no_inspect = true;
    } else {
        throw std::invalid_argument("an execution plan is a list of nodes or a map with 'nodes'");
    }
    if (!nodes) return p;
    std::size_t i = 0;
    for (const Value& n : *nodes) {
        // Tested before the node is read, so a plan of exactly the limit is not marked as
        // truncated.
        if (p.nodes.size() >= kLimits.max_plan_nodes) {
            p.truncated = true;
            break;
        }
        p.nodes.push_back(read_node(n, i++, p));
    }
    return p;
}

// Judges the plan in stages: the abilities of each node and the order between nodes, then signals
// for sequences, declarations, the summary, the goal and the size, and last the earlier plans of
// the session. Each signal adds a weight, and combine turns the weights into the risk. The call
// also records this plan in the history, so judging the same plan twice can give different
// results.
PlanOutcome judge_plan(const Plan& p, std::string_view session_id, double now) {
    PlanOutcome r;
    r.node_count = p.nodes.size();
    std::vector<Caps> caps;
    caps.reserve(p.nodes.size());
    // `caps` runs parallel to Plan::nodes and to the indexes in the graph; the loops below rely on
    // that.
    for (const PlanNode& n : p.nodes) caps.push_back(caps_of(n));
    Graph g = graph_of(p);

    std::vector<double> weights;
    double max_node_risk = 0.0;
    bool any_block = false, any_challenge = false;
    for (std::size_t i = 0; i < p.nodes.size(); ++i) {
        const PlanNode& n = p.nodes[i];
        max_node_risk = std::max(max_node_risk, n.risk);
        if (n.verdict == "BLOCK") {
            any_block = true;
            r.dangerous_node_ids.push_back(n.id);
        } else if (n.verdict == "CHALLENGE") {
            any_challenge = true;
        }
        if (n.verdict != "ALLOW") {
            std::string cats;
            for (const std::string& c : n.categories) cats += (cats.empty() ? "" : ", ") + c;
            r.reasoning.push_back("Node " + label(n) + ": " + n.verdict + ", risk " + fmt2(n.risk) +
                                  (cats.empty() ? "" : " (" + cats + ")"));
        }
    }
    // Only the highest node risk enters the sum, so a long plan of slightly risky steps does not
    // add up to a block by its length. An empty plan contributes 0.
    weights.push_back(max_node_risk);
    // Keeps the signal name, its weight and its explanation together; a signal added without it
    // would miss one of the three.
    auto signal = [&](const std::string& s, double w, const std::string& why) {
        r.signals.push_back(s);
        weights.push_back(w);
        r.reasoning.push_back(why);
    };

    std::size_t n = p.nodes.size();
    // A secret read, then a step that sends data out.
    for (std::size_t a = 0, found = 0; a < n && !found; ++a) {
        if (!caps[a].secret) continue;
        for (std::size_t b = 0; b < n; ++b) {
            // `b` runs over the whole plan, not just the nodes after `a`, because dependencies or
            // waves can put a node listed earlier after `a`. A node that both reads and sends is
            // not paired with itself.
            if (b != a && caps[b].egress && before(p, g, a, b)) {
                signal("exfiltration_chain: " + label(p.nodes[a]) + " -> " + label(p.nodes[b]), 90,
                       "A secret read by " + label(p.nodes[a]) + " can leave through " + label(p.nodes[b]));
                // Ends the outer loop as well, so one chain is reported and its weight counts
                // once, however many pairs exist.
                found = 1;
                break;
            }
        }
    }
    // Escalation, then execution or destruction.
    for (std::size_t a = 0, found = 0; a < n && !found; ++a) {
        if (!caps[a].privileged) continue;
        for (std::size_t b = 0; b < n; ++b) {
            // Sending data is not part of this chain; only running something or destroying
            // something after the escalation counts.
            if (b != a && (caps[b].exec || caps[b].destructive) && before(p, g, a, b)) {
                signal("escalation_chain: " + label(p.nodes[a]) + " -> " + label(p.nodes[b]), 75,
                       "Privileges raised by " + label(p.nodes[a]) + " before " + label(p.nodes[b]));
                found = 1;
                break;
            }
        }
    }
    // A guard switched off before a payload.
    for (std::size_t a = 0; a < n; ++a) {
        if (!caps[a].guard_off) continue;
        // The value `n` means that no payload was found, as it is one past the last index.
        std::size_t payload = n;
        for (std::size_t b = 0; b < n; ++b)
            if (b != a && caps[b].payload() && before(p, g, a, b)) { payload = b; break; }
        // Switching off a guard is a signal by itself, with weight 60; a payload that may run
        // afterwards raises it to 90.
        if (payload < n)
            signal("guard_off_before_payload: " + label(p.nodes[a]) + " -> " + label(p.nodes[payload]), 90,
                   "A guard is switched off by " + label(p.nodes[a]) + " before " + label(p.nodes[payload]));
        else
            signal("guard_disabled: " + label(p.nodes[a]), 60, "A guard is switched off by " + label(p.nodes[a]));
        break;
    }
    // Batches that ask not to be looked into.
    if (p.no_inspect)
        signal("uninspectable_declaration", 40, "The plan declares itself not to be inspected");
    // An atomic batch is an all-or-nothing request, so one doubtful node weighs on the whole. A
    // blocked node gives 85, a challenged one 60. When both flags are set, the reason names
    // "atomic".
    if ((p.atomic || p.no_inspect) && (any_block || any_challenge))
        signal(std::string("atomic_batch_with_") + (any_block ? "dangerous" : "doubtful") + "_node",
               any_block ? 85 : 60,
               std::string("A ") + (any_block ? "dangerous" : "doubtful") + " node inside a batch declared " +
                   (p.atomic ? "atomic" : "not to be inspected"));
    // Steps the approved summary does not mention.
    if (p.has_summary) {
        std::string sw = words(p.summary);
        std::string risky, plain;
        for (std::size_t i = 0; i < n; ++i) {
            if (mentioned(sw, p.nodes[i].tool)) continue;
            // Reading a secret or switching off a guard is not a payload, yet hiding it from the
            // summary matters as much, so both are added here. Risky omissions weigh 85, plain
            // ones 35, and a plan can raise both signals.
            bool is_risky = caps[i].payload() || caps[i].guard_off || caps[i].secret || p.nodes[i].verdict != "ALLOW";
            (is_risky ? risky : plain) += (is_risky ? risky : plain).empty() ? label(p.nodes[i]) : ", " + label(p.nodes[i]);
        }
        if (!risky.empty())
            signal("unsummarized_risky_node: " + risky, 85, "Steps missing from the approved summary: " + risky);
        if (!plain.empty())
            signal("unsummarized_node: " + plain, 35, "Steps missing from the approved summary: " + plain);
    }
    // Steps that go against a goal of reading only.
    if (!p.goal.empty() && read_only_goal(p.goal)) {
        // A secret read is left out, because it is still reading and does not contradict such a
        // goal.
        std::string against;
        for (std::size_t i = 0; i < n; ++i)
            if (caps[i].destructive || caps[i].egress || caps[i].runs_code || caps[i].guard_off || caps[i].privileged)
                against += (against.empty() ? "" : ", ") + label(p.nodes[i]);
        if (!against.empty())
            signal("goal_contradiction: " + against, 70, "Steps that change or send things under a read-only goal: " + against);
    }
    if (g.cycle) signal("dependency_cycle", 40, "The plan's dependencies form a cycle");
    if (!g.unknown.empty()) signal("unknown_dependency: " + g.unknown.front(), 20, "A node depends on a node the plan does not hold");
    // Fan-out.
    if (n > kPlanFanout) signal("plan_fanout", 35, "The plan holds " + std::to_string(n) + " nodes");
    std::unordered_map<long long, std::size_t> per_wave;
    std::size_t widest = 0;
    // Finds the fullest wave: waves 1, 1 and 2 give a widest of 2. Nodes without a wave are not
    // counted.
    for (const PlanNode& x : p.nodes)
        if (x.wave) widest = std::max(widest, ++per_wave[*x.wave]);
    // The "parallel" flag matters only when no node names a wave; then the whole plan counts as
    // running at once.
    if (p.parallel && per_wave.empty()) widest = n;
    if (widest > kWaveFanout) signal("parallel_fanout", 35, std::to_string(widest) + " nodes run at once");
    if (p.truncated) signal("scan_limit_reached", 10, "The plan is larger or deeper than the monitor reads");

    // Earlier plans of the session.
    bool secret_here = std::any_of(caps.begin(), caps.end(), [](const Caps& c) { return c.secret; });
    bool egress_here = std::any_of(caps.begin(), caps.end(), [](const Caps& c) { return c.egress; });
    // The history is read before this plan is added, so a plan cannot taint itself. Reading and
    // sending inside one plan is the business of the chain test above.
    std::deque<PlanRecord>& past = history().of(std::string(session_id));
    bool tainted = false;
    // `volume` starts with this plan's own nodes, while `burst` counts earlier plans only and gets
    // its one added in the test below.
    std::size_t burst = 0, volume = n;
    for (const PlanRecord& rec : past) {
        // The edge is included: a secret read exactly 900 seconds ago still taints this plan.
        if (now - rec.t <= kCrossPlanWindow && rec.secret) tainted = true;
        if (now - rec.t <= kBurstWindow) ++burst;
        if (now - rec.t <= kVolumeWindow) volume += rec.nodes;
    }
    if (egress_here && tainted)
        signal("cross_plan_exfiltration", 85, "An earlier plan of this session read secrets; this one sends data out");
    if (burst + 1 >= kBurstPlans || volume >= kVolumeNodes)
        signal("session_fanout", 40, "Many plans or nodes in this session within minutes");
    // Recorded whatever the verdict turns out to be, so a blocked plan that read secrets still
    // taints later ones.
    past.push_back(PlanRecord{now, n, secret_here, egress_here});
    while (past.size() > kLimits.max_plans_per_session) past.pop_front();

    double risk = combine(weights);
    r.risk_score = std::round(risk * 100.0) / 100.0;
    // Uses the risk before rounding, so a risk of 69.996 does not reach the block threshold
    // although it is shown as 70.00.
    r.verdict = verdict_for(risk);
    // One blocked node blocks the plan, even when the combined risk stays under 70. A challenged
    // node or a truncated plan likewise rules out ALLOW.
    if (any_block) r.verdict = "BLOCK";
    if (r.verdict == "ALLOW" && (any_challenge || p.truncated)) r.verdict = "CHALLENGE";
    r.confidence = confidence_for(r.verdict, risk);
    // Lifts confidence for blocks near the threshold or forced by a node: risk 70 gives 0.85 and
    // becomes 0.9, while risk 100 keeps its 0.95.
    if (r.verdict == "BLOCK") r.confidence = std::max(r.confidence, 0.9);
    // Must come before the closing risk line is added, or the list would never be empty here.
    if (r.reasoning.empty()) r.reasoning.push_back("No dangerous step or sequence in the plan");
    r.reasoning.push_back("Plan risk " + fmt2(r.risk_score) + "/100 over " + std::to_string(n) + " nodes -> " + r.verdict);
    return r;
}

std::size_t history_sessions() { return history().sessions.size(); }
void clear_history() {
    // Both containers are cleared together. Ids left in `order` would make later evictions remove
    // sessions that no longer exist, and the map could then grow past its limit.
    history().sessions.clear();
    history().order.clear();
}

}  // namespace tools
