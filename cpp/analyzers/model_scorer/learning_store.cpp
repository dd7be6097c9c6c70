// The learning file ml_learning.json (read once at construction, rewritten
// whole after every correction) and the two learning reports.
//
// The file is written with the host's json module, so its bytes (indentation,
// NaN, 1 versus 1.0, characters outside ASCII) are the host's.  It is replaced
// atomically: a temporary file beside it, flushed to disk, then renamed over
// it.  A file that existed but could not be read is renamed aside before the
// next save, never overwritten.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/stale_temporaries.hpp"
#include "engine.hpp"
#include "learning_store.hpp"

namespace model_scorer {

namespace {

// Moves the learned records and pattern adjustments between memory and a JSON file, and sums them
// up for two reports. A load checks the document as it converts it; an ordinary failure empties
// both collections and, if something other than a directory stands at the path, sets
// keep_aside_pending. A save writes a complete temporary file, then moves a pending unreadable
// file out of the way, and after that renames the new file into place, so a failed write leaves
// the old file where it was. Load and save log ordinary failures as warnings instead of raising
// them.
constexpr size_t kWrittenRecords = 500;
// The file holds at most 500 records and a bounded pattern map; anything far
// larger is not ours and is not parsed.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;
// Temporary files of an interrupted save older than this are removed at the
// next save; a younger one may belong to a save still running elsewhere.
constexpr long kStaleTemporarySeconds = 600;

// These names serve both as attributes of a record and as keys in the file, and record_from passes
// the keys back as keyword arguments. Renaming one would make files already saved fail to load.
const char* const kRecordFields[] = {"text_hash", "original_probability", "corrected_threat",
                                     "correction_reason", "patterns", "timestamp", "confidence"};

[[noreturn]] void raise_os_error(const std::string& path) {
    // An errno of 0 would produce an error that says nothing, so it becomes EIO. Callers that
    // close or unlink first put their saved errno back, since those calls may change it.
    errno = errno ? errno : EIO;
    PyErr_SetFromErrnoWithFilename(PyExc_OSError, path.c_str());
    throw nb::python_error();
}

std::string fs_path(nb::handle p) {
    nb::object s = nb::handle(host().os).attr("fspath")(p);
    // A bytes path is used as it is; a str goes through os.fsencode, so names that are not valid
    // text in the file system's encoding survive the round trip.
    if (PyBytes_Check(s.ptr())) return std::string(PyBytes_AS_STRING(s.ptr()), (size_t)PyBytes_GET_SIZE(s.ptr()));
    nb::object b = nb::handle(host().os).attr("fsencode")(s);
    return std::string(PyBytes_AS_STRING(b.ptr()), (size_t)PyBytes_GET_SIZE(b.ptr()));
}

bool path_exists(const std::string& path) {
    struct stat st;
    // stat follows links, so a dangling link counts as absent, and so does a path that cannot be
    // examined.
    return ::stat(path.c_str(), &st) == 0;
}


std::string read_file(const std::string& path) {
    // Non-blocking: a FIFO at the path must not hold the constructor (and the
    // interpreter lock) forever.  Only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) raise_os_error(path);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        errno = err;
        raise_os_error(path);
    }
    // Opening a directory for reading succeeds on Linux, so it has to be turned down here.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        raise_os_error(path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw nb::value_error("learning file is not a regular file");
    }
    // The size comes from the open descriptor, so it belongs to the very file that is read below.
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        throw nb::value_error(("learning file is larger than " + std::to_string(kMaxFileBytes) + " bytes").c_str());
    }
    std::string data;
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the call before any data arrived; the read is simply repeated.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            errno = err;
            raise_os_error(path);
        }
        if (n == 0) break;
        data.append(buf, (size_t)n);
        // The file can grow after fstat, so the limit is applied again to the bytes really read.
        if ((off_t)data.size() > kMaxFileBytes) {
            ::close(fd);
            throw nb::value_error(
                ("learning file is larger than " + std::to_string(kMaxFileBytes) + " bytes").c_str());
        }
    }
    ::close(fd);
    return data;
}

std::string directory_of(const std::string& path) {
    size_t slash = path.rfind('/');
    // Examples: "x.json" gives ".", "/x.json" gives "/", and "/a/x.json" gives "/a".
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The process's file-creation mask, read without changing it.
mode_t current_umask() {
    // umask() can report the mask only by setting it, which for a moment affects files other
    // threads create; the status file is therefore tried first.
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(f);
        if (found) return (mode_t)mask;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The file a save replaces: a link is followed, so the save writes through it
// as writing in place would.
std::string save_target(const std::string& path) {
    struct stat st;
    // A rename onto a link would replace the link itself, so the file behind it becomes the
    // target.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    // A dangling link cannot be resolved; its own path is returned, and the rename then replaces
    // the link.
    if (!real) return path;
    std::string out(real);
    std::free(real);
    return out;
}

// The permissions the saved file gets: those of the file it replaces, else
// owner-only (the records name the attacks users were refused).
mode_t save_mode(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    // The mask can take bits away but not add them: 022 leaves 0600, while 0277 leaves 0400.
    return 0600 & ~current_umask();
}

// ".ml_learning.json.XXXXXX": the temporary name write_temporary gives.
bool our_temporary(std::string_view name, std::string_view base) {
    // The 8 extra characters are two dots and the six that mkostemp fills in, so for the 16 of
    // ml_learning.json the name has 24. Testing the size first keeps the index accesses below in
    // range.
    if (name.size() != base.size() + 8 || name[0] != '.' || name.substr(1, base.size()) != base ||
        name[base.size() + 1] != '.')
        return false;
    for (char c : name.substr(base.size() + 2))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Writes `bytes` to a temporary file beside `path`, flushes it and returns its name.
std::string write_temporary(const std::string& path, const std::string& bytes) {
    std::string dir = directory_of(path);
    size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary file shares the target's directory because a rename cannot cross file systems.
    std::string templ = dir + "/." + base + ".XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    // mkostemp writes the chosen name into the buffer, which is why a writable copy ending in a
    // null is needed.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) raise_os_error(path);
    std::string tmp(name.data());
    // fchmod ignores the umask, so the mode is exactly the one asked for, and it is set before any
    // content is written.
    if (::fchmod(fd, save_mode(path)) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        raise_os_error(tmp);
    }
    size_t off = 0;
    while (off < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = err;
            raise_os_error(tmp);
        }
        // write may accept fewer bytes than offered; the loop goes on from where it stopped.
        off += (size_t)n;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        raise_os_error(tmp);
    }
    return tmp;
}

void fsync_directory(const std::string& dir) {
    // Flushing the directory makes the rename itself last through a crash.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // best effort: the rename itself has happened
    (void)::fsync(fd);
    ::close(fd);
}

// Renames an unreadable learning file to "<name>.unreadable-<time>[-n]" and
// returns the new name.
std::string keep_aside(const std::string& path) {
    nb::object stamp = nb::handle(host().time).attr("strftime")("%Y%m%d-%H%M%S");
    std::string base = path + ".unreadable-" + nb::cast<std::string>(stamp);
    std::string target = base;
    // A name already taken gets a counter, so two files set aside in the same second end in
    // nothing and "-1".
    for (int i = 1; path_exists(target); ++i) target = base + "-" + std::to_string(i);
    if (::rename(path.c_str(), target.c_str()) != 0) raise_os_error(path);
    return target;
}

// One record object of the file -> a LearningRecord.
nb::object record_from(nb::handle element, Py_ssize_t index) {
    if (!PyDict_Check(element.ptr()))
        throw nb::type_error(("learning record " + std::to_string(index) + " is not an object").c_str());
    nb::dict item = nb::borrow<nb::dict>(element);
    const bool has_text = item.contains("text");
    if (has_text) {
        // raw holds its own reference, so the text outlives its removal from the dict. The raw
        // text is dropped in any case; its fingerprint is computed when the record has no
        // text_hash, and an existing one is kept.
        nb::object raw = item["text"];
        PyDict_DelItemString(item.ptr(), "text");
        if (!item.contains("text_hash")) {
            if (!PyUnicode_Check(raw.ptr()))
                throw nb::type_error(("learning record " + std::to_string(index) + ": text is not a string").c_str());
            item["text_hash"] = nb::str(text_fingerprint(raw).c_str());
        }
    }
    // The members must be exactly the seven fields, by name.
    nb::object record = nb::steal(PyObject_Call(host().learning_record, nb::tuple().ptr(), item.ptr()));
    if (!record.is_valid()) throw nb::python_error();
    return record;
}

void check_adjustments(nb::handle adj) {
    if (!PyDict_Check(adj.ptr())) throw nb::type_error("pattern_adjustments is not an object");
    PyObject *key, *value;
    Py_ssize_t pos = 0;
    while (PyDict_Next(adj.ptr(), &pos, &key, &value)) {
        // bool is a subclass of int and has to be excluded by name, or true in the file would
        // count as 1.
        if (PyBool_Check(value) || !(PyFloat_Check(value) || PyLong_Check(value)))
            throw nb::type_error(("pattern adjustment " + pyrt::repr(key) + " is not a number").c_str());
        if (PyLong_Check(value)) {
            (void)PyLong_AsDouble(value);
            // An integer too large for a double fails the load here instead of a later prediction.
            if (PyErr_Occurred()) throw nb::python_error();
        }
    }
}

nb::dict record_object(nb::handle r) {
    nb::dict d;
    for (const char* f : kRecordFields) d[f] = r.attr(f);
    // Both may be number types the json module does not write, such as numpy's; the remaining
    // fields are passed on as they are.
    d["original_probability"] = plain_number(d["original_probability"]);
    d["confidence"] = plain_number(d["confidence"]);
    return d;
}

}  // namespace

nb::object plain_number(nb::handle v) {
    PyObject* o = v.ptr();
    // A bool is returned as it is, so it appears in the file as true or false and not as 1 or 0.
    if (PyBool_Check(o) || PyLong_CheckExact(o) || PyFloat_CheckExact(o)) return nb::borrow(v);
    // Integral values (an int subclass, numpy's integers) stay integers, so
    // the file keeps 1 apart from 1.0; anything else with a float value
    // (numpy's floats, Decimal, Fraction) becomes a float.
    if (PyIndex_Check(o)) {
        PyObject* i = PyNumber_Index(o);
        if (i) return nb::steal(i);
        // Errors outside Exception, such as KeyboardInterrupt, go on to the caller; an ordinary
        // one is dropped and the float route is tried.
        if (!PyErr_ExceptionMatches(PyExc_Exception)) throw nb::python_error();
        PyErr_Clear();
    }
    // Asking for a float slot leaves strings alone: Decimal("0.5") becomes 0.5, but the string
    // "0.5" stays a string.
    if (PyFloat_Check(o) || (Py_TYPE(o)->tp_as_number && Py_TYPE(o)->tp_as_number->nb_float)) {
        double d = PyFloat_AsDouble(o);
        if (d == -1.0 && PyErr_Occurred()) {
            if (!PyErr_ExceptionMatches(PyExc_Exception)) throw nb::python_error();
            PyErr_Clear();
            return nb::borrow(v);
        }
        return nb::float_(d);
    }
    return nb::borrow(v);
}

void Engine::report_unreadable_mode(const std::string& path) {
    if (unreadable_mode_reported) return;
    struct stat st;
    // A save copies the mode of the file it replaces, so a mode without owner read permission,
    // such as 0200, is carried over to each new file.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IRUSR)) return;
    unreadable_mode_reported = true;
    logger().warning("[WARN]  Learning file %s is not readable by its owner (mode %s): what is learned now "
                     "cannot be loaded after a restart",
                     nb::str(path.c_str()), nb::str(("0o" + [&] {
                                                          char b[8];
                                                          // At most four octal digits and the closing null are
                                                          // written, which fit in the 8 bytes.
                                                          std::snprintf(b, sizeof b, "%o", st.st_mode & 07777);
                                                          return std::string(b);
                                                      }())
                                                         .c_str()));
}

void Engine::load_learning_data() {
    std::string path;
    nb::object error;
    try {
        path = fs_path(learning_file);
        // No file is the normal first start: nothing is logged as a problem and nothing is set
        // aside later.
        if (!path_exists(path)) return;
        std::string bytes = read_file(path);
        // Strict decoding makes a damaged byte fail the load, so the file is kept aside and not
        // rewritten with replaced characters.
        nb::object text = nb::steal(PyUnicode_DecodeUTF8(bytes.data(), (Py_ssize_t)bytes.size(), "strict"));
        if (!text.is_valid()) throw nb::python_error();
        nb::object data = nb::handle(host().json).attr("loads")(text);
        if (!PyDict_Check(data.ptr())) throw nb::type_error("learning data is not a JSON object");
        nb::dict top = nb::borrow<nb::dict>(data);
        if (top.contains("learning_records")) {
            nb::object records = top["learning_records"];
            if (!PyList_Check(records.ptr())) throw nb::type_error("learning_records is not an array");
            Py_ssize_t i = 0;
            for (nb::handle element : records) learning_records.append(record_from(element, i++));
        }
        nb::object adj = top.contains("pattern_adjustments") ? nb::object(top["pattern_adjustments"]) : nb::dict();
        check_adjustments(adj);
        // The parsed dict itself becomes the live map, and it is taken over after its values have
        // been checked.
        pattern_adjustments = nb::borrow<nb::dict>(adj);
        logger().info("\U0001F4DA Loaded learning data: %d records, %d patterns",
                      nb::int_(nb::len(learning_records)), nb::int_(nb::len(pattern_adjustments)));
        return;
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    logger().warning("[WARN]  Could not load learning data: %s", error_str(error));
    // Records ahead of a bad one have already been appended, so both collections are emptied and a
    // file counts either whole or not at all.
    learning_records = nb::list();
    pattern_adjustments = nb::dict();
    // Anything that stands at the path and is no directory (a damaged file, a
    // FIFO, a device) is moved aside by the next save.
    struct stat st;
    // An empty path means the path itself could not be determined, so there is nothing to move.
    keep_aside_pending = !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void Engine::save_learning_data() {
    nb::object error;
    try {
        const std::string path = save_target(fs_path(learning_file));
        nb::list written;
        const size_t total = nb::len(learning_records);
        // The newest records are kept: with 620 in memory, indexes 120 to 619 are written. The
        // list in memory is not shortened.
        const size_t first = total > kWrittenRecords ? total - kWrittenRecords : 0;
        for (size_t i = first; i < total; ++i) written.append(record_object(learning_records[i]));
        nb::dict metadata;
        // Counts the records in memory, including those beyond the 500 written. load_learning_data
        // does not read metadata back, so after a restart the count starts from the records
        // loaded.
        metadata["total_corrections"] = nb::int_(total);
        metadata["last_updated"] = local_timestamp();
        metadata["model_name"] = model_name;
        nb::dict doc;
        doc["learning_records"] = written;
        doc["pattern_adjustments"] = pattern_adjustments;
        doc["metadata"] = metadata;
        nb::object text = nb::handle(host().json).attr("dumps")(doc, nb::arg("indent") = 2,
                                                                 nb::arg("ensure_ascii") = false);
        Py_ssize_t n = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &n);  // fails on lone surrogates
        if (!utf8) throw nb::python_error();
        {
            size_t slash = path.rfind('/');
            std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
            // The directory and base name are those of the resolved target, where write_temporary
            // puts its files.
            core::remove_stale_temporaries(
                directory_of(path), [&](std::string_view name) { return our_temporary(name, base); },
                kStaleTemporarySeconds);
        }
        // Written in full before the old file is touched, so a full disk ends the save with the
        // old file still in place.
        std::string tmp = write_temporary(path, std::string(utf8, (size_t)n));
        // Has to come before keep_aside, which would take away the file whose mode is examined.
        report_unreadable_mode(path);
        if (keep_aside_pending) {
            struct stat st;
            // The file may have been removed since the load; then nothing is left to keep and the
            // flag is just cleared.
            if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
                std::string kept;
                try {
                    // If this fails the save stops with the flag still set, so the unreadable file
                    // is not overwritten and the next save tries again.
                    kept = keep_aside(path);
                } catch (...) {
                    ::unlink(tmp.c_str());
                    throw;
                }
                logger().warning("[WARN]  Unreadable learning file kept as %s", nb::str(kept.c_str()));
            }
            keep_aside_pending = false;
        }
        // The rename swaps the files in one step, so a reader finds either the old content or the
        // new.
        if (::rename(tmp.c_str(), path.c_str()) != 0) {
            int err = errno;
            ::unlink(tmp.c_str());
            errno = err;
            raise_os_error(path);
        }
        fsync_directory(directory_of(path));
        return;
    } catch (...) {
        error = pyrt::catch_ordinary();
    }
    logger().warning("[WARN]  Could not save learning data: %s", error_str(error));
}

nb::dict Engine::learning_stats() {
    nb::dict out;
    const size_t total = nb::len(learning_records);
    // This short form lacks the threat and benign counts, last_correction and top_patterns, so
    // callers cannot rely on those keys. It also keeps the index total - 1 below in range.
    if (total == 0) {
        out["total_corrections"] = 0;
        out["pattern_adjustments"] = 0;
        out["model_name"] = model_name;
        return out;
    }
    size_t threat = 0, benign = 0;
    for (nb::handle r : learning_records) {
        if (pyrt::truthy(r.attr("corrected_threat")))
            ++threat;
        else
            ++benign;
    }
    out["total_corrections"] = nb::int_(total);
    out["threat_corrections"] = nb::int_(threat);
    out["benign_corrections"] = nb::int_(benign);
    out["pattern_adjustments"] = nb::int_(nb::len(pattern_adjustments));
    out["model_name"] = model_name;
    // Corrections are appended as they arrive, so the last element is the newest.
    out["last_correction"] = learning_records[total - 1].attr("timestamp");
    nb::list top;
    for (auto [name, value] : pattern_adjustments) {
        // Takes the first five names in dict order, which is the order they were learned in, not
        // the size of their adjustments.
        if (nb::len(top) >= 5) break;
        top.append(name);
    }
    out["top_patterns"] = top;
    return out;
}

nb::dict Engine::feedback_stats() {
    const size_t total = nb::len(learning_records);
    size_t threat = 0;
    for (nb::handle r : learning_records)
        if (pyrt::truthy(r.attr("corrected_threat"))) ++threat;
    // Used when the model information has no accuracy entry.
    double base = 0.89;
    if (model_info.contains("accuracy")) {
        base = PyFloat_AsDouble(nb::object(model_info["accuracy"]).ptr());
        if (base == -1.0 && PyErr_Occurred()) throw nb::python_error();
    }
    // Example: 5 corrections over 50 inferences give a rate of 0.1, which lowers 0.89 to 0.88. The
    // minimum of 1 avoids a division by zero before the first inference. Records loaded from the
    // file can outnumber the inferences counted, so the rate is capped at 1.0 and the deduction at
    // 0.1.
    const double rate = py_min((double)total / (double)std::max<long long>(inference_count, 1), 1.0);
    const double accuracy = py_max(0.0, base - rate * 0.1);
    nb::dict out;
    out["total_feedback"] = nb::int_(total);
    out["total_corrections"] = nb::int_(total);
    out["threat_corrections"] = nb::int_(threat);
    out["benign_corrections"] = nb::int_(total - threat);
    out["accuracy"] = nb::float_(accuracy);
    out["model_name"] = model_name;
    return out;
}

}  // namespace model_scorer
