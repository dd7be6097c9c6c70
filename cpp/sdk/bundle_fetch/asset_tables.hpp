// The published model assets: one table per model, in the order in which their
// files are checked and downloaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bundle_fetch {

struct AssetRow {
    const char* rel;     // relative path inside the model directory, "/"-separated
    const char* sha256;  // 64 lower-case hex digits, or kDigestUnknown
    std::int64_t size;   // exact size in bytes
    const char* remote;  // name in the flat release folder, or nullptr when it is
                         // the last component of `rel`
};

// Marks a digest we cannot vouch for yet.  A download of such an entry is
// refused before any request is made: an unchecked file is never accepted.
inline constexpr const char* kDigestUnknown = "unknown";

// The built-in download folder.  No release folder of ours is published yet, so
// this is a name under the reserved ".invalid" domain that can never resolve:
// until the folder exists, operators point QUELORA_SELFHOST_ASSET_BASE_URL at a
// folder that serves the assets, and nothing is ever fetched from a guessed host.
inline constexpr const char* kDefaultBaseUrl = "https://selfhost-assets.invalid/releases/selfhost-assets-v1";

// Cache sub-directories and the variables that override each model's directory.
inline constexpr const char* kEmbedderSubdir = "minilm-l6-v2";
inline constexpr const char* kEmbedderEnv = "QUELORA_SELFHOST_EMBEDDER_DIR";
inline constexpr const char* kMultilingualSubdir = "multilingual-l12";
inline constexpr const char* kMultilingualEnv = "QUELORA_SELFHOST_MULTILINGUAL_DIR";

const std::vector<AssetRow>& embedder_rows();
const std::vector<AssetRow>& multilingual_rows();

}  // namespace bundle_fetch
