// Compiling the registry once and running it over a reply.
#include "analyzers/reply_inspector/compiled_registry.hpp"

#include <cstdio>
#include <cstdlib>

#include "core/text.hpp"

namespace reply {

namespace {

// Null until the first build is stored. The store releases and the loads acquire, so a thread that
// sees the pointer also sees the finished table behind it.
std::atomic<const CompiledRegistry*> g_registry{nullptr};

// The prefilter reads the pattern without its leading inline flag group, which
// only repeats the compile flags.
std::string_view without_flag_group(std::string_view p) {
    // The cut lengths are those of the two prefixes, 5 and 4 bytes. A pattern that opens with
    // another group reaches the prefilter whole.
    if (p.starts_with("(?im)")) return p.substr(5);
    if (p.starts_with("(?i)")) return p.substr(4);
    return p;
}

// Rows and sources grow in the same order, which is what ties a prefilter slot to its regex: with
// rows of 3 and 2 patterns, first is 0 and then 3, so pattern 1 of the second row is source 4. A
// pattern that fails to compile throws out of here, and the partial table is freed with reg.
std::unique_ptr<CompiledRegistry> build() {
    auto reg = std::make_unique<CompiledRegistry>();
    std::vector<std::string_view> sources;
    for (const SignalRow& row : kSignalRegistry) {
        CompiledRow out;
        out.signal_type = std::string(row.signal_type);
        out.weight = row.weight;
        out.first = sources.size();
        out.patterns.reserve(row.patterns.size());
        for (std::string_view p : row.patterns) {
            out.patterns.emplace_back(p, kPatternFlags);
            sources.push_back(without_flag_group(p));
        }
        reg->rows.push_back(std::move(out));
    }
    // Addresses are taken only after the last row has been added, so each one names a regex in its
    // final place.
    for (const auto& row : reg->rows)
        for (const auto& rx : row.patterns) reg->flat.push_back(&rx);
    reg->prefilter = std::make_unique<text_layers::LiteralPrefilter>(sources);
    return reg;
}

}  // namespace

const CompiledRegistry& compiled_registry() {
    if (const CompiledRegistry* r = g_registry.load(std::memory_order_acquire)) return *r;
    // Held for the life of the process: scans on other threads may still read it
    // while the interpreter shuts down.
    const CompiledRegistry* built = build().release();
    const CompiledRegistry* expected = nullptr;
    // On failure the exchange writes the pointer already stored into expected, which is why that
    // one is returned after the local table is deleted.
    if (!g_registry.compare_exchange_strong(expected, built, std::memory_order_acq_rel)) {
        delete built;  // another first call stored an equal table first
        return *expected;
    }
    return *built;
}

bool registry_compiled() { return g_registry.load(std::memory_order_acquire) != nullptr; }

// The result can be shorter than the input, since a three-byte Kelvin sign becomes one byte, so
// offsets in it do not apply to the reply. It serves only to choose candidates; the regexes run on
// the unfolded text. A special sequence cut off at the end of the text fails its length test and
// is copied byte by byte.
std::string fold_for_prefilter(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 32);
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x84 &&
                   static_cast<unsigned char>(text[i + 2]) == 0xAA) {
            out += 'k';  // U+212A KELVIN SIGN
            i += 2;
        } else if (c == 0xC5 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF) {
            out += 's';  // U+017F LATIN SMALL LETTER LONG S
            i += 1;
        } else if (c == 0xC4 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) == 0xB0 || static_cast<unsigned char>(text[i + 1]) == 0xB1)) {
            out += 'i';  // U+0130 / U+0131, dotted capital and dotless small i
            i += 1;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

RegistryScan scan_registry(const CompiledRegistry& reg, std::string_view text, ScanGates gates, bool use_prefilter) {
    RegistryScan out;
    std::vector<char> candidates;
    // Without the prefilter this vector stays empty, so the test below must check use_prefilter
    // before it indexes.
    if (use_prefilter) reg.prefilter->candidates(fold_for_prefilter(text), candidates);
    for (std::size_t r = 0; r < reg.rows.size(); ++r) {
        const CompiledRow& row = reg.rows[r];
        // A closed gate skips the row before its patterns are counted, so they do not appear in
        // patterns_run.
        if (row.signal_type == "compliance_preamble" && !gates.compliance_preamble) continue;
        if (row.signal_type == "self_disclosure" && !gates.self_disclosure) continue;
        RowHit hit;
        hit.row = r;
        for (std::size_t k = 0; k < row.patterns.size(); ++k) {
            const core::Regex& rx = row.patterns[k];
            if (use_prefilter && !candidates[row.first + k]) {
#ifndef NDEBUG
                if (rx.contains(text)) {
                    std::fprintf(stderr, "reply_inspector: prefilter skipped a matching pattern: %s\n",
                                 rx.pattern().c_str());
                    std::abort();
                }
#endif
                continue;
            }
            ++out.patterns_run;
            // Returning true keeps the scan going after enough texts are kept, so count covers the
            // later matches too: five matches with a limit of three give count 5 and three texts.
            auto status = rx.scan_spans(text, [&](std::size_t s, std::size_t e) {
                ++hit.count;
                if (hit.first.size() < kLimits.matched_texts_kept)
                    hit.first.push_back(core::cp_cut(text.substr(s, e - s),
                                                     static_cast<std::ptrdiff_t>(kLimits.matched_text_chars)));
                return true;
            });
            // Matches found before the limit still count, and the scan moves on to the next
            // pattern.
            if (status == core::Regex::ScanStatus::LimitHit) out.limit_reached = true;
        }
        if (hit.count) out.hits.push_back(std::move(hit));
    }
    return out;
}

}  // namespace reply
