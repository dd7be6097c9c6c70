// core::Regex: compiled PCRE2 code, matching under limits, and the host's
// iteration rules for finditer / sub / split.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <variant>

#include "core/regex.hpp"
#include "core/text.hpp"

namespace core {

// In template errors the pattern argument holds the template text, so pattern() returns whichever
// text the offset points into.
RegexError::RegexError(const std::string& message, std::string pattern, long offset)
    : std::runtime_error(message), pattern_(std::move(pattern)), offset_(offset) {}

namespace detail {

// Built once by the Regex constructor, then shared read-only by each Match, so names still resolve
// on a Match that outlives its Regex.
struct GroupNames {
    std::vector<std::pair<std::string, std::size_t>> list;  // in group order
    long index(std::string_view name) const {
        for (const auto& [n, i] : list)
            if (n == name) return static_cast<long>(i);
        return -1;
    }
};

// The state behind a Regex. Copies of a Regex share one RegexCode, and with it the lazily compiled
// variants and the limit counter.
struct RegexCode {
    std::string pattern;
    std::uint32_t flags = 0;
    // Must be filled before compile() runs: it supplies the pattern bytes, the options and the
    // origin table for error positions.
    TranslatedPattern tp;
    RegexLimits limits;
    std::size_t groups = 0;
    std::shared_ptr<const GroupNames> names;
    pcre2_code* search = nullptr;
    // The anchored variants are compiled on first use.
    std::once_flag anchored_once, full_once;
    pcre2_code* anchored = nullptr;
    pcre2_code* full = nullptr;
    // Atomic because matches on several threads may add to it at the same time.
    std::atomic<std::uint64_t> limit_hits{0};

    // A variant that was never needed is still null here, and pcre2_code_free ignores null. The
    // same holds when the constructor throws halfway.
    ~RegexCode() {
        pcre2_code_free(search);
        pcre2_code_free(anchored);
        pcre2_code_free(full);
    }
};

// Match befriends this struct so that build_match, a free function in an unnamed namespace, can
// fill the private fields without Match offering public setters.
struct MatchAccess {
    static std::vector<long>& spans(Match& m) { return m.spans_; }
    static std::vector<long>& cp_spans(Match& m) { return m.cp_spans_; }
    static std::vector<std::optional<std::string>>& texts(Match& m) { return m.texts_; }
    static std::shared_ptr<const GroupNames>& names(Match& m) { return m.names_; }
};

}  // namespace detail

namespace {

using detail::GroupNames;
using detail::MatchAccess;
using detail::RegexCode;

std::string pcre2_message(int code) {
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    // A negative result means that PCRE2 knows no text for the code or that the text did not fit
    // the buffer, so the bare number is reported instead.
    if (n < 0) return "PCRE2 error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

// Compiles the translated pattern with its own options plus `extra`, which is how the anchored
// variants differ from the search code. The caller owns the result; failure throws and never
// returns null.
pcre2_code* compile(const RegexCode& rc, std::uint32_t extra) {
    pcre2_compile_context* cc = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(cc, PCRE2_NEWLINE_LF);  // only '\n' ends a line, as in the host
    int err = 0;
    PCRE2_SIZE erroff = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rc.tp.pcre.data()), rc.tp.pcre.size(),
                                     rc.tp.pcre_options | extra, &err, &erroff, cc);
    // Released before the error check, so the throw below does not leak it.
    pcre2_compile_context_free(cc);
    if (code == nullptr) {
        long at = -1;
        // PCRE2 reports a byte offset into the translated pattern, while callers expect a code
        // point offset into the pattern they wrote; `origin` maps one to the other. The index is
        // clamped because an error at the very end lies one past the last entry.
        if (!rc.tp.origin.empty()) at = static_cast<long>(rc.tp.origin[std::min<std::size_t>(erroff, rc.tp.origin.size() - 1)]);
        // An error at or past the end of the translation is reported as the end of the source
        // pattern: for a five-character pattern, position 5.
        if (erroff >= rc.tp.origin.size()) at = static_cast<long>(cp_len(rc.pattern));
        throw RegexError(pcre2_message(err) + " at position " + std::to_string(at), rc.pattern, at);
    }
    // Without JIT support the interpreter runs the code; both honour the limits.
    (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return code;
}

// One match context and JIT stack per thread.
struct ThreadContext {
    pcre2_match_context* mctx = nullptr;
    pcre2_jit_stack* stack = nullptr;
    ThreadContext() {
        mctx = pcre2_match_context_create(nullptr);
        // The stack starts at 32 KiB and may grow to 64 MiB. Growing past that makes the match
        // fail with PCRE2_ERROR_JIT_STACKLIMIT, which run() treats as a limit.
        stack = pcre2_jit_stack_create(32 * 1024, 64 * 1024 * 1024, nullptr);
        // With a null callback, the last argument is taken as the stack itself. If only the stack
        // could not be created, matching goes on with PCRE2's small default one.
        if (mctx && stack) pcre2_jit_stack_assign(mctx, nullptr, stack);
    }
    ~ThreadContext() {
        pcre2_match_context_free(mctx);
        pcre2_jit_stack_free(stack);
    }
    // A copy would free the same context and stack twice.
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;
};

// Set by run() when no `limit_out` is given, and cleared at the start of each operation that
// reports through it, so a value from an earlier call does not linger.
thread_local bool t_last_hit_limit = false;

// Created on a thread's first match and freed when the thread ends. A JIT stack must not serve two
// matches at once; callbacks may still start other matches, because pcre2_match has already
// returned when they run.
ThreadContext& thread_context() {
    thread_local ThreadContext ctx;
    return ctx;
}

// Owns the match data, so it is freed even when run() or a caller's callback throws.
struct MatchData {
    pcre2_match_data* md;
    // Sizing from the pattern gives the offset vector one pair for each group plus one for the
    // whole match.
    explicit MatchData(const pcre2_code* code) : md(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (md == nullptr) throw std::bad_alloc();
    }
    ~MatchData() { pcre2_match_data_free(md); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
};

// Runs one match.  Returns the number of captured pairs, or 0 for no match
// (a limit counts as no match and is recorded).
int run(RegexCode& rc, const pcre2_code* code, std::string_view text, std::size_t start,
        std::uint32_t options, pcre2_match_data* md, bool* limit_out = nullptr) {
    ThreadContext& ctx = thread_context();
    if (ctx.mctx == nullptr) throw std::bad_alloc();
    // The context is shared by every Regex used on this thread, so the limits are set again before
    // each match; otherwise those of the previous Regex would still apply.
    pcre2_set_match_limit(ctx.mctx, rc.limits.match_limit);
    pcre2_set_depth_limit(ctx.mctx, rc.limits.depth_limit);
    pcre2_set_heap_limit(ctx.mctx, rc.limits.heap_limit_kib);
    // The whole subject is passed along with a start offset, not a cut-off tail, so look-behind
    // and \b can see the text before `start`.
    int r = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, options, md,
                        ctx.mctx);
    if (r > 0) return r;
    // Zero from PCRE2 means success with more pairs than the vector holds. It is turned into the
    // vector's size because zero from this function means no match.
    if (r == 0) return static_cast<int>(pcre2_get_ovector_count(md));
    switch (r) {
        case PCRE2_ERROR_NOMATCH:
            return 0;
        case PCRE2_ERROR_MATCHLIMIT:
        case PCRE2_ERROR_DEPTHLIMIT:
        case PCRE2_ERROR_HEAPLIMIT:
        case PCRE2_ERROR_JIT_STACKLIMIT:
        case PCRE2_ERROR_NOMEMORY:
            // Relaxed order is enough: the counter stands alone and no other data is published
            // through it.
            rc.limit_hits.fetch_add(1, std::memory_order_relaxed);
            // Exactly one of the two flags is set, so a caller passing `limit_out` leaves the
            // thread's flag untouched.
            if (limit_out) *limit_out = true;
            else t_last_hit_limit = true;
            return 0;
        default:
            // Other negative codes are real errors, not answers, so they throw instead of passing
            // for "no match".
            throw RegexError("matching failed: " + pcre2_message(r), rc.pattern, -1);
    }
}

// Converts byte offsets of one subject to code point offsets, walking forward
// from the last answer (offsets mostly come in increasing order).
struct CpCursor {
    std::string_view s;
    std::size_t byte = 0, cp = 0;
    // Going backwards restarts from the beginning, which is correct but slow, so callers should
    // ask in rising order. Example: in "é1" the first character takes two bytes, so byte 2 gives
    // code point 1.
    std::size_t to_cp(std::size_t b) {
        if (b < byte) byte = cp = 0;
        while (byte < b && byte < s.size()) {
            char32_t c;
            byte += utf8_unit(s, byte, &c);
            ++cp;
        }
        return cp;
    }
};

// Copies one result out of the match data, which the next run() overwrites. `cur` must walk the
// same `text`; passing one cursor through a whole iteration avoids recounting from the start for
// each match.
Match build_match(const RegexCode& rc, std::string_view text, pcre2_match_data* md, int pairs,
                  CpCursor& cur) {
    Match m;
    const std::size_t n = rc.groups + 1;
    auto& spans = MatchAccess::spans(m);
    auto& cps = MatchAccess::cp_spans(m);
    auto& texts = MatchAccess::texts(m);
    // Every slot starts as unset, so groups that are skipped or not reached below need no further
    // handling.
    spans.assign(2 * n, -1);
    cps.assign(2 * n, -1);
    texts.assign(n, std::nullopt);
    MatchAccess::names(m) = rc.names;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    std::vector<std::pair<std::size_t, std::size_t>> order;  // (byte offset, slot)
    // PCRE2 returns the highest group that was set, plus one, so trailing unset groups are not
    // counted. For (a)|(b) on "a", `pairs` is 2 while `n` is 3, and group 2 keeps its -1.
    const std::size_t used = std::min<std::size_t>(n, static_cast<std::size_t>(pairs));
    for (std::size_t g = 0; g < used; ++g) {
        if (ov[2 * g] == PCRE2_UNSET || ov[2 * g + 1] == PCRE2_UNSET) continue;
        // Keeps the end from falling before the start, so `b - a` cannot wrap around.
        std::size_t a = ov[2 * g], b = std::max(ov[2 * g], ov[2 * g + 1]);
        spans[2 * g] = static_cast<long>(a);
        spans[2 * g + 1] = static_cast<long>(b);
        order.emplace_back(a, 2 * g);
        order.emplace_back(b, 2 * g + 1);
        // The text is copied, so the Match stays valid after the subject is gone.
        texts[g] = std::string(text.substr(a, b - a));
    }
    // Offsets in group order are not increasing, since group 0 ends after the groups inside it
    // begin. For (a)b on "ab" they are 0, 2, 0, 1; sorted they become 0, 0, 1, 2, and the cursor
    // moves only forward. The slot number carries each answer back to its place.
    std::sort(order.begin(), order.end());
    for (auto [b, slot] : order) cps[slot] = static_cast<long>(cur.to_cp(b));
    return m;
}

// Calls fn(md, pairs) for each match from byte offset `pos` on, with the host's
// rules for empty matches: an empty match may follow a non-empty one directly,
// and after an empty match the next one must not be empty at the same place.
template <class F>
void iterate(RegexCode& rc, std::string_view text, std::size_t pos, F&& fn, bool* limit_out = nullptr) {
    MatchData data(rc.search);
    bool must_advance = false;
    // The end itself is a valid start, since an empty match may occur there.
    while (pos <= text.size()) {
        // The option forbids only an empty match exactly at `pos`, so PCRE2 moves on by itself and
        // the loop cannot stall. Example: a* on "ba" gives an empty match at 0, then "a" at 1 to
        // 2, then an empty match at 2; the next run finds nothing and the loop ends.
        int pairs = run(rc, rc.search, text, pos, must_advance ? PCRE2_NOTEMPTY_ATSTART : 0, data.md, limit_out);
        if (pairs == 0) return;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
        std::size_t s = ov[0], e = std::max(ov[0], ov[1]);
        if (!fn(data.md, pairs, s, e)) return;
        must_advance = e == s;
        pos = e;
    }
}

// --- replacement templates ----------------------------------------------------

using TemplatePart = std::variant<std::string, std::size_t>;  // literal text, or a group

// Splits a template into literal runs and group numbers, checking each reference against the
// pattern, so expand_into has no errors left to detect. `lit` gathers text until a group reference
// or the end flushes it.
std::vector<TemplatePart> parse_template(std::string_view tmpl, std::size_t groups, const GroupNames& names) {
    std::vector<TemplatePart> parts;
    std::string lit;
    // Working on code points makes the reported positions count characters, not bytes.
    std::u32string t = decode_utf8(tmpl, true);
    // Always throws, so the code after each call can rely on the tested condition being false.
    auto fail = [&](const std::string& msg, std::size_t at) -> void {
        throw RegexError(msg + " at position " + std::to_string(at), std::string(tmpl), static_cast<long>(at));
    };
    auto add_group = [&](std::size_t g, std::size_t at) {
        // Group 0 passes, so \g<0> inserts the whole match.
        if (g > groups) fail("invalid group reference " + std::to_string(g), at);
        if (!lit.empty()) parts.emplace_back(std::move(lit));
        // A moved-from string has an unspecified value, so it is cleared before the next literal
        // run.
        lit.clear();
        parts.emplace_back(g);
    };
    auto is_digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    auto is_octal = [](char32_t c) { return c >= '0' && c <= '7'; };
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t at = i;
        char32_t c = t[i++];
        if (c != '\\') {
            append_utf8(lit, c, true);
            continue;
        }
        if (i >= t.size()) fail("bad escape (end of pattern)", at);
        char32_t e = t[i++];
        if (e == 'g') {
            if (i >= t.size() || t[i] != '<') fail("missing <", i);
            std::size_t start = ++i;
            while (i < t.size() && t[i] != '>') ++i;
            if (i >= t.size()) fail("missing >, unterminated name", start);
            std::string name = encode_utf8(std::u32string_view(t).substr(start, i - start), true);
            ++i;
            if (name.empty()) fail("missing group name", start);
            bool numeric = std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
            if (numeric) {
                // A number of more than nine digits becomes groups + 1, which add_group rejects,
                // so stoul never meets a value it cannot hold.
                std::size_t g = name.size() > 9 ? groups + 1 : std::stoul(name);
                add_group(g, start);
            } else {
                bool ident = !(name[0] >= '0' && name[0] <= '9');
                // Bytes from 0x80 up are let through as parts of non-ASCII letters; the lookup
                // below then decides whether such a name exists.
                for (unsigned char ch : name)
                    ident = ident && (ch >= 0x80 || ch == '_' || (ch >= '0' && ch <= '9') ||
                                      ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z'));
                if (!ident) fail("bad character in group name '" + name + "'", start);
                long g = names.index(name);
                if (g < 0) throw RegexError("unknown group name '" + name + "'", std::string(tmpl), static_cast<long>(start));
                add_group(static_cast<std::size_t>(g), start);
            }
        } else if (e == '0') {
            unsigned v = 0;
            // After \0 at most two more octal digits are taken: \012 gives 10, a newline, while
            // \08 gives a NUL followed by a literal 8.
            for (int k = 0; k < 2 && i < t.size() && is_octal(t[i]); ++k) v = v * 8 + (t[i++] - '0');
            append_utf8(lit, v & 0xFF);
        } else if (is_digit(e)) {
            std::size_t g = e - '0';
            if (i < t.size() && is_digit(t[i])) {
                char32_t d2 = t[i];
                // Three octal digits make a character, not a group: \101 is 64 + 0 + 1 = 65, "A".
                // With \118 the third digit is not octal, so it means group 11 followed by a
                // literal 8.
                if (is_octal(e) && is_octal(d2) && i + 1 < t.size() && is_octal(t[i + 1])) {
                    unsigned v = (e - '0') * 64 + (d2 - '0') * 8 + (t[i + 1] - '0');
                    // Three octal digits reach 0777, but only values up to 255 are accepted, so
                    // \400 (256) fails.
                    if (v > 0377) fail("octal escape value outside of range 0-0o377", at);
                    i += 2;
                    append_utf8(lit, v);
                    continue;
                }
                // At most two digits form a group number, so \12 is group 12 even when the pattern
                // has only one group, and then fails as an invalid reference.
                g = g * 10 + (d2 - '0');
                ++i;
            }
            add_group(g, at + 1);
        } else {
            switch (e) {
                case 'a': lit += '\a'; break;
                case 'b': lit += '\b'; break;
                case 'f': lit += '\f'; break;
                case 'n': lit += '\n'; break;
                case 'r': lit += '\r'; break;
                case 't': lit += '\t'; break;
                case 'v': lit += '\v'; break;
                case '\\': lit += '\\'; break;
                default:
                    // Setting bit 0x20 folds ASCII capitals to lower case, so one range test
                    // covers both. Letters without a meaning here are errors, while an escape such
                    // as \. passes through with its backslash.
                    if ((e | 0x20) >= 'a' && (e | 0x20) <= 'z')
                        fail("bad escape \\" + to_utf8(e), at);
                    lit += '\\';  // other escapes stay as written
                    append_utf8(lit, e, true);
            }
        }
    }
    if (!lit.empty()) parts.emplace_back(std::move(lit));
    return parts;
}

void expand_into(std::string& out, const std::vector<TemplatePart>& parts, const Match& m) {
    for (const auto& p : parts) {
        if (const auto* s = std::get_if<std::string>(&p)) {
            out += *s;
        } else {
            std::size_t g = std::get<std::size_t>(p);
            // A group that took no part adds nothing.
            if (m.has(g)) out += m.group(g);
        }
    }
}

// Stands in for the names of a default-constructed Match, whose pointer is null. Being static, it
// can be returned by reference.
const GroupNames& empty_names() {
    static const GroupNames none;
    return none;
}

}  // namespace

// --- Match -------------------------------------------------------------------

namespace {
std::size_t checked_group(const Match& m, std::size_t i) {
    // The test on `m` is needed besides the range test: an empty Match reports zero groups, so
    // index 0 would pass and read from an empty vector.
    if (!m || i > m.group_count()) throw std::out_of_range("no such group");
    return i;
}
}  // namespace

bool Match::has(std::size_t i) const {
    // Group 0 passes the range test even on an empty Match, so the emptiness test must come before
    // the indexing.
    return i <= group_count() && !spans_.empty() && spans_[2 * i] >= 0;
}
bool Match::has(std::string_view name) const {
    long i = group_index(name);
    return i >= 0 && has(static_cast<std::size_t>(i));
}
std::string Match::group(std::size_t i) const {
    const auto& t = texts_[checked_group(*this, i)];
    // A group that did not take part and one that matched empty text look the same here; group_opt
    // and has tell them apart.
    return t ? *t : std::string();
}
std::optional<std::string> Match::group_opt(std::size_t i) const { return texts_[checked_group(*this, i)]; }

long Match::group_index(std::string_view name) const { return names_ ? names_->index(name) : -1; }

std::string Match::group(std::string_view name) const {
    long i = group_index(name);
    if (i < 0) throw std::out_of_range("no such group");
    return group(static_cast<std::size_t>(i));
}
std::optional<std::string> Match::group_opt(std::string_view name) const {
    long i = group_index(name);
    if (i < 0) throw std::out_of_range("no such group");
    return group_opt(static_cast<std::size_t>(i));
}
std::vector<std::optional<std::string>> Match::groups() const {
    // Without this, begin() + 1 would step past the end of an empty vector.
    if (texts_.empty()) return {};
    return {texts_.begin() + 1, texts_.end()};
}
std::vector<std::pair<std::string, std::optional<std::string>>> Match::groupdict() const {
    std::vector<std::pair<std::string, std::optional<std::string>>> out;
    if (names_)
        for (const auto& [n, i] : names_->list) out.emplace_back(n, texts_.at(i));
    return out;
}
long Match::start(std::size_t i) const { return cp_spans_[2 * checked_group(*this, i)]; }
long Match::end(std::size_t i) const { return cp_spans_[2 * checked_group(*this, i) + 1]; }
long Match::start_byte(std::size_t i) const { return spans_[2 * checked_group(*this, i)]; }
long Match::end_byte(std::size_t i) const { return spans_[2 * checked_group(*this, i) + 1]; }

std::string Match::expand(std::string_view templ) const {
    auto parts = parse_template(templ, group_count(), names_ ? *names_ : empty_names());
    std::string out;
    expand_into(out, parts, *this);
    return out;
}

// --- Regex -------------------------------------------------------------------

Regex::Regex(std::string_view pattern, std::uint32_t flags, RegexLimits limits)
    : code_(std::make_shared<RegexCode>()) {
    RegexCode& rc = *code_;
    rc.pattern = std::string(pattern);
    rc.flags = flags;
    rc.limits = limits;
    rc.tp = translate_pattern(pattern, flags);
    // Only the search code is compiled here, so an invalid pattern throws from the constructor and
    // not at the first match.
    rc.search = compile(rc, 0);

    std::uint32_t capture_count = 0, name_count = 0, entry_size = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(rc.search, PCRE2_INFO_CAPTURECOUNT, &capture_count);
    pcre2_pattern_info(rc.search, PCRE2_INFO_NAMECOUNT, &name_count);
    pcre2_pattern_info(rc.search, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(rc.search, PCRE2_INFO_NAMETABLE, &table);
    rc.groups = capture_count;
    auto names = std::make_shared<GroupNames>();
    for (std::uint32_t k = 0; k < name_count; ++k) {
        PCRE2_SPTR e = table + static_cast<std::size_t>(k) * entry_size;
        // Each table entry starts with the group number in two bytes, high byte first, followed by
        // the zero-terminated name. Bytes 0 and 3 give group 3.
        std::size_t index = (static_cast<std::size_t>(e[0]) << 8) | e[1];
        names->list.emplace_back(std::string(reinterpret_cast<const char*>(e + 2)), index);
    }
    // PCRE2 keeps its name table in alphabetical order, so the entries are sorted back into group
    // order for groupdict and group_names.
    std::sort(names->list.begin(), names->list.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    rc.names = std::move(names);
}

const std::string& Regex::pattern() const { return code_->pattern; }
std::uint32_t Regex::flags() const { return code_->flags; }
const std::string& Regex::translated() const { return code_->tp.pcre; }
std::size_t Regex::group_count() const { return code_->groups; }
std::vector<std::pair<std::string, std::size_t>> Regex::group_names() const { return code_->names->list; }
std::uint64_t Regex::limit_hits() const { return code_->limit_hits.load(std::memory_order_relaxed); }
bool Regex::last_hit_limit() { return t_last_hit_limit; }

namespace {

Match single(RegexCode& rc, const pcre2_code* code, std::string_view text, std::size_t pos) {
    t_last_hit_limit = false;
    std::size_t start = cp_to_byte(text, pos);  // a pos past the end means the end
    MatchData data(code);
    int pairs = run(rc, code, text, start, 0, data.md);
    // A default Match converts to false; the caller learns from last_hit_limit() whether a limit
    // was the reason.
    if (pairs == 0) return {};
    CpCursor cur{text};
    return build_match(rc, text, data.md, pairs, cur);
}

}  // namespace

Match Regex::search(std::string_view text, std::size_t pos) const {
    return single(*code_, code_->search, text, pos);
}

Match Regex::match(std::string_view text, std::size_t pos) const {
    RegexCode& rc = *code_;
    // Threads arriving together wait for one compilation. If it throws, the flag stays unset and
    // the next call tries again.
    std::call_once(rc.anchored_once, [&] { rc.anchored = compile(rc, PCRE2_ANCHORED); });
    return single(rc, rc.anchored, text, pos);
}

Match Regex::fullmatch(std::string_view text, std::size_t pos) const {
    RegexCode& rc = *code_;
    // The end condition has to be part of the match itself, so that PCRE2 backtracks to satisfy
    // it: a|ab on "ab" matches fully here, though a plain search would settle for "a".
    std::call_once(rc.full_once, [&] { rc.full = compile(rc, PCRE2_ANCHORED | PCRE2_ENDANCHORED); });
    return single(rc, rc.full, text, pos);
}

bool Regex::contains(std::string_view text) const {
    t_last_hit_limit = false;
    MatchData data(code_->search);
    return run(*code_, code_->search, text, 0, 0, data.md) > 0;
}

void Regex::for_each(std::string_view text, const std::function<bool(const Match&)>& fn, std::size_t pos) const {
    t_last_hit_limit = false;
    RegexCode& rc = *code_;
    // One cursor serves the whole iteration, so converting offsets does not start over at each
    // match.
    CpCursor cur{text};
    iterate(rc, text, cp_to_byte(text, pos), [&](pcre2_match_data* md, int pairs, std::size_t, std::size_t) {
        return fn(build_match(rc, text, md, pairs, cur));
    });
}

Regex::ScanStatus Regex::scan_spans(std::string_view text,
                                   const std::function<bool(std::size_t, std::size_t)>& fn) const {
    bool limit = false;
    // Handing over `limit` keeps run() away from the thread's flag; the offsets go to `fn` exactly
    // as iterate reports them.
    iterate(*code_, text, 0, [&](pcre2_match_data*, int, std::size_t s, std::size_t e) { return fn(s, e); },
            &limit);
    return limit ? ScanStatus::LimitHit : ScanStatus::Complete;
}

std::vector<Match> Regex::finditer(std::string_view text, std::size_t pos) const {
    std::vector<Match> out;
    for_each(text, [&](const Match& m) {
        out.push_back(m);
        return true;
    }, pos);
    return out;
}

std::vector<std::string> Regex::findall(std::string_view text, std::size_t pos) const {
    if (code_->groups > 1) throw std::logic_error("findall: pattern has several groups; use findall_groups");
    t_last_hit_limit = false;
    std::vector<std::string> out;
    // Here `g` is 0 or 1, so the same number selects either the whole match or the only group.
    const std::size_t g = code_->groups;
    iterate(*code_, text, cp_to_byte(text, pos), [&](pcre2_match_data* md, int pairs, std::size_t, std::size_t) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        // The count is tested first because a trailing group that was not set is left out of
        // `pairs`.
        if (static_cast<std::size_t>(pairs) > g && ov[2 * g] != PCRE2_UNSET) {
            out.emplace_back(text.substr(ov[2 * g], std::max(ov[2 * g], ov[2 * g + 1]) - ov[2 * g]));
        } else {
            out.emplace_back();
        }
        return true;
    });
    return out;
}

std::vector<std::vector<std::string>> Regex::findall_groups(std::string_view text, std::size_t pos) const {
    t_last_hit_limit = false;
    std::vector<std::vector<std::string>> out;
    const std::size_t n = code_->groups;
    iterate(*code_, text, cp_to_byte(text, pos), [&](pcre2_match_data* md, int pairs, std::size_t, std::size_t) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        std::vector<std::string> row;
        for (std::size_t g = 1; g <= n; ++g) {
            if (static_cast<std::size_t>(pairs) > g && ov[2 * g] != PCRE2_UNSET) {
                row.emplace_back(text.substr(ov[2 * g], std::max(ov[2 * g], ov[2 * g + 1]) - ov[2 * g]));
            } else {
                row.emplace_back();
            }
        }
        out.push_back(std::move(row));
        return true;
    });
    return out;
}

namespace {
// Replaces up to `count` matches (0 = all): `append` writes the replacement of
// one match.  Returns the new text and the number of replacements.
template <class Append>
std::pair<std::string, std::size_t> replace_matches(RegexCode& rc, std::string_view text, std::size_t count,
                                                    Append&& append) {
    std::string out;
    std::size_t last = 0, done = 0;
    CpCursor cur{text};
    iterate(rc, text, 0, [&](pcre2_match_data* md, int pairs, std::size_t s, std::size_t e) {
        // Copies the text between the previous match and this one. Example: replacing x* by "-" in
        // "abxd" gives "-a-b--d-", with an empty match directly after the "x".
        out.append(text.substr(last, s - last));
        append(out, build_match(rc, text, md, pairs, cur));
        last = e;
        // `done` is raised before the comparison, so a count of 0 is never equal and all matches
        // are replaced, while a count of 2 stops after the second.
        return ++done != count;
    });
    out.append(text.substr(last));
    return {std::move(out), done};
}
}  // namespace

std::pair<std::string, std::size_t> Regex::subn(std::string_view repl, std::string_view text,
                                                std::size_t count) const {
    // Parsed once, before any matching, and reused for each match.
    auto parts = parse_template(repl, code_->groups, *code_->names);
    t_last_hit_limit = false;
    return replace_matches(*code_, text, count,
                           [&](std::string& out, const Match& m) { expand_into(out, parts, m); });
}

std::string Regex::sub(std::string_view repl, std::string_view text, std::size_t count) const {
    return subn(repl, text, count).first;
}

std::string Regex::sub_with(const std::function<std::string(const Match&)>& fn, std::string_view text,
                            std::size_t count) const {
    t_last_hit_limit = false;
    // The function's result is inserted as it is; backslashes in it are not read as template
    // escapes.
    return replace_matches(*code_, text, count, [&](std::string& out, const Match& m) { out += fn(m); }).first;
}

std::vector<std::optional<std::string>> Regex::split(std::string_view text, std::size_t maxsplit) const {
    t_last_hit_limit = false;
    std::vector<std::optional<std::string>> out;
    std::size_t last = 0, done = 0;
    const std::size_t n = code_->groups;
    iterate(*code_, text, 0, [&](pcre2_match_data* md, int pairs, std::size_t s, std::size_t e) {
        // Each split adds one piece plus `n` group entries, so the result has splits * (n + 1) + 1
        // elements. Splitting "a,b" by (,) gives "a", ",", "b".
        out.emplace_back(std::string(text.substr(last, s - last)));
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        for (std::size_t g = 1; g <= n; ++g) {
            if (static_cast<std::size_t>(pairs) > g && ov[2 * g] != PCRE2_UNSET) {
                out.emplace_back(std::string(text.substr(ov[2 * g], std::max(ov[2 * g], ov[2 * g + 1]) - ov[2 * g])));
            } else {
                out.emplace_back(std::nullopt);
            }
        }
        last = e;
        return ++done != maxsplit;
    });
    // The rest is added even when empty, so "a," split by a comma ends with an empty piece, and a
    // text without matches comes back whole.
    out.emplace_back(std::string(text.substr(last)));
    return out;
}

std::string regex_escape(std::string_view text) {
    static constexpr std::string_view special = "()[]{}?*+-|^$\\.&~# \t\n\r\v\f";
    std::string out;
    // Room for the worst case, in which each byte gets a backslash.
    out.reserve(text.size() * 2);
    // Going byte by byte is correct for UTF-8, because the bytes of a multi-byte character are all
    // 0x80 or above and so never equal one of these ASCII characters.
    for (char ch : text) {
        if (special.find(ch) != std::string_view::npos) out += '\\';
        out += ch;
    }
    return out;
}

}  // namespace core
