// The bounded HTML5 parse: size cut, nesting and tag pre-pass, gumbo in an
// arena with a hard memory cap.
#include "components/page_layers/html_tree.hpp"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace page {

// A bump allocator for one parse.  gumbo frees nodes, buffers and vectors as
// it goes; those frees are ignored and the whole arena is released at once.
// When the arena would pass its cap it jumps back to the parse's start (only
// gumbo's C frames lie between, none holding anything but arena memory).
class Arena {
public:
    explicit Arena(std::size_t cap) : cap_(cap) {}
    ~Arena() {
        for (char* b : blocks_) std::free(b);
    }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* allocate(std::size_t size) {
#ifdef PAGE_ARENA_EACH_MALLOC
        // Fuzz builds: every allocation a block of its own, so that the
        // sanitizer's checks of memcpy and friends see gumbo's bounds.
        if (total_ + size > cap_) std::longjmp(escape, 1);
        char* own = static_cast<char*>(std::malloc(size ? size : 1));
        if (!own) std::longjmp(escape, 1);
        keep(own);
        total_ += size;
        return own;
#endif
        size = (size + 15) & ~std::size_t(15);
        if (size > left_) grow(size);
        void* p = cursor_;
        cursor_ += size;
        left_ -= size;
        return p;
    }
    std::jmp_buf escape;

private:
    void grow(std::size_t size) {
        std::size_t block = size > kBlock ? size : kBlock;
        if (total_ + block > cap_) std::longjmp(escape, 1);
        char* b = static_cast<char*>(std::malloc(block));
        if (!b) std::longjmp(escape, 1);
        keep(b);
        total_ += block;
        cursor_ = b;
        left_ = block;
    }
    // No C++ exception may cross gumbo's C frames: a failure to record the
    // block becomes the same jump as an exhausted arena.
    void keep(char* b) {
        bool kept = true;
        try {
            blocks_.push_back(b);
        } catch (...) {
            kept = false;
        }
        if (!kept) {
            std::free(b);
            std::longjmp(escape, 1);
        }
    }
    static constexpr std::size_t kBlock = 1u << 20;
    std::vector<char*> blocks_;
    char* cursor_ = nullptr;
    std::size_t left_ = 0, total_ = 0, cap_;
};

namespace {

void* arena_allocate(void* userdata, std::size_t size) { return static_cast<Arena*>(userdata)->allocate(size); }
void arena_free(void*, void*) {}

// The parse itself, kept free of objects with destructors: a jump out of the
// arena lands here (the arena never jumps in the middle of recording a block).
GumboOutput* parse_in(Arena* arena, const char* data, std::size_t size) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &arena_allocate;
    options.deallocator = &arena_free;
    options.userdata = arena;
    options.max_errors = 64;
    if (setjmp(arena->escape) != 0) return nullptr;
    return gumbo_parse_with_options(&options, data, size);
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
bool alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool name_char(char c) { return alpha(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_'; }

bool one_of(std::string_view name, std::initializer_list<std::string_view> set) {
    for (std::string_view s : set)
        if (name == s) return true;
    return false;
}

bool void_element(std::string_view n) {
    return one_of(n, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                      "track", "wbr", "keygen", "frame", "basefont", "bgsound"});
}
bool raw_text_element(std::string_view n) {
    return one_of(n, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}
// Elements whose next sibling of the same family closes them implicitly.
int sibling_family(std::string_view n) {
    if (n == "p") return 1;
    if (n == "li") return 2;
    if (n == "dt" || n == "dd") return 3;
    if (n == "option" || n == "optgroup") return 4;
    if (n == "tr") return 5;
    if (n == "td" || n == "th") return 6;
    if (n == "thead" || n == "tbody" || n == "tfoot") return 7;
    if (n == "rb" || n == "rt" || n == "rtc" || n == "rp") return 8;
    return 0;
}

// Case-insensitive search of "</name" from `from`.
std::size_t find_end_tag(std::string_view html, std::size_t from, std::string_view name) {
    for (std::size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
        if (i + 2 + name.size() > html.size()) return std::string_view::npos;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = lower(html[i + 2 + k]) == name[k];
        if (same) return i;
    }
    return std::string_view::npos;
}

// The '>' ending a tag that starts at `i`, attribute quotes respected.
std::size_t tag_end(std::string_view html, std::size_t i) {
    char quote = 0;
    for (std::size_t k = i + 1; k < html.size(); ++k) {
        char c = html[k];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Only a quote opening an attribute value counts (after '=').
            std::size_t j = k;
            while (j > i && (html[j - 1] == ' ' || html[j - 1] == '\t' || html[j - 1] == '\n')) --j;
            if (j > i && html[j - 1] == '=') quote = c;
        } else if (c == '>') {
            return k;
        }
    }
    return std::string_view::npos;
}

struct Open {
    std::string name;
    int family;
};

}  // namespace

Cut bounded_prefix(std::string_view html, const Limits& limits) {
    std::vector<Open> stack;
    std::size_t tags = 0;
    int foreign = 0;  // open svg/math elements, where "/>" closes
    std::size_t i = 0;
    const std::size_t n = html.size();
    while (i < n) {
        std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= n) break;
        char c = html[lt + 1];
        if (html.compare(lt, 4, "<!--") == 0) {
            std::size_t end = html.find("-->", lt + 4);
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        if (c == '!' || c == '?') {
            std::size_t end = html.find('>', lt + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        bool closing = c == '/';
        std::size_t name_at = lt + (closing ? 2 : 1);
        if (name_at >= n || !alpha(html[name_at])) {
            i = lt + 1;
            continue;
        }
        std::size_t k = name_at;
        std::string name;
        while (k < n && name_char(html[k]) && name.size() < 64) name.push_back(lower(html[k++]));
        std::size_t end = tag_end(html, lt);
        // A tag whose quote never closes: where the parser would take it to
        // end is a guess, so the parser's input ends before it and the rest
        // is read as text (this pre-pass must never hand on markup it could
        // not follow).
        if (end == std::string_view::npos) return {lt, false, false, true};
        i = end + 1;
        if (closing) {
            for (std::size_t s = stack.size(); s > 0; --s) {
                if (stack[s - 1].name == name) {
                    for (std::size_t p = s - 1; p < stack.size(); ++p)
                        if (stack[p].name == "svg" || stack[p].name == "math") --foreign;
                    stack.resize(s - 1);
                    break;
                }
            }
            continue;
        }
        if (++tags > limits.max_tags) return {lt, false, true};
        if (void_element(name)) continue;
        if (foreign > 0 && end > lt && html[end - 1] == '/') continue;
        if (raw_text_element(name)) {
            std::size_t close = find_end_tag(html, i, name);
            if (close == std::string_view::npos) break;
            i = close;
            continue;
        }
        int family = sibling_family(name);
        if (family && !stack.empty() && stack.back().family == family) stack.pop_back();
        stack.push_back({name, family});
        if (name == "svg" || name == "math") ++foreign;
        if (stack.size() > limits.max_depth) return {lt, true, false};
    }
    return {n, false, false};
}

ParsedPage::ParsedPage() = default;
ParsedPage::~ParsedPage() = default;  // the arena holds the whole tree
ParsedPage::ParsedPage(ParsedPage&&) noexcept = default;
ParsedPage& ParsedPage::operator=(ParsedPage&&) noexcept = default;

std::size_t ParsedPage::parse_errors() const { return output_ ? output_->errors.length : 0; }

ParsedPage parse(std::string_view html, const Limits& limits) {
    ParsedPage page;
    if (html.size() > limits.max_page_bytes) {
        html = html.substr(0, limits.max_page_bytes);
        page.truncated_size_ = true;
    }
    Cut cut = bounded_prefix(html, limits);
    page.depth_limited_ = cut.depth_limited;
    page.tag_limited_ = cut.tag_limited;
    page.unterminated_ = cut.unterminated;
    page.input_.assign(html.substr(0, cut.offset));
    page.remainder_.assign(html.substr(cut.offset));
    std::size_t cap = page.input_.size() * limits.arena_bytes_per_input_byte;
    if (cap < limits.min_arena_bytes) cap = limits.min_arena_bytes;
    page.arena_ = std::make_unique<Arena>(cap);
    page.output_ = parse_in(page.arena_.get(), page.input_.data(), page.input_.size());
    if (!page.output_) {
        page.arena_exhausted_ = true;
        page.arena_.reset();
        page.remainder_.assign(html);
    }
    return page;
}

std::string strip_tags(std::string_view html) {
    // "<[^>]+>" replaced by one blank, as the host's regular expression does,
    // in one pass (the expression itself takes quadratic time on a page of
    // '<' without '>').
    std::string out;
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<' && i + 1 < html.size() && html[i + 1] != '>') {
            std::size_t end = html.find('>', i + 1);
            if (end == std::string_view::npos) break;  // no '>' left: nothing further matches
            out.push_back(' ');
            i = end + 1;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    out.append(html.substr(i));
    return out;
}

std::string tag_name(const GumboNode* element) {
    const GumboElement& e = element->v.element;
    if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    std::string out(piece.data ? piece.data : "", piece.data ? piece.length : 0);
    for (char& ch : out) ch = lower(ch);
    return out;
}

const char* attribute(const GumboNode* element, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&element->v.element.attributes, name);
    return a ? a->value : nullptr;
}

}  // namespace page
