// Slow, obviously correct references for the program's number texts, for
// checking the fast code on many inputs. Decimal arithmetic on digit strings
// only; no shortcuts.
//
//   exact_decimal(0.1)                 -> "0.1000000000000000055511151231257827021181583404541015625"
//   reference_fixed(1.45, 0, 1, false) -> "1.5"
//   reference_text_to_number(" -1d3x") -> -1000
#pragma once

#include <string>

namespace tavo::reference {

// Every digit of |x| (finite): integer digits, and when x has a fraction, a
// point and all of its digits.
std::string exact_decimal(double x);

// "%W.Pf" with the program's rules: 17 significant digits, half up, then P
// decimals, half up; zeros unsigned; width and zero flag as printf; non-finite
// values as "inf", "-inf", "nan".
std::string reference_fixed(double value, int width, int precision, bool zero_pad);

// The field-text reading: the numeric prefix cut out by hand, its first 24
// significant digits kept, the C library's strtod in the "C" locale.
double reference_text_to_number(const char* text);

}  // namespace tavo::reference
