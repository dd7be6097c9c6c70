// The prompt analysis road: `Tavrin.analyze` and its agreement summary.
//
// Up to the cache look-up an error passes to the caller; from the encoding
// pre-scan on every ordinary error, and a time-out of the main pass, gives a
// fail-closed CHALLENGE.  Cancellation always passes through.
#include "engine/tavrin/facade.hpp"

#include "analyzers/layer_council/layer_table.hpp"

namespace tavrin {

namespace {

// A call whose context carries the payload of an optional detection layer
// (the layer table's payload keys) always runs in full, so that a cached
// ALLOW of the same text can never skip that layer.
bool carries_payload(nb::handle context) {
    // Rows without a payload key are passed over. One key present in the context is enough to
    // answer true, and the remaining rows are then not looked at.
    for (const council::LayerRow& row : council::kLayers)
        if (row.payload_key && has_key(context, row.payload_key)) return true;
    return false;
}

// Holds the host lock of the facade's cache around one read or one write.
class LockHold {
public:
    // The lock is a Python object, so acquire is a host call that may throw. In that case the
    // constructor has not finished, the destructor does not run, and a lock that was never taken
    // is not released.
    explicit LockHold(nb::object lock) : lock_(std::move(lock)) { lock_.attr("acquire")(); }
    // Destructors are noexcept by default, so an exception leaving release would end the whole
    // process; it is swallowed instead.
    ~LockHold() {
        try {
            lock_.attr("release")();
        } catch (...) {
        }
    }
    // A copy would release the same lock a second time.
    LockHold(const LockHold&) = delete;
    LockHold& operator=(const LockHold&) = delete;

private:
    nb::object lock_;
};

// PyObject_Size reports failure as -1 with a Python error set. Turning that into an exception
// keeps a negative length out of the limit comparison and the layer total.
Py_ssize_t length_of(nb::handle o) {
    Py_ssize_t n = PyObject_Size(o.ptr());
    if (n < 0) throw nb::python_error();
    return n;
}

// Does seq[:stop] in Python terms: the null start becomes None. The stop stays a Python object,
// and for a str the cut counts code points, so no character is split.
nb::object slice_to(nb::handle seq, nb::handle stop) {
    nb::object sl = nb::steal(PySlice_New(nullptr, stop.ptr(), nullptr));
    if (!sl.is_valid()) throw nb::python_error();
    PyObject* r = PyObject_GetItem(seq.ptr(), sl.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// The truth test comes first, so an empty string needs no strip call. A text of three spaces is
// truthy but strips to "", which makes it blank.
bool non_blank(nb::handle text) { return pyrt::truthy(text) && pyrt::truthy(text.attr("strip")()); }

// One orchestrator pass, under the time-out when there is one.
pyrt::Co run_pass(nb::object council, nb::object text, nb::dict context, nb::object timeout) {
    nb::object pass = council.attr("analyze")(text, context);
    if (timeout.is_none()) co_return co_await pyrt::await(pass);
    // wait_for takes seconds, cancels the pass when they run out and raises TimeoutError. The
    // caller turns that into a CHALLENGE for the main pass and only logs it for the decoded pass.
    // Each pass gets the full limit, so with 5 s and both passes a call can take about 10 s.
    co_return co_await pyrt::await(asyncio().attr("wait_for")(pass, timeout));
}

// None and 0 are falsy and a negative number fails the comparison, so all three mean that there is
// no rate limit.
bool throttled(nb::handle rpm) { return pyrt::truthy(rpm) && rpm > nb::int_(0); }

// Enters the throttler's async context and leaves it again before the analysis begins. The
// throttler is therefore not held while the passes run; the caller simply has to get through this
// coroutine first.
pyrt::Co enter_throttle(nb::object self, nb::object rpm) {
    // The throttler lives on the facade together with the rate it was built for, and a changed
    // rate builds a new one. If the import failed, the attribute stays None, so the next throttled
    // call tries the import again.
    if (self.attr("_throttler").is_none() || self.attr("_throttler_rpm").not_equal(rpm)) {
        nb::object import_error;
        nb::object cls = catch_import_error(
            [] { return import_from(std::string(kEngine) + ".request_throttle", "Throttler"); }, &import_error);
        if (cls.is_valid()) {
            nb::dict kw;
            kw["rate_limit"] = rpm;
            // The setting counts requests per minute, hence a period of 60: a setting of 30 allows
            // 30 entries per 60 seconds.
            kw["period"] = 60;
            self.attr("_throttler") = call_kw(cls, kw);
            self.attr("_throttler_rpm") = rpm;
        } else {
            logger().warning(
                "Tavrin: request throttle component not installed \u2014 rate limiting disabled "
                "(max_requests_per_minute=%s).  Reinstall the package (pip install --force-reinstall "
                "quelora-engine-tavrin) to enable it: %s",
                rpm, import_error);
            self.attr("_throttler") = nb::none();
        }
    }
    nb::object throttle = self.attr("_throttler");
    if (!throttle.is_none()) {
        co_await pyrt::await(throttle.attr("__aenter__")());
        // Three None values are the protocol's way of saying that the block ended without an
        // exception.
        co_await pyrt::await(throttle.attr("__aexit__")(nb::none(), nb::none(), nb::none()));
    }
    co_return nb::none();
}

// Size of the orchestrator's layer table, for the agreement summary.
nb::object layers_total(nb::handle council, Py_ssize_t votes) {
    if (council.is_none()) return nb::int_(4);
    // Tries `layers` first, then `analyzers`. An empty table counts as missing, so an empty
    // `layers` still lets `analyzers` answer, and if both fail an empty dict stands in.
    nb::object table = pyrt::getattr_or(council, "layers", nb::none());
    if (!pyrt::truthy(table)) table = pyrt::getattr_or(council, "analyzers", nb::none());
    if (!pyrt::truthy(table)) table = nb::dict();
    // Only a dict is measured; a table of another type counts as 4.
    Py_ssize_t total = PyDict_Check(table.ptr()) ? length_of(table) : 4;
    // Zero arises when neither attribute gave a table. The total is then raised to the vote count
    // if that is above 4: 6 votes give 6, 2 votes give 4. The summary thus never shows more active
    // layers than the total in this case.
    if (total == 0) total = votes > 4 ? votes : 4;
    return nb::int_(total);
}

// The chosen orchestrator result as the facade's ThreatAnalysis.
nb::object convert(nb::object self, nb::handle council, nb::object result, nb::object metadata) {
    nb::object lv = result.attr("layer_votes");
    // Missing or empty votes become an empty list. A real list is needed because the votes are
    // walked more than once: for the summary, for its count and for the vote map below.
    nb::list votes = pyrt::truthy(lv) ? list_of(lv) : nb::list();
    nb::object verdict = result.attr("verdict");
    nb::object summary =
        self.attr("_build_system_confidence")(votes, verdict, layers_total(council, (Py_ssize_t)votes.size()));
    // The dict is the caller's fresh copy, so the orchestrator result keeps its own metadata
    // unchanged.
    metadata["system_confidence"] = summary;

    // The highest score the orchestrator can give, used to bring the score into the range 0 to 1.
    // Results of the simple check, where there is no orchestrator, are divided by 100.
    nb::object scale = council.is_none() ? nb::object(nb::float_(100.0))
                                         : pyrt::getattr_or(council, "OVERALL_SCORE_MAX", nb::float_(100.0));
    nb::object bi = builtins();
    // Divides and then clamps. With a scale of 100, a score of 85 becomes 0.85, 130 becomes 1.0
    // and -5 becomes 0.0.
    nb::object score = bi.attr("max")(nb::float_(0.0),
                                      bi.attr("min")(nb::float_(1.0), result.attr("overall_score") / scale));

    nb::list types;
    // Threats come either as dicts, from which the category is taken, or as other values, which
    // are turned into text. A dict without a category is listed as "unknown" and not dropped.
    for (nb::handle item : result.attr("threats_detected")) {
        if (PyDict_Check(item.ptr()))
            types.append(item.attr("get")("category", "unknown"));
        else
            types.append(nb::str(item));
    }
    nb::dict layer_votes;
    // The map is keyed by layer, so a second vote of the same layer replaces the first here,
    // although the agreement summary has counted both.
    for (nb::handle v : votes) layer_votes[v.attr("layer")] = v.attr("vote");

    // Truncates towards zero, so 12.9 ms is stored as 12. A value that cannot be converted raises
    // here, which analyze answers with its error analysis.
    nb::object time_ms = nb::steal(PyNumber_Long(result.attr("analysis_time_ms").ptr()));
    if (!time_ms.is_valid()) throw nb::python_error();

    // The arguments are positional, so their order has to follow the ThreatAnalysis constructor.
    // The first is true for ALLOW alone; CHALLENGE gives false just as BLOCK does.
    nb::object analysis = h(names().ThreatAnalysis)(
        verdict.equal(nb::str("ALLOW")), score, result.attr("threat_level"), types, result.attr("confidence"),
        result.attr("reasoning"), verdict, time_ms, layer_votes, metadata);

    // A single vote cannot disagree with another one, so the note needs at least two. With verdict
    // BLOCK and one BLOCK among four votes the ratio is 0.25, which is weak, and the note is
    // added.
    if (summary["confidence_basis"].equal(nb::str("weak")) && summary["layers_active"] > nb::int_(1)) {
        analysis.attr("reasoning").attr("append")(
            "Low inter-layer agreement \u2014 result based on limited signal; human review recommended.");
    }
    return analysis;
}

}  // namespace

// Blank text, a cache hit, an error and a time-out each return early; only a freshly converted
// result reaches the audit record at the end. The text may be cut on the way, and everything after
// the cut works on the shortened one.
pyrt::Co analyze(nb::object self, nb::object text, nb::object context, nb::object images) {
    // 1-2: initialise; blank input.
    co_await pyrt::await(self.attr("_ensure_initialized")());
    // None is tested first because it has no strip method.
    if (text.is_none() || !non_blank(text)) co_return self.attr("_empty_analysis")("Empty input");

    // 3: input limit.
    nb::object cfg = self.attr("config");
    nb::object limit = cfg.attr("max_input_length");
    nb::object original_length;
    nb::object length = nb::int_(length_of(text));
    // None, zero or a negative limit switches the cut off, and a text exactly at the limit stays
    // whole. With a limit of 1000, a text of 1200 characters keeps its first 1000 and 1200 is
    // remembered for the metadata.
    if (pyrt::truthy(limit) && limit > nb::int_(0) && length > limit) {
        logger().warning(
            "Tavrin: input truncated from %d to %d characters (max_input_length=%d).  "
            "Large payloads are a common attack vector \u2014 review if unexpected.",
            length, limit, limit);
        text = slice_to(text, limit);
        original_length = length;
    }

    // 4: throttle.
    nb::object rpm = cfg.attr("max_requests_per_minute");
    // The throttle comes before the cache look-up, so a call answered from the cache passes
    // through it as well.
    if (throttled(rpm)) co_await pyrt::await(pyrt::spawn(enter_throttle(self, rpm)));

    // 5-6: result cache.
    nb::object given = pyrt::truthy(context) ? context : nb::object(nb::dict());
    // An object without a value, as opposed to Python's None, means that this call does not use
    // the cache. Step 17 tests the same condition, and the key is set whenever the cache is.
    nb::object cache;
    nb::object key;
    // The key is built from the text and the source type only. A result that also depends on a
    // session or on images must not be stored under it, or a call with other images would get the
    // wrong answer.
    if (pyrt::truthy(cfg.attr("cache_enabled")) && !pyrt::truthy(given.attr("get")("session_id")) &&
        !pyrt::truthy(images)) {
        if (!carries_payload(given)) {
            nb::object c = self.attr("_get_cache")();
            if (pyrt::truthy(c)) cache = c;
        }
    }
    if (cache.is_valid()) {
        key = self.attr("_cache_key")(text, text_of(given.attr("get")("source_type", "")));
        nb::object hit;
        {
            // The inner block ends the hold right after the read. The lock must not stay taken
            // across a later co_await, where other calls could run and want it.
            LockHold hold(self.attr("_cache_lock"));
            hit = cache.attr("get")(key);
        }
        if (!hit.is_none()) {
            logger().debug("Tavrin: cache hit \u2014 skipping full analysis");
            co_return hit;
        }
    }

    // 7-17: from the pre-scan on, every failure fails closed.
    nb::object analysis;
    // Having a value is the sign that something failed. The handler only stores the exception, and
    // the answer is built after the try block.
    nb::object failure;
    bool timed_out = false;
    try {
        // 7: encoding pre-scan.
        nb::object prescan = nb::none();
        nb::object decoded_text;
        nb::dict encoding_summary;
        try {
            nb::object detector = self.attr("_get_encoding_detector")();
            if (!detector.is_none() && pyrt::truthy(text)) {
                nb::object scan = detector.attr("scan")(text);
                // A decoded pass needs both the detector's request and decoded text that is not
                // blank. Otherwise decoded_text stays without a value and step 10 is skipped.
                if (pyrt::truthy(scan.attr("requires_reanalysis"))) {
                    nb::object dt = scan.attr("decoded_text");
                    if (non_blank(dt)) {
                        nb::object found = scan.attr("encodings_detected");
                        encoding_summary["encoding_detected"] = true;
                        // Only the first encoding found is named in the summary, even if the scan
                        // lists several.
                        encoding_summary["encoding_type"] =
                            pyrt::truthy(found) ? found[0].attr("encoding_type") : nb::object(nb::str("unknown"));
                        encoding_summary["original_text_length"] = length_of(text);
                        logger().info(
                            "[Tavrin] Layer 16: %s encoding detected \u2014 decoded text will be re-analyzed "
                            "(decoded_len=%d).",
                            encoding_summary["encoding_type"], length_of(dt));
                        decoded_text = dt;
                    }
                }
                // Kept even if no second analysis is needed, so that the main pass can still see
                // which encodings were found.
                prescan = scan;
            }
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            logger().debug("[Tavrin] EncodingDetector scan failed (non-fatal): %s", e);
            // Puts the call in the same state as having no detector: the main pass goes ahead on
            // the text as given, without any scan result.
            prescan = nb::none();
            decoded_text = nb::object();
        }

        nb::object council = self.attr("layer_council");
        nb::object result;
        if (council.is_none()) {
            // 8: no orchestrator.
            result = self.attr("_simple_threat_check")(text);
        } else {
            // 9: preparation.
            nb::object ms = cfg.attr("analysis_timeout_ms");
            nb::object timeout = nb::none();
            // Python division keeps fractions, so 2500 ms becomes 2.5 s. None, zero or a negative
            // setting leaves the timeout at None, and the passes run without a limit.
            if (pyrt::truthy(ms) && ms > nb::int_(0)) timeout = ms / nb::int_(1000);
            // Works on a copy, so the keys added below do not show up in the caller's context,
            // which is also what the audit record receives.
            nb::dict ctx = pyrt::truthy(context) ? dict_copy(context) : nb::dict();
            if (pyrt::truthy(images)) ctx["_extra_images"] = images;
            if (!prescan.is_none() && pyrt::truthy(prescan.attr("encodings_detected")))
                ctx["_encoding_result"] = prescan;

            // 10: decoded pass.
            nb::object decoded = nb::none();
            if (decoded_text.is_valid()) {
                nb::dict dctx = dict_copy(ctx);
                dctx.attr("update")(encoding_summary);
                // The scan result describes the encoded text, not the decoded one analyzed here,
                // so the short summary takes its place. The default avoids a KeyError if the key
                // was never set, and since dctx is a copy, the main pass keeps its entry.
                dctx.attr("pop")("_encoding_result", nb::none());
                try {
                    decoded = co_await pyrt::await(pyrt::spawn(run_pass(council, decoded_text, dctx, timeout)));
                } catch (...) {
                    // A time-out of this pass lands here too. It costs only the comparison in step
                    // 12, and the main pass then decides alone.
                    nb::object e = pyrt::catch_ordinary();
                    logger().debug("[Tavrin] Decoded-text re-analysis failed (non-fatal): %s", e);
                    decoded = nb::none();
                }
            }

            // 11: main pass.
            nb::object main;
            try {
                main = co_await pyrt::await(pyrt::spawn(run_pass(council, text, ctx, timeout)));
            } catch (...) {
                nb::object e = pyrt::catch_ordinary();
                // Any other error is passed on to the outer handler, which answers with the error
                // analysis.
                if (!is_instance(e, asyncio().attr("TimeoutError").ptr())) throw;  // builtin TimeoutError from 3.11 on
                timed_out = true;
            }
            if (timed_out) {
                // A TimeoutError can also come from inside a pass that has no limit of its own.
                // The value is then None, which the %.1f format could not print.
                nb::object seconds = timeout.is_none() ? nb::object(nb::float_(0.0)) : timeout;
                logger().warning(
                    "Tavrin analysis timed out after %.1f s \u2014 returning CHALLENGE (fail-closed).  "
                    "Consider raising analysis_timeout_ms.",
                    seconds);
                analysis = self.attr("_timeout_analysis")(ms);
            } else if (!decoded.is_none() && decoded.attr("overall_score") > main.attr("overall_score")) {
                // 12: the decoded text scored higher.
                logger().info(
                    "[Tavrin] Decoded-text analysis (%.2f) exceeds original (%.2f) \u2014 using decoded result "
                    "as primary verdict.",
                    decoded.attr("overall_score"), main.attr("overall_score"));
                // The score has to be strictly higher; a tie keeps the main result. One result is
                // taken whole and nothing is merged: decoded 80 against main 35 means that votes,
                // verdict and reasoning all come from the decoded pass.
                result = decoded;
            } else {
                result = main;
            }
        }

        // After a time-out there is no result to convert, and the analysis has already been set.
        if (!timed_out) {
            // 13-16: metadata, agreement summary, conversion.
            nb::dict metadata = dict_copy(result.attr("metadata"));
            if (original_length.is_valid()) {
                metadata["input_truncated"] = true;
                metadata["original_length"] = original_length;
            }
            analysis = convert(self, council, result, metadata);

            // 17: only ALLOW answers are cached.
            if (cache.is_valid() && analysis.attr("recommended_action").equal(nb::str("ALLOW"))) {
                // Has its own handler so that a failed write does not reach the outer one, which
                // would turn a finished ALLOW into a CHALLENGE.
                try {
                    LockHold hold(self.attr("_cache_lock"));
                    cache.attr("set")(key, analysis);
                } catch (...) {
                    nb::object e = pyrt::catch_ordinary();
                    logger().debug("Tavrin: cache write failed (non-fatal): %s", e);
                }
            }
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (failure.is_valid()) co_return self.attr("_error_analysis")(nb::str(failure));
    if (timed_out) co_return analysis;

    // 18: audit record of the (cut) text, with the caller's own context.
    nb::object audit = module_attr("_get_audit_logger");
    // Without an audit logger getter the step is left out. Creating the logger happens inside the
    // try block, so a failure there does not cost the caller the analysis either.
    if (!audit.is_none()) {
        try {
            audit().attr("record")(text, analysis, context);
        } catch (...) {
            nb::object e = pyrt::catch_ordinary();
            logger().debug("Audit record failed (non-fatal): %s", e);
        }
    }
    co_return analysis;
}

// Counts how many votes side with the verdict and grades their share. convert stores the dict in
// the metadata and reads layers_active and confidence_basis back from it, so those keys have to
// stay.
nb::dict build_system_confidence(nb::object, nb::object votes, nb::object verdict, nb::object layers_total) {
    nb::dict out;
    Py_ssize_t active = length_of(votes);
    // Without votes the ratio below would divide by zero, so the basis is "none".
    if (active == 0) {
        out["layers_active"] = 0;
        out["layers_total"] = layers_total;
        out["block_agreement"] = 0;
        out["agreement_ratio"] = 0.0;
        out["confidence_basis"] = "none";
        return out;
    }
    nb::str block_s("BLOCK"), allow_s("ALLOW");
    bool verdict_block = verdict.equal(block_s), verdict_challenge = verdict.equal(nb::str("CHALLENGE"));
    Py_ssize_t block = 0, not_allow = 0, allow = 0;
    for (nb::handle v : votes) {
        // A vote object without a `vote` attribute reads as "", which is neither BLOCK nor ALLOW
        // and therefore counts as not allowing.
        nb::object value = pyrt::getattr_or(v, "vote", nb::str(""));
        bool is_block = value.equal(block_s), is_allow = value.equal(allow_s);
        block += is_block;
        allow += is_allow;
        not_allow += !is_allow;
    }
    // BLOCK is backed only by BLOCK votes, CHALLENGE by every vote other than ALLOW, and any other
    // verdict by ALLOW votes. For the votes BLOCK, CHALLENGE and ALLOW, a CHALLENGE verdict has 2
    // of 3 behind it and a BLOCK verdict 1 of 3.
    Py_ssize_t agreeing = verdict_block ? block : verdict_challenge ? not_allow : allow;
    double ratio = (double)agreeing / (double)active;
    // The bounds are inclusive and applied to the unrounded ratio: 7 of 10 is strong, 2 of 3
    // moderate, 2 of 5 still moderate, 1 of 3 weak. Only the reported ratio is rounded, to 0.667
    // for 2 of 3.
    const char* basis = ratio >= 0.7 ? "strong" : ratio >= 0.4 ? "moderate" : "weak";
    out["layers_active"] = active;
    out["layers_total"] = layers_total;
    out["block_agreement"] = block;
    out["agreement_ratio"] = builtins().attr("round")(ratio, 3);
    out["confidence_basis"] = basis;
    return out;
}

}  // namespace tavrin
