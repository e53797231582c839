// One "%W.Pf" conversion, as every result text of the program prints it.
//
// Rounding is done twice, each time half up: the exact binary value is first
// rounded to 17 significant digits, and that digit string is then cut to P
// decimals. A zero of either sign prints unsigned; a negative value that
// rounds to zero keeps its minus sign. The text is right-aligned in W
// characters, padded with spaces or, with the zero flag, with zeros after the
// sign. Infinities print as "inf" and "-inf", not-a-number as "nan", padded
// with spaces. The text is always NUL-terminated and cut at `capacity` - 1
// characters; the result is the length of the whole text. A short text is
// copied out in one move of sixteen bytes, so up to sixteen may be written
// however short the text, never at or past `capacity`.
//
//   1.45 with "%3.1f"   -> "1.5"     (17 digits: 1.4500000000000000)
//   0.5 with "%2.0f"    -> " 1"      -0.04 with "%3.1f" -> "-0.0"
//   5.25 with "%04.1f"  -> "05.3"    -0.0 with "%2.0f" -> " 0"
#pragma once

#include <cstddef>

namespace tavo {

struct FixedConversion {
  int width = 0;
  int precision = 6;
  bool zero_pad = false;
};

// Enough for any double with up to 17 decimals, the sign and the point.
inline constexpr std::size_t FIXED_TEXT_CAPACITY = 340;

std::size_t format_fixed(double value, FixedConversion conversion, char* out, std::size_t capacity);

// The same text with both roundings always done on the exact decimal digits
// (decimal_digits.h, big integers where 64 bits do not hold them): the slow
// path that format_fixed takes only where its fast one (fixed_rounding.h)
// cannot be exact, kept callable so that tests compare the two.
std::size_t format_fixed_by_digits(double value, FixedConversion conversion, char* out, std::size_t capacity);

}  // namespace tavo
