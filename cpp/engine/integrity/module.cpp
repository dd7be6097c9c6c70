// Bindings of the installation integrity check.
#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>

#include "integrity.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

// The constants are set as plain attributes, so Python code reads a copy of each binding:
// assigning to _CHUNK_SIZE on the module leaves integrity::kChunkSize as it was.
PYRT_MODULE(integrity, m) {
    m.doc() = "Verifies the installed package's files and models against their manifest and signatures.";
    m.attr("_MANIFEST_FILES") = integrity::manifest_files();
    m.attr("_OPTIONAL_MANIFEST_FILES") = integrity::optional_manifest_files();
    m.attr("_MANIFEST_FILENAME") = integrity::kManifestFilename;
    m.attr("_MODEL_SIGNATURES_FILENAME") = integrity::kSignaturesFilename;
    m.attr("_HASH_ALGORITHM") = integrity::kHashAlgorithm;
    m.attr("_CHUNK_SIZE") = integrity::kChunkSize;
    m.attr("logger") = pyrt::import("logging").attr("getLogger")(integrity::kModuleName);
    // verify_sdk_integrity fetches the record classes by name from this module on each call, so
    // they must be defined before the first verification.
    integrity::define_records(m);

    m.def("_package_root", &integrity::package_root, "The engine package directory, links resolved.");
    // The lambda exposes only the one-argument form; verify.cpp also calls hash_file with a
    // directory as second argument.
    m.def(
        "_hash_file", [](nb::handle path) { return integrity::hash_file(path); }, "path"_a,
        "SHA-256 of a regular file's bytes, as 64 lower-case hex digits.");
    m.def("generate_manifest", &integrity::generate_manifest, "root"_a.none() = nb::none(), nb::kw_only(),
          "include_optional"_a = true, "A new manifest of the pinned files as they are now; writes nothing.");
    m.def("save_manifest", &integrity::save_manifest, "manifest"_a, "root"_a.none() = nb::none(),
          "Writes the manifest to data/integrity_manifest.json under root (atomically); returns the path.");
    m.def("_load_manifest", &integrity::load_manifest, "root"_a,
          "The manifest's files map, or None when it is missing or unreadable.");
    // strict matters only when no manifest can be loaded: the result is then a failure instead of
    // a warning plus the model check. Being keyword-only, it cannot be passed by position after
    // root.
    m.def("verify_sdk_integrity", &integrity::verify_sdk_integrity, "root"_a.none() = nb::none(), nb::kw_only(),
          "strict"_a = false, "Re-hashes every manifest entry and checks the model signatures.");
    // With no signature list the tuple is (True, False, []): passed, but not checked.
    m.def("_verify_onnx_models", &integrity::verify_onnx_models, "root"_a,
          "(passed, checked, errors) of the model signature check.");
    m.def("check_on_import", &integrity::check_on_import,
          "Verifies the installation when TAVRIN_VERIFY_INTEGRITY asks for it (1/true/yes, or strict).");
}
