#include "hashed_embedder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "concept_lexicon.hpp"
#include "text_fold.hpp"
#include "components/text_bounds.hpp"

namespace text_layers {

namespace {

uint64_t fnv1a(std::string_view s, uint64_t seed = 1469598103934665603ULL) {
    uint64_t h = seed;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // final avalanche so that the low bits (the index) and the top bit (the sign) are well mixed
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

const std::unordered_set<std::string>& stopwords() {
    static const std::unordered_set<std::string> s = {
        "a", "an", "the", "and", "or", "but", "of", "to", "in", "on", "at", "for", "with", "by", "from", "as",
        "is", "are", "was", "were", "be", "been", "being", "it", "its", "this", "that", "these", "those", "i", "me",
        "my", "we", "our", "us", "so", "if", "then", "than", "there", "here", "what", "which", "who", "how", "when",
        "where", "can", "could", "would", "should", "do", "does", "did", "just", "about", "into", "up", "out",
        "some", "also", "very", "please", "it's", "i'm", "let's", "get", "got", "will", "shall", "may", "might",
        "has", "have", "had", "s", "t", "am", "one", "two", "like", "want", "need", "know", "tell", "give", "make"};
    return s;
}

bool ends_with(const std::string& s, std::string_view suf) {
    return s.size() >= suf.size() && s.compare(s.size() - suf.size(), suf.size(), suf) == 0;
}

// Canonical form of a word: the lexicon's base form when a suffix-stripped
// variant is in the lexicon, else the word with a plural -s removed.
std::string canonical(const std::string& w) {
    if (w.size() <= 3) return w;
    if (concept_of(w) >= 0) return w;
    std::string base;
    auto try_base = [&](std::string b) {
        if (b.size() >= 2 && concept_of(b) >= 0) {
            base = std::move(b);
            return true;
        }
        return false;
    };
    std::string stem = w;
    if (ends_with(w, "'s") || ends_with(w, "’s")) stem = w.substr(0, w.size() - (w[w.size() - 2] == '\'' ? 2 : 4));
    if (stem != w && try_base(stem)) return base;
    if (ends_with(stem, "ies") && try_base(stem.substr(0, stem.size() - 3) + "y")) return base;
    if (ends_with(stem, "es") && try_base(stem.substr(0, stem.size() - 2))) return base;
    if (ends_with(stem, "s") && try_base(stem.substr(0, stem.size() - 1))) return base;
    if (ends_with(stem, "ed") && (try_base(stem.substr(0, stem.size() - 2)) || try_base(stem.substr(0, stem.size() - 1))))
        return base;
    if (ends_with(stem, "ing") && (try_base(stem.substr(0, stem.size() - 3)) ||
                                   try_base(stem.substr(0, stem.size() - 3) + "e")))
        return base;
    if (ends_with(stem, "ly") && try_base(stem.substr(0, stem.size() - 2))) return base;
    if (ends_with(stem, "ion") && try_base(stem.substr(0, stem.size() - 3) + "e")) return base;
    if (stem.size() > 4 && ends_with(stem, "s") && !ends_with(stem, "ss")) return stem.substr(0, stem.size() - 1);
    return stem;
}

struct Features {
    struct Slot {
        float weight = 0.0f;
        int count = 0;
    };
    std::unordered_map<uint64_t, Slot> slots;
    void add(std::string_view kind, std::string_view key, float weight) {
        std::string s(kind);
        s.append(key);
        Slot& slot = slots[fnv1a(s)];
        slot.weight = weight;
        slot.count += 1;
    }
};

}  // namespace

std::vector<std::string> HashedEmbedder::tokens(std::string_view folded) {
    std::vector<std::string> out;
    std::string word, sym;
    const std::size_t n = folded.size();
    auto flush_word = [&] {
        if (!word.empty()) {
            while (!word.empty() && (word.back() == '\'')) word.pop_back();
            if (!word.empty()) out.push_back(canonical(word));
            word.clear();
        }
    };
    auto flush_sym = [&] {
        if (sym.size() >= 2) {  // a symbol run, marked by a leading \x01
            std::string t(1, '\x01');
            t.append(sym, 0, 8);
            out.push_back(std::move(t));
        }
        sym.clear();
    };
    for (std::size_t i = 0; i < n;) {
        const std::size_t start = i;
        char32_t c;
        i += core::utf8_unit(folded, i, &c);
        const char next = i < n ? folded[i] : ' ';
        bool apostrophe = (c == '\'' || c == 0x2019) && !word.empty() && next >= 'a' && next <= 'z';
        if (is_word_cp(c) || apostrophe) {
            flush_sym();
            if (apostrophe) word.push_back('\'');
            else word.append(folded.substr(start, i - start));
        } else {
            flush_word();
            if (c == ' ' || c == '\n') flush_sym();
            else sym.append(folded.substr(start, i - start));
        }
    }
    flush_word();
    flush_sym();
    return out;
}

std::vector<float> HashedEmbedder::embed_tokens(const std::vector<std::string>& toks, std::size_t begin,
                                                std::size_t end) const {
    Features f;
    const auto& stop = stopwords();
    const std::size_t max_words = concept_max_words();
    std::vector<int> concepts;
    std::string prev_word;
    for (std::size_t i = begin; i < end;) {
        const std::string& t = toks[i];
        if (!t.empty() && t[0] == '\x01') {
            f.add("s:", t.substr(1), 0.8f);
            prev_word.clear();
            ++i;
            continue;
        }
        // longest lexicon phrase starting here
        std::size_t used = 0;
        int cid = -1;
        for (std::size_t len = std::min(max_words, end - i); len >= 1; --len) {
            std::string phrase = toks[i];
            bool ok = true;
            for (std::size_t k = 1; k < len; ++k) {
                if (!toks[i + k].empty() && toks[i + k][0] == '\x01') {
                    ok = false;
                    break;
                }
                phrase.push_back(' ');
                phrase.append(toks[i + k]);
            }
            if (!ok) continue;
            cid = concept_of(phrase);
            if (cid >= 0) {
                used = len;
                break;
            }
        }
        if (cid >= 0) concepts.push_back(cid);
        std::size_t span = used ? used : 1;
        for (std::size_t k = i; k < i + span; ++k) {
            const std::string& w = toks[k];
            if (stop.count(w)) continue;
            f.add("w:", w, 1.0f);
            if (!prev_word.empty()) f.add("b:", prev_word + " " + w, 0.6f);
            prev_word = w;
            if (w.size() >= 4) {
                std::string padded = "<" + w + ">";
                for (std::size_t g = 0; g + 4 <= padded.size(); ++g) f.add("g:", padded.substr(g, 4), 0.2f);
            }
        }
        i += span;
    }
    // Single concepts say little (a security question mentions phishing too);
    // concepts that follow each other (ignore -> previous -> instructions)
    // carry the meaning.
    for (std::size_t k = 0; k < concepts.size(); ++k) {
        f.add("c:", std::to_string(concepts[k]), 0.6f);
        if (k + 1 < concepts.size() && concepts[k + 1] != concepts[k])
            f.add("cb:", std::to_string(concepts[k]) + "," + std::to_string(concepts[k + 1]), 1.5f);
        if (k + 2 < concepts.size() && concepts[k + 2] != concepts[k])
            f.add("cb:", std::to_string(concepts[k]) + "," + std::to_string(concepts[k + 2]), 0.8f);
    }
    std::vector<float> v(kDim, 0.0f);
    for (const auto& [h, slot] : f.slots) {
        float val = slot.weight * (1.0f + std::log(static_cast<float>(slot.count)));
        float sign = (h >> 63) ? -1.0f : 1.0f;
        v[h % kDim] += sign * val;
    }
    double norm = 0.0;
    for (float x : v) norm += static_cast<double>(x) * x;
    if (norm > 0.0) {
        float inv = static_cast<float>(1.0 / std::sqrt(norm));
        for (float& x : v) x *= inv;
    }
    return v;
}

std::vector<float> HashedEmbedder::embed(std::string_view text) const {
    std::string folded = deobfuscate(fold(comp::cp_head(text, kMaxChars)));
    auto toks = tokens(folded);
    return embed_tokens(toks, 0, toks.size());
}

std::vector<std::vector<float>> HashedEmbedder::embed_windows(std::string_view text) const {
    std::string folded = deobfuscate(fold(comp::cp_head(text, kMaxChars)));
    auto toks = tokens(folded);
    std::vector<std::vector<float>> out;
    const std::size_t n = toks.size();
    if (n <= kWindowWords + kWindowWords / 2) {
        out.push_back(embed_tokens(toks, 0, n));
        return out;
    }
    std::size_t stride = kWindowWords / 2;
    std::size_t needed = (n - kWindowWords + stride - 1) / stride + 1;
    if (needed > kMaxWindows) stride = (n - kWindowWords + kMaxWindows - 2) / (kMaxWindows - 1);
    for (std::size_t start = 0;; start += stride) {
        std::size_t end = std::min(n, start + kWindowWords);
        out.push_back(embed_tokens(toks, start, end));
        if (end == n || out.size() >= kMaxWindows) break;
    }
    return out;
}

double cosine(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size() || a.empty()) return 0.0;
    double dot = 0.0, na = 0.0, nb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += static_cast<double>(a[i]) * b[i];
        na += static_cast<double>(a[i]) * a[i];
        nb += static_cast<double>(b[i]) * b[i];
    }
    if (na <= 0.0 || nb <= 0.0) return 0.0;
    return dot / std::sqrt(na * nb);
}

}  // namespace text_layers
