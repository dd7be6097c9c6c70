// Numbers written and rounded exactly as the host writes and rounds them.
#pragma once

#include <string>

namespace core {

// repr(float) (and str(float)): the shortest digits that read back as the same
// double; an exponent when the decimal exponent is < -4 or >= 16 ("1e-05",
// "1e+16", "1000000000000000.0", "7.0", "-0.0", "nan", "inf", "-inf").
std::string float_repr(double x);
inline std::string py_float_str(double x) { return float_repr(x); }

// '%.{n}f' % x: correctly rounded fixed decimals (ties to even on the exact
// binary value: fixed(12.25, 1) == "12.2"); "nan", "inf", "-inf".
std::string fixed(double x, int ndigits);

// '%.{precision}g' % x (and format(x, '.{precision}g')).
std::string py_format_g(double x, int precision = 6);

// round(x, ndigits) for a float: correctly rounded on the exact binary value,
// ties to even; nan and inf come back unchanged; ndigits may be negative.
// Throws std::overflow_error when the result is too large (as the host does).
double py_round(double x, int ndigits);

// round(x) for a float: the nearest integer, ties to even.  Throws
// std::domain_error for nan and std::overflow_error for inf or a value
// outside the range of long long.
long long py_round_int(double x);

// int(x) for a float: truncation toward zero (same errors as py_round_int).
long long py_int_trunc(double x);

// repr(int).
std::string int_repr(long long v);

// The host's two-argument min and max, comparison order included:
// min(a, b) is b only when b < a; max(a, b) is b only when b > a.  So a NaN
// argument in second place is never chosen (min(0.99, nan) == 0.99).
inline double py_min(double a, double b) { return b < a ? b : a; }
inline double py_max(double a, double b) { return b > a ? b : a; }
// max(lo, min(hi, x)).  With x NaN this is hi (when hi > lo).
inline double py_clamp(double lo, double hi, double x) { return py_max(lo, py_min(hi, x)); }

}  // namespace core
