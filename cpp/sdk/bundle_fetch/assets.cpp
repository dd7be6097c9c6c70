/*
 * Finds a directory holding a model's files, or fills the cache directory by download. resolve
 * first asks local_dir, which tries the environment override, the bundled directory and the cache
 * in that order, going by file sizes; digests are compared in download_assets and verify_file.
 * Manifests arrive as Python dicts, and read_manifest turns them into validated Asset values
 * before paths or URLs are built from them. Several steps, such as _home_root, _base_url and
 * _download_assets, are looked up on the Python module at each call, so a replacement set there
 * takes effect. File and network work runs without the GIL, and errors are raised once it is held
 * again.
 */
#include "assets.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <dlfcn.h>

#include "asset_tables.hpp"
#include "core/sha256_stream.hpp"
#include "files.hpp"
#include "http_get.hpp"
#include "pyrt/host.hpp"

namespace bundle_fetch {

namespace {

nb::object module_attr(const char* name) { return pyrt::module_global(kModuleName, name); }

// Decodes with the file system encoding, so bytes that are not valid text become lone surrogates,
// which os.fsencode in fs_path turns back into the same bytes.
nb::object fs_str(const std::string& bytes) {
    PyObject* s = PyUnicode_DecodeFSDefaultAndSize(bytes.data(), (Py_ssize_t)bytes.size());
    if (!s) throw nb::python_error();
    return nb::steal(s);
}

nb::object make_path(const std::string& bytes) { return pyrt::import("pathlib").attr("Path")(fs_str(bytes)); }

[[noreturn]] void raise_os(const FsError& e) {
    nb::object name = e.filename.empty() ? nb::none() : fs_str(e.filename);
    // Set only after the name is built, because Python calls may change errno and the next line
    // reads it. The value also selects the subclass: ENOENT raises FileNotFoundError.
    errno = e.err;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, name.ptr());
    throw nb::python_error();
}

[[noreturn]] void raise_runtime(const std::string& msg) {
    pyrt::raise(nb::handle(PyExc_RuntimeError), pyrt::to_str(msg));
}

[[noreturn]] void raise_download(const std::string& msg) {
    pyrt::raise(module_attr("AssetDownloadError"), pyrt::to_str(msg));
}

[[noreturn]] void raise_value(const std::string& msg) { pyrt::raise(nb::handle(PyExc_ValueError), pyrt::to_str(msg)); }

// The environment as the host sees it now (os.environ), or nullopt when unset.
std::optional<std::string> env_get(const char* name) {
    nb::object v = pyrt::import("os").attr("environ").attr("get")(name);
    if (v.is_none()) return std::nullopt;
    return pyrt::utf8(v, pyrt::Surrogates::Pass);
}

// Digests are compared as plain strings, so upper-case hex is refused too. "unknown" fails at once
// with 7 characters instead of 64.
bool digest_known(const std::string& d) {
    if (d.size() != 64) return false;
    for (char c : d)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Checks each "/"-separated part, so a joined path cannot climb out of its directory. "a/b.onnx"
// passes as "a" and "b.onnx"; "../x" fails on its first part, "a//b" on the empty middle one, and
// "a/" on the empty part after the last slash.
bool safe_rel(const std::string& rel) {
    if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string::npos) return false;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type slash = rel.find('/', start);
        std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// These characters need no escaping in a URL and exclude "/", "?" and "%", so the name can be
// appended to the base URL as a single path component.
bool safe_remote(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == '_' || c == '~';
        if (!ok) return false;
    }
    return true;
}

std::string integrity_message(const std::string& rel, const std::string& expected, const std::string& got) {
    return "Public model asset integrity check FAILED for " + rel + ": expected " + expected + ", got " + got +
           ". Refusing to load.";
}

// SHA-256 of a file with the interpreter lock released; OSError on failure.
std::string hash_file(const std::string& path) {
    std::string hex;
    int err;
    {
        nb::gil_scoped_release unlocked;
        err = core::sha256_file(path, kChunk, hex);
    }
    // Raised after the block above has ended, because building the OSError needs the GIL.
    if (err) raise_os(FsError{err, path});
    return hex;
}

void make_dirs_or_raise(const std::string& dir) {
    FsError e;
    {
        nb::gil_scoped_release unlocked;
        e = make_dirs(dir);
    }
    if (e) raise_os(e);
}

// Removes a temporary file on every way out unless it was published.
struct PartGuard {
    std::string path;
    ~PartGuard() { remove_quietly(path); }
};

// "remote" is left out when the row has none, and read_manifest then falls back to the last
// component of the path. "vocab.json" needs no entry, while
// "multilingual-tokenizer/tokenizer.json" carries its flat release name.
nb::dict to_manifest(const std::vector<AssetRow>& rows) {
    nb::dict m;
    for (const AssetRow& r : rows) {
        nb::dict e;
        e["sha256"] = r.sha256;
        e["size"] = r.size;
        if (r.remote) e["remote"] = r.remote;
        m[r.rel] = e;
    }
    return m;
}

}  // namespace

// os.fsencode takes str, bytes or path-like objects and raises TypeError for others, so the result
// can be read as bytes directly.
std::string fs_path(nb::handle p) {
    nb::object b = pyrt::import("os").attr("fsencode")(p);
    return std::string(PyBytes_AS_STRING(b.ptr()), (size_t)PyBytes_GET_SIZE(b.ptr()));
}

// Keeps the dict's order, which becomes the download order. One bad entry throws, so callers get a
// fully validated list or none.
std::vector<Asset> read_manifest(nb::handle manifest) {
    std::vector<Asset> out;
    for (nb::handle item : manifest.attr("items")()) {
        nb::handle key = item[0];
        nb::handle spec = item[1];
        if (!PyUnicode_Check(key.ptr())) throw nb::type_error("asset path must be a str");
        Asset a;
        a.rel = pyrt::utf8(key, pyrt::Surrogates::Pass);
        if (!safe_rel(a.rel)) raise_value("unsafe asset path in manifest: " + a.rel);
        a.sha256 = pyrt::str(spec[nb::str("sha256")]);
        nb::object size = spec[nb::str("size")];
        // bool is a subclass of int in Python, so without the second test True would pass as a
        // size of 1.
        if (!PyLong_Check(size.ptr()) || PyBool_Check(size.ptr()))
            throw nb::type_error(("asset size must be an int: " + a.rel).c_str());
        // An int that does not fit in 64 bits makes this cast throw.
        a.size = nb::cast<std::int64_t>(size);
        if (a.size < 0) raise_value("asset size must not be negative: " + a.rel);
        if (nb::cast<bool>(spec.attr("__contains__")("remote"))) {
            nb::object remote = spec[nb::str("remote")];
            // A remote of None or "" counts as absent and gets the fallback below.
            if (pyrt::truthy(remote)) a.remote = pyrt::str(remote);
        }
        if (a.remote.empty()) a.remote = last_component(a.rel);
        if (!safe_remote(a.remote)) raise_value("unsafe remote asset name in manifest: " + a.remote);
        out.push_back(std::move(a));
    }
    return out;
}

nb::object home_root() {
    std::optional<std::string> v = env_get("QUELORA_SELFHOST_HOME");
    nb::object Path = pyrt::import("pathlib").attr("Path");
    // Reads the variable again instead of using `v`. An undecodable byte such as FF shows up in
    // os.environ as U+DCFF, which env_get would encode as ED B3 BF; the original str still maps
    // back to FF.
    if (v && !v->empty()) return Path(pyrt::import("os").attr("environ")["QUELORA_SELFHOST_HOME"]);
    return Path.attr("home")() / nb::str(".quelora") / nb::str("selfhost");
}

// Only an unset variable selects the module's default; a set but empty one gives an empty base.
// Trailing slashes go because download_assets adds its own: a base ending in "/v1//" ends in
// "/v1".
std::string base_url() {
    std::optional<std::string> v = env_get("QUELORA_SELFHOST_ASSET_BASE_URL");
    std::string base = v ? *v : pyrt::utf8(module_attr("_DEFAULT_BASE_URL"), pyrt::Surrogates::Pass);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// A missing file or a different size gives false, but a failing size query raises OSError. An
// empty manifest gives true.
bool sizes_ok(const std::string& dir, const std::vector<Asset>& manifest) {
    FsError err;
    bool ok = true;
    {
        nb::gil_scoped_release unlocked;
        for (const Asset& a : manifest) {
            FileSize fs = file_size(join_path(dir, a.rel));
            if (fs.error) {
                // Only recorded here, since raising needs the GIL; the loop stops and the error is
                // thrown after the block.
                err = fs.error;
                break;
            }
            if (!fs.exists || fs.size != a.size) {
                ok = false;
                break;
            }
        }
    }
    if (err) raise_os(err);
    return ok;
}

std::string sha256_of(const std::string& path) { return hash_file(path); }

// `rel` serves only to name the file in the message; the file read is `path`.
void verify_file(nb::handle path, nb::handle spec, nb::handle rel) {
    std::string expected = pyrt::str(spec[nb::str("sha256")]);
    std::string got = hash_file(fs_path(path));
    if (expected != got) raise_runtime(integrity_message(pyrt::str(rel), expected, got));
}

// Handles files one at a time in manifest order. A failure leaves the files already published in
// place, and a later run hashes those and skips them instead of fetching them again.
void download_assets(nb::handle dest, nb::handle manifest) {
    const std::string base = pyrt::utf8(module_attr("_base_url")(), pyrt::Surrogates::Pass);
    const std::string dir = fs_path(dest);
    const std::vector<Asset> assets = read_manifest(manifest);
    // A file whose digest we do not know could never be checked: refuse before
    // anything is created or requested.
    for (const Asset& a : assets)
        if (!digest_known(a.sha256))
            raise_runtime("Public model asset digest unknown for " + a.rel +
                          ": refusing to download a file that cannot be verified.");

    for (const Asset& a : assets) {
        const std::string target = join_path(dir, a.rel);
        make_dirs_or_raise(parent_dir(target));

        FileSize present;
        {
            nb::gil_scoped_release unlocked;
            present = file_size(target);
        }
        if (present.error) raise_os(present.error);
        // A missing file, or one of another size, goes on to the download, and replace_file then
        // puts the new file at its place.
        if (present.exists && present.size == a.size) {
            // Right size: checked, never fetched again, never deleted.
            std::string got = hash_file(target);
            if (got != a.sha256) raise_runtime(integrity_message(a.rel, a.sha256, got));
            continue;
        }

        const std::string url = base + "/" + a.remote;
        PartFile part;
        {
            nb::gil_scoped_release unlocked;
            part = create_part_file(target);
        }
        if (part.error) raise_os(part.error);
        PartGuard guard{part.path};

        // A long transfer runs without the interpreter lock; now and then it
        // takes the lock to run pending signal handlers, so Ctrl-C still ends it.
        PyObject *sig_type = nullptr, *sig_value = nullptr, *sig_tb = nullptr;
        auto keep_going = [&]() {
            // Called during the transfer, which runs without the GIL, so the lock must be taken
            // before touching the interpreter. When a signal handler raises, the error is parked
            // in the sig_ variables and false asks the transfer to stop.
            nb::gil_scoped_acquire locked;
            if (PyErr_CheckSignals() == 0) return true;
            PyErr_Fetch(&sig_type, &sig_value, &sig_tb);
            return false;
        };
        HttpResult got;
        FsError closed;
        {
            nb::gil_scoped_release unlocked;
            got = http_get_to_fd(url, part.fd, a.size, Limits{}, keep_going);
            // Runs whether or not the transfer succeeded. Its error is looked at last, so a failed
            // transfer is reported by its own cause.
            closed = finish_file(part.fd, part.path);
        }
        // The specific outcomes are tested before the general !ok, so that an interrupt or a disk
        // error is not reported as a download failure. PyErr_Restore takes over the three parked
        // references.
        if (got.stopped && sig_type) {
            PyErr_Restore(sig_type, sig_value, sig_tb);
            throw nb::python_error();
        }
        if (got.write_errno) raise_os(FsError{got.write_errno, part.path});
        if (got.too_long)
            raise_download("Public model asset download for " + a.rel + " from " + redact_url(url) +
                           " is longer than the expected " + std::to_string(a.size) +
                           " bytes; nothing was kept.");
        if (!got.ok)
            raise_download("Public model asset download failed for " + a.rel + " from " + redact_url(url) + ": " +
                           got.error);
        if (closed) raise_os(closed);

        // Hashes what was written to disk, before the move, so a file with another digest never
        // reaches the target name.
        std::string digest = hash_file(part.path);
        if (digest != a.sha256) raise_runtime(integrity_message(a.rel, a.sha256, digest));

        FsError moved;
        {
            nb::gil_scoped_release unlocked;
            moved = replace_file(part.path, target);
        }
        if (moved) raise_os(moved);
        guard.path.clear();  // published
    }
}

// Returns None when no candidate fits. An override whose files are missing or have other sizes is
// passed over without an error, and the search goes on to the bundled directory.
nb::object local_dir(nb::handle manifest, const std::string& cache_subdir, const std::string& env_override) {
    const std::vector<Asset> assets = read_manifest(manifest);
    std::optional<std::string> over = env_get(env_override.c_str());
    if (over && !over->empty()) {
        nb::object given = pyrt::import("os").attr("environ")[env_override.c_str()];
        if (sizes_ok(fs_path(given), assets)) return pyrt::import("pathlib").attr("Path")(given);
    }
    nb::object bundled = module_attr("_BUNDLED_DIR");
    if (sizes_ok(fs_path(bundled), assets)) return bundled;
    // With the default home and the subdirectory "minilm-l6-v2" this is
    // .quelora/selfhost/models/minilm-l6-v2 under the user's home.
    nb::object cache = module_attr("_home_root")() / nb::str("models") / nb::str(cache_subdir.c_str());
    if (sizes_ok(fs_path(cache), assets)) return cache;
    return nb::none();
}

nb::object resolve(nb::handle manifest, const std::string& cache_subdir, const std::string& env_override) {
    nb::object found = local_dir(manifest, cache_subdir, env_override);
    if (!found.is_none()) return found;
    nb::object cache = module_attr("_home_root")() / nb::str("models") / nb::str(cache_subdir.c_str());
    make_dirs_or_raise(fs_path(cache));
    // Failure is signalled by an exception, so returning normally is what lets `cache` be handed
    // out without another size check.
    module_attr("_download_assets")(cache, manifest);
    return cache;
}

// Each call builds a new dict, so a caller that changes it does not affect the static table.
nb::dict embedder_manifest() { return to_manifest(embedder_rows()); }
nb::dict multilingual_manifest() { return to_manifest(multilingual_rows()); }

nb::object bundled_dir() {
    // dladdr finds the shared library that contains this very function, and realpath then follows
    // symbolic links; if that fails, the loader's own name is used. A module at /opt/pkg/x.so
    // gives /opt/pkg/embedder_assets.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&bundled_dir), &info) || !info.dli_fname)
        raise_runtime("cannot locate the bundle_fetch module file");
    char resolved[PATH_MAX];
    std::string file = realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string(info.dli_fname);
    return make_path(join_path(parent_dir(file), "embedder_assets"));
}

}  // namespace bundle_fetch
