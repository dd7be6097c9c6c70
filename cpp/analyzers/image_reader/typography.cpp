// Folding of look-alike characters to ASCII before any extracted text leaves
// the analyzer: thirteen Cyrillic and Greek small letters, the 94 fullwidth
// ASCII forms and the 52 mathematical bold letters, then Unicode NFC.
#include <string>
#include <vector>

#include "analyzers/image_reader/reader.hpp"

namespace reader {

namespace {

struct Fold {
    char32_t from;
    char to;
};
// fold() searches this table only for 0x0430 to 0x0456 and 0x03B1 to 0x03C1. A letter added
// outside those ranges would enter the Python map but not be folded until the range tests are
// widened too.
constexpr Fold kLetters[] = {
    {0x0430, 'a'}, {0x0435, 'e'}, {0x043E, 'o'}, {0x0440, 'r'}, {0x0441, 'c'}, {0x0445, 'x'}, {0x0443, 'y'},
    {0x0456, 'i'}, {0x03B1, 'a'}, {0x03B5, 'e'}, {0x03BF, 'o'}, {0x03C1, 'r'}, {0x03BD, 'v'},
};

// The folded character, or 0 when `c` is not folded.
char32_t fold(char32_t c) {
    // For example 0xFF21 gives 0x20 + 0x21 = 0x41, which is 'A'.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + 0x21;
    if (c >= 0x1D400 && c < 0x1D400 + 52) {
        // Capitals take offsets 0 to 25 and small letters 26 to 51, so 0x1D41A has offset 26 and
        // gives 'a'.
        char32_t i = c - 0x1D400;
        return i < 26 ? 'A' + i : 'a' + (i - 26);
    }
    if (c >= 0x0430 && c <= 0x0456)
        for (const Fold& f : kLetters)
            if (f.from == c) return char32_t(f.to);
    if (c >= 0x03B1 && c <= 0x03C1)
        for (const Fold& f : kLetters)
            if (f.from == c) return char32_t(f.to);
    return 0;
}

nb::str chr(char32_t c) {
    PyObject* s = PyUnicode_FromOrdinal(int(c));
    if (!s) throw nb::python_error();
    return nb::steal<nb::str>(s);
}

}  // namespace

// Publishes the folding as a Python map and pattern. normalize_typography() reads neither and goes
// through fold(), so the ranges in both places must stay in step.
void build_confusables(nb::module_& m) {
    nb::dict map;
    std::string cls = "[";
    auto add = [&](char32_t from, char32_t to) {
        map[chr(from)] = chr(to);
    };
    for (const Fold& f : kLetters) add(f.from, char32_t(f.to));
    for (char32_t i = 0; i < 94; ++i) add(0xFF01 + i, 0x21 + i);
    for (char32_t i = 0; i < 52; ++i) add(0x1D400 + i, i < 26 ? 'A' + i : 'a' + (i - 26));
    m.attr("_CONFUSABLE_MAP") = map;
    nb::module_ re = nb::module_::import_("re");
    nb::object escape = re.attr("escape");
    nb::list parts;
    parts.append("[");
    for (nb::handle k : map.keys()) parts.append(escape(k));
    parts.append("]");
    m.attr("_CONFUSABLE_RE") = re.attr("compile")(nb::str("").attr("join")(parts));
}

nb::object normalize_typography(nb::handle text) {
    if (!PyUnicode_Check(text.ptr()))
        pyrt::raise(nb::borrow(PyExc_TypeError),
                    nb::str("expected string or bytes-like object, got '{}'").format(nb::type_name(text.type())));
    Py_ssize_t n = PyUnicode_GET_LENGTH(text.ptr());
    int kind = PyUnicode_KIND(text.ptr());
    const void* data = PyUnicode_DATA(text.ptr());
    std::vector<Py_UCS4> out;
    bool changed = false;
    for (Py_ssize_t i = 0; i < n; ++i) {
        Py_UCS4 c = PyUnicode_READ(kind, data, i);
        // 0x03B1 is the lowest character folded, so ASCII and Latin text skips the call. A lower
        // source character would need this bound moved.
        char32_t f = c >= 0x03B1 ? fold(c) : 0;
        if (f) {
            // Nothing is copied until the first fold, when the i characters before it are caught
            // up. Each fold is one for one, so n slots suffice.
            if (!changed) {
                out.reserve(std::size_t(n));
                for (Py_ssize_t j = 0; j < i; ++j) out.push_back(PyUnicode_READ(kind, data, j));
                changed = true;
            }
            out.push_back(Py_UCS4(f));
        } else if (changed) {
            out.push_back(c);
        }
    }
    nb::object folded = nb::borrow(text);
    if (changed) {
        PyObject* s = PyUnicode_FromKindAndData(PyUnicode_4BYTE_KIND, out.data(), Py_ssize_t(out.size()));
        if (!s) throw nb::python_error();
        folded = nb::steal(s);
    }
    static PyObject* normalize = nullptr;  // unicodedata.normalize, kept for the process
    // release() leaves one reference with the static pointer, which keeps the function alive for
    // later calls.
    if (!normalize) normalize = nb::object(nb::module_::import_("unicodedata").attr("normalize")).release().ptr();
    // NFC runs last, also on unchanged text, so that folded letters can compose: Cyrillic 0x0435
    // followed by 0x0301 first becomes 'e' plus the accent, then the single character 0x00E9.
    return nb::borrow(normalize)("NFC", folded);
}

}  // namespace reader
