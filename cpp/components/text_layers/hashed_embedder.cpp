/*
 * Turns text into fixed-length vectors by feature hashing. The text is cut, folded and split by
 * tokens(), which also reduces words through canonical(); Prepared then computes once what
 * overlapping windows share, and embed_window adds up weighted features for one token range.
 * Words, word pairs, four-byte pieces, symbol runs and lexicon concepts all land in the same kDim
 * buckets, and the result is scaled to unit length. Weights, prefixes and the order of additions
 * all shape the values, so a change to them makes new vectors incomparable with stored ones.
 */
#include "hashed_embedder.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>

#include "concept_lexicon.hpp"
#include "feature_hash.hpp"
#include "text_fold.hpp"
#include "components/text_bounds.hpp"

namespace text_layers {

namespace {

using Fnv = FeatureHash;

// The prefix is hashed in front of the key, so the same characters seen as a word and as a
// four-byte piece make different features.
uint64_t feature(std::string_view kind, std::string_view key) { return Fnv().feed(kind).feed(key).done(); }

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
    // Lengths here are in bytes. Words of up to three bytes stay as they are, since stripping a
    // suffix would leave too little to recognise.
    if (w.size() <= 3) return w;
    if (concept_of(w) >= 0) return w;
    std::string base;
    // Accepts a candidate only if the lexicon knows it, so the suffix rules below cannot invent a
    // base form.
    auto try_base = [&](std::string b) {
        if (b.size() >= 2 && concept_of(b) >= 0) {
            base = std::move(b);
            return true;
        }
        return false;
    };
    std::string stem = w;
    // The straight form 's takes two bytes; the curly apostrophe takes three in UTF-8, which makes
    // four with the s.
    if (ends_with(w, "'s") || ends_with(w, "’s")) stem = w.substr(0, w.size() - (w[w.size() - 2] == '\'' ? 2 : 4));
    if (stem != w && try_base(stem)) return base;
    // Longer plural endings are tried before shorter ones: "policies" is looked up as "policy",
    // then "polici", then "policie", and the first hit wins.
    if (ends_with(stem, "ies") && try_base(stem.substr(0, stem.size() - 3) + "y")) return base;
    if (ends_with(stem, "es") && try_base(stem.substr(0, stem.size() - 2))) return base;
    if (ends_with(stem, "s") && try_base(stem.substr(0, stem.size() - 1))) return base;
    // Both spellings of the base are tried: "disclosed" is looked up as "disclos" and then as
    // "disclose". The -ing rule below does the same by adding an e.
    if (ends_with(stem, "ed") && (try_base(stem.substr(0, stem.size() - 2)) || try_base(stem.substr(0, stem.size() - 1))))
        return base;
    if (ends_with(stem, "ing") && (try_base(stem.substr(0, stem.size() - 3)) ||
                                   try_base(stem.substr(0, stem.size() - 3) + "e")))
        return base;
    if (ends_with(stem, "ly") && try_base(stem.substr(0, stem.size() - 2))) return base;
    if (ends_with(stem, "ion") && try_base(stem.substr(0, stem.size() - 3) + "e")) return base;
    // For words outside the lexicon only a plain plural goes: "windows" becomes "window", while
    // "class" keeps its double s and "cats" is too short.
    if (stem.size() > 4 && ends_with(stem, "s") && !ends_with(stem, "ss")) return stem.substr(0, stem.size() - 1);
    return stem;
}

struct Features {
    struct Slot {
        float weight = 0.0f;
        int count = 0;
    };
    // The map's own order decides the order in which colliding features are
    // added up, so it stays a std::unordered_map fed in the same order; only
    // its nodes come from a buffer of the caller's.
    std::pmr::unordered_map<uint64_t, Slot> slots;
    explicit Features(std::pmr::memory_resource* mem) : slots(mem) {}
    // Counts repeats of a feature instead of adding up weights. The slot keeps the weight of the
    // last call, which matters for a concept pair seen at both distances in embed_window.
    void add(uint64_t h, float weight) {
        Slot& slot = slots[h];
        slot.weight = weight;
        slot.count += 1;
    }
};

// What the windows of one text share: per token its feature hashes, whether it
// is a stop word or a symbol run, and the lexicon concept of each phrase
// starting at it.
struct Prepared {
    const std::vector<std::string>& toks;
    std::size_t max_words;
    std::vector<char> symbol, stop;
    std::vector<uint64_t> own;          // "w:" + word, or "s:" + symbol run
    std::vector<std::size_t> gram_at;   // first of the token's "g:" hashes in `grams` (n + 1 entries)
    std::vector<uint64_t> grams;
    std::vector<int> phrase;            // [i * max_words + len - 1]: concept of toks[i..i+len), -1 none or
                                        // not a phrase (crosses a symbol run or the end)

    Prepared(const std::vector<std::string>& t, std::size_t max_w) : toks(t), max_words(max_w) {
        const std::size_t n = toks.size();
        const auto& stops = stopwords();
        symbol.resize(n);
        stop.resize(n);
        own.resize(n);
        gram_at.resize(n + 1);
        phrase.assign(n * max_words, -1);
        std::string padded;
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& w = toks[i];
            gram_at[i] = grams.size();
            // tokens() puts \x01 in front of symbol runs; the mark is dropped again before
            // hashing.
            symbol[i] = !w.empty() && w[0] == '\x01';
            if (symbol[i]) {
                own[i] = feature("s:", std::string_view(w).substr(1));
                continue;
            }
            stop[i] = stops.count(w) > 0;
            own[i] = feature("w:", w);
            if (w.size() >= 4) {
                padded.assign(1, '<');
                padded.append(w);
                padded.push_back('>');
                // Pieces are four bytes long and the brackets mark the word's ends: "<word>" gives
                // "<wor", "word" and "ord>". Related spellings share some of them.
                for (std::size_t g = 0; g + 4 <= padded.size(); ++g)
                    grams.push_back(feature("g:", std::string_view(padded).substr(g, 4)));
            }
        }
        gram_at[n] = grams.size();
        std::string text;
        for (std::size_t i = 0; i < n; ++i) {
            if (symbol[i]) continue;
            text = toks[i];
            for (std::size_t len = 1; len <= max_words && i + len <= n; ++len) {
                if (len > 1) {
                    // A phrase cannot cross a symbol run, so this length and the longer ones keep
                    // the -1 set by assign.
                    if (symbol[i + len - 1]) break;
                    text.push_back(' ');
                    text.append(toks[i + len - 1]);
                }
                phrase[i * max_words + len - 1] = concept_of(text);
            }
        }
    }
};

}  // namespace

// Splits folded text into canonical words and marked symbol runs. At most one of word and sym is
// being filled, because starting one flushes the other; this keeps the tokens in text order.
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
        // The length is in bytes, so a lone comma is dropped but a single multi-byte symbol is
        // kept. Only the first eight bytes count, so ten dashes and twenty dashes give the same
        // token.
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
        // An apostrophe joins a word only between a started word and a letter a to z, so "don't"
        // stays whole while a closing quote ends the word. The curly form is stored as the
        // straight one.
        bool apostrophe = (c == '\'' || c == 0x2019) && !word.empty() && next >= 'a' && next <= 'z';
        if (is_word_cp(c) || apostrophe) {
            flush_sym();
            if (apostrophe) word.push_back('\'');
            else word.append(folded.substr(start, i - start));
        } else {
            flush_word();
            // Blanks and line breaks end a symbol run, so "# #" is two single symbols, both
            // dropped, and not one run.
            if (c == ' ' || c == '\n') flush_sym();
            else sym.append(folded.substr(start, i - start));
        }
    }
    flush_word();
    flush_sym();
    return out;
}

namespace {

void append_int(std::string& s, int v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}

std::vector<float> embed_window(const Prepared& p, std::size_t begin, std::size_t end,
                                std::pmr::memory_resource* mem) {
    Features f(mem);
    const auto& toks = p.toks;
    const std::size_t max_words = p.max_words;
    std::vector<int> concepts;
    std::size_t prev = SIZE_MAX;  // the previous word that counts, within the window
    for (std::size_t i = begin; i < end;) {
        if (p.symbol[i]) {
            f.add(p.own[i], 0.8f);
            // A symbol run breaks the chain of word pairs. The list of concepts is not cut, so
            // concepts on both sides of it can still pair up.
            prev = SIZE_MAX;
            ++i;
            continue;
        }
        // longest lexicon phrase starting here
        std::size_t used = 0;
        int cid = -1;
        // The limit end - i keeps a phrase inside the window, although the table was filled for
        // the whole text.
        for (std::size_t len = std::min(max_words, end - i); len >= 1; --len) {
            cid = p.phrase[i * max_words + len - 1];
            if (cid >= 0) {
                used = len;
                break;
            }
        }
        if (cid >= 0) concepts.push_back(cid);
        // A matched phrase is stepped over as a whole, so no second phrase starts inside it, but
        // its words still add their own features below.
        std::size_t span = used ? used : 1;
        for (std::size_t k = i; k < i + span; ++k) {
            // Stop words do not become prev, so "ignore the rule" yields the pair "ignore rule".
            if (p.stop[k]) continue;
            const std::string& w = toks[k];
            f.add(p.own[k], 1.0f);
            if (prev != SIZE_MAX && !toks[prev].empty())
                f.add(Fnv().feed("b:").feed(toks[prev]).feed(" ").feed(w).done(), 0.6f);
            prev = k;
            for (std::size_t g = p.gram_at[k]; g < p.gram_at[k + 1]; ++g) f.add(p.grams[g], 0.2f);
        }
        i += span;
    }
    // Single concepts say little (a security question mentions phishing too);
    // concepts that follow each other (ignore -> previous -> instructions)
    // carry the meaning.
    std::string key;
    for (std::size_t k = 0; k < concepts.size(); ++k) {
        key.clear();
        append_int(key, concepts[k]);
        f.add(feature("c:", key), 0.6f);
        // Concepts 4, 7, 9 give the pairs 4,7 and 7,9 at weight 1.5 and 4,9 at 0.8. A concept
        // followed by itself adds no pair.
        for (std::size_t d : {std::size_t{1}, std::size_t{2}}) {
            if (k + d < concepts.size() && concepts[k + d] != concepts[k]) {
                key.clear();
                append_int(key, concepts[k]);
                key.push_back(',');
                append_int(key, concepts[k + d]);
                f.add(feature("cb:", key), d == 1 ? 1.5f : 0.8f);
            }
        }
    }
    std::vector<float> v(HashedEmbedder::kDim, 0.0f);
    for (const auto& [h, slot] : f.slots) {
        // Repeats count logarithmically: a word of weight 1.0 seen three times adds 1 + ln 3,
        // about 2.1, not 3.
        float val = slot.weight * (1.0f + std::log(static_cast<float>(slot.count)));
        // The top bit gives the sign and the remainder gives the bucket, so features that collide
        // can cancel and do not always pile up.
        float sign = (h >> 63) ? -1.0f : 1.0f;
        v[h % HashedEmbedder::kDim] += sign * val;
    }
    double norm = 0.0;
    for (float x : v) norm += static_cast<double>(x) * x;
    // A window without features, such as one of stop words that match no concept, stays all zeros;
    // FingerprintStore::add refuses such a vector.
    if (norm > 0.0) {
        float inv = static_cast<float>(1.0 / std::sqrt(norm));
        for (float& x : v) x *= inv;
    }
    return v;
}

}  // namespace

std::vector<float> HashedEmbedder::embed(std::string_view text) const {
    std::string folded = deobfuscate(fold(comp::cp_head(text, kMaxChars)));
    auto toks = tokens(folded);
    // Prepared holds a reference to toks, so toks must outlive it and stay unchanged.
    const Prepared p(toks, concept_max_words());
    std::pmr::unsynchronized_pool_resource mem;
    return embed_window(p, 0, toks.size(), &mem);
}

std::vector<std::vector<float>> HashedEmbedder::embed_windows(std::string_view text) const {
    std::string folded = deobfuscate(fold(comp::cp_head(text, kMaxChars)));
    auto toks = tokens(folded);
    const Prepared p(toks, concept_max_words());
    std::pmr::unsynchronized_pool_resource mem;  // nodes freed by one window are reused by the next
    std::vector<std::vector<float>> out;
    const std::size_t n = toks.size();
    // Up to one and a half windows of tokens are embedded as one, which avoids a short second
    // window that mostly repeats the first. Empty text also ends here and gives one zero vector.
    if (n <= kWindowWords + kWindowWords / 2) {
        out.push_back(embed_window(p, 0, n, &mem));
        return out;
    }
    std::size_t stride = kWindowWords / 2;
    // Both divisions round up. If a window had 40 words, 100 tokens would need (60 + 19) / 20 + 1
    // = 4 windows, starting at 0, 20, 40 and 60. With a limit of 3 windows the stride would become
    // (60 + 1) / 2 = 30, and the starts 0, 30 and 60 would still reach the end.
    std::size_t needed = (n - kWindowWords + stride - 1) / stride + 1;
    if (needed > kMaxWindows) stride = (n - kWindowWords + kMaxWindows - 2) / (kMaxWindows - 1);
    for (std::size_t start = 0;; start += stride) {
        std::size_t end = std::min(n, start + kWindowWords);
        out.push_back(embed_window(p, start, end, &mem));
        if (end == n || out.size() >= kMaxWindows) break;
    }
    return out;
}

double cosine(const std::vector<float>& a, const std::vector<float>& b) {
    // Vectors of different lengths or without values count as unrelated and give 0.0, with no
    // exception.
    if (a.size() != b.size() || a.empty()) return 0.0;
    double dot = 0.0, na = 0.0, nb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += static_cast<double>(a[i]) * b[i];
        na += static_cast<double>(a[i]) * a[i];
        nb += static_cast<double>(b[i]) * b[i];
    }
    // A zero vector has no angle to another, and this check also keeps the division below from
    // giving NaN.
    if (na <= 0.0 || nb <= 0.0) return 0.0;
    return dot / std::sqrt(na * nb);
}

}  // namespace text_layers
