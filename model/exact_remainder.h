// The remainder of a division that truncates toward zero, as std::fmod
// gives it, bit for bit, without the library's general long division.
//
// remainder_toward_zero(x, divisor) is std::fmod(x, divisor) for a divisor
// that is a whole number from 1 to 64: the sign of x, an exact result. Below
// 2^46 it is the magnitude less the divisor times the truncated quotient,
// each step exact, as the comments show. Larger magnitudes,
// infinities and not-a-number go to std::fmod.
//
//   (125.5, 60)  -> 5.5     (-125.5, 60) -> -5.5
//   (120, 60)    -> 0       (-120, 60)   -> -0.0
//   (3.75, 1)    -> 0.75
#pragma once

#include <cmath>
#include <cstdint>

namespace tavo {

// Quotients stay below 2^46, so quotient * divisor (at most 2^52) is exact.
inline constexpr double EXACT_REMAINDER_LIMIT = 70368744177664.0;  // 2^46

inline double remainder_toward_zero(double x, double divisor) {
  const double magnitude = std::fabs(x);
  if (!(magnitude < EXACT_REMAINDER_LIMIT)) return std::fmod(x, divisor);
  // The quotient is taken from a product with the reciprocal, which a
  // constant divisor folds, as a division is several times slower: its
  // relative error is at most 2^-52, so below 2^46 it is the true quotient
  // or one off. The remainder tells which: below zero for one too many, the
  // divisor or more for one too few (a nonzero difference never rounds to
  // zero, nor across the divisor, a double), and the true quotient's is
  // taken afresh.
  auto quotient = static_cast<double>(static_cast<std::int64_t>(magnitude * (1 / divisor)));
  double remainder = magnitude - quotient * divisor;
  if (remainder < 0 || remainder >= divisor) {
    quotient += remainder < 0 ? -1 : 1;
    remainder = magnitude - quotient * divisor;
  }
  // With the true quotient: the product is exact, and it lies within a
  // factor of two of the magnitude whenever it is not zero, so the
  // difference is exact too.
  return std::signbit(x) ? -remainder : remainder;
}

}  // namespace tavo
