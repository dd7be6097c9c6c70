// Resolution, download and verification of the public embedding-model assets.
//
// Usage (from the embedding layers):
//     d = bundle_fetch.local_embedder_dir()      # override, bundle or cache; None when incomplete
//     d = bundle_fetch.resolve_embedder_dir()    # the same, then a verified download
// The model files are read from the returned directory under the manifest's
// relative paths.
//
// Cost: resolution compares file sizes only; a download hashes every file it
// places and every right-size file it finds, in 1 MiB blocks, with the
// interpreter lock released.  No state is kept between calls (the environment
// is read at every call), so any number of threads may resolve at once: each
// download writes its own ".part" file and publishes it by one atomic rename.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nanobind/nanobind.h>

namespace bundle_fetch {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost.sdk.bundle_fetch";
inline constexpr std::size_t kChunk = 1048576;

// One manifest entry, read from the caller's ordered map.
struct Asset {
    std::string rel;     // relative path, "/"-separated, checked to stay inside its directory
    std::string sha256;  // as given; only 64 lower-case hex digits count as known
    std::int64_t size = 0;
    std::string remote;  // remote name, already defaulted to the last component
};

// The one converter from a manifest map (relative path -> {"sha256", "size",
// optional "remote"}) to entries, in the map's order.  Raises ValueError for a
// path that could leave its directory or a remote name that is not a plain
// file name, TypeError/KeyError for a malformed entry.
std::vector<Asset> read_manifest(nb::handle manifest);

// os.fsencode(p) as bytes in a std::string.
std::string fs_path(nb::handle p);

nb::object home_root();
std::string base_url();
bool sizes_ok(const std::string& dir, const std::vector<Asset>& manifest);
std::string sha256_of(const std::string& path);
void verify_file(nb::handle path, nb::handle spec, nb::handle rel);
void download_assets(nb::handle dest, nb::handle manifest);
nb::object local_dir(nb::handle manifest, const std::string& cache_subdir, const std::string& env_override);
nb::object resolve(nb::handle manifest, const std::string& cache_subdir, const std::string& env_override);

// The manifests as the module exposes them (ordered dicts).
nb::dict embedder_manifest();
nb::dict multilingual_manifest();
// <directory of this module, symbolic links resolved>/embedder_assets
nb::object bundled_dir();

}  // namespace bundle_fetch
