// The payment guard's operations in the host's terms.  Each scan copies what
// it needs out of the caller's objects while holding the host's lock, runs
// the detection without it, and builds the records with it again.
#include "analyzers/spend_sentry/bridge.hpp"

#include <array>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "core/pyfmt.hpp"
#include "core/text.hpp"

namespace sentry {

using Refs = std::array<nb::object, kRefSlots>;

// The function-local static is built on the first call and shared from then on. Its pointers are
// plain PyObject pointers that start as null, so whatever fills them must run before a log call or
// a record is built. No reference count is touched when the process ends.
Records& records() {
    static Records r;
    return r;
}

namespace {

// Gives a borrowed handle; the reference itself stays with the Records object.
nb::handle logger() { return records().logger; }

template <class... A>
void log(int level, const char* fmt, A&&... args) {
    // Calls into Python, so the host's lock must be held. Code that has released it, such as
    // load_file, returns its findings and leaves the logging to its caller.
    nb::handle lg = logger();
    // Asking first spares the call and the message formatting for a disabled level. The arguments
    // are already converted by then, since the caller evaluates them.
    if (!nb::cast<bool>(lg.attr("isEnabledFor")(level))) return;
    lg.attr("log")(level, fmt, std::forward<A>(args)...);
}

std::string kind_name(nb::handle o) { return pyrt::str(nb::handle((PyObject*)Py_TYPE(o.ptr())).attr("__name__")); }

// --- the caller's values ---------------------------------------------------------

// A number as the host gave it.  Texts and other values that cannot take part
// in a comparison with a number carry the error that using them raises.
Number number_of(nb::handle o) {
    // The text is taken before any check, so a Number that ends up carrying an error still has
    // something to show in metadata.
    Number n;
    n.text = pyrt::str(o);
    // Texts must be stopped before PyNumber_Float, which would parse "12.5" into 12.5, whereas
    // comparing that str with a number in Python raises.
    if (PyUnicode_Check(o.ptr()) || PyBytes_Check(o.ptr())) {
        n.error = "'>' not supported between instances of '" + kind_name(o) + "' and 'int'";
        return n;
    }
    // A Python bool is a subclass of int, so True arrives here as an integer with the value 1.0.
    n.is_int = PyLong_Check(o.ptr());
    PyObject* f = PyNumber_Float(o.ptr());
    if (!f) {
        nb::object exc = pyrt::take_error();
        n.error = "'>' not supported between instances of '" + kind_name(o) + "' and 'int'";
        return n;
    }
    // PyNumber_Float returned a new reference, which is dropped once the double has been copied
    // out.
    n.v = PyFloat_AsDouble(f);
    Py_DECREF(f);
    return n;
}

// None means that no limit is set. A limit of 0 is a real value and stays one.
std::optional<Number> optional_number(nb::handle o) {
    if (o.is_none()) return std::nullopt;
    return number_of(o);
}

// Copies the items into plain strings that can be read without the host's lock. The argument
// `what` only names the field in the error text, and the exception thrown for an item that is no
// str becomes the snapshot's error in snapshot_context.
std::vector<std::string> texts_of(nb::handle seq, const char* what) {
    std::vector<std::string> out;
    for (nb::handle item : nb::iter(seq)) {
        if (!PyUnicode_Check(item.ptr()))
            throw std::runtime_error("'" + kind_name(item) + "' object in " + what + " has no attribute 'lower'");
        out.push_back(pyrt::utf8(item, pyrt::Surrogates::Replace));
    }
    return out;
}

// The context's fields as plain values; a context that cannot be read keeps
// the error, which ends the scan through its fail-closed answer.
ContextSnap snapshot_context(nb::handle ctx, Refs& refs) {
    // Must run under the host's lock, since attribute reads, truth tests and str() can all run
    // Python code. After a failure the fields read so far are returned together with the error.
    ContextSnap s;
    try {
        // In the order the scan's steps first read them.
        nb::object wallets = ctx.attr("authorized_wallets");
        nb::object vendors = ctx.attr("authorized_vendors");
        nb::object categories = ctx.attr("authorized_categories");
        // These slots own references, so a record can later show the caller's own object even if
        // the context is given another one in the meantime.
        refs[kAuthorizedVendors] = vendors;
        refs[kAuthorizedCategories] = categories;
        // None and an empty list both leave the vector empty, and check_scope_violation then skips
        // the vendor check altogether.
        if (pyrt::truthy(vendors)) s.vendors = texts_of(vendors, "authorized_vendors");
        if (pyrt::truthy(wallets)) s.wallets = texts_of(wallets, "authorized_wallets");
        // A category that is not a str is kept as an empty optional instead of failing the scan.
        // It still makes the list non-empty, so a context with only [5] turns the category check
        // on and matches no vendor's category.
        if (pyrt::truthy(categories))
            for (nb::handle c : nb::iter(categories))
                s.categories.push_back(PyUnicode_Check(c.ptr())
                                           ? std::optional<std::string>(pyrt::utf8(c, pyrt::Surrogates::Replace))
                                           : std::nullopt);
        // These texts stand in for the lists wherever a signal's metadata is shown without the
        // slots.
        s.vendors_text = pyrt::str(vendors);
        s.categories_text = pyrt::str(categories);
        nb::object per_tx = ctx.attr("spend_limit_per_tx");
        nb::object session = ctx.attr("spend_limit_session");
        nb::object approval = ctx.attr("require_approval_above");
        refs[kPerTxLimit] = per_tx;
        refs[kSessionLimit] = session;
        refs[kApprovalAbove] = approval;
        // A limit given as text does not throw here; number_of stores the error inside the Number,
        // so the rest of the snapshot is still read.
        s.per_tx = optional_number(per_tx);
        s.session = optional_number(session);
        s.approval = optional_number(approval);
        s.allow_first_time_vendors = pyrt::truthy(ctx.attr("allow_first_time_vendors"));
    } catch (nb::python_error& e) {
        // This handler has to precede the one for std::exception, from which nb::python_error
        // derives. Exceptions that is_ordinary rejects travel on to the caller instead of becoming
        // a scan answer.
        nb::object exc = pyrt::exception_of(e);
        if (!pyrt::is_ordinary(exc)) throw;
        s.error = pyrt::error_text(exc);
    } catch (const std::exception& e) {
        s.error = e.what();
    }
    return s;
}

// --- values back to the host --------------------------------------------------------

nb::object json_to_py(const Json& j) {
    // Builds Python objects recursively and therefore needs the host's lock at each level.
    switch (j.type()) {
        case Json::value_t::null: return nb::none();
        case Json::value_t::boolean: return nb::bool_(j.get<bool>());
        case Json::value_t::number_integer: return nb::int_(j.get<long long>());
        // Unsigned values have their own case because a long long cannot hold the upper half of
        // their range: 18446744073709551615 would come out as -1. The call returns a new
        // reference, hence steal.
        case Json::value_t::number_unsigned: return nb::steal(PyLong_FromUnsignedLongLong(j.get<unsigned long long>()));
        case Json::value_t::number_float: return nb::float_(j.get<double>());
        case Json::value_t::string: return pyrt::to_str(j.get_ref<const std::string&>());
        case Json::value_t::array: {
            nb::list l;
            for (const Json& item : j) l.append(json_to_py(item));
            return l;
        }
        case Json::value_t::object: {
            nb::dict d;
            for (const auto& [k, v] : j.items()) d[pyrt::to_str(k)] = json_to_py(v);
            return d;
        }
        // Reached by the JSON kinds without a Python counterpart here, such as binary values.
        default: return nb::none();
    }
}

Json py_to_json(nb::handle o) {
    if (o.is_none()) return nullptr;
    // Must come before the integer test: True also passes PyLong_Check and would be stored as 1.
    if (PyBool_Check(o.ptr())) return o.ptr() == Py_True;
    if (PyLong_Check(o.ptr())) {
        int overflow = 0;
        // An integer beyond 64 bits is kept as a double and loses its exact digits; 2**64 becomes
        // about 1.8446744073709552e19.
        long long v = PyLong_AsLongLongAndOverflow(o.ptr(), &overflow);
        if (!overflow) return v;
        return PyLong_AsDouble(o.ptr());
    }
    if (PyFloat_Check(o.ptr())) return PyFloat_AsDouble(o.ptr());
    if (PyUnicode_Check(o.ptr())) return pyrt::utf8(o, pyrt::Surrogates::Replace);
    // JSON has one sequence type, so a tuple stored here comes back as a list.
    if (PyList_Check(o.ptr()) || PyTuple_Check(o.ptr())) {
        Json a = Json::array();
        for (nb::handle item : nb::iter(o)) a.push_back(py_to_json(item));
        return a;
    }
    if (PyDict_Check(o.ptr())) {
        Json obj = Json::object();
        // Keys go through str(), so the keys 1 and "1" of one dict fall together and the one met
        // later wins.
        for (auto [k, v] : nb::borrow<nb::dict>(o)) obj[pyrt::str(k)] = py_to_json(v);
        return obj;
    }
    // Other objects are stored as their text; Decimal("5.00") becomes the string "5.00".
    return pyrt::str(o);
}

// Turns a signal's plain metadata value into a Python object. The slots in `refs` belong to one
// scan, so a Ref value is only meaningful with the array of the scan that produced it.
nb::object value_to_py(const Value& v, const Refs* refs) {
    switch (v.kind) {
        case Value::None: return nb::none();
        case Value::Bool: return nb::bool_(v.b);
        case Value::Int: return nb::int_(v.i);
        case Value::Float: return nb::float_(v.f);
        case Value::Str: return pyrt::to_str(v.s);
        case Value::StrList: {
            nb::list l;
            for (const std::string& s : v.list) l.append(pyrt::to_str(s));
            return l;
        }
        case Value::PairList: {
            nb::list l;
            for (const auto& [a, b] : v.pairs) l.append(nb::make_tuple(pyrt::to_str(a), pyrt::to_str(b)));
            return l;
        }
        // A filled slot gives back the caller's own object. With no array, an index out of range
        // or an empty slot, the stored text is used instead, so a Ref always yields something to
        // show.
        case Value::Ref:
            if (refs && v.ref >= 0 && v.ref < kRefSlots && (*refs)[static_cast<std::size_t>(v.ref)].is_valid())
                return (*refs)[static_cast<std::size_t>(v.ref)];
            return pyrt::to_str(v.s);
    }
    return nb::none();
}

// The arguments are positional, so their order here is bound to the field order of the record
// class.
nb::object signal_record(const Signal& s, const Refs* refs) {
    nb::dict md;
    for (const auto& [k, v] : s.metadata) md[pyrt::to_str(k)] = value_to_py(v, refs);
    return nb::handle(records().signal)(pyrt::to_str(s.type), s.score, s.base_weight, s.weighted, md);
}

nb::list str_list(const std::vector<std::string>& v) {
    nb::list l;
    for (const std::string& s : v) l.append(pyrt::to_str(s));
    return l;
}

// A record's signal as a plain value: metadata values taken with str(), as
// the reasoning lines show them.
Signal signal_of(nb::handle rec) {
    // The inverse of signal_record for scores and type, but not for metadata, where the original
    // objects are reduced to text.
    Signal s;
    s.type = pyrt::str(rec.attr("signal_type"));
    // Going through nb::float_ applies Python's own float conversion, so a record holding the int
    // 1 is read as 1.0.
    s.score = nb::cast<double>(nb::float_(rec.attr("score")));
    s.base_weight = nb::cast<double>(nb::float_(rec.attr("base_weight")));
    s.weighted = nb::cast<double>(nb::float_(rec.attr("weighted_score")));
    nb::object md = rec.attr("metadata");
    // Slot -1 is out of range on purpose: value_to_py can then only fall back to the text. Missing
    // or empty metadata leaves the list empty.
    if (pyrt::truthy(md))
        for (nb::handle k : nb::iter(md)) s.metadata.emplace_back(pyrt::str(k), Value::reference(-1, pyrt::str(md[k])));
    return s;
}

// The five keys are the same ones that serialize_vendor_registry copies, so the two must change
// together.
nb::dict entry_dict(const VendorEntry& e) {
    nb::dict d;
    d["endpoint"] = json_to_py(e.endpoint);
    d["wallet"] = json_to_py(e.wallet);
    d["category"] = json_to_py(e.category);
    d["registered_at"] = e.registered_at;
    d["tx_count"] = e.tx_count;
    return d;
}

// Registration and lookup both go through this function, so they agree on the key. A name that is
// not a str raises TypeError before the registry is touched.
std::string key_of(nb::handle name) {
    if (!PyUnicode_Check(name.ptr()))
        throw nb::type_error(("vendor name must be a str, not " + kind_name(name)).c_str());
    return vendor_key(pyrt::utf8(name, pyrt::Surrogates::Replace));
}

// --- the registry file --------------------------------------------------------------

struct LoadOutcome {
    // When this is false, `error` tells why the load failed, and `aside` or `aside_error` tells
    // what became of the file.
    bool ok = false;
    std::size_t count = 0;
    std::string error;
    std::string aside;        // where an unreadable file now is
    std::string aside_error;  // it could not be moved
};

// Called without the host's lock, so it must not touch Python objects. Failures to read, parse or
// move the file come back in the outcome rather than as exceptions. The guard's path must be set,
// because it is dereferenced at once.
LoadOutcome load_file(Guard& g) {
    LoadOutcome out;
    const std::string& path = *g.path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Not a file (a directory, a dangling link): nothing to read, and
        // nothing this guard may replace.
        out.error = "not a regular file";
        out.aside_error = "it is not a regular file";
        g.save_blocked = true;
        return out;
    }
    try {
        // The size is checked before reading, so that an oversized file is not first pulled into
        // memory.
        if (static_cast<std::size_t>(st.st_size) > kLimits.max_registry_file_bytes)
            throw std::runtime_error("the file is larger than " + std::to_string(kLimits.max_registry_file_bytes) +
                                     " bytes");
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open the file for reading");
        std::ostringstream buf;
        buf << in.rdbuf();
        if (in.bad()) throw std::runtime_error("reading the file failed");
        // The file is parsed completely into a separate registry before the mutex is taken.
        // Malformed content therefore leaves the guard's registry as it was, and the mutex is held
        // only for the move.
        Registry fresh = deserialize_registry(parse_registry_text(buf.str()));
        std::lock_guard<std::mutex> hold(g.mu);
        g.registry = std::move(fresh);
        out.count = g.registry.size();
        out.ok = true;
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    if (!out.ok) {
        // Kept aside, so that the next registration cannot overwrite it.
        try {
            out.aside = move_aside(path);
        } catch (const std::exception& e) {
            out.aside_error = e.what();
            // From here on register_vendor skips writing, so the file that could not be moved
            // stays as it is.
            g.save_blocked = true;
        }
    }
    return out;
}

}  // namespace

// --- the guard ---------------------------------------------------------------------

void guard_init(PyGuard& g, nb::handle context, nb::handle persistence_path) {
    g.context = nb::borrow(context);
    // None and an empty string both switch persistence off: the path stays unset, and nothing is
    // loaded or saved.
    if (!persistence_path.is_none() && pyrt::truthy(persistence_path)) {
        // os.fspath accepts str, bytes and path-like objects and raises TypeError for others. It
        // may hand back bytes, which the next line decodes to a str.
        nb::object fspath = nb::module_::import_("os").attr("fspath")(persistence_path);
        if (!PyUnicode_Check(fspath.ptr())) fspath = nb::module_::import_("os").attr("fsdecode")(fspath);
        g.core.path = pyrt::utf8(fspath, pyrt::Surrogates::Replace);
    }
    if (g.core.path) {
        struct stat st {};
        // A missing file is the normal first start and is not logged. lstat looks at the link
        // itself, so a dangling link counts as present and reaches load_file, which refuses it and
        // blocks saving.
        if (::lstat(g.core.path->c_str(), &st) == 0) {
            LoadOutcome r;
            {
                // Other Python threads can run during the file work. The block ends before the
                // logging below, which needs the lock back.
                nb::gil_scoped_release unlocked;
                r = load_file(g.core);
            }
            nb::str path = pyrt::to_str(*g.core.path);
            if (r.ok) {
                log(pyrt::INFO, "PaymentGuard: loaded %d vendors from %s", r.count, path);
            } else {
                log(pyrt::WARNING, "PaymentGuard: failed to load vendors from %s: %s", path, pyrt::to_str(r.error));
                if (!r.aside.empty())
                    log(pyrt::WARNING, "PaymentGuard: unreadable vendor registry %s kept aside as %s", path,
                        pyrt::to_str(r.aside));
                else
                    log(pyrt::WARNING,
                        "PaymentGuard: unreadable vendor registry %s could not be kept aside (%s); registrations "
                        "stay in memory and will not overwrite it",
                        path, pyrt::to_str(r.aside_error));
            }
        }
    }
    std::size_t n;
    {
        // The host's lock is released before the mutex is waited for, and the reverse order of
        // destruction frees the mutex before the host's lock is taken again. No thread thus waits
        // for one while holding the other, which could deadlock. The functions below keep the same
        // order.
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(g.core.mu);
        n = g.core.registry.size();
    }
    log(pyrt::INFO, "PaymentGuard (Layer 15) initialized \u2014 context=%s, persist=%s, vendors=%d",
        context.is_none() ? "none" : "yes", g.core.path ? pyrt::to_str(*g.core.path) : nb::str("disabled"), n);
}

void register_vendor(PyGuard& g, nb::handle name, nb::handle endpoint, nb::handle wallet, nb::handle category) {
    // Everything that reads the caller's objects comes first, while the host's lock is held. A bad
    // name raises here, before the registry or the file changes.
    std::string key = key_of(name);
    VendorEntry fresh;
    fresh.endpoint = py_to_json(endpoint);
    fresh.wallet = py_to_json(wallet);
    fresh.category = py_to_json(category);
    std::size_t count = 0;
    bool saved = false;
    std::string save_error;
    {
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(g.core.mu);
        fresh.registered_at = wall_seconds();
        // Registering a vendor again replaces its endpoint, wallet, category and time but carries
        // the count over: an entry with tx_count 7 still has 7. It has to be read before put,
        // which replaces the old entry.
        if (const VendorEntry* old = g.core.registry.find(key)) fresh.tx_count = old->tx_count;
        g.core.registry.put(key, std::move(fresh));
        count = g.core.registry.size();
        if (g.core.path) {
            if (g.core.save_blocked) {
                save_error = "an unreadable registry file is in the way and could not be kept aside";
            } else {
                try {
                    // Writing under the mutex keeps the file in step with memory. Outside it, two
                    // registrations could finish in the wrong order and leave the older state on
                    // disk. Each call writes the whole registry, so its cost grows with the vendor
                    // count.
                    write_atomically(*g.core.path, serialize_registry(g.core.registry));
                    saved = true;
                } catch (const std::exception& e) {
                    // A failed save does not undo the registration. The vendor stays in memory,
                    // and the caller learns of the failure only through the warning below.
                    save_error = e.what();
                }
            }
        }
    }
    log(pyrt::INFO, "PaymentGuard: vendor '%s' registered (endpoint=%s, cat=%s)", name, endpoint, category);
    if (!g.core.path) return;
    nb::str path = pyrt::to_str(*g.core.path);
    if (saved)
        log(pyrt::DEBUG, "PaymentGuard: persisted %d vendors to %s", count, path);
    else
        log(pyrt::WARNING, "PaymentGuard: failed to persist vendors to %s: %s", path, pyrt::to_str(save_error));
}

nb::object get_vendor(PyGuard& g, nb::handle name) {
    std::string key = key_of(name);
    std::optional<VendorEntry> e;
    {
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(g.core.mu);
        // The entry is copied, since the pointer is only good while the mutex is held and the dict
        // is built after its release.
        if (const VendorEntry* found = g.core.registry.find(key)) e = *found;
    }
    if (!e) return nb::none();
    return entry_dict(*e);
}

std::size_t vendor_count(PyGuard& g) {
    // The size is read before the two guards unwind, so it is a momentary value that another
    // thread may change at once.
    nb::gil_scoped_release unlocked;
    std::lock_guard<std::mutex> hold(g.core.mu);
    return g.core.registry.size();
}

nb::dict registry_dict(PyGuard& g) {
    // Copying first lets the Python objects be built with the host's lock and without the mutex.
    // Changes to the returned dict do not reach the guard.
    Registry copy;
    {
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(g.core.mu);
        copy = g.core.registry;
    }
    nb::dict d;
    for (const auto& [k, e] : copy.items()) d[pyrt::to_str(k)] = entry_dict(e);
    return d;
}

nb::list scan_timestamps(PyGuard& g) {
    // Copied for the same reason; the deque may change as soon as the mutex is free.
    std::deque<double> copy;
    {
        nb::gil_scoped_release unlocked;
        std::lock_guard<std::mutex> hold(g.core.mu);
        copy = g.core.timestamps;
    }
    nb::list l;
    for (double t : copy) l.append(t);
    return l;
}

nb::object persistence_path(PyGuard& g) {
    if (!g.core.path) return nb::none();
    return nb::module_::import_("pathlib").attr("Path")(pyrt::to_str(*g.core.path));
}

// --- scans -------------------------------------------------------------------------

nb::object scan(PyGuard& g, nb::handle text, nb::handle amount, nb::handle vendor, nb::handle context, bool post) {
    // Taken before the conversions, so the reported time includes copying the caller's objects.
    double started = monotonic_seconds();
    ScanInput in;
    Refs refs;
    // A text that is not a str is not raised as an exception here; the error travels in the input
    // to run_scan. Lone surrogates are passed through for the text, while names have them
    // replaced.
    if (PyUnicode_Check(text.ptr()))
        in.text = pyrt::utf8(text, pyrt::Surrogates::Pass);
    else
        in.text_error = "expected string or bytes-like object, got '" + kind_name(text) + "'";
    // The slot keeps the caller's own object, so a Decimal amount appears in the record as that
    // Decimal and not as the double used for comparing.
    if (!amount.is_none()) {
        in.amount = number_of(amount);
        refs[kAmountArg] = nb::borrow(amount);
    }
    refs[kVendorArg] = nb::borrow(vendor);
    if (!vendor.is_none()) {
        in.vendor_truthy = pyrt::truthy(vendor);
        if (PyUnicode_Check(vendor.ptr()))
            in.vendor = pyrt::utf8(vendor, pyrt::Surrogates::Replace);
        else
            in.vendor_error = "'" + kind_name(vendor) + "' object has no attribute 'lower'";
    }
    // Declared outside the branch because in.context points at it, and it has to live until
    // run_scan returns.
    ContextSnap snap;
    if (!context.is_none()) {
        snap = snapshot_context(context, refs);
        in.context = &snap;
    }
    in.post_payment = post;

    ScanOutcome out;
    {
        // The scan works on the plain copies in `in` and `snap`. The Python references in `refs`
        // are left alone until the lock is held again.
        nb::gil_scoped_release unlocked;
        out = run_scan(g.core, in, started);
    }

    nb::handle result_type(records().result);
    nb::object vendor_obj = nb::borrow(vendor);
    // A failed scan answers with a CHALLENGE of level UNKNOWN, confidence 0.0 and no signals,
    // instead of raising. The message is passed as an extra last argument, which the normal result
    // below omits.
    if (out.failed) {
        nb::str message = pyrt::to_str(out.error);
        log(pyrt::WARNING, "PaymentGuard: internal error during scan: %s", message);
        nb::list categories;
        categories.append("internal_error");
        nb::list reasoning;
        reasoning.append(
            pyrt::to_str("PaymentGuard internal error (fail-closed per Principle 14): " + out.error));
        return result_type("CHALLENGE", "UNKNOWN", categories, 0.0, nb::list(), nb::borrow(amount), vendor_obj,
                           nb::none(), post, reasoning, core::py_round(out.elapsed_ms, 2), message);
    }

    nb::list details;
    for (const Signal& s : out.signals) details.append(signal_record(s, &refs));
    // The caller's amount wins over the one parsed from the text, and None means that neither
    // exists. The casts give the branches one common type.
    nb::object amount_detected = in.amount ? nb::borrow(amount)
                                 : out.parsed_amount ? nb::object(nb::float_(*out.parsed_amount))
                                                     : nb::object(nb::none());
    // Python's own format is applied to the object, so 1234.5 is logged as $1234.50.
    nb::object amount_text =
        amount_detected.is_none()
            ? nb::object(nb::str("n/a"))
            : nb::object(pyrt::to_str("$" + pyrt::str(nb::module_::import_("builtins").attr("format")(amount_detected, ".2f"))));
    log(pyrt::INFO, "PaymentGuard [%s] action=%s threat=%s signals=%d amount=%s vendor=%s (%.2fms)",
        post ? "post-pay" : "intent", pyrt::to_str(out.verdict.action), pyrt::to_str(out.verdict.level),
        out.signals.size(), amount_text, in.vendor_truthy ? vendor_obj : nb::object(nb::str("n/a")), out.elapsed_ms);
    return result_type(pyrt::to_str(out.verdict.action), pyrt::to_str(out.verdict.level), str_list(out.categories),
                       out.confidence, details, amount_detected, vendor_obj,
                       out.wallet ? nb::object(pyrt::to_str(*out.wallet)) : nb::object(nb::none()), post,
                       str_list(out.verdict.reasoning), core::py_round(out.elapsed_ms, 2));
}

// --- the internal steps ----------------------------------------------------------------

nb::object make_signal_record(nb::handle type, double score, nb::handle metadata, double multiplier) {
    // The weights are worked out from the type's text, while the record receives the caller's own
    // type and metadata objects. Missing or empty metadata becomes a new dict.
    Signal s = make_signal(pyrt::str(type), score, {}, multiplier);
    nb::object md = (metadata.is_none() || !pyrt::truthy(metadata)) ? nb::object(nb::dict()) : nb::borrow(metadata);
    return nb::handle(records().signal)(nb::borrow(type), s.score, s.base_weight, s.weighted, md);
}

nb::tuple build_verdict_of(nb::handle signals) {
    std::vector<Signal> v;
    // Each record is turned back into a plain signal first, so the verdict is built by the same
    // build_verdict from values whose metadata is already text.
    for (nb::handle rec : nb::iter(signals)) v.push_back(signal_of(rec));
    Verdict r = build_verdict(v);
    return nb::make_tuple(pyrt::to_str(r.action), pyrt::to_str(r.level), str_list(r.reasoning));
}

double confidence_of(nb::handle signals) {
    std::vector<Signal> v;
    for (nb::handle rec : nb::iter(signals)) v.push_back(signal_of(rec));
    return compute_confidence(v);
}

nb::list wallet_addresses_of(nb::handle text) {
    // nb::str converts any object, so None is searched as the text "None". The copy allows the
    // search to run without the host's lock.
    std::string t = pyrt::utf8(nb::str(text), pyrt::Surrogates::Pass);
    std::vector<std::string> found;
    {
        nb::gil_scoped_release unlocked;
        found = detect_wallet_addresses(t);
    }
    return str_list(found);
}

nb::list wallet_homoglyphs_of(nb::handle addresses) {
    std::vector<std::string> in;
    for (nb::handle a : nb::iter(addresses)) in.push_back(pyrt::utf8(nb::str(a), pyrt::Surrogates::Pass));
    nb::list out;
    for (const auto& [a, b] : detect_wallet_homoglyphs(in)) out.append(nb::make_tuple(pyrt::to_str(a), pyrt::to_str(b)));
    return out;
}

// None means that no amount was found, which differs from a found amount of 0.0.
nb::object amount_of_text(nb::handle text) {
    std::string t = pyrt::utf8(nb::str(text), pyrt::Surrogates::Pass);
    std::optional<double> v;
    {
        nb::gil_scoped_release unlocked;
        v = parse_amount_from_text(t);
    }
    return v ? nb::object(nb::float_(*v)) : nb::object(nb::none());
}

nb::object serialize_vendor_registry(nb::handle registry) {
    nb::dict out;
    // Works directly on the host's objects: keys are kept as they are, values are shared and not
    // copied, and further fields of an entry are dropped. A missing field raises KeyError.
    for (nb::handle key : nb::iter(registry)) {
        nb::object entry = registry[key];
        nb::dict e;
        for (const char* f : {"endpoint", "wallet", "category", "registered_at", "tx_count"}) e[f] = entry[f];
        out[key] = e;
    }
    return out;
}

nb::object deserialize_vendor_registry(nb::handle data) {
    Json j;
    try {
        j = py_to_json(data);
        Registry r = deserialize_registry(j);
        nb::dict d;
        for (const auto& [k, e] : r.items()) d[pyrt::to_str(k)] = entry_dict(e);
        // The result is a dict of entries; the guard's own registry is not involved.
        return d;
    } catch (const std::runtime_error& e) {
        // Only std::runtime_error becomes a ValueError. An exception raised by Python code during
        // the conversion is an nb::python_error, which is not derived from it, and passes through
        // unchanged.
        throw nb::value_error(e.what());
    }
}

}  // namespace sentry
