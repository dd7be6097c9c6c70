// Translation of the host's `re` pattern syntax into PCRE2 syntax.
//
// The translator walks the pattern once, keeping the flags in force per group
// (IGNORECASE and VERBOSE can change inside the pattern), and rewrites only
// what differs; everything else is copied.  It also rejects what the host
// rejects and PCRE2 would accept, so a pattern means the same in both places.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <map>

#include "core/regex.hpp"
#include "core/text.hpp"

namespace core {

namespace {

using Range = std::pair<char32_t, char32_t>;

// The host's str.isspace set, as ranges.
constexpr std::array<Range, 10> kSpaceRanges = {{
    {0x09, 0x0D}, {0x1C, 0x20}, {0x85, 0x85}, {0xA0, 0xA0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
}};

// Characters the host treats as equal under IGNORECASE that PCRE2's caseless
// matching (Unicode simple case folding) keeps apart.  The host compares
// lower-cased characters and adds a few equivalences of its own.
const std::vector<std::vector<char32_t>>& case_groups() {
    static const std::vector<std::vector<char32_t>> groups = {
        {0x49, 0x69, 0x130, 0x131},  // I i İ ı
        {0x390, 0x1FD3},             // ΐ ΐ
        {0x3B0, 0x1FE3},             // ΰ ΰ
        {0xFB05, 0xFB06},            // ﬅ ﬆ
    };
    return groups;
}

// Returns a pointer into the static table, or null when the character is in none of the groups. No
// code point is listed in two groups, so the first hit is the only one.
const std::vector<char32_t>* case_group_of(char32_t c) {
    for (const auto& g : case_groups())
        if (std::find(g.begin(), g.end(), c) != g.end()) return &g;
    return nullptr;
}

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_octal(char32_t c) { return c >= '0' && c <= '7'; }
bool is_hex(char32_t c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Setting bit 0x20 lowers an ASCII letter: 'F' (0x46) becomes 'f' (0x66) and gives 15. The
// character must already have passed is_hex().
unsigned hex_value(char32_t c) {
    if (is_digit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The braces end the escape, so a digit emitted next is not read as part of it. The buffer holds
// even a full 32-bit value: four fixed characters, eight digits and the terminator.
std::string hex_escape(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\x{%x}", static_cast<unsigned>(c));
    return buf;
}

// A code point inside a character class.
std::string class_char(char32_t c) {
    if ((c >= '0' && c <= '9') || is_ascii_letter(c)) return std::string(1, static_cast<char>(c));
    return hex_escape(c);
}

// Concatenation without operator+ on temporaries (which trips GCC 12's
// -Wrestrict false positive).
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

// The empty negative lookahead fails at any position. The group around it gives a following repeat
// one item to apply to, so a never-matching character followed by * still matches the empty
// string.
constexpr const char* kNever = "(?:(?!))";

// State for a single translation. The handlers called by step() start with i_ on the first
// character of their construct and leave it just past the last one they consumed, or throw. run()
// moves the buffers out, so an object serves one run.
class Translator {
public:
    // Only IGNORECASE and VERBOSE change the text that is written; the other flags become PCRE2
    // options in translate_pattern(). The scope pushed here is never popped, so scope() has an
    // element to return throughout.
    Translator(std::string_view pattern, std::uint32_t flags)
        : utf8_(pattern), src_(decode_utf8(pattern, true)) {
        Scope top;
        top.caseless = (flags & IGNORECASE) != 0;
        top.verbose = (flags & VERBOSE) != 0;
        scopes_.push_back(top);
    }

    TranslatedPattern run() {
        while (i_ < src_.size()) step();
        // Scopes above the bottom one are groups still open. The innermost is reported: "(a(b"
        // fails at position 2.
        if (scopes_.size() > 1) fail("missing ), unterminated subpattern", scopes_.back().open_at);
        TranslatedPattern t;
        t.pcre = std::move(out_);
        t.origin = std::move(origin_);
        t.groups = groups_;
        return t;
    }

private:
    // One entry for the whole pattern plus one for each open group. A group starts from the flags
    // around it, and popping its entry at ')' brings the outer flags back.
    struct Scope {
        bool caseless = false;
        bool verbose = false;
        long capture = 0;  // group number when this is a capturing group
        std::size_t open_at = 0;
    };

    std::string utf8_;
    std::u32string src_;
    std::size_t i_ = 0;
    std::string out_;
    // Runs parallel to out_: entry k is the index in src_ of the construct that produced byte k. A
    // \d at index 5 adds two entries of 5.
    std::vector<std::uint32_t> origin_;
    std::vector<Scope> scopes_;
    // Raised when a capturing '(' is read, so numbers follow the order of the opening parentheses
    // and the count includes groups not yet closed.
    std::size_t groups_ = 0;
    std::map<std::string, std::size_t> names_;  // group name -> number
    bool seen_item_ = false;  // anything but leading global flags emitted
    // Whether the last thing emitted was a repeat, and whether a comment or
    // verbose whitespace has been dropped since.  The host refuses a second
    // repeat after such a gap ("multiple repeat") where PCRE2, seeing the two
    // side by side, would read one lazy or possessive repeat.
    bool last_repeat_ = false;
    bool gap_after_repeat_ = false;

    // Positions count code points, not bytes: "é)" fails at position 1 although the parenthesis is
    // the third byte.
    [[noreturn]] void fail(const std::string& msg, std::size_t at) const {
        throw RegexError(msg + " at position " + std::to_string(at), utf8_, static_cast<long>(at));
    }

    // Skips one character, or a backslash and the character it escapes.
    void skip_token() {
        if (src_[i_] == '\\') {
            if (i_ + 1 >= src_.size()) fail("bad escape (end of pattern)", i_);
            ++i_;
        }
        ++i_;
    }

    // Past the end this gives 0, which lets callers compare against a syntax character without a
    // bounds check. A pattern can itself hold U+0000, so code that must recognise the end uses
    // more().
    char32_t peek(std::size_t k = 0) const { return i_ + k < src_.size() ? src_[i_ + k] : 0; }
    bool more(std::size_t k = 0) const { return i_ + k < src_.size(); }
    Scope& scope() { return scopes_.back(); }

    // Text reaches out_ only through here, which keeps origin_ the same length. A new item also
    // clears the repeat state, because a repeat after it starts afresh.
    void emit(std::string_view s, std::size_t at) {
        out_.append(s);
        origin_.insert(origin_.end(), s.size(), static_cast<std::uint32_t>(at));
        seen_item_ = true;
        last_repeat_ = gap_after_repeat_ = false;
    }

    // Called when a comment or verbose whitespace is dropped.
    void skipped() { gap_after_repeat_ = gap_after_repeat_ || last_repeat_; }

    // Adjacent repeats pass: a+? is emitted as + and then ?, one lazy repeat. In verbose a+ ? the
    // dropped space has set the gap, so the ? fails. The flag must be set after emit(), which
    // clears it.
    void emit_repeat(std::string_view s, std::size_t at) {
        if (gap_after_repeat_) fail("multiple repeat", at);
        emit(s, at);
        last_repeat_ = true;
    }

    // Covers code points a up to but not including b. A b past the end is cut short by substr(),
    // but an a past the end would throw.
    std::string text(std::size_t a, std::size_t b) const {
        return encode_utf8(std::u32string_view(src_).substr(a, b - a));
    }

    // A literal code point outside a class.
    void literal(char32_t c, std::size_t at, bool raw_ok) {
        // PCRE2 refuses an escape for a surrogate in UTF mode, so an item that cannot match stands
        // in for it.
        if (is_surrogate(c)) {
            emit(kNever, at);
            return;
        }
        // With IGNORECASE in force, i, I, İ and ı are each written as [Ii\x{130}\x{131}].
        if (scope().caseless) {
            if (const auto* g = case_group_of(c)) {
                std::string cls = "[";
                for (char32_t m : *g) cls += class_char(m);
                emit(cls + "]", at);
                return;
            }
        }
        // Unescaped pattern characters come in raw, so operators such as . ^ $ and | keep their
        // meaning. Characters from escapes come with raw_ok false and go out in hex: \. becomes
        // \x{2e}, which can only be a literal.
        if (raw_ok) {
            std::string s;
            append_utf8(s, c);
            emit(s, at);
        } else {
            emit(hex_escape(c), at);
        }
    }

    // Returns bare items without brackets, so a caller can wrap them or merge them into a larger
    // class. The negated form spells out the complement, since a [^...] cannot be nested among the
    // items of another class.
    static std::string space_class_items(bool negated) {
        std::string s;
        auto add = [&](char32_t lo, char32_t hi) {
            s += class_char(lo);
            if (hi != lo) {
                s += '-';
                s += class_char(hi);
            }
        };
        if (!negated) {
            for (auto [lo, hi] : kSpaceRanges) add(lo, hi);
            return s;
        }
        char32_t next = 0;
        // Walks the gaps between ranges, so the table must stay ascending and without overlaps.
        // The first pass adds 00-08 and sets next to 0x0E; the second adds 0E-1B and sets it to
        // 0x21.
        for (auto [lo, hi] : kSpaceRanges) {
            if (lo > next) add(next, lo - 1);
            next = hi + 1;
        }
        // The tail after the last range starts at 0x3001 and is split in two to leave out the
        // surrogates.
        add(next, 0xD7FF);
        add(0xE000, 0x10FFFF);
        return s;
    }

    void step() {
        const std::size_t at = i_;
        const char32_t c = src_[i_];
        if (scope().verbose) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                ++i_;
                skipped();
                return;
            }
            if (c == '#') {
                // The host reads a comment token by token: an escaped newline
                // does not end it, and a trailing backslash is an error.
                while (more() && peek() != '\n') skip_token();
                // The loop stops on the newline itself, which the next step() drops as whitespace.
                skipped();
                return;
            }
        }
        switch (c) {
            case '\\': escape(); return;
            case '[': char_class(); return;
            case '(': open_group(); return;
            case ')':
                if (scopes_.size() == 1) fail("unbalanced parenthesis", at);
                // Besides restoring the outer flags, this lets check_closed() accept references to
                // the group from here on.
                scopes_.pop_back();
                emit(")", at);
                ++i_;
                return;
            case '{': brace(); return;
            case '*': case '+': case '?': {
                ++i_;
                const char q[2] = {static_cast<char>(c), 0};
                emit_repeat(q, at);
                return;
            }
            default:
                ++i_;
                literal(c, at, true);
        }
    }

    // Reads exactly n hex digits after the current position (for \x, \u, \U).
    char32_t hex_digits(std::size_t n, std::size_t at, const char* kind) {
        // Callers ask for at most eight digits, which fit in 32 bits, so v cannot overflow. Only
        // the eight-digit form can exceed 0x10FFFF, and char_escape() checks that. For \x41 the
        // result is 4 * 16 + 1 = 65.
        char32_t v = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!more() || !is_hex(peek())) fail(std::string("incomplete escape \\") + kind, at);
            v = v * 16 + hex_value(src_[i_++]);
        }
        return v;
    }

    // Entered just after \N. The text between the braces goes to char_lookup() as written, and i_
    // ends past the closing brace.
    char32_t named_char(std::size_t at) {
        if (peek() != '{') fail("missing {", at);
        std::size_t start = ++i_;
        while (more() && peek() != '}') ++i_;
        if (!more()) fail("missing }, unterminated name", at);
        std::string name = text(start, i_);
        ++i_;
        auto c = char_lookup(name);
        if (!c) fail("undefined character name '" + name + "'", at);
        return *c;
    }

    // Escapes that mean one character, shared by both contexts; returns false
    // when `e` is not one of them.
    bool char_escape(char32_t e, std::size_t at, char32_t* out) {
        switch (e) {
            case 'a': *out = 0x07; return true;
            case 'f': *out = 0x0C; return true;
            case 'n': *out = 0x0A; return true;
            case 'r': *out = 0x0D; return true;
            case 't': *out = 0x09; return true;
            case 'v': *out = 0x0B; return true;
            case '\\': *out = '\\'; return true;
            case 'x': *out = hex_digits(2, at, "x"); return true;
            case 'u': *out = hex_digits(4, at, "u"); return true;
            case 'U': {
                char32_t v = hex_digits(8, at, "U");
                if (v > 0x10FFFF) fail("bad escape \\U" + text(at + 2, i_), at);
                *out = v;
                return true;
            }
            case 'N': *out = named_char(at); return true;
            default: return false;
        }
    }

    void escape() {
        const std::size_t at = i_++;
        if (!more()) fail("bad escape (end of pattern)", at);
        const char32_t e = src_[i_++];
        switch (e) {
            case 'A': emit("\\A", at); return;
            // PCRE2's own \Z would also match before a final newline; \z matches only at the very
            // end.
            case 'Z': emit("\\z", at); return;
            case 'B':  // the host's \B never matches in an empty subject
                // \A and \z hold at the same place only in an empty subject, so the lookahead
                // blocks just that case.
                emit("(?!\\A\\z)\\B", at);
                return;
            case 'b': case 'd': case 'D': case 'w': case 'W': {
                const char s[3] = {'\\', static_cast<char>(e), 0};
                emit(s, at);
                return;
            }
            case 's': emit(cat({"[", space_class_items(false), "]"}), at); return;
            case 'S': emit(cat({"[^", space_class_items(false), "]"}), at); return;
            default: break;
        }
        char32_t v;
        if (char_escape(e, at, &v)) {
            literal(v, at, false);
            return;
        }
        // At most two more digits are taken, so the value tops out at \077 = 63 and needs no range
        // check. \0123 is U+000A followed by a literal 3.
        if (e == '0') {  // octal: \0, \0o, \0oo
            v = 0;
            for (int k = 0; k < 2 && more() && is_octal(peek()); ++k) v = v * 8 + (src_[i_++] - '0');
            literal(v, at, false);
            return;
        }
        if (is_digit(e)) {  // octal escape, or a group reference
            std::size_t last_digit = i_ - 1;
            if (more() && is_digit(peek())) {
                last_digit = i_;
                // Three octal digits make a character, not a reference: \123 is 64 + 16 + 3 = 83,
                // 'S'. The limit is \377 = 255, so \400, which gives 256, is refused.
                if (is_octal(e) && is_octal(peek()) && more(1) && is_octal(peek(1))) {
                    v = (e - '0') * 64 + (peek() - '0') * 8 + (peek(1) - '0');
                    if (v > 0377) fail("octal escape value \\" + text(at + 1, at + 4) +
                                           " outside of range 0-0o377", at);
                    i_ += 2;
                    literal(v, at, false);
                    return;
                }
            }
            long group = 0;
            // A reference has one or two digits: \118 is group 11 followed by a literal 8.
            for (std::size_t k = at + 1; k <= last_digit; ++k) group = group * 10 + (src_[k] - '0');
            i_ = last_digit + 1;
            // groups_ counts only groups opened so far, so a reference to a later group fails
            // here. One that is open but not finished fails in check_closed().
            if (group > static_cast<long>(groups_)) fail("invalid group reference " + std::to_string(group), at + 1);
            check_closed(group, at);
            // The braces keep a following digit out of the number. In verbose mode "\1 2" loses
            // its space, and a plain \12 would then mean something else.
            emit(cat({"\\g{", std::to_string(group), "}"}), at);
            return;
        }
        // Without this check the letter would become a plain literal on the next line. \q is an
        // error, while \% is simply the character %.
        if (e < 0x80 && is_ascii_letter(e)) fail("bad escape \\" + text(at + 1, at + 2), at);
        literal(e, at, false);
    }

    // Non-capturing scopes hold 0, which never equals a reference because group numbers start at
    // 1.
    void check_closed(long group, std::size_t at) const {
        for (const Scope& s : scopes_)
            if (s.capture == group) fail("cannot refer to an open group", at);
    }

    // Entered with i_ on the first character of the name and left past the terminator. The check
    // runs on UTF-8 bytes and accepts those from 0x80 up without classifying them; "a1" passes and
    // "1a" does not.
    std::string read_name(char32_t terminator, std::size_t at) {
        std::size_t start = i_;
        while (more() && peek() != terminator) ++i_;
        if (!more()) fail(std::string("missing ") + static_cast<char>(terminator) + ", unterminated name", at);
        std::string name = text(start, i_);
        ++i_;  // the terminator
        if (name.empty()) fail("missing group name", at);
        bool ok = !is_digit(static_cast<unsigned char>(name[0]));
        for (unsigned char ch : name) ok = ok && (ch >= 0x80 || ch == '_' || is_digit(ch) || is_ascii_letter(ch));
        if (!ok) fail("bad character in group name '" + name + "'", at);
        return name;
    }

    void push(bool caseless, bool verbose, long capture, std::size_t at) {
        Scope s;
        s.caseless = caseless;
        s.verbose = verbose;
        s.capture = capture;
        s.open_at = at;
        scopes_.push_back(s);
    }

    void open_group() {
        const std::size_t at = i_++;
        // Copied by value because push() can reallocate scopes_, which would leave a reference
        // dangling.
        const bool cl = scope().caseless, vb = scope().verbose;
        if (peek() != '?') {
            // PCRE2 would take (* as the start of one of its verbs, so it must not be copied
            // through.
            if (peek() == '*') fail("nothing to repeat", at + 1);
            ++groups_;
            push(cl, vb, static_cast<long>(groups_), at);
            emit("(", at);
            return;
        }
        ++i_;  // '?'
        const char32_t k = peek();
        switch (k) {
            case ':': case '=': case '!': case '>': {
                ++i_;
                push(cl, vb, 0, at);
                const char s[4] = {'(', '?', static_cast<char>(k), 0};
                emit(s, at);
                return;
            }
            case '#':  // comment up to the next unescaped ')'
                while (more() && peek() != ')') skip_token();
                if (!more()) fail("missing ), unterminated comment", at);
                ++i_;
                skipped();
                return;
            case '<':
                if (peek(1) == '=' || peek(1) == '!') {
                    const bool positive = peek(1) == '=';
                    i_ += 2;
                    push(cl, vb, 0, at);
                    emit(positive ? "(?<=" : "(?<!", at);
                    return;
                }
                // This also refuses (?<name>...), which PCRE2 would accept as a named group.
                fail("unknown extension ?<" + text(i_ + 1, std::min(i_ + 2, src_.size())), at + 1);
            case 'P': {
                ++i_;
                if (peek() == '<') {
                    ++i_;
                    std::string name = read_name('>', at);
                    // emplace() leaves an existing entry alone and returns false in second, which
                    // marks a duplicate. The number is groups_ + 1 because the counter is raised
                    // only afterwards.
                    if (!names_.emplace(name, groups_ + 1).second)
                        fail("redefinition of group name '" + name + "' as group " +
                                 std::to_string(groups_ + 1),
                             at);
                    ++groups_;
                    push(cl, vb, static_cast<long>(groups_), at);
                    emit(cat({"(?P<", name, ">"}), at);
                    return;
                }
                if (peek() == '=') {
                    ++i_;
                    std::string name = read_name(')', at);
                    auto known = names_.find(name);
                    if (known == names_.end()) fail("unknown group name '" + name + "'", at);
                    // Names are recorded when their group opens, so (?P<a>x(?P=a)) finds the name
                    // and must be stopped here.
                    check_closed(static_cast<long>(known->second), at);
                    emit(cat({"(?P=", name, ")"}), at);
                    return;
                }
                fail("unknown extension ?P" + text(i_, std::min(i_ + 1, src_.size())), at + 1);
            }
            case '(': {  // conditional: (?(group)yes|no)
                ++i_;
                std::size_t start = i_;
                while (more() && peek() != ')') ++i_;
                if (!more()) fail("missing ), unterminated name", at);
                std::string cond = text(start, i_);
                ++i_;
                if (cond.empty()) fail("missing group name", at);
                bool numeric = std::all_of(cond.begin(), cond.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
                if (numeric) {
                    // A later group may be named; PCRE2 checks it exists.
                    if (cond.find_first_not_of('0') == std::string::npos) fail("bad group number", at);
                } else if (!names_.count(cond)) {
                    // A named condition can refer only to a group already opened, because names_
                    // is filled as the pattern is read.
                    fail("unknown group name '" + cond + "'", at);
                }
                push(cl, vb, 0, at);
                emit(cat({"(?(", cond, ")"}), at);
                return;
            }
            default: flags_group(at);
        }
    }

    // (?aiLmsux) global flags, or (?imsx-imsx:...) scoped flags.
    void flags_group(std::size_t at) {
        std::string on, off;
        // These start from the enclosing scope, so a flag that is not mentioned keeps its current
        // value.
        bool turn_off = false, caseless = scope().caseless, verbose = scope().verbose;
        bool any = false;
        while (more()) {
            char32_t f = peek();
            if (f == '-') {
                if (turn_off) fail("bad inline flags: flag turned on and off", at);
                turn_off = true;
                ++i_;
                continue;
            }
            if (f == ':' || f == ')') break;
            ++i_;
            any = true;
            switch (f) {
                case 'i': (turn_off ? off : on) += 'i'; caseless = !turn_off; break;
                case 'm': (turn_off ? off : on) += 'm'; break;
                case 's': (turn_off ? off : on) += 's'; break;
                // Not added to on or off, because verbose text is removed during translation and
                // PCRE2 need not know: (?x:a b) becomes (?:ab).
                case 'x': verbose = !turn_off; break;
                case 'u':
                    if (turn_off) fail("bad inline flags: cannot turn off flags 'a', 'u' and 'L'", at);
                    break;
                case 'a': fail("the ASCII-only flag (?a) is not supported", at);
                case 'L': fail("bad inline flags: cannot use 'L' flag with a str pattern", at);
                default:
                    if (f < 0x80 && is_ascii_letter(f)) fail("unknown flag", i_ - 1);
                    fail("unknown extension ?" + text(i_ - 1, i_), at + 1);
            }
        }
        if (!more()) fail("missing -, : or )", at);
        if (!any) fail(peek() == ')' ? "unknown extension ?)" : "missing flag", at);
        // (?i-s:...) gives "i-s" and (?-i:...) gives "-i". In (?i-x:...) nothing is left to turn
        // off, so the result is just "i".
        std::string spec = off.empty() ? on : cat({on, "-", off});
        if (peek() == ')') {
            if (turn_off) fail("missing :", at);
            if (seen_item_ || scopes_.size() > 1) fail("global flags not at the start of the expression", at);
            ++i_;
            // Global flags change the current scope instead of pushing one, since no group is
            // opened and they hold for the rest of the pattern.
            scope().caseless = caseless;
            scope().verbose = verbose;
            // (?x) and (?u) leave nothing to emit, and an empty group has no place in the output.
            if (!spec.empty()) {
                emit(cat({"(?", spec, ")"}), at);
                seen_item_ = false;  // more global flags may follow
            }
            return;
        }
        ++i_;  // ':'
        push(caseless, verbose, 0, at);
        emit(cat({"(?", spec, ":"}), at);
    }

    // '{' starts a repeat only in the forms {n}, {n,}, {,m}, {n,m}, {,};
    // anything else is a literal brace.
    void brace() {
        const std::size_t at = i_;
        std::size_t j = i_ + 1;
        if (j < src_.size() && src_[j] == '}') {
            // Only the brace is consumed; what follows is read by later steps as ordinary text.
            // The backslash keeps PCRE2 from applying its own rules for repeats.
            ++i_;
            emit("\\{", at);
            return;
        }
        std::string lo, hi;
        bool comma = false;
        while (j < src_.size() && is_digit(src_[j])) lo += static_cast<char>(src_[j++]);
        if (j < src_.size() && src_[j] == ',') {
            comma = true;
            ++j;
            while (j < src_.size() && is_digit(src_[j])) hi += static_cast<char>(src_[j++]);
        }
        if (j >= src_.size() || src_[j] != '}') {
            ++i_;
            emit("\\{", at);
            return;
        }
        i_ = j + 1;
        if (!lo.empty() && !hi.empty() && std::stoull(hi) < std::stoull(lo))
            fail("min repeat greater than max repeat", at);
        std::string q = "{";
        // An omitted minimum is written out as 0, while an omitted maximum stays open: {,3}
        // becomes {0,3}, {,} becomes {0,}, and {3} is unchanged.
        q += lo.empty() ? std::string("0") : lo;
        if (comma) {
            q += ',';
            q += hi;
        }
        q += '}';
        emit_repeat(q, at);
    }

    // --- character classes ----------------------------------------------------
    struct ClassAtom {
        enum Kind { Char, Set, Space, NotSpace } kind = Char;
        char32_t cp = 0;
        std::string set;  // \d \D \w \W
    };

    // Reads one member starting at i_. The caller must have checked that a character is left.
    ClassAtom class_atom() {
        const std::size_t at = i_;
        ClassAtom a;
        char32_t c = src_[i_++];
        if (c != '\\') {
            a.cp = c;
            return a;
        }
        if (!more()) fail("bad escape (end of pattern)", at);
        char32_t e = src_[i_++];
        switch (e) {
            // Inside a class \b is the backspace character, not a word boundary.
            case 'b': a.cp = 0x08; return a;
            case 'd': case 'D': case 'w': case 'W':
                a.kind = ClassAtom::Set;
                a.set = std::string("\\") + static_cast<char>(e);
                return a;
            case 's': a.kind = ClassAtom::Space; return a;
            case 'S': a.kind = ClassAtom::NotSpace; return a;
            default: break;
        }
        if (char_escape(e, at, &a.cp)) return a;
        // Digits in a class are octal and never group references: [\1] is U+0001, and [\8] is
        // refused as a bad escape below.
        if (is_octal(e)) {
            char32_t v = e - '0';
            for (int k = 0; k < 2 && more() && is_octal(peek()); ++k) v = v * 8 + (src_[i_++] - '0');
            if (v > 0377) fail("octal escape value \\" + text(at + 1, i_) + " outside of range 0-0o377", at);
            a.cp = v;
            return a;
        }
        if (is_digit(e) || (e < 0x80 && is_ascii_letter(e))) fail("bad escape \\" + text(at + 1, at + 2), at);
        a.cp = e;
        return a;
    }

    void char_class() {
        const std::size_t at = i_++;
        bool negate = false;
        if (more() && peek() == '^') {
            negate = true;
            ++i_;
        }
        // A ']' at this index is a member, not the end: []a] holds ']' and 'a'.
        const std::size_t first = i_;
        std::vector<Range> ranges;
        // Items already in class syntax, such as \d, which are appended unchanged after the
        // ranges.
        std::string sets;
        auto add_atom = [&](const ClassAtom& a) {
            switch (a.kind) {
                case ClassAtom::Char: ranges.emplace_back(a.cp, a.cp); break;
                case ClassAtom::Set: sets += a.set; break;
                case ClassAtom::Space: sets += space_class_items(false); break;
                case ClassAtom::NotSpace: sets += space_class_items(true); break;
            }
        };
        for (;;) {
            if (!more()) fail("unterminated character set", at);
            if (peek() == ']' && i_ != first) {
                ++i_;
                break;
            }
            const std::size_t atom_at = i_;
            ClassAtom a = class_atom();
            if (more() && peek() == '-') {
                ++i_;
                if (!more()) fail("unterminated character set", at);
                // A '-' right before the closing bracket is a literal, so [a-] holds 'a' and '-'.
                if (peek() == ']') {
                    ++i_;
                    add_atom(a);
                    ranges.emplace_back('-', '-');
                    break;
                }
                ClassAtom b = class_atom();
                // Both ends must be single characters in ascending order: [\d-z] and [z-a] are
                // refused, while [a-a] passes.
                if (a.kind != ClassAtom::Char || b.kind != ClassAtom::Char || b.cp < a.cp)
                    fail("bad character range " + text(atom_at, i_), atom_at);
                ranges.emplace_back(a.cp, b.cp);
            } else {
                add_atom(a);
            }
        }

        // Surrogates never occur in a subject PCRE2 can match: drop them.
        std::vector<Range> kept;
        // A range that crosses the surrogates is split around them: D000-E0FF becomes D000-D7FF
        // and E000-E0FF.
        for (auto [lo, hi] : ranges) {
            if (hi < 0xD800 || lo > 0xDFFF) {
                kept.emplace_back(lo, hi);
                continue;
            }
            if (lo < 0xD800) kept.emplace_back(lo, 0xD7FF);
            if (hi > 0xDFFF) kept.emplace_back(0xE000, hi);
        }
        if (scope().caseless) {
            for (const auto& g : case_groups()) {
                // A range that covers one member brings in the whole group, so caseless [a-z] also
                // gains İ and ı. The scan finishes before anything is appended, since growing kept
                // would invalidate its iterators.
                bool hit = std::any_of(g.begin(), g.end(), [&](char32_t m) {
                    return std::any_of(kept.begin(), kept.end(),
                                       [&](const Range& r) { return m >= r.first && m <= r.second; });
                });
                if (hit)
                    for (char32_t m : g) kept.emplace_back(m, m);
            }
        }
        if (kept.empty() && sets.empty()) {
            emit(negate ? "[\\x{0}-\\x{d7ff}\\x{e000}-\\x{10ffff}]" : kNever, at);
            return;
        }
        std::string cls = negate ? "[^" : "[";
        for (auto [lo, hi] : kept) {
            cls += class_char(lo);
            if (hi != lo) {
                cls += '-';
                cls += class_char(hi);
            }
        }
        cls += sets;
        cls += "]";
        // The class goes out in one call, so its bytes all map back to the opening bracket.
        emit(cls, at);
    }
};

}  // namespace

TranslatedPattern translate_pattern(std::string_view pattern, std::uint32_t flags) {
    constexpr std::uint32_t known = IGNORECASE | MULTILINE | DOTALL | VERBOSE | 32u /* re.UNICODE */;
    if (flags & ~known) {
        // The fault lies in the flags, not at a place in the pattern, hence position -1.
        throw RegexError("unsupported regex flags " + std::to_string(flags & ~known),
                         std::string(pattern), -1);
    }
    TranslatedPattern t = Translator(pattern, flags).run();
    // UCP makes \d, \w and \b follow Unicode properties, and ALT_CIRCUMFLEX lets a multiline ^
    // match after a newline that ends the subject. VERBOSE sets no option, as its whitespace and
    // comments are already gone.
    t.pcre_options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_CIRCUMFLEX;
    if (flags & IGNORECASE) t.pcre_options |= PCRE2_CASELESS;
    if (flags & MULTILINE) t.pcre_options |= PCRE2_MULTILINE;
    if (flags & DOTALL) t.pcre_options |= PCRE2_DOTALL;
    return t;
}

}  // namespace core
