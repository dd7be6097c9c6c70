/*
 * Loads the classifier's weights from a binary file and evaluates its two linear stages. load()
 * checks the header, shape and thresholds before it reads the weight arrays, and throws rather
 * than return a partly filled model. stage1() turns n-gram features into logits, stage2() combines
 * those with an embedding, and softmax() makes probabilities of either. passage_to_text() uses the
 * loaded thresholds to bring a passage's probability onto the whole-text scale.
 */
#include "semantic_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace text_layers {

namespace {

// Version 2 adds the passage thresholds; version 1 files score passages as whole texts.
constexpr char kMagic1[8] = {'Q', 'S', 'E', 'M', 'C', 'L', 'S', '1'};
constexpr char kMagic2[8] = {'Q', 'S', 'E', 'M', 'C', 'L', 'S', '2'};

// Reads values in file order from a buffer it only refers to, so the buffer must outlive it.
struct Reader {
    const std::vector<char>& buf;
    std::size_t pos = 0;
    void need(std::size_t n) const {
        // Comparing with the bytes left avoids an overflow in pos + n; `pos` never passes the end,
        // so the subtraction cannot wrap.
        if (n > buf.size() - pos) throw std::runtime_error("semantic model file is truncated");
    }
    std::uint32_t u32() {
        need(4);
        std::uint32_t v;
        // memcpy works at any alignment and takes the bytes in the machine's own order.
        std::memcpy(&v, buf.data() + pos, 4);
        pos += 4;
        return v;
    }
    float f32() {
        need(4);
        float v;
        std::memcpy(&v, buf.data() + pos, 4);
        pos += 4;
        return v;
    }
    template <class T>
    std::vector<T> array(std::size_t n) {
        need(n * sizeof(T));
        std::vector<T> v(n);
        std::memcpy(v.data(), buf.data() + pos, n * sizeof(T));
        pos += n * sizeof(T);
        return v;
    }
};

}  // namespace

SemanticModel SemanticModel::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg() returns -1 on failure, which this test rejects as well.
    if (size < 0 || static_cast<std::size_t>(size) > Limits::kMaxFileBytes)
        throw std::runtime_error(path + " is too large");
    in.seekg(0);
    std::vector<char> buf(static_cast<std::size_t>(size));
    in.read(buf.data(), size);
    if (!in) throw std::runtime_error("cannot read " + path);
    Reader r{buf};
    r.need(8);
    const bool v2 = std::memcmp(buf.data(), kMagic2, 8) == 0;
    if (!v2 && std::memcmp(buf.data(), kMagic1, 8) != 0) throw std::runtime_error(path + " is not a semantic model file");
    r.pos = 8;
    SemanticModel m;
    const std::uint32_t version = r.u32(), buckets = r.u32();
    m.classes_ = r.u32();
    m.emb_dim_ = r.u32();
    // Feature indices select rows of the weight table, so the file must agree with the running
    // featuriser on version and bucket count.
    if (version != NgramFeaturiser::kVersion || buckets != NgramFeaturiser::kBuckets)
        throw std::runtime_error(path + " was trained on other n-gram features; retrain it");
    if (m.classes_ < 2 || m.classes_ > Limits::kMaxClasses || m.emb_dim_ > Limits::kMaxEmbeddingDim)
        throw std::runtime_error(path + " has an implausible shape");
    m.gate_low_ = r.f32();
    m.gate_high_ = r.f32();
    m.block_at_ = r.f32();
    m.challenge_at_ = r.f32();
    // Version 1 has no bytes for these three values, so nothing may be read for them. With the
    // whole-text thresholds in their place, passage_to_text() maps each probability to itself.
    m.passage_block_at_ = v2 ? r.f32() : m.block_at_;
    m.passage_challenge_at_ = v2 ? r.f32() : m.challenge_at_;
    m.passage_gate_low_ = v2 ? r.f32() : m.gate_low_;
    // NaN fails both comparisons and is rejected too.
    const auto in_unit = [](double x) { return x > 0.0 && x <= 1.0; };
    if (!in_unit(m.challenge_at_) || !in_unit(m.block_at_) || m.challenge_at_ > m.block_at_ ||
        !in_unit(m.passage_challenge_at_) || !in_unit(m.passage_block_at_) ||
        m.passage_challenge_at_ > m.passage_block_at_ || !(m.passage_gate_low_ >= 0.0 && m.passage_gate_low_ <= 1.0))
        throw std::runtime_error(path + " has implausible thresholds");
    m.scale1_ = r.array<float>(m.classes_);
    m.bias1_ = r.array<float>(m.classes_);
    m.table_ = r.array<std::int8_t>(static_cast<std::size_t>(buckets) * m.classes_);
    m.w2_ = r.array<float>(static_cast<std::size_t>(m.classes_ + m.emb_dim_) * m.classes_);
    m.bias2_ = r.array<float>(m.classes_);
    // Leftover bytes mean that the arrays do not fit the shape given in the header.
    if (r.pos != buf.size()) throw std::runtime_error(path + " has trailing bytes");
    return m;
}

// Maps the passage thresholds onto the whole-text ones, with straight lines between them, so that
// one set of thresholds serves both. With passage thresholds 0.6 and 0.9 against 0.4 and 0.8, a
// passage at 0.75 lies halfway and becomes 0.6.
double SemanticModel::passage_to_text(double p) const {
    // y0 + (p - x0) * slope on one segment; a segment of no width lands on its end
    const auto segment = [](double p, double x0, double x1, double y0, double y1) {
        return x1 > x0 ? y0 + (p - x0) / (x1 - x0) * (y1 - y0) : y1;
    };
    p = std::clamp(p, 0.0, 1.0);
    if (p <= passage_challenge_at_) return segment(p, 0.0, passage_challenge_at_, 0.0, challenge_at_);
    if (p <= passage_block_at_) return segment(p, passage_challenge_at_, passage_block_at_, challenge_at_, block_at_);
    return segment(p, passage_block_at_, 1.0, block_at_, 1.0);
}

std::vector<double> SemanticModel::stage1(const SparseFeatures& f) const {
    std::vector<double> acc(classes_, 0.0);
    for (std::size_t k = 0; k < f.index.size(); ++k) {
        const std::int8_t* row = table_.data() + static_cast<std::size_t>(f.index[k]) * classes_;
        const double v = f.value[k];
        for (std::size_t c = 0; c < classes_; ++c) acc[c] += v * row[c];
    }
    // The table holds small integers, which the scale of each class turns into real weights after
    // summing: a sum of 20 with scale 0.01 and bias -0.1 gives 0.1.
    for (std::size_t c = 0; c < classes_; ++c) acc[c] = acc[c] * scale1_[c] + bias1_[c];
    return acc;
}

std::vector<double> SemanticModel::stage2(const std::vector<double>& logits1, const std::vector<float>& embedding) const {
    std::vector<double> out(bias2_.begin(), bias2_.end());
    auto add_row = [&](std::size_t input, double x) {
        const float* row = w2_.data() + input * classes_;
        for (std::size_t c = 0; c < classes_; ++c) out[c] += x * row[c];
    };
    for (std::size_t i = 0; i < classes_ && i < logits1.size(); ++i) add_row(i, logits1[i]);
    // An embedding of another size, or an empty one, is ignored as a whole; the result then rests
    // on the logits and the bias.
    if (embedding.size() == emb_dim_)
        for (std::size_t i = 0; i < emb_dim_; ++i) add_row(classes_ + i, embedding[i]);
    return out;
}

std::vector<double> SemanticModel::softmax(const std::vector<double>& logits) {
    std::vector<double> p(logits.size());
    if (logits.empty()) return p;
    // Subtracting the maximum makes the largest exponent 0, so exp() cannot overflow and the sum
    // is at least 1 for finite logits. Two logits of 1000 give 0.5 each.
    const double mx = *std::max_element(logits.begin(), logits.end());
    double sum = 0.0;
    for (std::size_t i = 0; i < logits.size(); ++i) sum += (p[i] = std::exp(logits[i] - mx));
    for (double& x : p) x /= sum;
    return p;
}

}  // namespace text_layers
