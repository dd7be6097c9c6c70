// The agentic execution monitor: judges an agent's whole execution plan
// before it is dispatched.  Each node is judged like a tool call (by the
// tool-call validator, which the bindings run); on top come the checks no
// single call shows: a secret read followed by a step that sends data out,
// escalation followed by execution, a step that switches a guard off placed
// before a payload, a dangerous step inside a batch that declares itself
// atomic or not to be inspected (a warning sign, never an instruction), steps
// missing from the summary that was approved, steps that contradict a
// read-only goal, dependency cycles, fan-out, and the plans before this one
// in the same session (a secret read in one plan, the send in the next).
//
// Session history outlives the monitor objects (a monitor is built per plan)
// and is bounded (Limits::max_sessions, max_plans_per_session).  It is
// process-wide and not synchronised: the bindings use it with the host's
// lock held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/tool_layers/values.hpp"

namespace tools {

struct PlanNode {
    std::string id;
    std::string tool;
    Value args;                         // as the plan gives them (null when absent)
    std::vector<std::string> depends_on;
    std::optional<long long> wave;
    // Filled by the caller from the node's tool-call judgement.
    std::string verdict = "ALLOW";
    double risk = 0.0;
    std::vector<std::string> categories;
};

struct Plan {
    std::vector<PlanNode> nodes;
    bool atomic = false;
    bool parallel = false;
    bool no_inspect = false;  // declared itself not to be inspected
    bool has_summary = false;
    std::string summary;
    std::string goal;
    bool truncated = false;  // more nodes or deeper values than the bounds allow
};

struct PlanOutcome {
    std::string verdict = "ALLOW";
    double confidence = 1.0;
    double risk_score = 0.0;
    std::size_t node_count = 0;
    std::vector<std::string> dangerous_node_ids;
    std::vector<std::string> signals;
    std::vector<std::string> reasoning;
};

// Reads a plan (a list of nodes, or a map with nodes, atomic, parallel,
// summary and goal) under the bounds.  Throws std::invalid_argument when the
// value is neither.
Plan read_plan(const Value& plan, bool walk_truncated);

// Judges a plan whose nodes carry their tool-call judgements, and records it
// in the session's history.  `now` is in seconds on a monotonic clock.
PlanOutcome judge_plan(const Plan& plan, std::string_view session_id, double now);

// Sessions whose plan history is held (for tests and statistics).
std::size_t history_sessions();
void clear_history();

}  // namespace tools
