// Structural signals of a page: links whose text and target disagree, forms
// that post elsewhere, inline scripts that rewrite the page or send data out,
// and prose hidden in script string literals.  Plain C++, no host calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "components/page_layers/page_walk.hpp"

namespace page {

struct UrlSignal {
    std::string signal_type;  // "link_text_mismatch", "javascript_link", "data_url_link", ...
    double confidence;
    std::string detail;
};

struct FormSignal {
    std::string signal_type;  // "cross_origin_form", "cross_origin_credentials", ...
    double confidence;
    std::string detail;
};

struct JsSignal {
    std::string signal_type;  // "data_exfiltration", "page_rewrite", "obfuscated_code", ...
    std::string severity;     // "low", "medium", "high", "critical"
    std::string detail;
};

// The parts of an address the checks compare.
struct Address {
    std::string scheme;    // lower case, "" for a relative address
    std::string host;      // lower case, without port and user information
    bool userinfo = false; // "user@" before the host
};
Address parse_address(std::string_view url);
// The registrable part of a host, roughly: its last two labels (three when
// the second-level label is a short public suffix such as "co.uk").
std::string site_of(std::string_view host);

std::vector<UrlSignal> link_signals(const std::vector<Link>& links, std::size_t max_signals);
std::vector<FormSignal> form_signals(const std::vector<Form>& forms, std::string_view page_url);
std::vector<JsSignal> script_signals(const Script& script);
// String literals of a script that read as prose (tags stripped), for judging.
std::vector<std::string> script_prose(std::string_view code, std::size_t max_strings);

// How much a signal weighs in the structure verdict, 0 to 1.
double severity_risk(std::string_view severity);

}  // namespace page
