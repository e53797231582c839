// The leading decimal digits of a double's exact binary value.
//
// For a finite x > 0, gives the first 18 significant decimal digits of the
// exact value of x, cut off (not rounded), and where the decimal point goes:
// x = 0.d1 d2 ... d18 ... * 10^point_position. Eighteen digits are what
// rounding to 17 digits, ties up, needs: the 18th alone decides it.
//
//   1.45   -> "144999999999999995", point 1  (1.45 is 1.4499999999999999555910...)
//   0.25   -> "250000000000000000", point 0
//   2^60   -> "115292150460684697", point 19
#pragma once

namespace tavo {

inline constexpr int EXACT_DIGITS = 18;

struct LeadingDigits {
  char digits[EXACT_DIGITS];  // '0' to '9'; digits[0] is not '0'
  int point_position;
};

LeadingDigits leading_digits(double x);

}  // namespace tavo
