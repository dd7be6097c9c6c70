#include "asset_tables.hpp"

namespace bundle_fetch {

// ============================================================================
// EMBEDDER ASSETS (MiniLM-L6-v2, English semantic layer).
// The digests and sizes are those of the files the tools/ step produces; until
// they are filled in, the digests stay unknown and a download is refused.
// ============================================================================
const std::vector<AssetRow>& embedder_rows() {
    static const std::vector<AssetRow> rows = {
        {"minilm-l6-v2.onnx", "fd553841e896eda65e7de4f8c5b9c4174a98f8227bbd6fcb1fcbe34c62ab7461", 173013, nullptr},
        {"minilm-l6-v2.onnx.data", "9df72f762f176c038b01bd5d2bc5abb29db863d001fefdec889b4e1bc15accdd", 58409472, nullptr},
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
