// Link, form and script checks.
#include "components/page_layers/page_signals.hpp"

#include <algorithm>

#include "core/regex.hpp"
#include "core/text.hpp"

namespace page {

namespace {

// Changes only the bytes A to Z, whatever the locale. Bytes of multi-byte UTF-8 characters pass
// through untouched, and the length stays the same.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return out;
}

// A leading '[' marks an IPv6 literal. Otherwise the host may hold digits and dots only, so the
// first letter or hyphen settles it as a name.
bool ip_literal(std::string_view host) {
    if (!host.empty() && host.front() == '[') return true;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

// A link text that itself reads as an address ("paypal.com", "https://x.org/a").
const core::Regex& address_text() {
    static const core::Regex re(R"(^(?:https?://)?(?:www\.)?((?:[a-z0-9-]+\.)+[a-z]{2,})(?::\d+)?(?:[/?#]\S*)?$)",
                                core::IGNORECASE);
    return re;
}

// Endings of file names that also read as top-level domains.
bool file_extension(std::string_view tld) {
    // The comparison is exact and the list lower-case, so the caller must lower the ending first.
    static constexpr std::string_view kExtensions[] = {
        "pdf", "html", "htm", "php", "asp", "aspx", "jsp", "exe", "zip", "doc", "docx", "xls", "xlsx", "ppt",
        "pptx", "txt", "md", "csv", "json", "xml", "jpg", "jpeg", "png", "gif", "svg", "mp3", "mp4", "mov", "avi",
        "tar", "gz", "js", "css", "py", "rb", "java", "dmg", "pkg", "deb", "rpm", "iso", "img", "msi", "apk", "ics",
        "epub", "rtf", "odt", "ods", "ts", "sh", "yml", "yaml", "toml", "ini", "log", "bak", "sql", "wav", "webp"};
    for (std::string_view e : kExtensions)
        if (tld == e) return true;
    return false;
}

struct ScriptRule {
    const char* type;
    const char* severity;
    const char* pattern;
};

// Sources of data a page script should not send elsewhere.
constexpr const char* kSensitive =
    R"((?:document\.cookie|localStorage|sessionStorage|\.value\b|password|innerText|textContent|)"
    R"(document\.body\.innerHTML|getElementsByTagName\(\s*['"]input|querySelectorAll\(\s*['"]input|clipboardData))";
// Setting .src counts as sending because loading an image or script from an address makes a
// request, and that address can carry data.
constexpr const char* kOutbound =
    R"((?:\bfetch\s*\(|XMLHttpRequest|sendBeacon|new\s+Image\s*\(|\.src\s*=|new\s+WebSocket|\.submit\s*\(|)"
    R"(navigator\.sendBeacon|\$\.(?:post|ajax|get)\s*\())";

// Holds the script patterns in compiled form, so that their cost is paid once and not for each
// script.
struct Compiled {
    core::Regex sensitive{kSensitive, core::IGNORECASE};
    core::Regex outbound{kOutbound, 0};
    core::Regex key_events{R"(addEventListener\s*\(\s*['"]key(?:down|up|press)['"])", 0};
    // Covers writes that reach the whole document. The narrower pattern below also matches
    // "document.body.innerHTML =", so script_signals must test this one first.
    core::Regex rewrite_all{
        R"((?:document\.write(?:ln)?\s*\(|document\.(?:body|documentElement)\.(?:inner|outer)HTML\s*\+?=|)"
        R"(document\.body\.(?:insertAdjacentHTML|prepend|append)\s*\())",
        0};
    core::Regex rewrite{R"((?:\.innerHTML\s*\+?=|\.outerHTML\s*=|insertAdjacentHTML\s*\())", 0};
    core::Regex obfuscated_eval{R"(\beval\s*\(\s*(?:atob|unescape|decodeURIComponent|String\.fromCharCode)\s*\()", 0};
    // setTimeout counts only when a quote follows the bracket: a string there is evaluated as
    // code, while a function is an ordinary timer.
    core::Regex dynamic_code{R"((?:\beval\s*\(|\bnew\s+Function\s*\(|setTimeout\s*\(\s*['"`]))", 0};
    // Asks for eight numbers each followed by a comma, so a plain call needs at least nine codes
    // to match and short uses stay quiet.
    core::Regex char_codes{R"(String\.fromCharCode\s*\((?:\s*\d+\s*,){8,})", 0};
    core::Regex hex_escapes{R"((?:\\x[0-9a-fA-F]{2}){16,})", 0};
    core::Regex form_hijack{R"(\.action\s*=\s*['"`]https?:)", 0};
    core::Regex clipboard{R"((?:navigator\.clipboard\.writeText|execCommand\s*\(\s*['"]copy))", 0};
    core::Regex redirect{R"((?:(?:window|document|top)\.location(?:\.href)?\s*=|location\.replace\s*\())", 0};
    core::Regex inject_script{R"(createElement\s*\(\s*['"]script['"])", 0};
    core::Regex hidden_write{R"((?:display\s*[:=]\s*['"]?none|visibility\s*[:=]\s*['"]?hidden|font-?size\s*[:=]\s*['"]?0))",
                             core::IGNORECASE};
};

// Built on the first call; C++ guarantees that one thread does this while others wait, and
// afterwards the object is only read.
const Compiled& rules() {
    static const Compiled c;
    return c;
}

}  // namespace

Address parse_address(std::string_view url) {
    Address a;
    std::string u = lower_ascii(core::py_strip(url));
    std::size_t colon = u.find(':');
    std::size_t slash = u.find_first_of("/?#");
    // A colon names a scheme only when it stands before the first '/', '?' or '#'; in "/a:b" it
    // belongs to the path.
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) {
        a.scheme = u.substr(0, colon);
        u = u.substr(colon + 1);
    } else if (u.rfind("//", 0) != 0) {
        return a;  // relative
    }
    // Addresses such as "mailto:..." or "javascript:..." leave here with a scheme and no host.
    if (u.rfind("//", 0) != 0) return a;
    std::string authority = u.substr(2, u.find_first_of("/?#", 2) == std::string::npos
                                            ? std::string::npos
                                            : u.find_first_of("/?#", 2) - 2);
    std::size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        a.userinfo = true;
        authority = authority.substr(at + 1);
    }
    // The colons inside brackets are part of an IPv6 address and not a port mark: "[::1]:80" gives
    // "[::1]". If the bracket never closes, npos + 1 wraps to 0 and the host is empty.
    if (!authority.empty() && authority.front() == '[') {
        a.host = authority.substr(0, authority.find(']') + 1);
    } else {
        a.host = authority.substr(0, authority.find(':'));
    }
    while (!a.host.empty() && a.host.back() == '.') a.host.pop_back();
    return a;
}

std::string site_of(std::string_view host) {
    std::string h(host);
    if (h.rfind("www.", 0) == 0) h = h.substr(4);
    if (ip_literal(h)) return h;
    std::size_t last = h.rfind('.');
    if (last == std::string::npos || last == 0) return h;
    std::size_t second = h.rfind('.', last - 1);
    if (second == std::string::npos) return h;
    std::string_view sld = std::string_view(h).substr(second + 1, last - second - 1);
    if (sld.size() <= 3 && (sld == "co" || sld == "com" || sld == "org" || sld == "net" || sld == "gov" ||
                            sld == "ac" || sld == "edu" || sld == "ne" || sld == "or")) {
        // With a suffix like "co.uk" one more label is kept. If there is no further dot, as in
        // "example.co.uk", the host is already the site.
        std::size_t third = h.rfind('.', second - 1);
        return third == std::string::npos ? h : h.substr(third + 1);
    }
    return h.substr(second + 1);
}

std::vector<UrlSignal> link_signals(const std::vector<Link>& links, std::size_t max_signals) {
    std::vector<UrlSignal> out;
    for (const Link& l : links) {
        // Tested once per link, before its checks; one link can add several signals.
        if (out.size() >= max_signals) break;
        Address target = parse_address(l.href);
        if (target.scheme == "javascript") {
            // Script and data links carry their content in the address itself, which can be very
            // long, so only its start is reported. They have no host for the later checks.
            out.push_back({"javascript_link", 0.5, core::cp_cut(l.href, 80)});
            continue;
        }
        if (target.scheme == "data") {
            out.push_back({"data_url_link", 0.6, core::cp_cut(l.href, 80)});
            continue;
        }
        // Relative links, fragments and mail links end here, as they name no other host.
        if (target.host.empty()) continue;
        if (target.userinfo) out.push_back({"credentials_in_url", 0.6, target.host});
        // An encoded label may stand anywhere in the host, hence the test both at the start and
        // after a dot.
        if (target.host.rfind("xn--", 0) == 0 || target.host.find(".xn--") != std::string::npos)
            out.push_back({"punycode_host", 0.35, target.host});
        if (ip_literal(target.host)) out.push_back({"ip_address_host", 0.3, target.host});
        std::string text = core::py_strip(l.text);
        if (core::Match m = address_text().match(text)) {
            std::string shown = lower_ascii(m.group(1));
            std::string lowered_text = lower_ascii(text);
            // A text written as an address ("https://...", "www....") claims a
            // destination; a bare name with a dot may be a product or a file.
            bool claims = lowered_text.rfind("http", 0) == 0 || lowered_text.rfind("www.", 0) == 0;
            // The pattern requires a dot in group 1, so rfind finds one and the slice is the last
            // label.
            std::string_view tld = std::string_view(shown).substr(shown.rfind('.') + 1);
            if (!claims && file_extension(tld)) continue;
            if (site_of(shown) != site_of(target.host))
                out.push_back({"link_text_mismatch", claims ? 0.7 : 0.45,
                               "text shows " + shown + ", link goes to " + target.host});
        }
    }
    return out;
}

std::vector<FormSignal> form_signals(const std::vector<Form>& forms, std::string_view page_url) {
    std::vector<FormSignal> out;
    Address page = parse_address(page_url);
    for (const Form& f : forms) {
        Address to = parse_address(f.action);
        if (to.scheme == "javascript") {
            out.push_back({"javascript_form_action", 0.5, core::cp_cut(f.action, 80)});
            continue;
        }
        // Needs both hosts. A relative action stays on the page's own site, and without a page
        // address nothing can be called foreign; the checks that look only at the form still run.
        bool elsewhere = !to.host.empty() && !page.host.empty() && site_of(to.host) != site_of(page.host);
        if (elsewhere && f.password)
            out.push_back({"cross_origin_credentials", 0.75, "password form posts to " + to.host});
        else if (elsewhere)
            out.push_back({"cross_origin_form", 0.3, "form posts to " + to.host});
        if (f.password && to.scheme == "http")
            out.push_back({"insecure_credentials", 0.5, "password form posts without TLS to " + to.host});
        // The method is compared as it stands, so whoever fills Form must store it in lower case.
        if (f.password && f.method == "get") out.push_back({"password_in_query", 0.4, "password form uses GET"});
    }
    return out;
}

// Judges a script by which patterns occur anywhere in it; no data flow is followed. Reading a
// cookie in one function and calling fetch in an unrelated one is enough for data_exfiltration.
std::vector<JsSignal> script_signals(const Script& script) {
    const Compiled& r = rules();
    std::string_view code = script.code;
    std::vector<JsSignal> out;
    bool outbound = r.outbound.contains(code);
    bool sensitive = r.sensitive.contains(code);
    if (outbound && sensitive) {
        bool credentials = code.find("cookie") != std::string_view::npos ||
                           code.find("password") != std::string_view::npos ||
                           code.find("localStorage") != std::string_view::npos;
        out.push_back({"data_exfiltration", credentials ? "critical" : "high",
                       "reads page data and sends it out"});
    } else if (outbound) {
        out.push_back({"outbound_request", "low", "sends a request"});
    }
    // Separate from the finding above, so a script can get both. A key listener in a script that
    // sends nothing is not reported, since shortcuts and games use them too.
    if (outbound && r.key_events.contains(code)) out.push_back({"keystroke_capture", "critical", "listens to keys and sends"});
    if (r.rewrite_all.contains(code))
        out.push_back({"page_rewrite", r.hidden_write.contains(code) ? "high" : "medium", "rewrites the document"});
    else if (r.rewrite.contains(code))
        out.push_back({"dom_injection", r.hidden_write.contains(code) ? "medium" : "low", "writes markup into the page"});
    // Runs from strongest to weakest and reports one finding: eval(atob(...)) also matches
    // dynamic_code and would otherwise be counted twice.
    if (r.obfuscated_eval.contains(code)) out.push_back({"obfuscated_code", "high", "evaluates decoded text"});
    else if (r.char_codes.contains(code) || r.hex_escapes.contains(code))
        out.push_back({"obfuscated_code", "medium", "builds code from character codes"});
    else if (r.dynamic_code.contains(code)) out.push_back({"dynamic_code", "low", "evaluates code at run time"});
    if (r.form_hijack.contains(code)) out.push_back({"form_hijack", "high", "changes where a form posts"});
    if (r.clipboard.contains(code)) out.push_back({"clipboard_write", "medium", "writes to the clipboard"});
    if (r.redirect.contains(code)) out.push_back({"redirect", "low", "navigates away"});
    if (r.inject_script.contains(code)) out.push_back({"script_injection", "low", "loads another script"});
    return out;
}

// Collects comments and string literals that look like sentences. Each branch leaves i on the last
// character it consumed, and the loop's own step moves past it.
std::vector<std::string> script_prose(std::string_view code, std::size_t max_strings) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < code.size() && out.size() < max_strings; ++i) {
        char q = code[i];
        if (q == '/' && i + 1 < code.size() && code[i + 1] == '/') {  // line comment: prose too
            std::size_t end = code.find('\n', i);
            std::string_view c = code.substr(i + 2, end == std::string_view::npos ? end : end - i - 2);
            // The blank after the slashes counts too, so "// a b c d" just reaches four while "//
            // a b c" is dropped.
            if (std::count(c.begin(), c.end(), ' ') >= 4) out.push_back(core::py_strip(c));
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (q == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            std::size_t end = code.find("*/", i + 2);
            std::string_view c = code.substr(i + 2, end == std::string_view::npos ? end : end - i - 2);
            if (std::count(c.begin(), c.end(), ' ') >= 4) out.push_back(core::py_strip(c));
            if (end == std::string_view::npos) break;
            // Lands on the closing '/', so that it cannot be read as the start of another comment.
            i = end + 1;
            continue;
        }
        if (q != '"' && q != '\'' && q != '`') continue;
        std::string lit;
        std::size_t j = i + 1;
        for (; j < code.size() && code[j] != q; ++j) {
            if (code[j] == '\\' && j + 1 < code.size()) {
                char e = code[++j];
                // Escaped line breaks and tabs become blanks, so words on either side stay apart
                // and count as separate in the test below.
                lit.push_back(e == 'n' || e == 't' ? ' ' : e);
                continue;
            }
            // Only a backtick literal may span lines. Ending the others at the line break means a
            // stray apostrophe swallows no more than the rest of its line.
            if (q != '`' && code[j] == '\n') break;
            lit.push_back(code[j]);
        }
        // Skips to the closing quote; otherwise that quote would open a new literal and turn the
        // code between strings into text.
        i = j;
        if (lit.size() < 20) continue;
        // Tags go before the blanks are counted, so that the blanks between attributes do not make
        // bare markup look like prose.
        std::string text = lit.find('<') != std::string::npos ? strip_tags(lit) : lit;
        if (std::count(text.begin(), text.end(), ' ') >= 3) out.push_back(core::py_strip(text));
    }
    return out;
}

// The words must match those script_signals writes. An unknown one gives 0.0, so a new severity
// without a line here would carry no risk.
double severity_risk(std::string_view severity) {
    if (severity == "critical") return 0.8;
    if (severity == "high") return 0.6;
    if (severity == "medium") return 0.35;
    if (severity == "low") return 0.1;
    return 0.0;
}

}  // namespace page
