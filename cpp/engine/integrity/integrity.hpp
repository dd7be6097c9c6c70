// Installation integrity: the manifest of pinned package files, its
// verification, the model signature check and the opt-in check at import.
//
// Usage (from the host):
//   integrity.generate_manifest() -> manifest map (writes nothing)
//   integrity.save_manifest(m)    -> path of data/integrity_manifest.json
//   integrity.verify_sdk_integrity(strict=False) -> IntegrityResult
//   integrity.check_on_import()   -> acts only when TAVRIN_VERIFY_INTEGRITY asks
//
// Files the system rewrites in normal use (the ML learning file, the semantic
// fingerprint file) are not pinned: a healthy installation that has learned
// must still verify.  Hashing streams files in blocks, reads regular files
// only, and never follows a symbolic link that leads out of the package.
// Everything here is synchronous and holds no state between calls.
#pragma once

#include <nanobind/nanobind.h>

#include <string>

namespace integrity {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost._engine.integrity";
inline constexpr const char* kManifestFilename = "data/integrity_manifest.json";
inline constexpr const char* kSignaturesFilename = "models/model_signatures.json";
inline constexpr const char* kHashAlgorithm = "sha256";
inline constexpr const char* kGeneratedBy = "tavrin verify --generate";
inline constexpr std::size_t kChunkSize = 65536;

// --- manifest.cpp ------------------------------------------------------------
// The tracked files (a tuple of relative paths) and the optional ones.
nb::tuple manifest_files();
nb::tuple optional_manifest_files();
// The engine package directory (this module's own), links resolved.
nb::object package_root();
// Digest of the file at `path`; raises the host's OSError family on failure.
// With `root` given, a path whose real location lies outside `root` is refused.
std::string hash_file(nb::handle path, nb::handle root = nb::none());
nb::dict generate_manifest(nb::handle root, bool include_optional);
nb::object save_manifest(nb::handle manifest, nb::handle root);
nb::object load_manifest(nb::handle root);

// --- verify.cpp --------------------------------------------------------------
void define_records(nb::module_& m);
nb::object verify_sdk_integrity(nb::handle root, bool strict);
nb::tuple verify_onnx_models(nb::handle root);
void check_on_import();

// Shared helpers.
nb::object join(nb::handle root, nb::handle rel);
bool exists(nb::handle path);
nb::handle logger();

}  // namespace integrity
