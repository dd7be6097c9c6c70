// Verification of an installation against its manifest and model signature
// list, the result records, and the opt-in check run when the package loads.
#include "integrity.hpp"

#include <string>

#include "pyrt/host.hpp"

namespace integrity {

namespace {

// Reported as an error in strict mode and as a warning otherwise.
const char* const kNotFound =
    "Integrity manifest not found. Run 'tavrin verify --generate' to create one. This is expected on "
    "development checkouts.";

// The record classes, looked up in this module at use.
nb::object record_class(const char* name) { return pyrt::import(kModuleName).attr(name); }

// Subclasses such as FileNotFoundError and PermissionError match too. PyObject_IsInstance returns
// -1 when it fails, so the comparison with 1 does not take a failure for a match.
bool is_oserror(nb::handle exc) { return PyObject_IsInstance(exc.ptr(), PyExc_OSError) == 1; }

// The error field is tested first: a missing or unreadable file reads ERROR, while TAMPERED is
// left for a file that was hashed and whose digest did not match.
nb::object file_status(nb::handle self) {
    if (pyrt::truthy(self.attr("error"))) return nb::str("ERROR");
    return nb::str(pyrt::truthy(self.attr("passed")) ? "OK" : "TAMPERED");
}

nb::object summary(nb::handle self) {
    if (pyrt::truthy(self.attr("passed"))) {
        std::string s = "Tavrin SDK integrity OK \xe2\x80\x94 " + pyrt::str(self.attr("files_checked")) +
                        " files verified";
        if (pyrt::truthy(self.attr("onnx_checked"))) s += ", ONNX models verified";
        return pyrt::to_str(s);
    }
    // Counts failures from file_results rather than files_failed, because the paths are needed as
    // well. At most three are named: with five failures the text lists three and ends in " (+2
    // more)"; with exactly three there is no suffix.
    nb::list failed;
    for (nb::handle r : nb::iter(self.attr("file_results")))
        if (!pyrt::truthy(r.attr("passed"))) failed.append(r.attr("path"));
    std::size_t n = nb::len(failed);
    std::string names;
    for (std::size_t i = 0; i < n && i < 3; ++i) {
        if (i) names += ", ";
        names += pyrt::str(failed[i]);
    }
    std::string s = "INTEGRITY FAILURE \xe2\x80\x94 " + std::to_string(n) + " file(s) tampered: " + names;
    if (n > 3) s += " (+" + std::to_string(n - 3) + " more)";
    return pyrt::to_str(s);
}

// Scalars and the warnings and errors lists are passed on as the record's own objects, so changing
// those lists through the dict changes the record. Only file_results is rebuilt, as plain dicts,
// with the computed status stored as a value.
nb::dict to_dict(nb::handle self) {
    nb::dict out;
    for (const char* key : {"passed", "files_checked", "files_passed", "files_failed", "onnx_verified",
                            "onnx_checked", "warnings", "errors"})
        out[key] = self.attr(key);
    nb::list files;
    for (nb::handle r : nb::iter(self.attr("file_results"))) {
        nb::dict f;
        f["path"] = r.attr("path");
        f["status"] = r.attr("status");
        f["expected_hash"] = r.attr("expected_hash");
        f["actual_hash"] = r.attr("actual_hash");
        f["error"] = r.attr("error");
        files.append(f);
    }
    out["file_results"] = files;
    return out;
}

// A property calls its getter with the instance as the one argument, which is why a plain function
// taking self is enough here, without the is_method mark that to_dict needs.
nb::object property_of(nb::object (*fn)(nb::handle)) {
    return pyrt::import("builtins").attr("property")(nb::cpp_function(fn));
}

// Callers pass None as error whenever hashing finished, even on a mismatch, because file_status
// turns any truthy error into ERROR.
nb::object file_result(nb::handle path, bool passed, nb::handle expected, nb::handle actual, nb::handle error) {
    return record_class("FileVerificationResult")(nb::arg("path") = path, nb::arg("passed") = passed, nb::arg("expected_hash") = expected,
                         nb::arg("actual_hash") = actual, nb::arg("error") = error);
}

// Where a listed model lies: the engine's own models directory, else the
// package's models directory beside the engine, where the threat model ships.
nb::object model_path(nb::handle root, nb::handle filename) {
    nb::object own = join(join(root, nb::str("models")), filename);
    if (exists(own)) return own;
    nb::object beside = join(join(join(root, nb::str("..")), nb::str("models")), filename);
    if (exists(beside)) return beside;
    // A null object, not None: the caller must test is_valid() before using the path.
    return nb::object();
}

}  // namespace

// Run once while the module is set up. status and summary are computed on each access, so they
// follow later changes to the fields they read.
void define_records(nb::module_& m) {
    nb::object file_cls = pyrt::make_record(
        m, "FileVerificationResult",
        {pyrt::req("path"), pyrt::req("passed"), pyrt::opt("expected_hash", nb::none()),
         pyrt::opt("actual_hash", nb::none()), pyrt::opt("error", nb::none())},
        "The outcome for one manifest entry.");
    file_cls.attr("status") = property_of(&file_status);
    // The early returns of verify_sdk_integrity leave out file_results, and in strict mode the
    // onnx fields too, and rely on the defaults given here.
    nb::object result_cls = pyrt::make_record(
        m, "IntegrityResult",
        {pyrt::req("passed"), pyrt::req("files_checked"), pyrt::req("files_passed"), pyrt::req("files_failed"),
         pyrt::fresh_list("file_results"), pyrt::opt("onnx_verified", nb::bool_(false)),
         pyrt::opt("onnx_checked", nb::bool_(false)), pyrt::fresh_list("warnings"), pyrt::fresh_list("errors")},
        "The verdict of one verification, file by file.");
    result_cls.attr("summary") = property_of(&summary);
    // is_method makes the function bind to the instance; without it result.to_dict() would be
    // called with no self.
    result_cls.attr("to_dict") = nb::cpp_function(&to_dict, nb::is_method());
}

nb::tuple verify_onnx_models(nb::handle root) {
    nb::list errors;
    nb::object list_path = join(root, nb::str(kSignaturesFilename));
    // No signature list counts as passed but not checked, which keeps the model clause out of the
    // summary.
    if (!exists(list_path)) return nb::make_tuple(true, false, errors);
    nb::object signatures;
    try {
        nb::object text = list_path.attr("read_text")(nb::arg("encoding") = "utf-8");
        signatures = pyrt::import("json").attr("loads")(text);
    } catch (nb::python_error& e) {
        nb::object exc = pyrt::exception_of(e);
        // Exceptions that is_ordinary rejects go on to the caller. The others, such as bad JSON or
        // a failed read, become an error entry, with checked set to true because a list was
        // present.
        if (!pyrt::is_ordinary(exc)) throw;
        errors.append(pyrt::to_str("Could not parse model_signatures.json: " + pyrt::str(exc)));
        return nb::make_tuple(false, true, errors);
    }
    // Raised outside the try above, so a list of the wrong shape reaches the caller as an
    // exception instead of an error entry.
    if (!PyDict_Check(signatures.ptr()))
        pyrt::raise(nb::handle(PyExc_TypeError), "model_signatures.json: the top level is not an object");
    for (auto [filename, expected] : nb::borrow<nb::dict>(signatures)) {
        nb::object path = model_path(root, filename);
        // A listed model found in neither directory is skipped and adds no error.
        if (!path.is_valid()) continue;
        // model_path may return a file beside root, so hash_file is given the parent directory,
        // which covers both places; the manifest loop passes root itself.
        nb::object package = join(root, nb::str(".."));
        if (!PyUnicode_Check(expected.ptr()))
            pyrt::raise(nb::handle(PyExc_TypeError), "model_signatures.json: the entry for " +
                                                         pyrt::repr(filename) + " is not text");
        std::string actual;
        try {
            actual = hash_file(path, package);
        } catch (nb::python_error& e) {
            // A model that vanished or cannot be read is a failed check, never
            // a crash and never a pass.
            nb::object exc = pyrt::exception_of(e);
            // Only operating system errors count as a failed model; anything else ends the whole
            // check.
            if (!is_oserror(exc)) throw;
            errors.append(pyrt::to_str("ONNX model unreadable: " + pyrt::str(filename) + " (" + pyrt::str(exc) +
                                       ")"));
            continue;
        }
        // List entries may be shortened digests. The ellipsis and the replacement character U+FFFD
        // are removed, so "3fa9c1…" is compared as the prefix "3fa9c1", and a full 64-digit digest
        // works as well. hash_file yields lower-case hex, so an upper-case entry does not match.
        nb::object prefix = nb::borrow(expected).attr("replace")("\xe2\x80\xa6", "").attr("replace")(
            "\xef\xbf\xbd", "");
        if (!nb::cast<bool>(pyrt::to_str(actual).attr("startswith")(prefix))) {
            std::string msg = "ONNX model tampered: " + pyrt::str(filename) + " (expected prefix " +
                              pyrt::repr(expected) + ", got " + pyrt::repr(pyrt::to_str(actual.substr(0, 16))) +
                              ")";
            errors.append(pyrt::to_str(msg));
        }
    }
    bool ok = nb::len(errors) == 0;
    return nb::make_tuple(ok, true, errors);
}

// Each manifest entry adds exactly one record to results, whether it matches, differs, is missing
// or cannot be read. The model check runs after the files and feeds both the errors list and the
// verdict.
nb::object verify_sdk_integrity(nb::handle root_in, bool strict) {
    nb::object make = record_class("IntegrityResult");
    nb::object root = root_in.is_none() ? package_root() : nb::borrow(root_in);
    nb::list results, warnings, errors;
    nb::object files = load_manifest(root);
    if (files.is_none()) {
        // Strict mode stops here, without looking at the models.
        if (strict) {
            errors.append(kNotFound);
            return make(nb::arg("passed") = false, nb::arg("files_checked") = 0, nb::arg("files_passed") = 0,
                            nb::arg("files_failed") = 0, nb::arg("warnings") = warnings,
                            nb::arg("errors") = errors);
        }
        // Without a manifest the verdict rests on the model check alone, so a development checkout
        // passes with a warning and files_checked at 0.
        warnings.append(kNotFound);
        nb::tuple onnx = verify_onnx_models(root);
        for (nb::handle e : onnx[2]) errors.append(e);
        return make(nb::arg("passed") = onnx[0], nb::arg("files_checked") = 0, nb::arg("files_passed") = 0,
                        nb::arg("files_failed") = 0, nb::arg("onnx_verified") = onnx[0],
                        nb::arg("onnx_checked") = onnx[1], nb::arg("warnings") = warnings,
                        nb::arg("errors") = errors);
    }
    if (!PyDict_Check(files.ptr()))
        pyrt::raise(nb::handle(PyExc_AttributeError), "the manifest's \"files\" member is not an object");
    long passed_count = 0;
    for (auto [rel, expected] : nb::borrow<nb::dict>(files)) {
        nb::object target = join(root, rel);
        // Gives a missing file its own message. A file that disappears between this test and the
        // hashing raises an OSError and is recorded by the handler below.
        if (!exists(target)) {
            results.append(file_result(rel, false, expected, nb::none(), nb::str("File not found")));
            continue;
        }
        try {
            nb::object actual = pyrt::to_str(hash_file(target, root));
            // The manifest comes from JSON, so expected may be any type; a value that is not text
            // is a mismatch. Unlike the model list, the whole digest must be equal.
            bool ok = PyUnicode_Check(expected.ptr()) && actual.equal(expected);
            if (ok) ++passed_count;
            results.append(file_result(rel, ok, expected, actual, nb::none()));
        } catch (nb::python_error& e) {
            nb::object exc = pyrt::exception_of(e);
            if (!is_oserror(exc)) throw;
            results.append(file_result(rel, false, expected, nb::none(), pyrt::to_str(pyrt::str(exc))));
        }
    }
    nb::tuple onnx = verify_onnx_models(root);
    for (nb::handle e : onnx[2]) errors.append(e);
    // Since every entry left one record, the difference covers missing, unreadable and changed
    // files alike: of 10 entries with 8 matches, 1 missing and 1 changed, failed is 2.
    long checked = (long)nb::len(results);
    long failed = checked - passed_count;
    // A bad model alone fails the verdict, even with files_failed at 0; the reason is then found
    // in errors.
    bool verdict = failed == 0 && pyrt::truthy(onnx[0]);
    return make(nb::arg("passed") = verdict, nb::arg("files_checked") = checked,
                    nb::arg("files_passed") = passed_count, nb::arg("files_failed") = failed,
                    nb::arg("file_results") = results, nb::arg("onnx_verified") = onnx[0],
                    nb::arg("onnx_checked") = onnx[1], nb::arg("warnings") = warnings, nb::arg("errors") = errors);
}

void check_on_import() {
    nb::object raw = pyrt::import("os").attr("environ").attr("get")("TAVRIN_VERIFY_INTEGRITY", "");
    // Case and surrounding blanks do not matter: " Strict " selects strict mode. Text that names
    // no mode returns before anything is hashed.
    std::string mode = nb::cast<std::string>(raw.attr("strip")().attr("lower")());
    bool strict = mode == "strict";
    if (!strict && mode != "1" && mode != "true" && mode != "yes") return;
    nb::handle lg = logger();
    nb::object result;
    try {
        result = verify_sdk_integrity(nb::none(), strict);
    } catch (nb::python_error& e) {
        nb::object exc = pyrt::exception_of(e);
        if (!pyrt::is_ordinary(exc)) throw;
        lg.attr("warning")("[Tavrin] Integrity check failed unexpectedly: %s", pyrt::str(exc));
        return;
    }
    if (pyrt::truthy(result.attr("passed"))) {
        lg.attr("debug")("[Tavrin] Integrity check passed (%d files verified)", result.attr("files_checked"));
        return;
    }
    std::string message = "[Tavrin] SUPPLY CHAIN INTEGRITY WARNING \xe2\x80\x94 " + pyrt::str(result.attr("summary"));
    // The details are logged before the raise below, so in strict mode the log still shows which
    // files failed.
    for (nb::handle w : nb::iter(result.attr("warnings"))) lg.attr("warning")("[Tavrin] %s", w);
    for (nb::handle e : nb::iter(result.attr("errors"))) lg.attr("error")("[Tavrin] %s", e);
    for (nb::handle r : nb::iter(result.attr("file_results"))) {
        if (pyrt::truthy(r.attr("passed"))) continue;
        lg.attr("error")("[Tavrin] TAMPERED: %s | expected=%s actual=%s error=%s", r.attr("path"),
                         r.attr("expected_hash"), r.attr("actual_hash"), r.attr("error"));
    }
    // Placed outside the try, so the handler above cannot swallow it and the exception reaches
    // whoever loads the package.
    if (strict) pyrt::raise(nb::handle(PyExc_RuntimeError), pyrt::to_str(message));
    lg.attr("warning")(pyrt::to_str(message));
}

}  // namespace integrity
