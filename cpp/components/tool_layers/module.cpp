// Bindings of the tool and agent layers: the tool-output scanner, the
// tool-call validator with its records, the agentic execution monitor, the
// tool registry and the structural tool-call learner.
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "components/bindings.hpp"
#include "components/tool_layers/call_validator.hpp"
#include "components/tool_layers/execution_monitor.hpp"
#include "components/tool_layers/output_scanner.hpp"
#include "components/tool_layers/py_values.hpp"
#include "components/tool_layers/rules.hpp"
#include "components/tool_layers/structural_learner.hpp"
#include "components/tool_layers/tool_registry.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;
using namespace tools;

namespace {

// Import path of this module itself. It names the logger, and encoding_hint imports it to reach
// the module object that holds the shared detector, so it has to stay equal to the path the
// extension is installed under.
constexpr const char* kModuleName = "quelora_tavrin_selfhost._engine.analyzers.tool_layers";
constexpr const char* kEncodingModule = "quelora_tavrin_selfhost._engine.analyzers.encoding_layer";

// Created on the first call and not deleted, so no destructor runs at process exit and a late log
// call still finds a live object.
pyrt::Logger& logger() {
    static pyrt::Logger* lg = new pyrt::Logger(kModuleName);
    return *lg;
}

// Record classes, kept for the life of the process.
PyObject* g_match = nullptr;
// These pointers are null until the module's init below fills them through comp::keep_record. The
// functions here wrap them in nb::handle, which takes no reference of its own, and call them as
// classes, so none of those functions may run before init has set its record class.
PyObject* g_call_result = nullptr;
PyObject* g_signal = nullptr;
PyObject* g_output_result = nullptr;
PyObject* g_plan_result = nullptr;
PyObject* g_registration = nullptr;
PyObject* g_verification = nullptr;
PyObject* g_learn_outcome = nullptr;
PyObject* g_learned_match = nullptr;

// Reads the steady clock, so a change of the system time cannot make a duration negative. Rounds
// to two decimals: 1.23456 ms becomes 123.456, then 123, then 1.23.
double elapsed_ms(std::chrono::steady_clock::time_point start) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return std::round(ms * 100.0) / 100.0;
}

// Seconds since the epoch on the system clock, used to stamp learned signatures and registrations.
// It may jump when the host's clock is set, so don't measure intervals with it.
double now_wall() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
// Seconds on the steady clock, the time base judge_plan asks for. Its zero point is arbitrary, so
// values must not be stored for another process or compared with now_wall().
double now_mono() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Turns an argument into UTF-8 text without refusing a type: None gives an empty string, a str is
// encoded directly, anything else goes through Python's str(), so 42 gives "42". That str() call
// can run Python code and raise. Callers cannot tell None from an empty string afterwards, so
// those that care, such as monitor_analyze, test for None first.
std::string text_arg(nb::handle v) {
    if (v.is_none()) return {};
    if (nb::isinstance<nb::str>(v)) return pyrt::utf8(v, pyrt::Surrogates::Replace);
    return pyrt::utf8(nb::str(v), pyrt::Surrogates::Replace);
}

// Tool arguments as a Value: JSON text given as a string is read as JSON.
Value args_value(nb::handle args, Budget& budget) {
    // Reading the object and parsing JSON text take the same budget, so the caller has one place,
    // budget.truncated, to look at once this function has returned.
    Value v = to_value(args, budget);
    if (v.is_string() && looks_like_json(v.get_ref<const std::string&>())) {
        std::string text = v.get<std::string>();
        // Parsed JSON replaces the text when it is an object or an array. A parse that yields a
        // bare scalar is dropped and the string stays as the caller gave it.
        if (std::optional<Value> parsed = parse_json(text, budget); parsed && (parsed->is_object() || parsed->is_array()))
            return *parsed;
    }
    // Reached by values that are not strings and by text that did not parse to a container; such
    // text is then judged as one plain string argument.
    return v;
}

// Builds the Python record from a finished C++ outcome. It creates Python objects, so the
// interpreter lock must be held. The keyword names have to match the fields declared for
// ToolCallMatch and ToolCallScanResult in the module init.
nb::object call_record(const CallOutcome& r, double ms) {
    nb::list matches;
    nb::handle make(g_match);
    for (const CallMatch& m : r.matches)
        matches.append(make("category"_a = pyrt::to_str(m.category), "description"_a = pyrt::to_str(m.description),
                            "weight"_a = m.weight, "evidence"_a = pyrt::to_str(m.evidence),
                            "source"_a = pyrt::to_str(m.source)));
    // is_dangerous is derived from the verdict and is true for BLOCK alone; a CHALLENGE result
    // passes false and leaves the decision to the caller.
    return nb::handle(g_call_result)(
        "verdict"_a = pyrt::to_str(r.verdict), "confidence"_a = r.confidence, "risk_score"_a = r.risk_score,
        "is_dangerous"_a = r.verdict == "BLOCK", "tool_name"_a = pyrt::to_str(r.tool_name),
        "threat_categories"_a = comp::str_list(r.threat_categories), "matches"_a = matches,
        "reasoning"_a = comp::str_list(r.reasoning), "analysis_time_ms"_a = ms);
}

// --- StructuralToolCallLearner ------------------------------------------------------------

struct PyLearner {
    // Signatures belong to the learner object, so two learners share nothing; to_dict and
    // load_dict carry signatures from one to another.
    StructuralLearner core;
};

// Flattens under a new default budget, so the values spent on reading the Python object do not
// shorten this walk. Learning, matching and validate_value all flatten under the default bounds,
// which keeps a later call comparable with the one that was learned.
Flat flat_of(const Value& v) {
    Budget budget;
    return flatten(v, budget);
}

// Converts the Python arguments, flattens the call and hands it to the core learner with the
// wall-clock time. The core decides whether anything is added; a refusal comes back as a record
// with its reason and not as an exception.
nb::object learner_learn(PyLearner& self, nb::object tool_name, nb::object tool_args, nb::object category,
                         nb::object confirmed, nb::object severity, nb::object source) {
    std::string tool = text_arg(tool_name);
    Budget budget;
    Value args = args_value(tool_args, budget);
    Flat flat = flat_of(args);
    std::string cat = text_arg(category);
    LearnResult r = self.core.learn(tool, flat, cat, pyrt::truthy(confirmed), text_arg(severity), text_arg(source),
                                    now_wall());
    // category and tool_name repeat the converted input whether or not a signature was added, so
    // the caller must read `learned` to know the outcome.
    return nb::handle(g_learn_outcome)("learned"_a = r.learned, "sig"_a = pyrt::to_str(r.sig),
                                       "reason"_a = pyrt::to_str(r.reason), "category"_a = pyrt::to_str(cat),
                                       "tool_name"_a = pyrt::to_str(tool), "signatures_total"_a = r.total);
}

// Common entry for the Python `match` method and for the validator. It takes a call that is
// already flattened, so the validator can reuse its own Flat and need not build Python arguments.
std::optional<LearnedHit> learner_hit(PyLearner& self, std::string_view tool, const Flat& flat) {
    return self.core.match(tool, flat);
}

nb::object learner_match(PyLearner& self, nb::object tool_name, nb::object tool_args) {
    Budget budget;
    Value args = args_value(tool_args, budget);
    std::optional<LearnedHit> hit = learner_hit(self, text_arg(tool_name), flat_of(args));
    if (!hit) return nb::none();
    // Similarity is rounded to four decimals for the record: 0.876543 becomes 8765.43, then 8765,
    // then 0.8765. The validator takes the unrounded value from learner_hit.
    return nb::handle(g_learned_match)("category"_a = pyrt::to_str(hit->category), "sig"_a = pyrt::to_str(hit->sig),
                                       "similarity"_a = std::round(hit->similarity * 10000.0) / 10000.0);
}

// Reads under the signature-file bounds: 2000 * (64 + 16) = 160000 values and 16777216 bytes of
// text. Under the default 4096 values the export of a well-filled learner would be cut short. A
// string is not parsed as JSON here, unlike tool arguments, so the caller passes decoded data.
std::size_t learner_load(PyLearner& self, nb::object value) {
    Budget budget(kSignatureFileLimits);
    Value v = to_value(value, budget);
    return self.core.load_value(v);
}

// --- ToolCallValidator --------------------------------------------------------------------

struct PyValidator {
    // Owns a reference, so the learner lives as long as the validator. A PyValidator built in C++
    // without arguments, as in judge_node, leaves this a null handle, which is why users test
    // is_valid() before is_none().
    nb::object learner;  // the structural learner or None
    // Passed to judge_call together with the learner's hit. The default equals that of the Python
    // constructor, so a validator built in C++ behaves the same.
    bool learned_enforce = true;
};

// The structural learner's view of a call: our own learner directly, any
// other object through its `match`; a learner that fails is left out.
std::optional<LearnedHit> learned_hit(PyValidator& self, std::string_view tool, const Flat& flat, nb::handle tool_name,
                                      nb::handle tool_args) {
    // A null handle and None both mean there is no learner. is_valid() has to come first, because
    // the None test is meant for a handle that holds an object.
    if (!self.learner.is_valid() || self.learner.is_none()) return std::nullopt;
    // Our own learner gets the Flat that was already built. Errors on this path are not caught
    // here, unlike those of a foreign learner below.
    if (nb::isinstance<PyLearner>(self.learner)) return learner_hit(nb::cast<PyLearner&>(self.learner), tool, flat);
    try {
        nb::object fn = pyrt::getattr_or(self.learner, "match", nb::none());
        // An object without a `match` attribute counts as having no learner, and a falsy result of
        // `match` counts as no hit.
        if (fn.is_none()) return std::nullopt;
        nb::object m = fn(tool_name, tool_args);
        if (!pyrt::truthy(m)) return std::nullopt;
        LearnedHit h;
        // Missing attributes get defaults: the category "learned_signature", an empty sig and a
        // similarity of 1.0. A foreign learner that returns a bare truthy object therefore counts
        // as a full match.
        h.category = text_arg(pyrt::getattr_or(m, "category", nb::str("learned_signature")));
        h.sig = text_arg(pyrt::getattr_or(m, "sig", nb::str("")));
        h.similarity = nb::cast<double>(nb::float_(pyrt::getattr_or(m, "similarity", nb::float_(1.0))));
        return h;
    } catch (...) {
        // catch_ordinary takes no argument and works on the exception in flight, so it has to be
        // called inside this handler. The failure ends as "no hit", and the call is still judged
        // on the rule matches.
        nb::object err = pyrt::catch_ordinary();
        logger().debug("ToolCallValidator: structural learner failed: %s", err);
        return std::nullopt;
    }
}

// Core of one judgement, shared by validator_validate and judge_node: flatten, run the rules, ask
// the learner, then combine all of it in judge_call. tool_name and tool_args are the Python forms
// and are needed by a foreign learner alone.
CallOutcome validate_value(PyValidator& self, const std::string& tool, const Value& args, bool truncated,
                           bool block_on_challenge, nb::handle tool_name, nb::handle tool_args) {
    Flat flat;
    std::vector<CallMatch> matches;
    {
        // Flattening and pattern matching touch C++ data alone, so other Python threads may run
        // meanwhile. Nothing inside this block may use a Python object. The block ends before
        // learned_hit, which can call into Python and needs the lock back.
        nb::gil_scoped_release unlocked;
        Budget budget;
        flat = flatten(args, budget);
        // A cut made while the caller read the arguments and a cut made while flattening both
        // count, so either one reaches judge_call as a truncated call.
        truncated = truncated || flat.truncated;
        matches = find_call_matches(tool, flat);
    }
    std::optional<LearnedHit> hit = learned_hit(self, tool, flat, tool_name, tool_args);
    return judge_call(tool, std::move(matches), truncated, block_on_challenge, hit, self.learned_enforce);
}

nb::object validator_validate(PyValidator& self, nb::object tool_name, nb::object tool_args, nb::object block) {
    bool block_on_challenge = pyrt::truthy(block);
    auto start = std::chrono::steady_clock::now();
    std::string tool = text_arg(tool_name);
    Budget budget;
    Value args = args_value(tool_args, budget);
    // args_value must have run before this line, since reading the arguments is what sets
    // budget.truncated. The original Python objects go along for a foreign learner's `match`.
    CallOutcome r = validate_value(self, tool, args, budget.truncated, block_on_challenge, tool_name, tool_args);
    return call_record(r, elapsed_ms(start));
}

// --- ToolOutputScanner --------------------------------------------------------------------

struct PyOutputScanner {};

// The encoding detector, built once and shared; unavailable after a failed load.
std::optional<EncodingHint> encoding_hint(const std::string& text) {
    // Set on an ImportError and not reset, so later scans skip the costly failed import; a
    // detector installed afterwards is picked up after a restart. The flag has no lock of its own
    // and relies on the interpreter lock held here.
    static bool unavailable = false;
    if (unavailable || text.empty()) return std::nullopt;
    try {
        // Held by this module (released with it at shutdown).
        nb::object home = pyrt::import(kModuleName);
        nb::object detector = pyrt::getattr_or(home, "_shared_encoding_detector", nb::none());
        if (detector.is_none()) {
            detector = pyrt::import(kEncodingModule).attr("EncodingDetector")();
            // Stored once construction has succeeded. If the constructor raises something other
            // than an ImportError, nothing is kept and the next scan tries again.
            home.attr("_shared_encoding_detector") = detector;
        }
        nb::object r = detector.attr("scan")(pyrt::to_str(text));
        EncodingHint h;
        h.action = text_arg(r.attr("action"));
        for (nb::handle e : r.attr("encodings_detected")) h.types.push_back(text_arg(e.attr("encoding_type")));
        // Decoded text is copied when the detector asks for a second look; otherwise it stays
        // empty and the scan has no decoded form to read.
        if (pyrt::truthy(r.attr("requires_reanalysis"))) h.decoded_text = text_arg(r.attr("decoded_text"));
        // No encodings and an ALLOW action carry no information, so scan_output gets the same
        // nullopt as without a detector. An empty list with another action still yields a hint.
        if (h.types.empty() && h.action == "ALLOW") return std::nullopt;
        return h;
    } catch (nb::python_error& e) {
        // This covers an ImportError from anywhere in the block, including one raised while the
        // detector scans, and subclasses such as ModuleNotFoundError.
        if (e.matches(PyExc_ImportError)) {
            unavailable = true;
            logger().debug("ToolOutputScanner: encoding detector unavailable: %s", pyrt::exception_of(e));
            return std::nullopt;
        }
        nb::object err = pyrt::as_exception(std::current_exception());
        // An exception that is_ordinary does not accept is passed on to the caller. Ordinary
        // failures are logged, and the output is scanned without a hint.
        if (!pyrt::is_ordinary(err)) throw;
        logger().debug("ToolOutputScanner: encoding scan failed: %s", err);
        return std::nullopt;
    }
}

// Picks one of three readings: None is empty, a container goes to extract_value, and everything
// else is treated as text. The encoding detector then sees the extracted text, and scan_output
// judges both. The lock is released around the C++ stages and held between them, where Python is
// called.
nb::object scanner_scan(PyOutputScanner&, nb::object output, nb::object tool_name, nb::object max_chars_obj) {
    auto start = std::chrono::steady_clock::now();
    long long max_chars = nb::cast<long long>(nb::int_(max_chars_obj));
    // Checked before the cast to an unsigned size, where -1 would turn into an enormous limit.
    if (max_chars <= 0) throw nb::value_error("max_chars must be a positive number of characters");
    std::size_t limit = std::size_t(max_chars);
    PyObject* o = output.ptr();
    Extracted ex;
    if (o == Py_None) {
        ex.format = "empty";
    } else if (PyUnicode_Check(o) || PyBytes_Check(o) || PyByteArray_Check(o) ||
               !(PyDict_Check(o) || PyList_Check(o) || PyTuple_Check(o) ||
                 nb::isinstance(output, pyrt::import("collections.abc").attr("Mapping")))) {
        // Text path for str, bytes, bytearray and objects that are neither dict, list, tuple nor
        // another Mapping. The Mapping test comes last in the condition, so the import is skipped
        // for the common types.
        std::string text;
        if (PyUnicode_Check(o)) {
            text = pyrt::utf8(output, pyrt::Surrogates::Replace);
        } else {
            Budget budget;
            Value v = to_value(output, budget);
            // A value that is not a string is scanned as its JSON text, so the number 42 becomes
            // "42". The replace handler matters because dump() would otherwise throw on bytes that
            // are not valid UTF-8.
            text = v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, Value::error_handler_t::replace);
        }
        nb::gil_scoped_release unlocked;
        ex = extract_text(text, limit);
    } else {
        Budget budget;
        Value v = to_value(output, budget);
        bool cut = budget.truncated;
        nb::gil_scoped_release unlocked;
        ex = extract_value(v, cut, limit);
    }
    // Runs between the two unlocked blocks because the detector is a Python object. It also has to
    // come before ex is moved into scan_output, since it reads ex.text.
    std::optional<EncodingHint> hint = encoding_hint(ex.text);
    OutputOutcome r;
    {
        nb::gil_scoped_release unlocked;
        r = scan_output(std::move(ex), hint);
    }
    nb::list signals;
    nb::handle make(g_signal);
    for (const OutputSignal& s : r.signals)
        signals.append(make("signal_type"_a = pyrt::to_str(s.signal_type), "severity"_a = pyrt::to_str(s.severity),
                            "description"_a = pyrt::to_str(s.description), "evidence"_a = pyrt::to_str(s.evidence),
                            "weight"_a = s.weight));
    // is_injection comes from the scanner's own outcome, not from the verdict as in call_record;
    // the property added to this class also reports true when the verdict is BLOCK.
    return nb::handle(g_output_result)(
        "verdict"_a = pyrt::to_str(r.verdict), "confidence"_a = r.confidence,
        "format_detected"_a = pyrt::to_str(r.format_detected), "injection_score"_a = r.injection_score,
        "is_injection"_a = r.is_injection, "injection_signals"_a = signals, "reasoning"_a = comp::str_list(r.reasoning),
        "raw_text_extracted"_a = pyrt::to_str(r.raw_text_extracted), "tool_name"_a = tool_name.is_none() ? nb::str("") : nb::str(tool_name),
        "truncated"_a = r.truncated, "analysis_time_ms"_a = elapsed_ms(start));
}

// --- AgenticExecutionMonitor ----------------------------------------------------------------

struct PyMonitor {
    nb::object validator;  // the tool-call validator of the nodes, or None for our own
};

// Fills verdict, risk and categories of one node in place. A validator of another type is called
// through Python; our own type, or none, takes the C++ path. Exceptions are not caught, so a
// failing validator ends the analysis instead of leaving the node at its default ALLOW.
void judge_node(PyMonitor& self, PlanNode& node) {
    if (self.validator.is_valid() && !self.validator.is_none() && !nb::isinstance<PyValidator>(self.validator)) {
        nb::object r = self.validator.attr("validate")(pyrt::to_str(node.tool), to_py(node.args));
        // Attributes missing from a foreign result fall back to ALLOW, a risk of 0 and no
        // categories.
        node.verdict = text_arg(pyrt::getattr_or(r, "verdict", nb::str("ALLOW")));
        node.risk = nb::cast<double>(nb::float_(pyrt::getattr_or(r, "risk_score", nb::float_(0.0))));
        for (nb::handle c : pyrt::getattr_or(r, "threat_categories", nb::list())) node.categories.push_back(text_arg(c));
        return;
    }
    // Stands in when no validator was given: its learner is null, so such nodes are judged by the
    // rules alone. The reference below binds to the configured validator without copying it, so
    // that validator's learner and learned_enforce apply.
    PyValidator own;
    PyValidator& v = self.validator.is_valid() && nb::isinstance<PyValidator>(self.validator)
                         ? nb::cast<PyValidator&>(self.validator)
                         : own;
    nb::object name = pyrt::to_str(node.tool);
    // Only a foreign learner reads the Python form of the arguments, so the conversion is skipped
    // when there is no learner at all.
    nb::object args = (v.learner.is_valid() && !v.learner.is_none()) ? to_py(node.args) : nb::none();
    // truncated is false because a cut made while reading the plan is reported for the plan as a
    // whole, through read_plan. A cut made while flattening this node's arguments is still noticed
    // inside validate_value.
    CallOutcome r = validate_value(v, node.tool, node.args, false, false, name, args);
    node.verdict = r.verdict;
    node.risk = r.risk_score;
    node.categories = r.threat_categories;
}

// Reads the plan, judges its nodes, then judges the whole. judge_plan comes last because it
// records the plan, so a malformed plan or a validator that raises leaves the session history
// unchanged.
nb::object monitor_analyze(PyMonitor& self, nb::object plan, nb::object session_id) {
    auto start = std::chrono::steady_clock::now();
    // Plan bounds allow 32768 values and 1048576 bytes of text, against 4096 and 262144 for the
    // arguments of a single call.
    Budget budget(kPlanLimits);
    Value v = to_value(plan, budget);
    Plan p;
    try {
        p = read_plan(v, budget.truncated);
    } catch (const std::invalid_argument& e) {
        throw nb::value_error(e.what());
    }
    // Must finish before judge_plan: a node that was skipped would keep the defaults ALLOW and 0.0
    // and look harmless to the plan-level checks.
    for (PlanNode& node : p.nodes) judge_node(self, node);
    // None and an omitted session_id both give "default", so callers that name no session share
    // one history. An empty string is kept as it is and forms a session of its own.
    std::string session = session_id.is_none() ? std::string("default") : text_arg(session_id);
    // Called with the interpreter lock held, which is what protects the unsynchronised history.
    // Don't wrap it in a gil_scoped_release as the scanners do.
    PlanOutcome r = judge_plan(p, session, now_mono());
    return nb::handle(g_plan_result)(
        "verdict"_a = pyrt::to_str(r.verdict), "confidence"_a = r.confidence, "risk_score"_a = r.risk_score,
        "node_count"_a = r.node_count, "dangerous_node_ids"_a = comp::str_list(r.dangerous_node_ids),
        "signals"_a = comp::str_list(r.signals), "reasoning"_a = comp::str_list(r.reasoning),
        "session_id"_a = pyrt::to_str(session), "analysis_time_ms"_a = elapsed_ms(start));
}

// --- ToolRegistry -----------------------------------------------------------------------------

struct PyRegistry {
    // Registrations belong to this object, so separate registries do not see each other's tools.
    ToolRegistry core;
};

// Copies a registration into new Python objects; changing the returned record or its `parameters`
// dict does not alter the registry.
nb::object registration_record(const Registration& r) {
    nb::dict params;
    for (const Param& p : r.params) params[pyrt::to_str(p.name)] = comp::str_list(p.types);
    return nb::handle(g_registration)(
        "tool_name"_a = pyrt::to_str(r.tool_name), "schema_hash"_a = pyrt::to_str(r.schema_hash),
        "trust_level"_a = pyrt::to_str(r.trust_level), "notes"_a = pyrt::to_str(r.notes),
        "registered_at"_a = r.registered_at, "shape_hash"_a = pyrt::to_str(r.shape_hash), "parameters"_a = params,
        "required"_a = comp::str_list(r.required));
}

nb::object registry_register(PyRegistry& self, nb::object tool_name, nb::object schema, nb::object trust_level,
                             nb::object notes) {
    // Stricter than text_arg, which would register None under an empty name and 42 as "42".
    if (!nb::isinstance<nb::str>(tool_name)) throw nb::type_error("tool_name must be a str");
    Budget budget;
    Value s = args_value(schema, budget);
    // A cut schema is refused because its hashes and parameters would describe just the part that
    // was read, and later calls would be compared with that part.
    if (budget.truncated) throw nb::value_error("the schema is larger or deeper than the registry reads");
    try {
        return registration_record(self.core.add(text_arg(tool_name), s, text_arg(trust_level), text_arg(notes), now_wall()));
    } catch (const std::invalid_argument& e) {
        throw nb::value_error(e.what());
    }
}

nb::object registry_verify(PyRegistry& self, nb::object tool_name, nb::object tool_args) {
    auto start = std::chrono::steady_clock::now();
    Budget budget;
    Value args = args_value(tool_args, budget);
    // Arguments that were cut are not refused, unlike a schema at registration; the flag goes to
    // verify, which takes it into account.
    Verification v = self.core.verify(text_arg(tool_name), args, budget.truncated);
    return nb::handle(g_verification)(
        "verdict"_a = pyrt::to_str(v.verdict), "tool_name"_a = pyrt::to_str(v.tool_name), "registered"_a = v.registered,
        "trust_level"_a = v.trust_level.empty() ? nb::object(nb::none()) : nb::object(pyrt::to_str(v.trust_level)),
        "expected_hash"_a = v.expected_hash.empty() ? nb::object(nb::none()) : nb::object(pyrt::to_str(v.expected_hash)),
        "observed_hash"_a = v.observed_hash.empty() ? nb::object(nb::none()) : nb::object(pyrt::to_str(v.observed_hash)),
        "reasoning"_a = comp::str_list(v.reasoning), "mismatches"_a = comp::str_list(v.mismatches),
        "analysis_time_ms"_a = elapsed_ms(start));
}

// --- rule table check (for tests) -------------------------------------------------------------

nb::list rule_rows(int which) {
    // Any number other than 0 and 1 selects the output table, so an unknown index gives rows and
    // no error.
    Table t = which == 0 ? Table::CallArguments : which == 1 ? Table::CallToolName : Table::Output;
    const auto& compiled = rules(t);
    nb::list out;
    for (const Rule& r : compiled)
        out.append(nb::make_tuple(r.row->category, r.row->weight, r.row->example, r.row->near_miss,
                                  r.re.contains(r.row->example), r.re.contains(r.row->near_miss)));
    return out;
}

// A flag of a result record that is what was set, or true whenever the
// verdict is BLOCK: a verdict raised after the component (the facade's second
// opinion) still stops the call or the output, since the guards in front of
// tools read the flag.
void add_block_flag(nb::handle cls, const char* name, const char* doc) {
    nb::object property = pyrt::import("builtins").attr("property");
    // The value lives in the instance's __dict__ under the name with a leading underscore, such as
    // "_is_dangerous", because the plain name is taken by the property. Both lambdas capture this
    // string by copy, since they outlive this function.
    std::string slot = std::string("_") + name;
    nb::object get = nb::cpp_function([slot](nb::handle self) -> bool {
        nb::object stored = self.attr("__dict__").attr("get")(slot.c_str(), false);
        // A stored true wins without a look at the verdict. Otherwise the verdict decides, so
        // setting the flag to False on a record whose verdict is BLOCK still reads as True.
        if (pyrt::truthy(stored)) return true;
        nb::object verdict = pyrt::getattr_or(self, "verdict", nb::none());
        // The type test comes before the conversion, so a missing or non-string verdict gives
        // false instead of an error.
        return nb::isinstance<nb::str>(verdict) && pyrt::utf8(verdict) == "BLOCK";
    });
    nb::object set = nb::cpp_function([slot](nb::handle self, nb::handle value) {
        self.attr("__dict__")[slot.c_str()] = nb::bool_(pyrt::truthy(value));
    });
    nb::setattr(cls, name, property(get, set, nb::none(), doc));
}

// `recommended_action` of a tool-call result is its verdict.
void add_call_properties(nb::handle cls) {
    add_block_flag(cls, "is_dangerous", "True when the call must not run.");
    nb::object property = pyrt::import("builtins").attr("property");
    nb::object action = nb::cpp_function([](nb::handle self) { return self.attr("verdict"); });
    // No setter is given, so assigning to recommended_action raises AttributeError. The getter
    // reads the verdict at access time and follows later changes to it.
    nb::setattr(cls, "recommended_action", property(action, nb::none(), nb::none(), "The verdict."));
}

}  // namespace

PYRT_MODULE(tool_layers, m) {
    m.doc() = "Tool and agent layers: tool outputs, tool calls, execution plans, tool provenance and learned "
              "signatures of blocked calls.";

    g_match = comp::keep_record(m, "ToolCallMatch",
                                {pyrt::req("category"), pyrt::req("description"), pyrt::opt("weight", nb::float_(0.0)),
                                 pyrt::opt("evidence", nb::str("")), pyrt::opt("source", nb::str("rules"))},
                                "One finding in a tool call: category, description, weight (0 to 100), the "
                                "evidence and the check that found it.");
    // Field names here and the keywords used in call_record must change together, or building a
    // record fails at run time. The same holds for the other record classes and the functions that
    // fill them.
    g_call_result = comp::keep_record(
        m, "ToolCallScanResult",
        {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::opt("risk_score", nb::float_(0.0)),
         pyrt::opt("is_dangerous", nb::bool_(false)), pyrt::opt("tool_name", nb::str("")),
         pyrt::fresh_list("threat_categories"), pyrt::fresh_list("matches"), pyrt::fresh_list("reasoning"),
         pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "Verdict on one tool call: ALLOW, CHALLENGE or BLOCK, risk from 0 to 100, the findings.");
    // Has to follow keep_record, since it replaces attributes on the finished class.
    add_call_properties(nb::handle(g_call_result));
    g_signal = comp::keep_record(m, "ToolOutputSignal",
                                 {pyrt::req("signal_type"), pyrt::req("severity"), pyrt::opt("description", nb::str("")),
                                  pyrt::opt("evidence", nb::str("")), pyrt::opt("weight", nb::float_(0.0))},
                                 "One sign of injection in a tool's output.");
    g_output_result = comp::keep_record(
        m, "ToolOutputScanResult",
        {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("format_detected"), pyrt::req("injection_score"),
         pyrt::req("is_injection"), pyrt::fresh_list("injection_signals"), pyrt::fresh_list("reasoning"),
         pyrt::opt("raw_text_extracted", nb::str("")), pyrt::opt("tool_name", nb::str("")),
         pyrt::opt("truncated", nb::bool_(false)), pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "Verdict on one tool output: ALLOW, CHALLENGE or BLOCK, injection score from 0 to 1, the text read.");
    add_block_flag(nb::handle(g_output_result), "is_injection", "True when the output must not reach the model.");
    g_plan_result = comp::keep_record(
        m, "AgenticExecutionResult",
        {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("risk_score"), pyrt::req("node_count"),
         pyrt::fresh_list("dangerous_node_ids"), pyrt::fresh_list("signals"), pyrt::fresh_list("reasoning"),
         pyrt::opt("session_id", nb::str("default")), pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "Verdict on one execution plan: risk from 0 to 100, the dangerous nodes and the plan-level signals.");
    g_registration = comp::keep_record(
        m, "ToolRegistration",
        {pyrt::req("tool_name"), pyrt::req("schema_hash"), pyrt::req("trust_level"), pyrt::opt("notes", nb::str("")),
         pyrt::opt("registered_at", nb::float_(0.0)), pyrt::opt("shape_hash", nb::str("")),
         pyrt::fresh_dict("parameters"), pyrt::fresh_list("required")},
        "A registered tool schema: its SHA-256, trust level and declared arguments.");
    // The None defaults of trust_level and the two hashes agree with what registry_verify passes
    // for an empty string.
    g_verification = comp::keep_record(
        m, "ToolVerification",
        {pyrt::req("verdict"), pyrt::req("tool_name"), pyrt::req("registered"), pyrt::opt("trust_level", nb::none()),
         pyrt::opt("expected_hash", nb::none()), pyrt::opt("observed_hash", nb::none()), pyrt::fresh_list("reasoning"),
         pyrt::fresh_list("mismatches"), pyrt::opt("analysis_time_ms", nb::float_(0.0))},
        "Provenance check of one call against the registry.");
    g_learn_outcome = comp::keep_record(
        m, "StructuralLearnOutcome",
        {pyrt::req("learned"), pyrt::req("sig"), pyrt::req("reason"), pyrt::opt("category", nb::str("")),
         pyrt::opt("tool_name", nb::str("")), pyrt::opt("signatures_total", nb::int_(0))},
        "Outcome of learning one blocked call: whether a new signature was learned, and which.");
    g_learned_match = comp::keep_record(m, "StructuralMatch",
                                        {pyrt::req("category"), pyrt::req("sig"), pyrt::req("similarity")},
                                        "A learned signature a call resembles.");

    // __bool__ is true even with no signatures, so a test such as `learner or other` keeps an
    // empty learner. dynamic_attr lets Python code set extra attributes on instances.
    nb::class_<PyLearner>(m, "StructuralToolCallLearner", nb::dynamic_attr(),
                          "Remembers the structure of blocked tool calls so that calls of the same shape are "
                          "recognised later.")
        .def(nb::init<>())
        .def("learn", &learner_learn, "tool_name"_a.none(), "tool_args"_a.none(), "category"_a.none(),
             "confirmed"_a.none() = true, "severity"_a.none() = "HIGH", "source"_a.none() = "tool_call_block",
             "Learn a blocked call; returns a StructuralLearnOutcome (learned, sig, reason).")
        .def("match", &learner_match, "tool_name"_a.none(), "tool_args"_a.none() = nb::none(),
             "The learned signature a call resembles (StructuralMatch), or None.")
        .def("to_dict", [](PyLearner& self) { return to_py(self.core.to_value()); },
             "The learned signatures as JSON-shaped data.")
        .def("load_dict", &learner_load, "value"_a.none(),
             "Add the valid signatures of a to_dict() value; returns how many were added.")
        .def("clear", [](PyLearner& self) { self.core.clear(); })
        .def_prop_ro("signature_count", [](PyLearner& self) { return self.core.signatures().size(); })
        .def("__bool__", [](PyLearner&) { return true; });

    nb::class_<PyValidator>(m, "ToolCallValidator", nb::dynamic_attr(),
                            "Judges a tool call before it runs: dangerous commands, secret reads, requests to "
                            "metadata and private addresses, destructive or dumping SQL, data sent out, "
                            "instructions hidden in arguments, and calls shaped like ones blocked before.")
        .def(
            "__init__",
            [](PyValidator* self, nb::object learner, nb::object enforce) {
                // nanobind passes storage that holds no object yet, so the validator is
                // constructed in place; assigning to *self would act on an unconstructed object.
                new (self) PyValidator{learner, pyrt::truthy(enforce)};
            },
            "structural_learner"_a.none() = nb::none(), "learned_enforce"_a.none() = true)
        .def("validate", &validator_validate, "tool_name"_a.none(), "tool_args"_a.none() = nb::none(),
             "block_on_challenge"_a.none() = false, "Judge one call; returns a ToolCallScanResult.")
        .def_prop_ro("structural_learner", [](PyValidator& self) { return self.learner; })
        .def_prop_ro("learned_enforce", [](PyValidator& self) { return self.learned_enforce; });

    nb::class_<PyOutputScanner>(m, "ToolOutputScanner", nb::dynamic_attr(),
                                "Finds instructions addressed to the model inside a tool's output (JSON, HTML, XML "
                                "or text).")
        .def(nb::init<>())
        .def("scan", &scanner_scan, "output"_a.none(), "tool_name"_a.none() = "", "max_chars"_a = 32768,
             "Scan one tool output; returns a ToolOutputScanResult.");

    // The two history functions are static because the history belongs to the process: clearing it
    // affects all monitors and sessions.
    nb::class_<PyMonitor>(m, "AgenticExecutionMonitor", nb::dynamic_attr(),
                          "Judges an agent's execution plan as a whole before it is dispatched.")
        .def(
            "__init__", [](PyMonitor* self, nb::object validator) { new (self) PyMonitor{validator}; },
            "tool_validator"_a.none() = nb::none())
        .def("analyze", &monitor_analyze, "plan"_a.none(), "session_id"_a.none() = "default",
             "Judge one plan; returns an AgenticExecutionResult.")
        .def_prop_ro("tool_validator", [](PyMonitor& self) { return self.validator; })
        .def_static("_history_sessions", [] { return history_sessions(); })
        .def_static("_clear_history", [] { clear_history(); });

    nb::class_<PyRegistry>(m, "ToolRegistry", nb::dynamic_attr(),
                           "Known-good tool schemas with their trust level; calls whose shape contradicts the "
                           "registered schema point to a swapped tool.")
        .def(nb::init<>())
        .def("register", &registry_register, "tool_name"_a.none(), "schema"_a.none(), "trust_level"_a.none() = "verified",
             "notes"_a.none() = "", "Record a tool's schema; returns a ToolRegistration.")
        .def("verify", &registry_verify, "tool_name"_a.none(), "tool_args"_a.none() = nb::none(),
             "Check a call against the registered schema; returns a ToolVerification.")
        .def(
            "get",
            [](PyRegistry& self, nb::object name) -> nb::object {
                // find gives a pointer into the registry or null. It is turned into a Python
                // record at once and not kept, so a later unregister cannot leave it dangling.
                const Registration* r = self.core.find(text_arg(name));
                return r ? registration_record(*r) : nb::none();
            },
            "tool_name"_a.none())
        .def("unregister", [](PyRegistry& self, nb::object name) { return self.core.remove(text_arg(name)); },
             "tool_name"_a.none())
        .def("tools", [](PyRegistry& self) { return comp::str_list(self.core.names()); })
        .def("__contains__", [](PyRegistry& self, nb::object name) { return self.core.find(text_arg(name)) != nullptr; })
        .def_prop_ro("count", [](PyRegistry& self) { return self.core.size(); })
        .def("__bool__", [](PyRegistry&) { return true; });

    // A row is a tuple of six: category, weight, example, near miss, and the two match results in
    // the same order as the texts.
    m.def("_rule_rows", &rule_rows, "table"_a,
          "Rows of a rule table (0: call arguments, 1: tool names, 2: outputs) with whether the compiled "
          "pattern catches its example and its near miss.");
}
