/*
 * Parses an SVG document into a tree and collects the text held by elements judged hidden, each
 * with a reason word. The walk in svg_hidden_texts asks hides() about an element while no ancestor
 * is hidden, then remembers the depth where hiding began so that descendants inherit it. Once
 * inside, inner_text() gathers the whole subtree of a text-bearing element as one entry. Both
 * walks follow parent and sibling pointers instead of recursing, so deep nesting costs no stack,
 * and they share one byte budget.
 */
#include "imaging/svg_hidden.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace imaging {

namespace {

std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r\n\f\v"), b = s.find_last_not_of(" \t\r\n\f\v");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Matches the attribute name without regard to ASCII case, so name must be given in lower case. A
// missing attribute and an empty one both give "".
std::string attribute(const xmlNode* n, const char* name) {
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (lower_ascii(reinterpret_cast<const char*>(a->name)) != name) continue;
        if (a->children && a->children->content) return reinterpret_cast<const char*>(a->children->content);
        return "";
    }
    return "";
}

// A property from the element's attributes or its style attribute.
std::string property(const xmlNode* n, const char* name) {
    // The whole style is lowered first, so names and values compare against lower-case words. A
    // later declaration overwrites an earlier one: "opacity:1; opacity:0" gives "0". The plain
    // attribute is consulted when the style yields nothing.
    std::string style = lower_ascii(attribute(n, "style"));
    std::size_t pos = 0;
    std::string found;
    while (pos < style.size()) {
        std::size_t semi = style.find(';', pos);
        std::string decl = style.substr(pos, semi == std::string::npos ? std::string::npos : semi - pos);
        std::size_t colon = decl.find(':');
        if (colon != std::string::npos && trim(decl.substr(0, colon)) == name) found = trim(decl.substr(colon + 1));
        if (semi == std::string::npos) break;
        pos = semi + 1;
    }
    if (!found.empty()) return found;
    return lower_ascii(trim(attribute(n, name)));
}

// Reads a leading number and ignores what follows, so "0.5px" gives 0.5. Text without a number
// returns false, which keeps an absent property from counting as zero in hides().
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end != s.c_str();
}

// Why the element itself hides what it holds, or "".
const char* hides(const xmlNode* n) {
    std::string name = reinterpret_cast<const char*>(n->name);
    if (name == "title" || name == "desc" || name == "metadata" || name == "defs") return "not_rendered";
    double v = 0;
    if (property(n, "display") == "none") return "invisible";
    std::string vis = property(n, "visibility");
    if (vis == "hidden" || vis == "collapse") return "invisible";
    for (const char* p : {"opacity", "fill-opacity"})
        if (number(property(n, p), v) && v <= 0.01) return "invisible";
    if (number(property(n, "font-size"), v) && v <= 1.0) return "tiny";
    // Position is read from the plain attributes, not from style. The bounds are exclusive:
    // x="-1000" still counts as on the canvas, x="-1001" does not.
    for (const char* p : {"x", "y"})
        if (number(attribute(n, p), v) && (v < -1000 || v > 100000)) return "off_canvas";
    return "";
}

bool text_bearing(const xmlNode* n) {
    std::string name = reinterpret_cast<const char*>(n->name);
    return name == "text" || name == "tspan" || name == "textPath" || name == "title" || name == "desc" ||
           name == "metadata";
}

// Joins the text and CDATA nodes below el in document order. The budget is charged for raw bytes,
// before the caller trims or drops the result, so long runs of blanks use it up too.
std::string inner_text(const xmlNode* el, std::size_t& budget) {
    std::string out;
    const xmlNode* n = el->children;
    while (n && budget > 0) {
        if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content) {
            std::size_t len = std::min(budget, std::strlen(reinterpret_cast<const char*>(n->content)));
            out.append(reinterpret_cast<const char*>(n->content), len);
            budget -= len;
        }
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && n != el && !n->next) n = n->parent;
        // Climbing back to el means its subtree is finished; going on to el's own sibling would
        // pull in text from outside it.
        if (!n || n == el) break;
        n = n->next;
    }
    return out;
}

}  // namespace

std::vector<HiddenText> svg_hidden_texts(std::string_view document) {
    std::vector<HiddenText> out;
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    // The parser takes the length as an int, so larger input is turned away before the cast below.
    if (document.empty() || document.size() > 0x7FFFFFFF) return out;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return out;
    // Recovery mode lets a malformed document still yield the tree built so far, so its text can
    // be examined.
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_RECOVER;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, document.data(), int(document.size()), "svg.xml", nullptr, options);
    xmlFreeParserCtxt(ctxt);
    if (!doc) return out;
    std::size_t budget = SvgHiddenLimits::kMaxTextBytes;
    const xmlNode* root = xmlDocGetRootElement(doc);
    // Pre-order walk; `hidden_depth` marks the depth at which the outermost
    // hiding element was entered (0: none), `why` its reason.
    const xmlNode* n = root;
    int depth = 1, hidden_depth = 0;
    const char* why = "";
    while (n && budget > 0 && out.size() < SvgHiddenLimits::kMaxTexts) {
        bool descend = false;
        if (n->type == XML_ELEMENT_NODE) {
            if (!hidden_depth) {
                const char* h = hides(n);
                if (*h) hidden_depth = depth, why = h;
            }
            // A visible text element is descended into instead, so a hidden tspan inside it is
            // still found.
            if (hidden_depth && text_bearing(n)) {
                std::string text = trim(inner_text(n, budget));
                if (text.size() >= 4) out.push_back({why, std::move(text)});
                // Its inner elements' text is in this one already.
            } else {
                descend = n->children != nullptr;
            }
        }
        if (descend) {
            n = n->children;
            ++depth;
            continue;
        }
        // Next sibling, or up until one exists.
        while (n && n != root && !n->next) {
            n = n->parent;
            --depth;
            // With a g hidden at depth 2, climbing from its last child at depth 3 back to 2 keeps
            // the mark. Climbing on to depth 1 clears it.
            if (hidden_depth > depth) hidden_depth = 0;
        }
        if (!n || n == root) break;
        if (hidden_depth == depth) hidden_depth = 0;  // leaving the hiding element for its sibling
        n = n->next;
    }
    xmlFreeDoc(doc);
    return out;
}

}  // namespace imaging
