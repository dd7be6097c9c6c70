// Tuning at run time: layer weights, thresholds, and corrections for the ML layer.
#include "council.hpp"

namespace council {

// Reads and changes the detector's live settings, and passes corrections on to the ML layer.
// Updates work in place on the dicts the detector already holds, while get_layer_weights hands out
// a copy that callers may edit freely. Weights are limited to 0.1 through 2.0.
nb::object get_layer_weights(nb::handle self) { return attr(self, "layer_weights").attr("copy")(); }

void update_layer_weights(nb::handle self, nb::handle new_weights) {
    static PyObject* top = PyFloat_FromDouble(2.0);     // kept for the process
    static PyObject* bottom = PyFloat_FromDouble(0.1);  // kept for the process
    nb::object weights = attr(self, "layer_weights");
    // Pairs are applied one at a time: if one raises, the weights stored before it remain and the
    // closing log line is not written.
    for (nb::handle kv : nb::iter(attr(new_weights, "items")())) {
        nb::object key = kv[0];
        nb::object value = kv[1];
        if (!PyUnicode_Check(key.ptr()))
            throw nb::type_error(("layer key must be a string, not " + pyrt::error_type(key)).c_str());
        // min(2.0, value), then max(0.1, ...), with the host's comparisons: a
        // value that does not compare with a number raises TypeError, NaN ends
        // as 2.0.
        int lower = PyObject_RichCompareBool(value.ptr(), top, Py_LT);
        if (lower < 0) throw nb::python_error();
        // With the next line this limits the value: 5 becomes 2.0, 0.01 becomes 0.1 and 1.5 stays.
        nb::object clamped = lower ? value : nb::borrow(top);
        if (!gt(clamped, nb::handle(bottom))) clamped = nb::borrow(bottom);
        // An integer weight such as 1 is stored as 1.0, so the dict keeps floats.
        PyObject* f = PyNumber_Float(clamped.ptr());
        if (!f) throw nb::python_error();
        nb::object stored = nb::steal(f);
        int has = PyDict_Check(weights.ptr()) ? PyDict_Contains(weights.ptr(), key.ptr())
                                               : PySequence_Contains(weights.ptr(), key.ptr());
        if (has < 0) throw nb::python_error();
        // A key that the weights do not hold is skipped without an error, so an update cannot add
        // a layer.
        if (has == 1 && PyObject_SetItem(weights.ptr(), key.ptr(), stored.ptr()) < 0) throw nb::python_error();
    }
    log_msg(pyrt::INFO, "[Tavrin]  Updated layer weights: " + pyrt::str(weights));
}

void update_thresholds(nb::handle self, nb::handle new_thresholds) {
    // Checked before anything changes. It also turns away a list of pairs, which a dict's update
    // would accept.
    if (!is_mapping(new_thresholds))
        throw nb::type_error(("thresholds must be a mapping, not " + pyrt::error_type(new_thresholds)).c_str());
    nb::object thresholds = attr(self, "thresholds");
    // Merges by key: passing only "block" leaves "challenge" and "allow" as they were.
    attr(thresholds, "update")(new_thresholds);
    log_msg(pyrt::INFO, "[Tavrin]  Updated thresholds: " + pyrt::str(thresholds));
}

pyrt::Co provide_ml_correction(nb::object self, nb::object correction_id, nb::object text,
                               nb::object should_be_threat, nb::object reason, nb::object confidence) {
    nb::object ml = layer_get(self, "ml");
    // Without an ML layer the answer is False; otherwise the caller gets whatever the layer's own
    // method returns.
    if (ml.is_none()) co_return nb::bool_(false);
    co_return attr(ml, "provide_correction")(correction_id, text, should_be_threat, reason, confidence);
}

}  // namespace council
