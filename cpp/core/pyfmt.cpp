// Float text and rounding with the host's rules.
#include "core/pyfmt.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace core {

namespace {

const char* non_finite(double x) {
    if (std::isnan(x)) return "nan";  // the host never prints a sign on nan
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    return nullptr;
}

// printf into a std::string of whatever size it needs.
template <class... A>
std::string cformat(const char* fmt, A... args) {
    char small[64];
    int n = std::snprintf(small, sizeof small, fmt, args...);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, args...);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace

std::string float_repr(double x) {
    if (const char* s = non_finite(x)) return s;
    std::string out = std::signbit(x) ? "-" : "";
    // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = sci.find('e');
    std::string digits;
    for (char ch : sci.substr(0, e))
        if (ch != '.') digits.push_back(ch);
    int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
    const int ndig = static_cast<int>(digits.size());

    if (exp < -4 || exp >= 16) {
        out += digits[0];
        if (ndig > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exp < 0 ? "e-" : "e+";
        int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    const int decpt = exp + 1;  // digits before the decimal point
    if (decpt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-decpt), '0');
        out += digits;
    } else if (decpt >= ndig) {
        out += digits;
        out.append(static_cast<std::size_t>(decpt - ndig), '0');
        out += ".0";
    } else {
        out.append(digits, 0, static_cast<std::size_t>(decpt));
        out += '.';
        out.append(digits, static_cast<std::size_t>(decpt));
    }
    return out;
}

std::string fixed(double x, int ndigits) {
    if (const char* s = non_finite(x)) return s;
    if (ndigits < 0) ndigits = 0;
    return cformat("%.*f", ndigits, x);
}

std::string py_format_g(double x, int precision) {
    if (const char* s = non_finite(x)) return s;
    if (precision < 0) precision = 6;
    return cformat("%.*g", precision, x);
}

namespace {

// round(x, -k) for k > 0 on the exact value: the decimal integer part decides,
// the fraction only breaks ties.
double round_to_tens(double x, int k) {
    double ax = std::fabs(x);
    double ip = std::trunc(ax);
    bool frac_nonzero = ax != ip;
    std::string d = cformat("%.0f", ip);  // exact: ip is an integer
    std::string q;                        // digits kept
    std::string r;                        // digits dropped (k of them)
    if (static_cast<int>(d.size()) > k) {
        q = d.substr(0, d.size() - static_cast<std::size_t>(k));
        r = d.substr(d.size() - static_cast<std::size_t>(k));
    } else {
        q = "0";
        r = std::string(static_cast<std::size_t>(k) - d.size(), '0') + d;
    }
    // Compare the dropped part with one half of 10^k.
    int cmp;
    if (r[0] != '5') {
        cmp = r[0] > '5' ? 1 : -1;
    } else {
        cmp = frac_nonzero || r.find_first_not_of('0', 1) != std::string::npos ? 1 : 0;
    }
    bool up = cmp > 0 || (cmp == 0 && ((q.back() - '0') % 2 == 1));
    if (up) {  // decimal increment of q
        int i = static_cast<int>(q.size()) - 1;
        while (i >= 0 && q[static_cast<std::size_t>(i)] == '9') q[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            q.insert(q.begin(), '1');
        } else {
            ++q[static_cast<std::size_t>(i)];
        }
    }
    double v = std::strtod((q + "e" + std::to_string(k)).c_str(), nullptr);
    return std::copysign(v, x);
}

}  // namespace

double py_round(double x, int ndigits) {
    if (!std::isfinite(x)) return x;
    // The host's bounds: beyond them the answer is x itself, or a signed zero.
    constexpr int ndigits_max = static_cast<int>((53 - (-1021)) * 0.30103);  // 323
    constexpr int ndigits_min = -static_cast<int>((1024 + 1) * 0.30103);     // -308
    if (ndigits > ndigits_max) return x;
    if (ndigits < ndigits_min) return 0.0 * x;
    double r;
    if (ndigits >= 0) {
        r = std::strtod(cformat("%.*f", ndigits, x).c_str(), nullptr);
    } else {
        r = round_to_tens(x, -ndigits);
    }
    if (std::isinf(r)) throw std::overflow_error("rounded value too large to represent");
    return r;
}

namespace {

long long to_ll(double v) {
    if (std::isnan(v)) throw std::domain_error("cannot convert float NaN to integer");
    if (std::isinf(v)) throw std::overflow_error("cannot convert float infinity to integer");
    // [-2^63, 2^63) is exactly representable at both ends.
    if (v < -9223372036854775808.0 || v >= 9223372036854775808.0)
        throw std::overflow_error("integer out of range");
    return static_cast<long long>(v);
}

}  // namespace

long long py_round_int(double x) {
    if (std::isnan(x)) return to_ll(x);
    double r = std::round(x);  // halves away from zero...
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);  // ...but ties go to even
    return to_ll(r);
}

long long py_int_trunc(double x) { return to_ll(std::trunc(x)); }

std::string int_repr(long long v) { return std::to_string(v); }

}  // namespace core
