// The tool-result guard (results sent back to the model) and the tool-call
// guard (calls in the model's reply).  Each record is scanned through the
// facade, one after another; a record whose scan fails passes after a
// warning, and the first finding raises the exception class the provider
// hands in.
#include "providers/_tool_gates/gates.hpp"

namespace gates {

using namespace nb::literals;

namespace {

// Items must be maps; None fails later, inside the guarded step.
void require_record(nb::handle item) {
    // None is let through so that the subscript in the scan step raises inside the try block: it
    // is logged and skipped. Any other type that is not a dict raises here and ends the whole
    // scan.
    if (item.is_none() || PyDict_Check(item.ptr())) return;
    std::string found = pyrt::utf8(nb::handle((PyObject*)Py_TYPE(item.ptr())).attr("__name__"));
    pyrt::raise(nb::handle(PyExc_TypeError), "expected a tool record (dict), got " + found);
}

// Rounds for the message text only, for example 87.26 to 87.3; the exception still carries the
// full result.
nb::object one_decimal(nb::handle x) { return nb::str("{:.1f}").attr("format")(x); }

// The type is tested first so that a value that is not a string compares as false and utf8 is not
// reached.
bool is_text(nb::handle v, const char* want) { return PyUnicode_Check(v.ptr()) && pyrt::utf8(v) == want; }

}  // namespace

// The parameters are taken by value because the coroutine frame must own them across each
// suspension; references could dangle once the caller has returned.
pyrt::Co scan_inbound_tool_results(nb::object tavrin, nb::object tool_results, nb::object blocked_exc_cls) {
    nb::object iterator = nb::steal(PyObject_GetIter(tool_results.ptr()));
    if (!iterator.is_valid()) throw nb::python_error();
    while (true) {
        PyObject* next = PyIter_Next(iterator.ptr());
        if (!next) {
            // PyIter_Next returns null both at the end and on failure; only the pending Python
            // error tells them apart.
            if (PyErr_Occurred()) throw nb::python_error();
            break;
        }
        nb::object item = nb::steal(next);
        require_record(item);
        // Declared outside the try block because the log lines and the block message below still
        // need them.
        nb::object result, tool_name, err;
        try {
            nb::object content = item["content"];
            if (!PyUnicode_Check(content.ptr())) {
                // The scan is given text: a map becomes JSON, a list its Python str form, None the
                // word None. A conversion error is handled like a failed scan, since it happens
                // inside the same try block.
                content = PyDict_Check(content.ptr()) ? nb::object(nb::module_::import_("json").attr("dumps")(content))
                                                      : nb::object(nb::str(content));
            }
            tool_name = item["tool_name"];
            nb::object pending = tavrin.attr("scan_tool_output")(content, "tool_name"_a = tool_name);
            result = co_await pyrt::await(pending);
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) {
            logger().warning("[Tavrin] scan_tool_output error: %s", pyrt::error_text(err));
            continue;
        }
        // No result, or a result without is_injection, counts as no finding.
        if (result.is_none() || !pyrt::truthy(pyrt::getattr_or(result, "is_injection", nb::bool_(false)))) continue;
        nb::object score = pyrt::getattr_or(result, "injection_score", nb::float_(0.0));
        logger().warning("\U0001F6A8 BLOCKED tool output [%s] \u2014 injection payload (score=%.1f)", tool_name, score);
        nb::dict kw;
        kw["analysis_result"] = result;
        kw["message"] = shield::join_text({nb::str("Tool output from '"), tool_name,
                                           nb::str("' blocked: injection payload detected (score="), one_decimal(score),
                                           nb::str(").")});
        // The class handed in must accept the keywords analysis_result and message. Raising leaves
        // the loop, so the records after this one are not scanned.
        pyrt::raise_instance(shield::call_kw(blocked_exc_cls, nb::tuple(), kw));
    }
    co_return nb::none();
}

pyrt::Co scan_outbound_tool_calls(nb::object tavrin, nb::object tool_calls, nb::object blocked_exc_cls) {
    nb::object config = pyrt::getattr_or(tavrin, "config", nb::none());
    // Read once before the loop, so one call applies the same mode to every record. A missing
    // config or strict_mode means not strict.
    bool strict = !config.is_none() && pyrt::truthy(pyrt::getattr_or(config, "strict_mode", nb::bool_(false)));
    nb::object iterator = nb::steal(PyObject_GetIter(tool_calls.ptr()));
    if (!iterator.is_valid()) throw nb::python_error();
    while (true) {
        PyObject* next = PyIter_Next(iterator.ptr());
        if (!next) {
            if (PyErr_Occurred()) throw nb::python_error();
            break;
        }
        nb::object item = nb::steal(next);
        require_record(item);
        nb::object result, name, err;
        try {
            name = item["name"];
            nb::object arguments = item["arguments"];
            // A challenge is judged further down from recommended_action and the strict flag, not
            // by this argument.
            nb::object pending = tavrin.attr("scan_tool_call")(name, "tool_args"_a = arguments,
                                                               "block_on_challenge"_a = false);
            result = co_await pyrt::await(pending);
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) {
            logger().warning("[Tavrin] scan_tool_call error: %s", pyrt::error_text(err));
            continue;
        }
        if (result.is_none()) continue;
        bool dangerous = pyrt::truthy(pyrt::getattr_or(result, "is_dangerous", nb::bool_(false)));
        nb::object action = pyrt::getattr_or(result, "recommended_action", nb::str("ALLOW"));
        // The comparison is exact, including case. A result without an action defaults to ALLOW
        // and is not escalated.
        bool escalated = strict && is_text(action, "CHALLENGE");
        // A dangerous call is blocked in both modes, a CHALLENGE only in strict mode: with strict
        // off, a CHALLENGE that is not dangerous passes to the next record.
        if (!dangerous && !escalated) continue;
        // When both conditions hold, the wording for the dangerous operation wins.
        const char* kind = dangerous ? "dangerous operation" : "CHALLENGE escalated in strict mode";
        nb::object risk = pyrt::getattr_or(result, "risk_score", nb::float_(0.0));
        nb::object categories = pyrt::getattr_or(result, "threat_categories", nb::list());
        logger().warning("\U0001F6A8 BLOCKED tool call [%s] \u2014 %s (risk=%.1f, cats=%s)", name, kind, risk, categories);
        nb::dict kw;
        kw["analysis_result"] = result;
        kw["message"] = shield::join_text({nb::str("Tool call '"), name, nb::str("' blocked: "), nb::str(kind),
                                           nb::str(" detected (risk="), one_decimal(risk), nb::str(", categories="),
                                           categories, nb::str(").")});
        // Same contract as in the inbound guard: both keywords are required of the class, and the
        // first blocked call ends the scan.
        pyrt::raise_instance(shield::call_kw(blocked_exc_cls, nb::tuple(), kw));
    }
    co_return nb::none();
}

}  // namespace gates
