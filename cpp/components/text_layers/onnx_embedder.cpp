/*
 * Computes sentence embeddings by driving ONNX Runtime's Python package from C++. Texts are cut,
 * encoded to token ids by the vocabulary, padded into a matrix and passed to the session, whose
 * rows are copied back into plain vectors. Single and batched calls both end in run, which takes
 * the GIL itself, so callers need not hold it. The constructor, by contrast, must be entered with
 * the GIL held.
 */
#include "onnx_embedder.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <nanobind/ndarray.h>

#include "components/text_bounds.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;

namespace text_layers {

namespace {

// Copies values, which must hold rows * cols numbers, into a heap array that the capsule frees
// once Python drops the last reference. The result therefore outlives the caller's vector. Needs
// the GIL.
nb::object int64_matrix(const std::vector<std::int64_t>& values, std::size_t rows, std::size_t cols) {
    auto* data = new std::int64_t[values.size()];
    std::memcpy(data, values.data(), values.size() * sizeof(std::int64_t));
    nb::capsule owner(data, [](void* p) noexcept { delete[] static_cast<std::int64_t*>(p); });
    nb::ndarray<nb::numpy, std::int64_t, nb::ndim<2>> arr(data, {rows, cols}, owner);
    return nb::cast(arr);
}

}  // namespace

OnnxEmbedder::OnnxEmbedder(const std::string& dir, int threads)
    : dir_(dir), vocab_(WordPiece::load((std::filesystem::path(dir) / kVocab).string())) {
    nb::object ort = pyrt::import("onnxruntime");
    nb::object options = ort.attr("SessionOptions")();
    options.attr("log_severity_level") = 3;
    // Zero or a negative count becomes 1, since ONNX Runtime reads 0 as leave to choose the number
    // itself.
    options.attr("intra_op_num_threads") = std::max(1, threads);
    options.attr("inter_op_num_threads") = 1;
    nb::list providers;
    providers.append("CPUExecutionProvider");
    const std::string graph = (std::filesystem::path(dir) / kGraph).string();
    session_ = ort.attr("InferenceSession")(graph, nb::arg("sess_options") = options,
                                            nb::arg("providers") = providers);
    // One run proves the graph gives an embedding of the expected size.
    std::vector<std::vector<std::int32_t>> probe{vocab_.encode("probe")};
    std::vector<std::vector<float>> out;
    {
        // The probe calls run without the lock, as a caller outside Python would.
        nb::gil_scoped_release unlocked;
        out = run(probe);
    }
    if (out.size() != 1 || out[0].size() != kDim)
        throw std::runtime_error("the embedding model in " + dir + " does not give " + std::to_string(kDim) + " values");
}

OnnxEmbedder::~OnnxEmbedder() {
    if (!Py_IsInitialized()) {
        session_.release();  // the interpreter is gone: nothing left to free it with
        return;
    }
    nb::gil_scoped_acquire locked;
    // Dropped while the lock is held: members are destroyed after this body, when locked has
    // already let go, so session_ must be empty by then.
    session_.reset();
}

// Gives one vector per row of ids, in the same order. Shorter rows are padded with id 0 and masked
// with 0 so the model can tell padding from tokens. With rows of 3 and 5 ids the width is 5, and
// the second row starts at flat[5].
std::vector<std::vector<float>> OnnxEmbedder::run(const std::vector<std::vector<std::int32_t>>& ids) const {
    std::size_t width = 0;
    for (const auto& row : ids) width = std::max(width, row.size());
    const std::size_t rows = ids.size();
    std::vector<std::int64_t> flat(rows * width, 0), mask(rows * width, 0);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t k = 0; k < ids[r].size(); ++k) {
            flat[r * width + k] = ids[r][k];
            mask[r * width + k] = 1;
        }
    std::vector<std::vector<float>> out(rows);
    // Taken only after the padding, which needs no Python. Being declared before the Python
    // objects below, it is released after they are destroyed.
    nb::gil_scoped_acquire locked;
    nb::dict feeds;
    feeds["input_ids"] = int64_matrix(flat, rows, width);
    feeds["attention_mask"] = int64_matrix(mask, rows, width);
    nb::list names;
    names.append("sentence_embedding");
    nb::object result = session_.attr("run")(names, feeds);  // the session releases the GIL while it runs
    auto arr = nb::cast<nb::ndarray<const float, nb::ndim<2>, nb::c_contig, nb::device::cpu>>(result[nb::int_(0)]);
    if (arr.shape(0) != rows) throw std::runtime_error("the embedding model gave the wrong number of rows");
    const std::size_t dim = arr.shape(1);
    // Copied out because the array's memory belongs to result, which goes away on return.
    for (std::size_t r = 0; r < rows; ++r) out[r].assign(arr.data() + r * dim, arr.data() + (r + 1) * dim);
    return out;
}

std::vector<float> OnnxEmbedder::embed(std::string_view text) const {
    // Cutting by characters first bounds the tokeniser's work on a huge text; the token limits
    // then bound the model's input.
    const std::string bounded = comp::bound_text(text, kHeadChars, kTailChars);
    std::vector<std::vector<std::int32_t>> ids{vocab_.encode(bounded, kMaxTokens, kTailTokens)};
    return run(ids)[0];
}

std::vector<std::vector<float>> OnnxEmbedder::embed_batched(const std::vector<std::string>& texts, std::size_t batch) const {
    std::vector<std::vector<float>> out;
    out.reserve(texts.size());
    // similar lengths share a batch, so little padding is computed
    std::vector<std::vector<std::int32_t>> ids;
    ids.reserve(texts.size());
    for (const auto& t : texts) ids.push_back(vocab_.encode(comp::bound_text(t, kHeadChars, kTailChars), kMaxTokens, kTailTokens));
    // Positions are sorted rather than texts, so results can go back to their callers' order.
    // Lengths 9, 2, 5 with batch 2 give order 1, 2, 0 and the chunks {1, 2} and {0}.
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ids[a].size() < ids[b].size(); });
    out.assign(texts.size(), {});
    // A batch of 0 counts as 1, otherwise s would never advance. With no texts the loop is skipped
    // and run is not called.
    for (std::size_t s = 0; s < order.size(); s += std::max<std::size_t>(1, batch)) {
        std::vector<std::vector<std::int32_t>> chunk;
        const std::size_t e = std::min(order.size(), s + std::max<std::size_t>(1, batch));
        for (std::size_t k = s; k < e; ++k) chunk.push_back(ids[order[k]]);
        auto vs = run(chunk);
        for (std::size_t k = s; k < e; ++k) out[order[k]] = std::move(vs[k - s]);
    }
    return out;
}

}  // namespace text_layers
