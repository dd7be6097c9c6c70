// The facade's agent entry points: tool-output, tool-call and execution-plan
// scans and tool registration.  Each scan builds its component anew, calls it,
// lets the facade's own analysis road give a second opinion that can only
// raise the verdict (outputs and calls; never plans), and hands an audit
// event to the audit log.  A failure of the second opinion, of learning or of
// the audit event costs only that step.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

using namespace nanobind::literals;

namespace {

const std::string kToolLayers = std::string(kEngine) + ".analyzers.tool_layers";

// ALLOW 0, CHALLENGE 1, BLOCK 2, anything else 0.
int severity(nb::handle verdict) {
    // A verdict that is not a str ranks with ALLOW, so as a second opinion it can never raise
    // anything.
    if (!PyUnicode_Check(verdict.ptr())) return 0;
    std::string v = pyrt::utf8(verdict);
    if (v == "BLOCK") return 2;
    if (v == "CHALLENGE") return 1;
    return 0;
}

bool is_block(nb::handle verdict) { return PyUnicode_Check(verdict.ptr()) && pyrt::utf8(verdict) == "BLOCK"; }

nb::object opt_attr(nb::handle o, const char* name, nb::handle dflt) { return pyrt::getattr_or(o, name, dflt); }

// The component class, or the ImportError raised after the error log line.
nb::object component_class(const char* name, const char* error_format) {
    // The import happens at call time. The scans call this outside any try block, so a missing
    // component reaches their caller as an ImportError and is never mistaken for an ALLOW.
    nb::object import_error;
    nb::object cls = catch_import_error([&] { return import_from(kToolLayers, name); }, &import_error);
    if (!cls.is_valid()) {
        logger().error(error_format, import_error);
        pyrt::raise_instance(import_error);
    }
    return cls;
}

// s[:n] with the host's slicing.
nb::object head(nb::handle s, Py_ssize_t n) {
    // The slice is clamped to the length, so a hash shorter than n comes back whole.
    PyObject* r = PySequence_GetSlice(s.ptr(), 0, n);
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

Py_ssize_t count_of(nb::handle seq) {
    Py_ssize_t n = PyObject_Size(seq.ptr());
    if (n < 0) throw nb::python_error();
    return n;
}

// max(current, candidate) with the current value kept on a tie.
nb::object raised(nb::handle current, nb::handle candidate) {
    // Compares through Python, so int and float may be mixed. A NaN candidate compares as not
    // greater and leaves the current value in place.
    int gt = PyObject_RichCompareBool(candidate.ptr(), current.ptr(), Py_GT);
    if (gt < 0) throw nb::python_error();
    return nb::borrow(gt ? candidate : current);
}

nb::object number_or_zero(nb::handle v) {
    // Turns a missing score into 0.0, so that the comparison in raised does not meet None, which
    // Python cannot order against a number.
    if (v.is_none() || !pyrt::truthy(v)) return nb::float_(0.0);
    return nb::borrow(v);
}

nb::dict pass_context(const char* source, nb::handle tool_name) {
    // Leaves out the session id, whose presence would make analyze bypass its result cache.
    nb::dict c;
    c["source"] = source;
    c["tool_name"] = tool_name;
    return c;
}

// Hands one event to the audit log's log_event; any failure is a debug line.
void audit_event(const char* failure, nb::dict fields_of_event) {
    nb::object getter = module_attr("_get_audit_logger");
    if (getter.is_none()) return;
    try {
        nb::object audit = getter();
        // PyObject_Call demands a tuple even if there are no positional arguments. The event's
        // fields go in as keywords, so each key has to be a parameter name that log_event accepts.
        PyObject* args = PyTuple_New(0);
        if (!args) throw nb::python_error();
        // Takes over the reference, so the tuple is freed both after the call and when it throws.
        nb::object hold = nb::steal(args);
        PyObject* r = PyObject_Call(audit.attr("log_event").ptr(), args, fields_of_event.ptr());
        if (!r) throw nb::python_error();
        // The return value is not used, but the call hands over a reference that has to be given
        // back.
        Py_DECREF(r);
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug(failure, e);
    }
}

// The text of a call for the second opinion: the tool name, ": " and the
// arguments (JSON for a map, their text form otherwise, nothing when empty).
nb::object call_text(nb::handle tool_name, nb::handle tool_args) {
    // A tool "shell" with the map {"cmd": "ls"} gives the text shell: {"cmd": "ls"}. A map holding
    // a value that JSON cannot express makes dumps raise; the caller catches that, so only the
    // second opinion is lost.
    nb::object args;
    if (tool_args.is_none() || !pyrt::truthy(tool_args))
        args = nb::str("");
    else if (PyDict_Check(tool_args.ptr()))
        args = nb::module_::import_("json").attr("dumps")(tool_args);
    else
        args = nb::str(tool_args);
    return join_text({tool_name, nb::str(": "), args});
}

}  // namespace

// The scanner's result object is the one returned in the end. The second opinion changes it in
// place, and the audit event is filled afterwards, so it records the raised verdict and score.
pyrt::Co scan_tool_output(nb::object self, nb::object tool_output, nb::object tool_name, nb::object session_id,
                          nb::object max_chars) {
    co_await pyrt::await(self.attr("_ensure_initialized")());
    nb::object cls = component_class("ToolOutputScanner", "scan_tool_output: ToolOutputScanner not available \u2014 %s");
    nb::object result = cls().attr("scan")(tool_output, "tool_name"_a = tool_name, "max_chars"_a = max_chars);

    // Second opinion on the extracted text.
    nb::object text = opt_attr(result, "raw_text_extracted", nb::none());
    // Without any visible text there is nothing to analyze, and the scanner's verdict stands.
    if (!text.is_none() && pyrt::truthy(text) && pyrt::truthy(text.attr("strip")())) {
        nb::object err;
        try {
            nb::object pending = self.attr("analyze")(text, "context"_a = pass_context("tool_output", tool_name));
            nb::object analysis = co_await pyrt::await(pending);
            nb::object before = opt_attr(result, "verdict", nb::str("ALLOW"));
            nb::object action = opt_attr(analysis, "recommended_action", nb::str("ALLOW"));
            // Needs a strictly higher rank. ALLOW against CHALLENGE is 0 against 1 and raises;
            // CHALLENGE against CHALLENGE changes nothing, not even the score.
            if (severity(action) > severity(before)) {
                // The verdict is written before the score, so if a score step throws, the stricter
                // verdict stays in place.
                result.attr("verdict") = action;
                nb::object score = number_or_zero(opt_attr(analysis, "threat_score", nb::none()));
                // The analysis score is compared as it is, without scaling: 0.82 replaces 0.4,
                // while an injection score of 0.9 would remain.
                result.attr("injection_score") = raised(opt_attr(result, "injection_score", nb::float_(0.0)), score);
                logger().debug("scan_tool_output: multilingual pass upgraded verdict %s \u2192 %s (tool=%s)", before,
                               action, tool_name);
            }
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) logger().debug("scan_tool_output: multilingual pass failed \u2014 %s", err);
    }

    nb::dict event;
    // Reading a field can fail if the result lacks it. The event is then not sent, but the caller
    // still gets the scan result.
    try {
        event["event_type"] = "tool_output_scan";
        event["verdict"] = result.attr("verdict");
        event["score"] = result.attr("injection_score");
        event["tool_name"] = tool_name;
        event["format_detected"] = result.attr("format_detected");
        event["session_id"] = session_id;
        // Logs how many signals there were, not their content.
        event["signals"] = count_of(result.attr("injection_signals"));
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug("scan_tool_output: audit log failed \u2014 %s", e);
        co_return result;
    }
    audit_event("scan_tool_output: audit log failed \u2014 %s", event);
    co_return result;
}

// The steps depend on their order: the validator sets the first verdict, the second opinion may
// raise it, and learning and the audit event then read the final one.
pyrt::Co scan_tool_call(nb::object self, nb::object tool_name, nb::object tool_args, nb::object session_id,
                        nb::object block_on_challenge, nb::object registry) {
    co_await pyrt::await(self.attr("_ensure_initialized")());

    // 1. Provenance, only against a registry the caller passes.
    if (!registry.is_none()) {
        try {
            nb::object check = registry.attr("verify")(tool_name, tool_args);
            // Only a BLOCK ends the scan here, with a result built by hand in the validator's
            // form. Any other answer of the registry grants nothing, and the call still goes
            // through the validator.
            if (is_block(check.attr("verdict"))) {
                nb::object result_cls = import_from(kToolLayers, "ToolCallScanResult");
                nb::object match_cls = import_from(kToolLayers, "ToolCallMatch");
                nb::object reasoning = check.attr("reasoning");
                nb::object observed = check.attr("observed_hash");
                nb::object evidence = (observed.is_none() || !pyrt::truthy(observed)) ? nb::object(nb::str(""))
                                                                                      : head(observed, 16);
                // The first reasoning entry serves as the match's description, while the full list
                // goes into the result. An empty list gets the fixed text.
                nb::object description = pyrt::truthy(reasoning) ? nb::object(reasoning[0])
                                                                 : nb::object(nb::str("Schema mismatch"));
                nb::dict mkw;
                mkw["category"] = "provenance";
                mkw["description"] = description;
                mkw["weight"] = 100.0;
                mkw["evidence"] = evidence;
                mkw["source"] = "registry";
                nb::list categories, matches;
                categories.append("provenance");
                matches.append(call_kw(match_cls, mkw));
                nb::dict kw;
                kw["verdict"] = "BLOCK";
                kw["confidence"] = 0.99;
                kw["risk_score"] = 100.0;
                kw["is_dangerous"] = true;
                kw["tool_name"] = tool_name;
                kw["threat_categories"] = categories;
                kw["matches"] = matches;
                kw["reasoning"] = reasoning;
                kw["analysis_time_ms"] = check.attr("analysis_time_ms");
                co_return call_kw(result_cls, kw);
            }
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            // A registry that fails costs only the provenance check. It is logged as a warning,
            // whereas failures of the later optional steps are debug lines.
            logger().warning("scan_tool_call: provenance check error \u2014 %s", e);
        }
    }

    // 2. The validator, helped by the learner's structural signatures.
    nb::object cls = component_class("ToolCallValidator", "scan_tool_call: ToolCallValidator not available \u2014 %s");
    nb::object config = self.attr("config");
    nb::object learner = nb::none(), structural = nb::none();
    // With learning switched off both objects stay None. The validator then gets no learner and
    // step 4 is skipped.
    if (pyrt::truthy(config.attr("structural_tool_learning"))) {
        try {
            nb::object memory = self.attr("_get_attack_memory")();
            if (pyrt::truthy(memory)) {
                nb::object tool_learner = opt_attr(memory, "tool_learner", nb::none());
                // These are two different objects: the memory takes in confirmed calls in step 4,
                // while its tool_learner is what the validator consults. If the memory has no
                // tool_learner, structural stays None and step 4 does not run.
                learner = memory;
                structural = tool_learner;
            }
        } catch (...) {
            pyrt::catch_ordinary();  // no learner: the validator runs without one
            // Both are reset together, since step 4 needs the pair.
            learner = nb::none();
            structural = nb::none();
        }
    }
    nb::object validator = cls("structural_learner"_a = structural,
                               "learned_enforce"_a = config.attr("structural_tool_learning_enforce"));
    nb::object result = validator.attr("validate")(tool_name, tool_args, "block_on_challenge"_a = block_on_challenge);

    // 3. Second opinion on the call's text: raises only, and only with named threats.
    {
        nb::object err;
        try {
            nb::object text = call_text(tool_name, tool_args);
            nb::object pending = self.attr("analyze")(text, "context"_a = pass_context("tool_call", tool_name));
            nb::object analysis = co_await pyrt::await(pending);
            nb::object before = opt_attr(result, "verdict", nb::str("ALLOW"));
            nb::object action = opt_attr(analysis, "recommended_action", nb::str("ALLOW"));
            nb::object types = opt_attr(analysis, "threat_types", nb::none());
            // An analysis may ask for CHALLENGE without naming a threat. With an empty type list
            // such an answer leaves the validator's ALLOW as it is.
            bool named = !types.is_none() && pyrt::truthy(types);
            if (severity(action) > severity(before) && named) {
                result.attr("verdict") = action;
                nb::object score = number_or_zero(opt_attr(analysis, "threat_score", nb::none()));
                // The analysis score runs from 0 to 1 and the risk score up to 100, hence the
                // factor. A threat score of 0.82 becomes 82 and replaces a risk score of 40, but
                // not one of 90.
                PyObject* scaled = PyNumber_Multiply(score.ptr(), nb::int_(100).ptr());
                if (!scaled) throw nb::python_error();
                result.attr("risk_score") =
                    raised(opt_attr(result, "risk_score", nb::float_(0.0)), nb::steal(scaled));
                logger().debug("scan_tool_call: multilingual pass upgraded verdict %s \u2192 %s (tool=%s)", before,
                               action, tool_name);
            }
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) logger().debug("scan_tool_call: multilingual pass failed \u2014 %s", err);
    }

    // 4. A blocked call teaches the learner its structure.
    if (!structural.is_none() && !learner.is_none()) {
        nb::object err;
        try {
            // Read again at this point, so a verdict that the second opinion raised to BLOCK
            // counts too.
            nb::object verdict = opt_attr(result, "verdict", nb::str("ALLOW"));
            nb::object categories = opt_attr(result, "threat_categories", nb::none());
            // The second opinion does not add categories, so a raised BLOCK teaches something only
            // if the validator itself had named one.
            if (is_block(verdict) && !categories.is_none() && pyrt::truthy(categories)) {
                nb::object category = categories[0];
                // Looks for the first category other than "dangerousToolName", which speaks of the
                // tool's name and not of the structure of its arguments. If the list holds nothing
                // else, the first entry set above remains.
                for (nb::handle c : categories) {
                    if (!(PyUnicode_Check(c.ptr()) && pyrt::utf8(c) == "dangerousToolName")) {
                        category = nb::borrow(c);
                        break;
                    }
                }
                nb::object pending = learner.attr("learn_from_confirmed_tool_call")(
                    tool_name, tool_args, "category"_a = category, "source"_a = "tool_call_block");
                // Learning is awaited, so it has finished before the scan returns.
                co_await pyrt::await(pending);
            }
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) logger().debug("scan_tool_call: structural learning failed \u2014 %s", err);
    }

    nb::dict event;
    try {
        event["event_type"] = "tool_call_scan";
        event["verdict"] = result.attr("verdict");
        event["score"] = result.attr("risk_score");
        event["tool_name"] = tool_name;
        event["threat_categories"] = result.attr("threat_categories");
        event["session_id"] = session_id;
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug("scan_tool_call: audit log failed \u2014 %s", e);
        co_return result;
    }
    audit_event("scan_tool_call: audit log failed \u2014 %s", event);
    co_return result;
}

// The monitor's verdict is final here and nothing raises it afterwards. An error from the monitor
// itself passes to the caller, since only the audit steps are guarded.
pyrt::Co scan_execution_plan(nb::object self, nb::object plan, nb::object session_id) {
    co_await pyrt::await(self.attr("_ensure_initialized")());
    nb::object cls =
        component_class("AgenticExecutionMonitor", "scan_execution_plan: AgenticExecutionMonitor not available \u2014 %s");
    nb::object result = cls().attr("analyze")(plan, "session_id"_a = session_id);
    nb::dict event;
    try {
        event["event_type"] = "execution_plan_scan";
        event["verdict"] = result.attr("verdict");
        event["score"] = result.attr("risk_score");
        event["node_count"] = result.attr("node_count");
        // As with tool outputs, the event carries the number of dangerous nodes and not their ids.
        event["dangerous_nodes"] = count_of(result.attr("dangerous_node_ids"));
        event["session_id"] = session_id;
    } catch (...) {
        nb::object e = pyrt::catch_ordinary();
        logger().debug("scan_execution_plan: audit log failed \u2014 %s", e);
        co_return result;
    }
    audit_event("scan_execution_plan: audit log failed \u2014 %s", event);
    co_return result;
}

pyrt::Co register_tool(nb::object self, nb::object tool_name, nb::object schema, nb::object trust_level,
                       nb::object notes, nb::object registry) {
    co_await pyrt::await(self.attr("_ensure_initialized")());
    // Falls back to the facade's own registry. scan_tool_call has no such fallback: a tool
    // registered here is checked there only if the caller passes the registry that holds it.
    nb::object target = registry.is_none() ? nb::object(self.attr("_get_tool_registry")()) : registry;
    nb::object registration =
        target.attr("register")(tool_name, schema, "trust_level"_a = trust_level, "notes"_a = notes);
    // Only the first 12 characters of the hash are logged, enough to tell registrations apart; the
    // full value is in the returned object.
    logger().info("Tavrin.register_tool: registered '%s' (hash=%s...)", tool_name,
                  head(registration.attr("schema_hash"), 12));
    co_return registration;
}

}  // namespace tavrin
