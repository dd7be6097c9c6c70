// Bindings of bundle_fetch: the local-state root and the public embedding-model
// assets (where they are found, and their verified download).
#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "asset_tables.hpp"
#include "assets.hpp"
#include "http_get.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;
namespace bf = bundle_fetch;

namespace {
// Fetches both the function and the manifest from the module's attributes at call time instead of
// calling the C++ directly. Replacing "_resolve" or "_MANIFEST" on the module therefore changes
// what the four public functions do.
nb::object call_module(const char* fn, const char* manifest, const char* subdir, const char* env) {
    nb::object mod = pyrt::import(bf::kModuleName);
    return mod.attr(fn)(mod.attr(manifest), subdir, env);
}
}  // namespace

PYRT_MODULE(bundle_fetch, m) {
    m.doc() = "Local-state root and the public embedding-model assets: resolution, download, verification.";
    // Runs while the module is still loading, before any download function is bound, which meets
    // the rule that libcurl is initialised before other threads use it.
    bf::http_global_init();

    // Derives from OSError, so a host-side handler for OSError catches download failures too.
    pyrt::new_exception(m, "AssetDownloadError", PyExc_OSError,
                        "A model asset could not be fetched (transfer failure, error status, or a body "
                        "longer than the manifest allows).");

    m.attr("_DEFAULT_BASE_URL") = bf::kDefaultBaseUrl;
    m.attr("_CHUNK") = bf::kChunk;
    // Both manifests are built once, at load. The public functions find them again by these
    // attribute names, so a rename here must be repeated in the strings passed to call_module. The
    // dicts are mutable, and a change to one is seen by later calls.
    m.attr("_MANIFEST") = bf::embedder_manifest();
    m.attr("_L12_MANIFEST") = bf::multilingual_manifest();
    m.attr("_BUNDLED_DIR") = bf::bundled_dir();

    m.def("_home_root", &bf::home_root,
          "The local-state root: $QUELORA_SELFHOST_HOME when set and non-empty, else ~/.quelora/selfhost.");
    m.def("_base_url", &bf::base_url, "The download base address, without trailing '/'.");
    m.def(
        "_sizes_ok", [](nb::handle d, nb::handle manifest) { return bf::sizes_ok(bf::fs_path(d), bf::read_manifest(manifest)); },
        "d"_a, "manifest"_a, "Whether `d` holds every file of `manifest` at its exact size (contents unread).");
    // fs_path applies os.fsencode, so str, bytes and path-like objects are all accepted.
    m.def("_sha256", [](nb::handle path) { return bf::sha256_of(bf::fs_path(path)); }, "path"_a);
    m.def("_verify_file", &bf::verify_file, "path"_a, "spec"_a, "rel"_a,
          "Raises RuntimeError when the file's SHA-256 differs from spec['sha256'].");
    m.def("_download_assets", &bf::download_assets, "dest"_a, "manifest"_a,
          "Brings every file of `manifest` into `dest`, verified; stops at the first failure.");
    m.def("_local_dir", &bf::local_dir, "manifest"_a, "cache_subdir"_a, "env_override"_a,
          "The override, bundle or cache directory holding the manifest complete, else None. Never downloads.");
    m.def("_resolve", &bf::resolve, "manifest"_a, "cache_subdir"_a, "env_override"_a,
          "Like _local_dir, then a verified download into the cache.");

    // The public functions differ in two choices: "_resolve" may download while "_local_dir" never
    // does, and the manifest must be paired with the subdirectory and environment variable of the
    // same model. Mixing the pairs would look for one model's files in the other's directory.
    m.def("resolve_embedder_dir", [] {
        return call_module("_resolve", "_MANIFEST", bf::kEmbedderSubdir, bf::kEmbedderEnv);
    }, "Directory of the MiniLM-L6-v2 embedder files, downloading them when missing.");
    m.def("resolve_multilingual_dir", [] {
        return call_module("_resolve", "_L12_MANIFEST", bf::kMultilingualSubdir, bf::kMultilingualEnv);
    }, "Directory of the multilingual model and tokenizer, downloading them when missing.");
    // Callers must handle None here, since absent or incomplete files are a normal answer and not
    // an error.
    m.def("local_embedder_dir", [] {
        return call_module("_local_dir", "_MANIFEST", bf::kEmbedderSubdir, bf::kEmbedderEnv);
    }, "Directory of the embedder files when already present (override, bundle, cache), else None.");
    m.def("local_multilingual_dir", [] {
        return call_module("_local_dir", "_L12_MANIFEST", bf::kMultilingualSubdir, bf::kMultilingualEnv);
    }, "Directory of the multilingual files when already present (override, bundle, cache), else None.");
}
