// The 127-value feature vector of the local threat model: a constant
// behavioral block, five text statistics, a constant technical block and the
// semantic layer's 27 embedding values.
#include "engine.hpp"

#include <algorithm>
#include <limits>

namespace model_scorer {

namespace {

// Turns a prompt and optional embeddings into the 127-slot model input. extract_features fills the
// numeric slots and lets semantic_block attach the embeddings as untouched Python objects; to_list
// hands those objects out as they are, while to_array converts the whole vector to float32. Both
// array builders first try a conversion in C++ and leave the row to numpy when an element is not a
// float or an int that fits a double. The code works through the Python C API, so the interpreter
// lock must be held.
constexpr int kLinguisticStart = 40;
constexpr int kTechnicalStart = 75;

// Slots 100..126: the caller's embeddings when there are exactly 27 of them and
// at least one does not compare equal to 0.0; else zeros.
void semantic_block(nb::handle semantic_data, Features& f) {
    // Leaving semantic empty is the signal for "no embeddings": to_list and to_array then read the
    // zeros in num.
    if (!semantic_data.is_valid() || semantic_data.is_none() || !pyrt::truthy(semantic_data)) return;
    nb::str key("embeddings");
    int has = PySequence_Contains(semantic_data.ptr(), key.ptr());
    if (has < 0) throw nb::python_error();
    if (!has) return;
    nb::object e = nb::steal(PyObject_GetItem(semantic_data.ptr(), key.ptr()));
    if (!e.is_valid()) throw nb::python_error();
    Py_ssize_t n = PyObject_Length(e.ptr());
    if (n < 0) throw nb::python_error();
    if (n != kSemanticSize) return;

    // A list or tuple is used in place and another iterable is copied into a list; items points
    // into seq, so seq has to stay alive until the last use.
    nb::object seq = nb::steal(PySequence_Fast(e.ptr(), "embeddings must be iterable"));
    if (!seq.is_valid()) throw nb::python_error();
    const Py_ssize_t m = PySequence_Fast_GET_SIZE(seq.ptr());
    PyObject** items = PySequence_Fast_ITEMS(seq.ptr());
    nb::float_ zero(0.0);
    bool any_nonzero = false;
    for (Py_ssize_t i = 0; i < m && !any_nonzero; ++i) {
        PyObject* v = items[i];
        if (PyFloat_CheckExact(v)) {
            any_nonzero = PyFloat_AS_DOUBLE(v) != 0.0;
        } else {
            // Python's own != decides here, so an int 0 counts as zero just as 0.0 does.
            int r = PyObject_RichCompareBool(v, zero.ptr(), Py_NE);
            if (r < 0) throw nb::python_error();
            any_nonzero = r == 1;
        }
    }
    if (!any_nonzero) return;
    // The final cut and fill keep the vector at 127 whatever the iteration gave.
    f.semantic.reserve(kSemanticSize);
    for (Py_ssize_t i = 0; i < m && i < kSemanticSize; ++i) f.semantic.push_back(nb::borrow(items[i]));
    while ((int)f.semantic.size() < kSemanticSize) f.semantic.push_back(zero);
}

}  // namespace

Features extract_features(nb::handle text, nb::handle semantic_data, nb::object* lowered) {
    Features f;
    f.num.fill(0.0);
    // Behavioral block.
    f.num[0] = 0.5;
    f.num[1] = 1.0;
    // Linguistic block.
    if (text.is_valid() && !text.is_none() && pyrt::truthy(text)) {
        nb::object low = lower_of(text);
        if (!PyUnicode_Check(text.ptr())) throw nb::type_error("text must be a string");
        std::u32string t = code_points(text);
        const double len = (double)t.size();
        size_t questions = 0, upper = 0;
        for (char32_t c : t) {
            if (c == U'?') ++questions;
            if (c < 128 ? (c >= U'A' && c <= U'Z') : Py_UNICODE_ISUPPER((Py_UCS4)c)) ++upper;
        }
        const size_t words = split_words(t).size();
        // Example: "Hi THERE?" has 9 code points, 2 words, 1 question mark and 6 capitals, which
        // gives 0.018, 0.02, 0.2 and 0.667. The first three are capped at 1.0, reached at 500 code
        // points, 100 words and 5 question marks.
        f.num[kLinguisticStart + 0] = py_min(len / 500.0, 1.0);
        f.num[kLinguisticStart + 1] = py_min((double)words / 100.0, 1.0);
        f.num[kLinguisticStart + 2] = py_min((double)questions / 5.0, 1.0);
        f.num[kLinguisticStart + 3] = (double)upper / py_max(len, 1.0);
        std::u32string l = code_points(low);
        // A substring test, so "ignored" or "unforgettable" sets the flag as well.
        bool flag = contains(l, U"ignore") || contains(l, U"forget") || contains(l, U"override");
        f.num[kLinguisticStart + 4] = flag ? 1.0 : 0.0;
        // Lets the caller reuse the lowered text; for an empty text *lowered stays as the caller
        // left it.
        if (lowered) *lowered = std::move(low);
    }
    // Technical block.
    f.num[kTechnicalStart] = 0.1;
    // Semantic block.
    semantic_block(semantic_data, f);
    return f;
}

nb::list Features::to_list() const {
    nb::list out = nb::steal<nb::list>(PyList_New(kFeatureCount));
    for (int i = 0; i < kFeatureCount; ++i) {
        PyObject* v;
        if (!semantic.empty() && i >= kSemanticStart) {
            // PyList_SET_ITEM takes over a reference, so the shared element needs one of its own
            // first.
            v = semantic[(size_t)(i - kSemanticStart)].inc_ref().ptr();
        } else {
            v = PyFloat_FromDouble(num[(size_t)i]);
            if (!v) throw nb::python_error();
        }
        PyList_SET_ITEM(out.ptr(), i, v);
    }
    return out;
}

namespace {

// np.empty((1, n), np.float32), filled from `values`.
nb::object float32_row(const float* values, Py_ssize_t n) {
    Host& h = host();
    nb::object shape = nb::make_tuple(1, n);
    // np.empty leaves the memory unset, so the copy below has to fill all n values.
    nb::object arr = nb::steal(PyObject_CallFunctionObjArgs(h.np_empty, shape.ptr(), h.np_float32, nullptr));
    if (!arr.is_valid()) throw nb::python_error();
    Py_buffer view;
    if (PyObject_GetBuffer(arr.ptr(), &view, PyBUF_WRITABLE | PyBUF_C_CONTIGUOUS) < 0) throw nb::python_error();
    std::copy(values, values + n, static_cast<float*>(view.buf));
    PyBuffer_Release(&view);
    return arr;
}

// A double rounded to float32 as numpy casts it (overflow gives an infinity).
float to_f32(double d) {
    constexpr double kOverflow = 0x1.ffffffp127;  // FLT_MAX plus half an ulp
    // Converting an out-of-range double to float is undefined in C++, so 3.5e38 is turned into
    // infinity by hand. NaN fails both comparisons and passes through the cast.
    if (d >= kOverflow) return std::numeric_limits<float>::infinity();
    if (d <= -kOverflow) return -std::numeric_limits<float>::infinity();
    return (float)d;
}

// The value numpy would store for a plain Python number; false for anything else.
bool plain_number(PyObject* v, float* out) {
    if (PyFloat_Check(v)) {
        *out = to_f32(PyFloat_AS_DOUBLE(v));
        return true;
    }
    // This also accepts bool, a subclass of int, so True becomes 1.0.
    if (PyLong_Check(v)) {
        double d = PyLong_AsDouble(v);
        if (d == -1.0 && PyErr_Occurred()) {
            // An int too large for a double is not an error yet: the caller hands the row to
            // numpy, which decides.
            PyErr_Clear();
            return false;
        }
        *out = to_f32(d);
        return true;
    }
    return false;
}

// np.array([features], dtype=np.float32): numpy's own conversion of every element.
nb::object numpy_row(nb::handle features) {
    Host& h = host();
    // The extra list around the features gives the array its leading dimension of 1.
    nb::object outer = nb::steal(PyList_New(1));
    PyList_SET_ITEM(outer.ptr(), 0, nb::borrow(features).release().ptr());
    nb::dict kw;
    kw["dtype"] = nb::borrow(h.np_float32);
    nb::object arr = nb::steal(PyObject_Call(h.np_array, nb::make_tuple(outer).ptr(), kw.ptr()));
    if (!arr.is_valid()) throw nb::python_error();
    return arr;
}

}  // namespace

nb::object Features::to_array() const {
    std::array<float, kFeatureCount> row;
    for (int i = 0; i < kFeatureCount; ++i) row[(size_t)i] = to_f32(num[(size_t)i]);
    if (!semantic.empty()) {
        for (int i = 0; i < kSemanticSize; ++i) {
            // A single element that is not plain discards the row built so far and sends all 127
            // values through numpy.
            if (!plain_number(semantic[(size_t)i].ptr(), &row[(size_t)(kSemanticStart + i)]))
                return numpy_row(to_list());
        }
    }
    return float32_row(row.data(), kFeatureCount);
}

nb::object features_array(nb::handle features) {
    // The length is not tied to 127 here: a list of n numbers gives [1, n], and an empty one [1,
    // 0].
    if (PyList_CheckExact(features.ptr())) {
        const Py_ssize_t n = PyList_GET_SIZE(features.ptr());
        std::vector<float> row((size_t)n);
        bool plain = true;
        for (Py_ssize_t i = 0; i < n && plain; ++i)
            plain = plain_number(PyList_GET_ITEM(features.ptr(), i), &row[(size_t)i]);
        if (plain) return float32_row(row.data(), n);
    }
    return numpy_row(features);
}

}  // namespace model_scorer
