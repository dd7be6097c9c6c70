// Vote adapters of the agentic layers: the tool-output scanner, the tool-call
// validator and the execution monitor each judge their payload, and their
// verdict becomes the vote.  A tool output in HTML is also judged by the
// browser layer, whose vote can raise the tool-output vote, never lower it.
#include "council.hpp"

namespace council {

namespace {

// The vote points at a string literal, so a Mapped can be copied and returned freely with nothing
// to release.
struct Mapped {
    const char* vote;
    double confidence;
};

// The verdict mapping the three adapters share.
Mapped map_verdict(nb::handle result) {
    nb::object verdict = attr(result, "verdict");
    double c = as_double(attr(result, "confidence"));
    // Caps keep the two adverse votes below certainty: BLOCK at 0.99 gives 0.95 and CHALLENGE at
    // 0.9 gives 0.85. Lower values pass unchanged.
    if (eq(verdict, "BLOCK")) return {"BLOCK", py_min(c, 0.95)};
    if (eq(verdict, "CHALLENGE")) return {"SUSPICIOUS", py_min(c, 0.85)};
    // Also taken for a verdict not named above. The confidence has a floor here instead of a cap:
    // 0.2 becomes 0.5 and 0.8 stays.
    return {"ALLOW", py_max(c, 0.5)};
}

// Rounds the confidence to four decimals, so callers hand over the mapped value as it is.
nb::object vote_of(const char* layer, const Mapped& m, nb::handle weight, nb::handle details, nb::handle ms) {
    return make_vote(nb::str(layer), nb::str(m.vote), py_float(py_round(m.confidence, 4)), weight, details, ms);
}

nb::object elapsed_ms(double start) { return py_float(py_round((wall_seconds() - start) * 1000, 2)); }

}  // namespace

// Builds the scanner's vote in full first, then lets the browser layer raise it in three guarded
// stages: prepare the call, await it, compare the votes. A failure in any stage leaves the
// scanner's vote as the answer.
pyrt::Co vote_tool_output(nb::object self, nb::object tool_output_data, nb::object metadata) {
    double start = wall_seconds();
    nb::object name = map_get(tool_output_data, "name", nb::str(""));
    nb::object output = map_get(tool_output_data, "output", nb::str(""));
    nb::object scanner = layer_at(self, "tool_output");
    nb::object result = call_kw(attr(scanner, "scan"), {output}, {{"tool_name", name}});
    // Fixed before the browser step; a raised vote carries this same time, which does not include
    // the browser's work.
    nb::object ms = elapsed_ms(start);

    Mapped m = map_verdict(result);
    nb::dict details;
    details["tool_name"] = name;
    nb::object format = attr(result, "format_detected");
    details["format_detected"] = format;
    details["injection_score"] = round_obj(attr(result, "injection_score"), 2);
    details["is_injection"] = attr(result, "is_injection");
    details["signals_count"] = length(attr(result, "injection_signals"));
    details["reasoning"] = head(attr(result, "reasoning"), 3);
    nb::object weight = weight_of(self, "tool_output");
    // This is the fallback for everything below: it is replaced only by the last statement of the
    // comparison stage.
    nb::object vote = vote_of("tool_output", m, weight, details, ms);

    // A page returned by a tool is also judged by its structure.
    if (!eq(format, "html") || !pyrt::truthy(layer_get(self, "browser")) || !PyUnicode_Check(output.ptr()))
        co_return vote;
    // Declared outside the try blocks because each stage hands its result to the next; a valid err
    // makes the remaining stages skip.
    nb::object err, pending, browser_vote;
    try {
        // Calls Python's dict() on the metadata to get a shallow copy, so the "_html" key added
        // next does not show up in the caller's metadata.
        nb::dict context = nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(metadata));
        context["_html"] = output;
        // Looked up on self rather than called directly. The awaitable it returns is awaited in
        // the next stage.
        pending = attr(self, "_vote_browser")(output, context);
    } catch (...) {
        err = pyrt::catch_ordinary();
    }
    if (!err.is_valid()) {
        try {
            browser_vote = co_await pyrt::await(pending);
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
    }
    if (!err.is_valid()) {
        try {
            nb::object bv = attr(browser_vote, "vote");
            const char* raised = nullptr;
            // Only a strictly stronger browser vote sets raised: ALLOW can become SUSPICIOUS or
            // BLOCK, SUSPICIOUS can become BLOCK, and BLOCK stays. The string_view makes the
            // comparison one of text, not of pointers.
            if (eq(bv, "BLOCK") && std::string_view(m.vote) != "BLOCK")
                raised = "BLOCK";
            else if (eq(bv, "SUSPICIOUS") && std::string_view(m.vote) == "ALLOW")
                raised = "SUSPICIOUS";
            if (raised) {
                nb::object bconf = attr(browser_vote, "confidence");
                nb::object bdetails = attr(browser_vote, "details");
                // A copy again, so if a later line throws, the vote already built keeps its
                // details without half of the browser's entries.
                nb::dict extended = nb::borrow<nb::dict>(nb::handle((PyObject*)&PyDict_Type)(details));
                extended["browser_escalation"] = true;
                extended["browser_categories"] = map_get(bdetails, "categories", nb::list());
                extended["browser_dom_confidence"] = bconf;
                // The larger of the two confidences wins: scanner 0.5 and browser 0.9 give 0.9,
                // while scanner 0.85 and browser 0.6 keep 0.85.
                double c = py_max(py_round(m.confidence, 4), as_double(bconf));
                vote = make_vote(nb::str("tool_output"), nb::str(raised), py_float(py_round(c, 4)), weight, extended, ms);
            }
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
    }
    if (err.is_valid()) log_fmt(pyrt::DEBUG, "[ToolOutput] Browser sub-scan failed: %s", err);
    co_return vote;
}

// The validator is called synchronously and its verdict goes through the shared mapping. Absent
// fields become an empty name and an empty argument dict, so validate receives both arguments in
// any case.
pyrt::Co vote_tool_call(nb::object self, nb::object tool_call_data, nb::object metadata) {
    (void)metadata;  // the call's own payload carries everything the validator reads
    double start = wall_seconds();
    nb::object name = map_get(tool_call_data, "name", nb::str(""));
    nb::object args = map_get(tool_call_data, "args", nb::dict());
    nb::object validator = layer_at(self, "tool_call");
    nb::object result = attr(validator, "validate")(name, args);
    nb::object ms = elapsed_ms(start);

    Mapped m = map_verdict(result);
    nb::dict details;
    details["tool_name"] = name;
    details["risk_score"] = round_obj(attr(result, "risk_score"), 2);
    details["matches_count"] = length(attr(result, "matches"));
    details["reasoning"] = head(attr(result, "reasoning"), 3);
    co_return vote_of("tool_call", m, weight_of(self, "tool_call"), details, ms);
}

// The monitor is given the plan together with a session key, and its verdict goes through the
// shared mapping.
pyrt::Co vote_agentic_execution(nb::object self, nb::object plan_data, nb::object metadata) {
    double start = wall_seconds();
    nb::object session = map_get(metadata, "session_id");
    // The tests are on truthiness, so an empty session_id counts as absent. The order is session,
    // then user, then the literal "default".
    if (!pyrt::truthy(session)) session = map_get(metadata, "user_id");
    if (!pyrt::truthy(session)) session = nb::str("default");
    nb::object monitor = layer_at(self, "agentic_execution");
    nb::object result = call_kw(attr(monitor, "analyze"), {plan_data}, {{"session_id", session}});
    nb::object ms = elapsed_ms(start);

    Mapped m = map_verdict(result);
    nb::dict details;
    details["node_count"] = attr(result, "node_count");
    // Reports how many nodes were flagged, not their ids.
    details["dangerous_nodes"] = length(attr(result, "dangerous_node_ids"));
    details["risk_score"] = round_obj(attr(result, "risk_score"), 2);
    details["signals"] = head(attr(result, "signals"), 4);
    details["reasoning"] = head(attr(result, "reasoning"), 3);
    co_return vote_of("agentic_execution", m, weight_of(self, "agentic_execution"), details, ms);
}

}  // namespace council
