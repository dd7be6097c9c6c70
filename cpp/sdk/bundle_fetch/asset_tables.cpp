#include "asset_tables.hpp"

namespace bundle_fetch {

// ============================================================================
// EMBEDDER ASSETS (MiniLM-L6-v2, English semantic layer).
// The digests and sizes are those of the files the tools/ step produces; until
// they are filled in, the digests stay unknown and a download is refused.
// ============================================================================
const std::vector<AssetRow>& embedder_rows() {
    static const std::vector<AssetRow> rows = {
        {"minilm-l6-v2.onnx", "b71e6a44929571a534dd3f3225056785ea945c57c10676f9eb8b0e32e61272f1", 173013, nullptr},
        {"minilm-l6-v2.onnx.data", "4849394f7d6652f150159da3b150419ed4cef6487eb09aa9329190e5b096bc58", 58409472, nullptr},
        {"vocab.json", "1f3c003d016e2600bbfd7416c3559dc309d3d3b00d331b954ae1a288766daefc", 464580, nullptr},
    };
    return rows;
}

// Multilingual model with its tokenizer.  Its weights cannot be produced here,
// so its digests are unknown: a directory placed by hand (override, bundle or
// cache) is used when its sizes match, but nothing is ever downloaded for it.
// The release folder is flat: tokenizer files are published as
// "multilingual-tokenizer.<name>".
const std::vector<AssetRow>& multilingual_rows() {
    static const std::vector<AssetRow> rows = {
        {"paraphrase-multilingual-minilm-l12-v2.onnx", kDigestUnknown, 470268510, nullptr},
        {"special_tokens.json", kDigestUnknown, 197, nullptr},
        {"multilingual-tokenizer/tokenizer.json", kDigestUnknown, 17082987,
         "multilingual-tokenizer.tokenizer.json"},
        {"multilingual-tokenizer/tokenizer_config.json", kDigestUnknown, 1522,
         "multilingual-tokenizer.tokenizer_config.json"},
        {"multilingual-tokenizer/special_tokens_map.json", kDigestUnknown, 1015,
         "multilingual-tokenizer.special_tokens_map.json"},
    };
    return rows;
}

}  // namespace bundle_fetch
