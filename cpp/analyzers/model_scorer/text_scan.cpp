// Code-point level text helpers.  Case mapping and the character classes come
// from the host's own Unicode database, so counts and splits agree with its
// str methods exactly (lone surrogates included).
#include "engine.hpp"

namespace model_scorer {

// Turns Python strings into code points and whitespace-separated words for pattern matching.
// Lowercasing is left to the object's own lower(), code_points copies the characters into UTF-32,
// and split_words cuts that copy into views, so the copy must outlive the words. Objects of the
// wrong type raise TypeError.
nb::object lower_of(nb::handle text) {
    nb::object low = text.attr("lower")();
    if (!PyUnicode_Check(low.ptr())) throw nb::type_error("text.lower() did not return a string");
    return low;
}

std::u32string code_points(nb::handle s) {
    PyObject* o = s.ptr();
    if (!PyUnicode_Check(o)) throw nb::type_error("expected a string");
#if PY_VERSION_HEX < 0x030C0000
    // Before Python 3.12 a string could exist without its final storage; length, kind and data can
    // be read only after this call.
    if (PyUnicode_READY(o) < 0) throw nb::python_error();
#endif
    const Py_ssize_t n = PyUnicode_GET_LENGTH(o);
    const void* data = PyUnicode_DATA(o);
    std::u32string out((size_t)n, U'\0');
    // The storage width is 1, 2 or 4 bytes per character, depending on the string. Each unit is a
    // whole code point, so there are no surrogate pairs to join.
    switch (PyUnicode_KIND(o)) {
        case PyUnicode_1BYTE_KIND: {
            auto p = static_cast<const Py_UCS1*>(data);
            for (Py_ssize_t i = 0; i < n; ++i) out[(size_t)i] = p[i];
            break;
        }
        case PyUnicode_2BYTE_KIND: {
            auto p = static_cast<const Py_UCS2*>(data);
            for (Py_ssize_t i = 0; i < n; ++i) out[(size_t)i] = p[i];
            break;
        }
        default: {
            auto p = static_cast<const Py_UCS4*>(data);
            for (Py_ssize_t i = 0; i < n; ++i) out[(size_t)i] = p[i];
            break;
        }
    }
    return out;
}

bool is_space(char32_t c) { return Py_UNICODE_ISSPACE((Py_UCS4)c); }

// Runs of whitespace give no empty words: "  a  b " yields "a" and "b", and a blank string yields
// none.
std::vector<std::u32string_view> split_words(std::u32string_view s) {
    std::vector<std::u32string_view> words;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        while (i < n && is_space(s[i])) ++i;
        if (i >= n) break;
        size_t start = i;
        while (i < n && !is_space(s[i])) ++i;
        words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The truth test comes first so that None counts as blank without strip() being called on it.
bool blank(nb::handle text) {
    if (!pyrt::truthy(text)) return true;
    return !pyrt::truthy(text.attr("strip")());
}

}  // namespace model_scorer
