// The integrity manifest: which files are pinned, how they are hashed, and the
// manifest file's fixed JSON layout (two-space indent, ASCII, one newline).
#include "integrity.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "core/atomic_file.hpp"
#include "core/digest.hpp"
#include "core/sha256_stream.hpp"
#include "pyrt/host.hpp"

namespace integrity {

namespace {

nb::object os_path() { return pyrt::import("os.path"); }

// The suffix this interpreter gives extension modules (".cpython-311-x86_64-linux-gnu.so").
std::string ext_suffix() {
    nb::object suffixes = pyrt::import("importlib.machinery").attr("EXTENSION_SUFFIXES");
    return nb::cast<std::string>(suffixes[0]);
}

[[noreturn]] void raise_errno(int err, nb::handle path) {
    errno = err;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path.ptr());
    throw nb::python_error();
}

}  // namespace

nb::handle logger() {
    static pyrt::Logger log(kModuleName);
    return log.get();
}

nb::object join(nb::handle root, nb::handle rel) {
    nb::object path = pyrt::import("pathlib").attr("Path")(root);
    return path / nb::borrow(rel);
}

bool exists(nb::handle path) { return nb::cast<bool>(os_path().attr("exists")(path)); }

// The pinned files, relative to the engine package.  The pattern table, the
// facade and the version string are the code whose swap would change what the
// engine detects or reports; in this build the first two are extension modules.
nb::tuple manifest_files() {
    std::string suffix = ext_suffix();
    return nb::make_tuple("analyzers/text_layers" + suffix, "models/vocab.json", "models/special_tokens.json",
                          "tavrin" + suffix, "_version.py");
}

// The semantic layer's fingerprint file is rewritten whenever an attack is
// learned, so it is not pinned even on request.
nb::tuple optional_manifest_files() { return nb::make_tuple(); }

nb::object package_root() {
    nb::object file = pyrt::import(kModuleName).attr("__file__");
    nb::object path = pyrt::import("pathlib").attr("Path")(file);
    return path.attr("resolve")().attr("parent");
}

std::string hash_file(nb::handle path, nb::handle root) {
    nb::object fspath = pyrt::import("os").attr("fspath")(path);
    if (!root.is_none()) {
        nb::object real = os_path().attr("realpath")(path);
        nb::object base = os_path().attr("realpath")(root);
        nb::object common = os_path().attr("commonpath")(nb::make_tuple(real, base));
        if (!common.equal(base)) raise_errno(ELOOP, fspath);
    }
    std::string p = pyrt::utf8(pyrt::import("os").attr("fsdecode")(fspath), pyrt::Surrogates::Pass);
    std::string hex;
    int err;
    {
        nb::gil_scoped_release unlocked;
        err = core::sha256_file(p, kChunkSize, hex);
    }
    if (err) raise_errno(err, fspath);
    return hex;
}

nb::dict generate_manifest(nb::handle root_in, bool include_optional) {
    nb::object root = root_in.is_none() ? package_root() : nb::borrow(root_in);
    nb::list paths;
    for (nb::handle rel : manifest_files()) paths.append(rel);
    if (include_optional)
        for (nb::handle rel : optional_manifest_files())
            if (exists(join(root, rel))) paths.append(rel);
    nb::dict files;
    for (nb::handle rel : paths) {
        nb::object target = join(root, rel);
        if (exists(target)) {
            files[rel] = nb::str(hash_file(target, root).c_str());
        } else {
            nb::handle lg = logger();
            if (nb::cast<bool>(lg.attr("isEnabledFor")(10)))
                lg.attr("debug")("Manifest: skipping absent file %s", rel);
        }
    }
    nb::dict manifest;
    manifest["version"] = "1";
    manifest["algorithm"] = kHashAlgorithm;
    manifest["generated_by"] = kGeneratedBy;
    manifest["files"] = files;
    return manifest;
}

// Replaced atomically (core/atomic_file.hpp): a reader never sees half a
// manifest and a failed write keeps the old one.
nb::object save_manifest(nb::handle manifest, nb::handle root_in) {
    nb::object root = root_in.is_none() ? package_root() : nb::borrow(root_in);
    nb::object target = join(root, nb::str(kManifestFilename));
    target.attr("parent").attr("mkdir")(nb::arg("parents") = true, nb::arg("exist_ok") = true);
    nb::object text = pyrt::import("json").attr("dumps")(manifest, nb::arg("indent") = 2);
    std::string body = nb::cast<std::string>(text) + "\n";
    std::string dest = pyrt::utf8(pyrt::import("os").attr("fsdecode")(target), pyrt::Surrogates::Pass);
    try {
        nb::gil_scoped_release unlocked;
        core::replace_file_atomically(dest, body, 0644);
    } catch (const std::runtime_error& e) {
        pyrt::raise(nb::handle(PyExc_OSError), e.what());
    }
    return target;
}

nb::object load_manifest(nb::handle root) {
    nb::object path = join(root, nb::str(kManifestFilename));
    if (!exists(path)) return nb::none();
    try {
        nb::object text = path.attr("read_text")(nb::arg("encoding") = "utf-8");
        nb::object data = pyrt::import("json").attr("loads")(text);
        if (!PyDict_Check(data.ptr()))
            pyrt::raise(nb::handle(PyExc_TypeError), "the manifest's top level is not an object");
        nb::object files = nb::borrow<nb::dict>(data).attr("get")("files", nb::dict());
        return files;
    } catch (nb::python_error& e) {
        nb::object exc = pyrt::exception_of(e);
        if (!pyrt::is_ordinary(exc)) throw;
        logger().attr("warning")("Could not load integrity manifest: %s", pyrt::str(exc));
        return nb::none();
    }
}

}  // namespace integrity
