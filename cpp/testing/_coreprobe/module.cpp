// quelora_tavrin_selfhost._testing._coreprobe: the cpp/core functions, exposed
// so the tests can compare them with the host's own answers.
#include <nanobind/nanobind.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/pair.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/vector.h>

#include "core/digest.hpp"
#include "core/pyfmt.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace {

// Copies by length and not up to a terminator, so NUL bytes and invalid UTF-8 reach the core
// unchanged.
std::string bytes_arg(const nb::bytes& b) { return std::string(b.c_str(), b.size()); }
nb::bytes to_bytes(const std::string& s) { return nb::bytes(s.data(), s.size()); }

// Keeps "no value" apart from "empty": an unset optional becomes None, while an empty string stays
// an empty str.
nb::object opt_str(const std::optional<std::string>& s) {
    if (!s) return nb::none();
    return nb::str(s->data(), s->size());
}

// Functions that take std::string receive a Python str already encoded as UTF-8, so a str with a
// lone surrogate is refused before the core is called. The variants that take bytes exist to pass
// such input, or any malformed sequence, straight through.
void bind_text(nb::module_& m) {
    m.def("cp_len", [](const std::string& s) { return core::cp_len(s); });
    m.def("cp_slice", [](const std::string& s, std::ptrdiff_t a, std::ptrdiff_t b) { return core::cp_slice(s, a, b); });
    m.def("cp_slice_from", [](const std::string& s, std::ptrdiff_t a) { return core::cp_slice_from(s, a); });
    m.def("cp_cut", [](const std::string& s, std::ptrdiff_t n) { return core::cp_cut(s, n); });
    m.def("cp_to_byte", [](const std::string& s, std::size_t i) { return core::cp_to_byte(s, i); });
    m.def("byte_to_cp", [](const std::string& s, std::size_t i) { return core::byte_to_cp(s, i); });

    // Byte-level variants, for texts that are not valid UTF-8.
    m.def("cp_len_b", [](const nb::bytes& b) { return core::cp_len(bytes_arg(b)); });
    m.def("cp_slice_b", [](const nb::bytes& b, std::ptrdiff_t a, std::ptrdiff_t c) {
        return to_bytes(core::cp_slice(bytes_arg(b), a, c));
    });
    m.def("decode_utf8", [](const nb::bytes& b, bool keep) {
        // Returned as a list of integers, so that surrogates and other unusual code points can be
        // compared by number without first forming a Python str.
        std::vector<std::uint32_t> out;
        for (char32_t c : core::decode_utf8(bytes_arg(b), keep)) out.push_back(c);
        return out;
    }, "data"_a, "keep_surrogates"_a = false);
    m.def("encode_utf8", [](const std::vector<std::uint32_t>& cps, bool keep) {
        // The reverse of decode_utf8: each integer becomes one char32_t, with no range check at
        // this point.
        std::u32string s(cps.begin(), cps.end());
        return to_bytes(core::encode_utf8(s, keep));
    }, "cps"_a, "keep_surrogates"_a = false);
    m.def("to_utf8", [](std::uint32_t cp) { return to_bytes(core::to_utf8(cp)); });
    m.def("is_valid_utf8", [](const nb::bytes& b) { return core::is_valid_utf8(bytes_arg(b)); });
    m.def("sanitize_utf8", [](const nb::bytes& b) { return to_bytes(core::sanitize_utf8(bytes_arg(b))); });
    m.def("lower_b", [](const nb::bytes& b) { return to_bytes(core::py_lower(bytes_arg(b))); });
    m.def("upper_b", [](const nb::bytes& b) { return to_bytes(core::py_upper(bytes_arg(b))); });
    m.def("strip_b", [](const nb::bytes& b) { return to_bytes(core::py_strip(bytes_arg(b))); });
    m.def("split_b", [](const nb::bytes& b) {
        std::vector<nb::bytes> out;
        for (const auto& p : core::py_split(bytes_arg(b))) out.push_back(to_bytes(p));
        return out;
    });

    m.def("lower", [](const std::string& s) { return core::py_lower(s); });
    m.def("upper", [](const std::string& s) { return core::py_upper(s); });
    m.def("casefold", [](const std::string& s) { return core::py_casefold(s); });
    m.def("title", [](const std::string& s) { return core::py_title(s); });
    m.def("capitalize", [](const std::string& s) { return core::py_capitalize(s); });
    m.def("swapcase", [](const std::string& s) { return core::py_swapcase(s); });
    m.def("isupper", [](const std::string& s) { return core::py_isupper(s); });
    m.def("islower", [](const std::string& s) { return core::py_islower(s); });
    m.def("isspace", [](const std::string& s) { return core::py_isspace(std::string_view(s)); });

    m.def("strip", [](const std::string& s, std::optional<std::string> chars) {
        // None selects the overload that takes no character set. An empty string is still a value
        // and goes to the other overload, so the two cases can be tested separately; lstrip and
        // rstrip do the same.
        return chars ? core::py_strip(s, *chars) : core::py_strip(s);
    }, "s"_a, "chars"_a = nb::none());
    m.def("lstrip", [](const std::string& s, std::optional<std::string> chars) {
        return chars ? core::py_lstrip(s, *chars) : core::py_lstrip(s);
    }, "s"_a, "chars"_a = nb::none());
    m.def("rstrip", [](const std::string& s, std::optional<std::string> chars) {
        return chars ? core::py_rstrip(s, *chars) : core::py_rstrip(s);
    }, "s"_a, "chars"_a = nb::none());
    m.def("split", [](const std::string& s, std::optional<std::string> sep, std::ptrdiff_t maxsplit) {
        // As with strip, a missing separator picks another overload and is not replaced by a
        // space. The default maxsplit of -1 is the one str.split uses.
        return sep ? core::py_split(s, *sep, maxsplit) : core::py_split(s, maxsplit);
    }, "s"_a, "sep"_a = nb::none(), "maxsplit"_a = -1);
    m.def("splitlines", [](const std::string& s) { return core::py_splitlines(s); });
    m.def("replace", [](const std::string& s, const std::string& old, const std::string& repl,
                        std::ptrdiff_t count) { return core::replace_all(s, old, repl, count); },
          "s"_a, "old"_a, "new"_a, "count"_a = -1);
    m.def("starts_with", [](const std::string& s, const std::string& p) { return core::starts_with(s, p); });
    m.def("ends_with", [](const std::string& s, const std::string& p) { return core::ends_with(s, p); });
    m.def("find", [](const std::string& s, const std::string& sub) { return core::py_find(s, sub); });
    m.def("count", [](const std::string& s, const std::string& sub) { return core::py_count(s, sub); });
    m.def("join", [](const std::vector<std::string>& parts, const std::string& sep) {
        return core::join(parts, sep);
    });

    m.def("nfc", [](const std::string& s) { return core::nfc(s); });
    m.def("nfd", [](const std::string& s) { return core::nfd(s); });
    m.def("nfkc", [](const std::string& s) { return core::nfkc(s); });
    m.def("nfkd", [](const std::string& s) { return core::nfkd(s); });
    m.def("char_name", [](std::uint32_t cp) -> nb::object {
        std::string n = core::char_name(cp);
        // An empty name stands for a code point without one and is turned into None.
        if (n.empty()) return nb::none();
        return nb::str(n.c_str());
    });
    // The return type is written out because the body returns both nullopt and a number. An
    // unknown name reaches Python as None.
    m.def("char_lookup", [](const std::string& name) -> std::optional<std::uint32_t> {
        auto c = core::char_lookup(name);
        if (!c) return std::nullopt;
        return static_cast<std::uint32_t>(*c);
    });
    m.def("category", [](std::uint32_t cp) { return std::string(core::category(cp)); });

    // One byte per code point 0..0x10FFFF: 1 where the property holds.
    m.def("property_table", [](const std::string& name) {
        // The test is chosen once, before the loop, and called through a plain function pointer.
        // An unknown name throws std::invalid_argument, which nanobind turns into ValueError.
        bool (*fn)(char32_t) = nullptr;
        // A lambda without captures converts to a function pointer; calling with a char32_t picks
        // the per-character form of py_isspace, while the isspace binding above uses the one for
        // whole strings.
        if (name == "isspace") fn = [](char32_t c) { return core::py_isspace(c); };
        else if (name == "isalpha") fn = core::py_isalpha;
        else if (name == "isdecimal") fn = core::py_isdecimal;
        else if (name == "isdigit") fn = core::py_isdigit;
        else if (name == "isnumeric") fn = core::py_isnumeric;
        else if (name == "isalnum") fn = core::py_isalnum;
        else if (name == "isupper") fn = core::is_upper_cp;
        else if (name == "islower") fn = core::is_lower_cp;
        else throw std::invalid_argument("unknown property " + name);
        // 0x110000 is 1,114,112, one byte for each code point with the surrogates included.
        // Building the table in one call spares a test more than a million calls from Python.
        std::string out(0x110000, '\0');
        for (char32_t c = 0; c < 0x110000; ++c) out[c] = fn(c) ? 1 : 0;
        return to_bytes(out);
    });
}

// The shape of the result depends on the pattern, as it does in Python's re: up to one group gives
// a flat list of strings, two or more give a list of tuples.
nb::object findall_py(const core::Regex& r, const std::string& text, std::size_t pos) {
    if (r.group_count() <= 1) {
        std::vector<std::string> v;
        {
            // Only the search runs without the lock. The text is a C++ string and the results go
            // into C++ vectors, so no Python object is touched until this scope ends.
            nb::gil_scoped_release unlocked;
            v = r.findall(text, pos);
        }
        return nb::cast(v);
    }
    std::vector<std::vector<std::string>> rows;
    {
        nb::gil_scoped_release unlocked;
        rows = r.findall_groups(text, pos);
    }
    // Python lists and tuples are created only after the lock is held again.
    nb::list out;
    for (const auto& row : rows) {
        nb::list t;
        for (const auto& g : row) t.append(nb::str(g.data(), g.size()));
        out.append(nb::tuple(t));
    }
    return out;
}

// Gives Python's usual answer for a failed match, None, so callers can test the result directly. A
// successful match is moved into a new Python object that owns it.
nb::object match_or_none(core::Match m) {
    if (!m) return nb::none();
    return nb::cast(std::move(m));
}

void bind_regex(nb::module_& m) {
    // Derived from ValueError, so Python code can catch a bad pattern either by this class or as a
    // ValueError.
    nb::exception<core::RegexError>(m, "RegexError", PyExc_ValueError);
    // Exported as plain integers, so Python can combine them with | and pass the result as the
    // flags argument of Regex.
    m.attr("IGNORECASE") = static_cast<std::uint32_t>(core::IGNORECASE);
    m.attr("MULTILINE") = static_cast<std::uint32_t>(core::MULTILINE);
    m.attr("DOTALL") = static_cast<std::uint32_t>(core::DOTALL);
    m.attr("VERBOSE") = static_cast<std::uint32_t>(core::VERBOSE);

    // The class has to be bound for match_or_none to return a Match to Python. group is registered
    // twice, once for an index and once for a name, and nanobind picks the overload that fits the
    // argument. Groups without a value come back as None through opt_str.
    nb::class_<core::Match>(m, "Match")
        .def("group", [](const core::Match& mt, std::size_t i) { return opt_str(mt.group_opt(i)); }, "i"_a = 0)
        .def("group", [](const core::Match& mt, const std::string& name) { return opt_str(mt.group_opt(name)); })
        .def("groups", [](const core::Match& mt) {
            nb::list out;
            // A group that took no part in the match keeps its place in the tuple as None, so
            // positions still line up with group numbers.
            for (const auto& g : mt.groups()) out.append(opt_str(g));
            return nb::tuple(out);
        })
        .def("groupdict", [](const core::Match& mt) {
            nb::dict d;
            for (const auto& [k, v] : mt.groupdict()) d[nb::str(k.c_str())] = opt_str(v);
            return d;
        })
        .def("start", [](const core::Match& mt, std::size_t i) { return mt.start(i); }, "i"_a = 0)
        .def("end", [](const core::Match& mt, std::size_t i) { return mt.end(i); }, "i"_a = 0)
        .def("span", [](const core::Match& mt, std::size_t i) { return mt.span(i); }, "i"_a = 0)
        .def("start_byte", [](const core::Match& mt, std::size_t i) { return mt.start_byte(i); }, "i"_a = 0)
        .def("end_byte", [](const core::Match& mt, std::size_t i) { return mt.end_byte(i); }, "i"_a = 0)
        .def("expand", [](const core::Match& mt, const std::string& t) { return mt.expand(t); });

    // Most methods forward straight to the core class. They differ in whether they release the
    // interpreter lock, so check that before using a Python object in one of their bodies.
    nb::class_<core::Regex>(m, "Regex")
        .def("__init__", [](core::Regex* self, const std::string& pattern, std::uint32_t flags,
                            std::uint32_t match_limit, std::uint32_t depth_limit) {
            // Starts from the default limits and overrides two of them. The Python defaults are
            // read from the same struct, so they follow it when it changes.
            core::RegexLimits lim;
            lim.match_limit = match_limit;
            lim.depth_limit = depth_limit;
            // nanobind has already allocated the storage for the object, so the constructor runs
            // in place with placement new. A pattern that does not compile throws from here.
            new (self) core::Regex(pattern, flags, lim);
        }, "pattern"_a, "flags"_a = 0, "match_limit"_a = core::RegexLimits{}.match_limit,
            "depth_limit"_a = core::RegexLimits{}.depth_limit)
        .def_prop_ro("pattern", &core::Regex::pattern)
        .def_prop_ro("translated", &core::Regex::translated)
        .def_prop_ro("groups", &core::Regex::group_count)
        .def_prop_ro("groupindex", [](const core::Regex& r) {
            nb::dict d;
            for (const auto& [k, v] : r.group_names()) d[nb::str(k.c_str())] = v;
            return d;
        })
        .def("search", [](const core::Regex& r, const std::string& t, std::size_t pos) {
            // Declared outside the inner block so that the match outlives it: the search runs
            // unlocked, while the conversion to a Python object needs the lock back.
            core::Match mt;
            {
                nb::gil_scoped_release unlocked;
                mt = r.search(t, pos);
            }
            return match_or_none(std::move(mt));
        }, "text"_a, "pos"_a = 0)
        .def("match", [](const core::Regex& r, const std::string& t, std::size_t pos) {
            // Unlike search, match and fullmatch keep the interpreter lock for the whole call.
            return match_or_none(r.match(t, pos));
        }, "text"_a, "pos"_a = 0)
        .def("fullmatch", [](const core::Regex& r, const std::string& t, std::size_t pos) {
            return match_or_none(r.fullmatch(t, pos));
        }, "text"_a, "pos"_a = 0)
        .def("contains", [](const core::Regex& r, const std::string& t) { return r.contains(t); },
             nb::call_guard<nb::gil_scoped_release>())
        .def("finditer", [](const core::Regex& r, const std::string& t, std::size_t pos) {
            return r.finditer(t, pos);
        }, "text"_a, "pos"_a = 0)
        .def("findall", &findall_py, "text"_a, "pos"_a = 0)
        .def("sub", [](const core::Regex& r, const std::string& repl, const std::string& t, std::size_t count) {
            // The call guard releases the interpreter lock for the length of this body, which is
            // possible because it handles C++ strings only. subn has no guard and runs with the
            // lock held.
            return r.sub(repl, t, count);
        }, "repl"_a, "text"_a, "count"_a = 0, nb::call_guard<nb::gil_scoped_release>())
        .def("subn", [](const core::Regex& r, const std::string& repl, const std::string& t, std::size_t count) {
            return r.subn(repl, t, count);
        }, "repl"_a, "text"_a, "count"_a = 0)
        .def("sub_upper", [](const core::Regex& r, const std::string& t) {
            // Exercises substitution through a C++ callback: each match's text is passed to
            // py_upper, and the returned string takes its place.
            return r.sub_with([](const core::Match& mt) { return core::py_upper(mt.group()); }, t);
        })
        .def("split", [](const core::Regex& r, const std::string& t, std::size_t maxsplit) {
            nb::list out;
            // Pieces are optional because a capture group that did not take part yields None in
            // the list, as in Python's re.split.
            for (const auto& p : r.split(t, maxsplit)) out.append(opt_str(p));
            return out;
        }, "text"_a, "maxsplit"_a = 0)
        .def("limit_hits", &core::Regex::limit_hits)
        .def_static("last_hit_limit", &core::Regex::last_hit_limit);

    m.def("regex_escape", [](const std::string& s) { return core::regex_escape(s); });
    m.def("regex_error_offset", [](const std::string& pattern, std::uint32_t flags) -> std::optional<long> {
        try {
            // Compiled only to see whether it throws, then dropped. A valid pattern gives None;
            // otherwise the result is the offset carried by the error.
            core::Regex r(pattern, flags);
        } catch (const core::RegexError& e) {
            return e.offset();
        }
        return std::nullopt;
    }, "pattern"_a, "flags"_a = 0);
}

void bind_digest(nb::module_& m) {
    // Takes bytes and not str, so the digest covers exactly what the test passes, with no encoding
    // step in between.
    m.def("sha256_hex", [](const nb::bytes& b) { return core::sha256_hex(bytes_arg(b)); });
    m.def("sha256_raw", [](const nb::bytes& b) {
        auto r = core::sha256_raw(bytes_arg(b));
        // The cast only changes how the same bytes are viewed; nb::bytes then copies them, so the
        // local digest may go away on return.
        return nb::bytes(reinterpret_cast<const char*>(r.data()), r.size());
    });
    m.def("fingerprint16", [](const std::string& s) { return core::fingerprint16(s); });
    m.def("uuid4_hex", &core::uuid4_hex);
    m.def("uuid4_str", &core::uuid4_str);
    m.def("random_hex", &core::random_hex);
    m.def("constant_time_equal", [](const nb::bytes& a, const nb::bytes& b) {
        // Both arguments are copied before the comparison, so only the comparison itself is the
        // core's work.
        return core::constant_time_equal(bytes_arg(a), bytes_arg(b));
    });
}

// These functions take and return plain values, so their addresses are bound directly and nanobind
// derives the signatures. Giving one of them an overload would make its address ambiguous here and
// call for a lambda or a cast.
void bind_numbers(nb::module_& m) {
    m.def("float_repr", &core::float_repr);
    m.def("float_str", &core::py_float_str);
    m.def("fixed", &core::fixed);
    // The default precision of 6 is the one that Python's own g format uses.
    m.def("format_g", &core::py_format_g, "x"_a, "precision"_a = 6);
    m.def("round", &core::py_round);
    m.def("round_int", &core::py_round_int);
    m.def("int_trunc", &core::py_int_trunc);
    m.def("int_repr", &core::int_repr);
    m.def("py_min", &core::py_min);
    m.def("py_max", &core::py_max);
    m.def("clamp", &core::py_clamp);
}

}  // namespace

PYRT_MODULE(_coreprobe, m) {
    m.doc() = "Test probe for the plain C++ core (text, regex, digests, number forms).";
    // The four groups register separate names and do not depend on each other, so their order is
    // free.
    bind_text(m);
    bind_regex(m);
    bind_digest(m);
    bind_numbers(m);
}
