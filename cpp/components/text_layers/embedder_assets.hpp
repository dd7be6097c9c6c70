// Where the semantic layer finds the English embedding model's files.
//
// Lookup (find_embedder_dir, GIL held):
//  1. the local steps of the asset resolution of sdk.bundle_fetch: the
//     QUELORA_SELFHOST_EMBEDDER_DIR override, the development bundle, the
//     local-state cache (<root>/models/minilm-l6-v2), each accepted only when
//     every file is there at its exact size; no network;
//  2. only when none is complete and QUELORA_SELFHOST_ASSET_BASE_URL is set:
//     bundle_fetch's full resolution, which downloads and checks digests.
// Returns "" when there are no assets (the layer then runs its n-gram
// classifier alone); a failed download is logged and gives "".
#pragma once

#include <string>

#include "pyrt/host.hpp"

namespace text_layers {

std::string find_embedder_dir(pyrt::Logger& log);
// Logs, once per process, that the layer runs without the embedding model.
void log_fallback_once(pyrt::Logger& log);
// Threads of each embedding session: QUELORA_SELFHOST_EMBEDDER_THREADS (1 to 16), default 1.
int embedder_threads();

}  // namespace text_layers
