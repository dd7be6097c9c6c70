// Corrections and feedback for the ML inference engine, behind the
// correction gate: the configured key (constant-time comparison), then one
// token of the per-minute budget that corrections and feedback share.
//
// A label or a feedback map that cannot be understood is refused with
// ValueError after the key check and before a token is taken, so a malformed
// call neither reaches the learning data nor uses up the budget.
//
// Labels (case and surrounding blanks ignored; True/False are taken too):
//   threat: "threat", "attack", "malicious", "unsafe", "block"
//   safe:   "safe", "benign", "clean", "allow"
// Feedback map: "is_correct" and "user_says_threat" (truth values, required),
// "result" (the earlier prediction, handed on as it is, default None),
// "reason" (text, default "") and "confidence" (number 0 to 1, default 1.0).
#include <cmath>
#include <string>

#include "core/digest.hpp"
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

const char* const kThreatLabels[] = {"threat", "attack", "malicious", "unsafe", "block"};
const char* const kSafeLabels[] = {"safe", "benign", "clean", "allow"};

[[noreturn]] void refuse_value(const std::string& message) {
    pyrt::raise(nb::handle(PyExc_ValueError), pyrt::to_str(message));
}

void check_key(nb::handle self, nb::handle key) {
    if (!pyrt::truthy(self.attr("_check_correction_key")(key)))
        pyrt::raise(nb::handle(PyExc_PermissionError), "Invalid correction key.  Set QUELORA_CORRECTION_KEY in config.");
}

void take_token(nb::handle self) {
    if (pyrt::truthy(self.attr("_correction_limiter").attr("consume")())) return;
    nb::object rate = self.attr("config").attr("correction_rate_limit_per_minute");
    pyrt::raise(nb::handle(PyExc_RuntimeError),
                join_text({nb::str("Correction rate limit exceeded ("), rate, nb::str("/min).  Try again later.")}));
}

// The ML engine when it offers `operation`, else null after the warning.
nb::object engine_for(nb::handle self, const char* operation, const char* warning) {
    nb::object ml = self.attr("_get_ml_engine")();
    if (ml.is_none() || !pyrt::hasattr(ml, operation)) {
        logger().warning(warning);
        return nb::object();
    }
    return ml;
}

bool threat_label(nb::handle label) {
    if (PyBool_Check(label.ptr())) return label.ptr() == Py_True;
    if (!PyUnicode_Check(label.ptr())) refuse_value("correct_label must be a text such as 'threat' or 'safe'");
    std::string l = pyrt::utf8(label.attr("strip")().attr("lower")());
    for (const char* t : kThreatLabels)
        if (l == t) return true;
    for (const char* s : kSafeLabels)
        if (l == s) return false;
    refuse_value("unknown correct_label; use 'threat' or 'safe'");
}

nb::object flag(nb::handle feedback, const char* key) {
    nb::object v = feedback.attr("get")(key);
    if (!PyBool_Check(v.ptr())) refuse_value(std::string("feedback[\"") + key + "\"] must be True or False");
    return v;
}

}  // namespace

nb::object provide_correction(nb::object self, nb::object text, nb::object correct_label, nb::object correction_key) {
    check_key(self, correction_key);
    if (!PyUnicode_Check(text.ptr())) refuse_value("text must be a text");
    const bool threat = threat_label(correct_label);
    take_token(self);
    nb::object ml = engine_for(self, "provide_correction", "provide_correction: ML engine not available");
    if (!ml.is_valid()) return nb::bool_(false);
    nb::str id = pyrt::to_str("corr_" + core::random_hex(8));
    nb::str reason(threat ? "operator correction: threat" : "operator correction: safe");
    return ml.attr("provide_correction")(id, text, nb::bool_(threat), reason);
}

nb::object provide_feedback(nb::object self, nb::object text, nb::object feedback, nb::object correction_key) {
    check_key(self, correction_key);
    if (!PyUnicode_Check(text.ptr())) refuse_value("text must be a text");
    nb::object mapping = nb::module_::import_("collections.abc").attr("Mapping");
    if (!nb::isinstance(feedback, mapping)) refuse_value("feedback must be a mapping");
    nb::object is_correct = flag(feedback, "is_correct");
    nb::object says_threat = flag(feedback, "user_says_threat");
    nb::object result = feedback.attr("get")("result");
    nb::object reason = feedback.attr("get")("reason", "");
    if (!PyUnicode_Check(reason.ptr())) refuse_value("feedback[\"reason\"] must be a text");
    nb::object confidence = feedback.attr("get")("confidence", 1.0);
    if (PyBool_Check(confidence.ptr()) || !(PyLong_Check(confidence.ptr()) || PyFloat_Check(confidence.ptr())))
        refuse_value("feedback[\"confidence\"] must be a number from 0 to 1");
    const double c = nb::cast<double>(confidence);
    if (!(c >= 0.0 && c <= 1.0)) refuse_value("feedback[\"confidence\"] must be a number from 0 to 1");
    take_token(self);
    nb::object ml = engine_for(self, "provide_feedback", "provide_feedback: ML engine not available");
    if (!ml.is_valid()) return nb::bool_(false);
    nb::str id = pyrt::to_str("fb_" + core::random_hex(8));
    return ml.attr("provide_feedback")(id, text, result, is_correct, says_threat, reason, confidence);
}

}  // namespace tavrin
