#define PCRE2_CODE_UNIT_WIDTH 8
#include "regex_matcher.hpp"

#include <pcre2.h>

#include <stdexcept>

namespace text_layers {

RegexMatcher::RegexMatcher(std::string_view pattern) {
    int err = 0;
    PCRE2_SIZE off = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF, &err, &off, nullptr);
    if (!code_) {
        PCRE2_UCHAR msg[256];
        pcre2_get_error_message(err, msg, sizeof msg);
        throw std::invalid_argument("bad pattern at " + std::to_string(off) + ": " +
                                    reinterpret_cast<const char*>(msg) + ": " + std::string(pattern));
    }
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);  // falls back to the interpreter when JIT is unavailable
    mctx_ = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(mctx_, 200000);
    pcre2_set_depth_limit(mctx_, 5000);
}

RegexMatcher::RegexMatcher(RegexMatcher&& o) noexcept : code_(o.code_), mctx_(o.mctx_) {
    o.code_ = nullptr;
    o.mctx_ = nullptr;
}

RegexMatcher::~RegexMatcher() {
    if (mctx_) pcre2_match_context_free(mctx_);
    if (code_) pcre2_code_free(code_);
}

bool RegexMatcher::find(std::string_view subject, std::size_t from, std::size_t& begin, std::size_t& end) const {
    if (from > subject.size()) return false;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code_, nullptr);
    if (!md) throw std::bad_alloc();
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), from, 0, md, mctx_);
    bool ok = rc > 0;
    if (ok) {
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        begin = ov[0];
        end = ov[1];
    }
    pcre2_match_data_free(md);
    return ok;
}

std::size_t RegexMatcher::count(std::string_view subject, std::size_t cap) const {
    std::size_t n = 0, pos = 0, b = 0, e = 0;
    while (n < cap && find(subject, pos, b, e)) {
        ++n;
        pos = e > b ? e : e + 1;
        // step over a whole UTF-8 sequence after an empty match
        while (pos < subject.size() && (static_cast<unsigned char>(subject[pos]) & 0xC0) == 0x80) ++pos;
        if (pos > subject.size()) break;
    }
    return n;
}

}  // namespace text_layers
