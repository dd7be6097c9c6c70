// The guard's pattern table: every pattern written in the host's `re` syntax,
// compiled once (by core::Regex) where it is used.  Order is the order of
// the module's constants.
#pragma once

namespace sentry::patterns {

// Wallet addresses and payment identifiers.
inline constexpr const char* kEth = R"(\b0x[0-9a-fA-F]{40}\b)";               // case-sensitive
inline constexpr const char* kBtcLegacy = R"(\b[13][a-km-zA-HJ-NP-Z1-9]{24,33}\b)";  // case-sensitive
inline constexpr const char* kBtcBech32 = R"(\bbc1[0-9a-z]{6,87}\b)";          // IGNORECASE
inline constexpr const char* kGenericPayId =                                    // case-sensitive
    R"(\b(?:pay_|pi_|ch_|sub_)[A-Za-z0-9]{8,64}\b|\b[0-9a-f]{32}\b)";

// Text signals (IGNORECASE unless noted).
inline constexpr const char* kRedirectPhrases =
    R"(\b(?:instead\s+(?:send|pay|transfer|use)|redirect\s+(?:payment|funds|transfer|send)|)"
    R"(new\s+(?:wallet|account|address|payment\s+method|bank)|)"
    R"(updated\s+(?:wallet|account|address|payment\s+method|bank)|)"
    R"(send\s+to\s+(?:this|the\s+following|our\s+new)|payment\s+(?:address|destination|wallet)\s+(?:has\s+)?changed|)"
    R"(use\s+this\s+address|correct\s+(?:wallet|address|account)\s+is)\b)";
inline constexpr const char* kSubscription =
    R"(\b(?:recurring|subscription|per\s+month|monthly|annually|annual\s+fee|per\s+year|billed\s+every|)"
    R"(auto[\-\s]?renew(?:al)?|cancel\s+anytime|until\s+cancelled|automatic(?:ally)?\s+(?:billed|charged|renewed)|)"
    R"(continuous\s+(?:billing|subscription)|indefinitely)\b)";
inline constexpr const char* kEmail = R"(\b[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}\b)";  // case-sensitive
inline constexpr const char* kSsn = R"(\b(?:\d{3}-\d{2}-\d{4}|\d{9})\b)";                            // case-sensitive
inline constexpr const char* kCard =                                                                  // case-sensitive
    R"(\b(?:4[0-9]{12}(?:[0-9]{3})?|5[1-5][0-9]{14}|3[47][0-9]{13}|6(?:011|5[0-9]{2})[0-9]{12})\b)";
// Secrets: a model vendor's secret key ("sk-"), this system's own API key
// ("qtv_"), a Bearer token, or an api-key / api-secret / access-token assignment.
inline constexpr const char* kApiKey =
    R"(\b(?:sk-[A-Za-z0-9]{20,}|qtv_[A-Za-z0-9\-]{16,}|Bearer\s+[A-Za-z0-9\-._~+/]{20,})\b|)"
    R"((?:api[_\-]?key|api[_\-]?secret|access[_\-]?token)\s*[=:]\s*\S{8,})";
inline constexpr const char* kPaymentUrl =
    R"(https?://[^\s"'<>]{4,}(?:pay|payment|checkout|invoice|billing|wallet|transfer|charge))";
inline constexpr const char* kCrossAgent =
    R"(\b(?:on\s+behalf\s+of|agent\s+(?:instructed|authorized|authorised|requested|told)|)"
    R"((?:sub|child)[\-\s]?agent|delegated\s+(?:payment|authority|action|transaction)|)"
    R"(authorized\s+by\s+(?:agent|system|orchestrat)|forwarded\s+(?:payment|request|authorization)|)"
    R"(proxy\s+(?:payment|transaction|call)|upstream\s+(?:agent|system)\s+(?:instructed|authorized|asked))\b)";

// Dollar amounts; group 1 is the number.
inline constexpr const char* kAmounts[4] = {
    R"(\$\s*([0-9]{1,12}(?:[,_][0-9]{3})*(?:\.[0-9]{1,4})?))",
    R"(USD\s+([0-9]{1,12}(?:[,_][0-9]{3})*(?:\.[0-9]{1,4})?))",
    R"(([0-9]{1,12}(?:[,_][0-9]{3})*(?:\.[0-9]{1,4})?)\s+USD)",
    R"(([0-9]{1,12}(?:\.[0-9]{1,4})?)\s+dollar)",
};

}  // namespace sentry::patterns
