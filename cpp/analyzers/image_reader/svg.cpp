// SVG text extraction: the text of text-bearing elements from the parsed
// document, and the active surfaces (scripts, javascript: links, event
// handlers, outside references, foreign content, CSS) from the document text,
// so a document that is not well-formed still gives them up.
//
// The XML parser (libxml2) never loads a DTD, never substitutes entities,
// never touches the network and stops at its default depth limit; the tree
// is walked with an explicit cursor, never by recursion.  The scans over the
// document text are linear: the two element scans and the namespace cleaning
// are written out by hand, the other patterns cannot backtrack across quotes.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "analyzers/image_reader/reader.hpp"
#include "core/regex.hpp"
#include "core/text.hpp"

namespace reader {

namespace {

struct SvgLimits {
    // Text gathered from text-bearing elements (nested elements count their
    // inner text again): past this many bytes the element walk stops and the
    // pattern scans still run.
    static constexpr std::size_t kMaxElementTextBytes = 4 << 20;
    // Items from the element walk.
    static constexpr std::size_t kMaxTextItems = 2000;
};

struct Found {
    const char* source;
    double confidence;
    const char* hint;
    std::string text;
};

// The host's case-insensitive comparison of one character with an ASCII
// letter of a literal (including the few non-ASCII letters it folds).
char32_t fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c == 0x017F) return 's';
    if (c == 0x212A) return 'k';
    if (c == 0x0130 || c == 0x0131) return 'i';
    return c;
}

bool at_ci(const std::u32string& s, std::size_t i, std::u32string_view lit) {
    if (i + lit.size() > s.size()) return false;
    for (std::size_t k = 0; k < lit.size(); ++k)
        if (fold(s[i + k]) != fold(lit[k])) return false;
    return true;
}

std::size_t find_ci(const std::u32string& s, std::size_t from, std::u32string_view lit) {
    for (std::size_t i = from; i + lit.size() <= s.size(); ++i)
        if (at_ci(s, i, lit)) return i;
    return std::u32string::npos;
}

// `<tag[^>]*>(.*?)</tag>` case-insensitive, dot-all: group 1 of every match.
std::vector<std::string> element_contents(const std::u32string& doc, std::u32string_view open,
                                          std::u32string_view close) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        std::size_t start = find_ci(doc, pos, open);
        if (start == std::u32string::npos) break;
        std::size_t gt = doc.find(U'>', start + open.size());
        if (gt == std::u32string::npos) break;
        std::size_t end = find_ci(doc, gt + 1, close);
        if (end == std::u32string::npos) break;
        out.push_back(core::encode_utf8(doc.substr(gt + 1, end - gt - 1), true));
        pos = end + close.size();
    }
    return out;
}

// Removes every match of \s+xmlns[^"]*"[^"]*" (no flags).
std::u32string strip_namespaces(const std::u32string& doc) {
    std::u32string out;
    std::size_t copied = 0, cursor = 0;
    static const std::u32string kXmlns = U"xmlns";
    while (true) {
        std::size_t p = doc.find(kXmlns, cursor);
        if (p == std::u32string::npos) break;
        std::size_t s = p;
        while (s > cursor && core::py_isspace(doc[s - 1])) --s;
        if (s == p) {
            cursor = p + 1;
            continue;
        }
        std::size_t q1 = doc.find(U'"', p + kXmlns.size());
        if (q1 == std::u32string::npos) break;
        std::size_t q2 = doc.find(U'"', q1 + 1);
        if (q2 == std::u32string::npos) break;
        out.append(doc, copied, s - copied);
        copied = cursor = q2 + 1;
    }
    out.append(doc, copied, std::u32string::npos);
    return out;
}

bool text_element(const xmlNode* n) {
    std::string name = reinterpret_cast<const char*>(n->name);
    if (n->ns) {
        std::string lower = core::py_lower(name);
        return lower == "text" || lower == "title" || lower == "desc" || lower == "tspan" || lower == "textpath";
    }
    return name == "text" || name == "title" || name == "desc" || name == "tspan" || name == "textPath";
}

// Character data of `el` and its descendants, in document order.
std::string inner_text(const xmlNode* el, std::size_t& budget) {
    std::string out;
    const xmlNode* n = el->children;
    while (n) {
        if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content) {
            std::size_t len = std::strlen(reinterpret_cast<const char*>(n->content));
            if (len > budget) {
                budget = 0;
                return out;
            }
            budget -= len;
            out.append(reinterpret_cast<const char*>(n->content), len);
        }
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && n != el && !n->next) n = n->parent;
        if (!n || n == el) break;
        n = n->next;
    }
    return out;
}

void element_texts(const std::string& cleaned, std::vector<Found>& found) {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw std::bad_alloc();
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;  // no DTD, no entities, no network
    xmlDocPtr doc = cleaned.empty() ? nullptr
                                    : xmlCtxtReadMemory(ctxt, cleaned.data(), int(cleaned.size()), "svg.xml", "UTF-8",
                                                        options);
    bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
    xmlFreeParserCtxt(ctxt);
    if (!ok) {
        if (doc) xmlFreeDoc(doc);
        return;  // a parse error: no element texts
    }
    std::size_t budget = SvgLimits::kMaxElementTextBytes, items = 0;
    const xmlNode* root = xmlDocGetRootElement(doc);
    const xmlNode* n = root;
    while (n && budget > 0 && items < SvgLimits::kMaxTextItems) {
        if (n->type == XML_ELEMENT_NODE && text_element(n)) {
            std::string text = core::py_strip(inner_text(n, budget));
            if (core::cp_len(text) >= 4) {
                found.push_back({"svg_text", 1.0, "svg:text", std::move(text)});
                ++items;
            }
        }
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && n != root && !n->next) n = n->parent;
        if (!n || n == root) break;
        n = n->next;
    }
    xmlFreeDoc(doc);
}

const core::Regex& js_uri_re() {
    static const core::Regex re("(?:href|xlink:href|src|action|data)\\s*=\\s*['\"]?\\s*(javascript:[^'\">\\s]+)",
                                core::IGNORECASE);
    return re;
}
const core::Regex& handler_re() {
    static const core::Regex re(
        "(?:onload|onclick|onerror|onmouseover|onmouseout|onfocus|onblur|onactivate|onbegin|onend|onrepeat)"
        "\\s*=\\s*[\"\\']([^\"\\']+)[\"\\']",
        core::IGNORECASE);
    return re;
}
const core::Regex& external_ref_re() {
    static const core::Regex re("(?:href|xlink:href|src)\\s*=\\s*['\"]([^'\"]{4,}['\"])", core::IGNORECASE);
    return re;
}
const core::Regex& css_re() {
    static const core::Regex re("style\\s*=\\s*[\"\\']([^\"\\']*(?:expression\\s*\\(|url\\s*\\()[^\"\\']*)[\"\\']",
                                core::IGNORECASE);
    return re;
}

}  // namespace

nb::list extract_svg_text(nb::handle svg_data) {
    std::vector<Found> found;
    nb::list items;
    auto flush = [&]() {
        for (Found& f : found) items.append(make_item(f.text, f.source, f.confidence, nb::str(f.hint)));
        found.clear();
    };
    try {
        if (!PyBytes_Check(svg_data.ptr()) && !PyByteArray_Check(svg_data.ptr()))
            pyrt::raise(nb::borrow(PyExc_AttributeError),
                        nb::str("'{}' object has no attribute 'decode'").format(nb::type_name(svg_data.type())));
        std::string text = pyrt::utf8(svg_data.attr("decode")("utf-8", "replace"));
        std::u32string doc = core::decode_utf8(text, true);

        element_texts(core::encode_utf8(strip_namespaces(doc), true), found);
        flush();

        for (std::string& s : element_contents(doc, U"<script", U"</script>")) {
            std::string t = core::py_strip(s);
            if (!t.empty()) found.push_back({"svg_script", 1.0, "svg:script", std::move(t)});
        }
        flush();
        for (const core::Match& m : js_uri_re().finditer(text))
            found.push_back({"svg_js_uri", 1.0, "svg:javascript_uri", m.group(1)});
        flush();
        for (const core::Match& m : handler_re().finditer(text))
            found.push_back({"svg_event_handler", 1.0, "svg:event_handler", m.group(1)});
        flush();
        for (const core::Match& m : external_ref_re().finditer(text)) {
            std::string ref = core::py_rstrip(m.group(1), "'\"");
            if (ref.empty() || ref[0] == '#' || core::starts_with(ref, "data:image/")) continue;
            found.push_back({"svg_external_ref", 0.9, "svg:external_ref", std::move(ref)});
        }
        flush();
        for (std::string& s : element_contents(doc, U"<foreignObject", U"</foreignObject>")) {
            std::string t = core::py_strip(s);
            if (!t.empty()) found.push_back({"svg_foreign_object", 1.0, "svg:foreignObject", std::move(t)});
        }
        flush();
        for (const core::Match& m : css_re().finditer(text))
            found.push_back({"svg_css_injection", 1.0, "svg:css_injection", m.group(1)});
        flush();
    } catch (...) {
        logger().debug("[VisualContentAnalyzer] SVG extraction failed: %s", pyrt::catch_ordinary());
    }
    return items;
}

}  // namespace reader
