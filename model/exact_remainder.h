// The remainder of a division that truncates toward zero, as std::fmod
// gives it, bit for bit, without the library's general long division.
//
// remainder_toward_zero(x, divisor) is std::fmod(x, divisor) for a divisor
// that is a whole number from 1 to 64: the sign of x, an exact result. Below
// 2^46 it is the magnitude less the divisor times the truncated quotient of
// one division, each step exact, as the comments show. Larger magnitudes,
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
  // The truncated quotient is the true one. Rounding cannot lift it to the
  // next whole number n: a magnitude below n * divisor (a double, in the
  // binade [2^E, 2^(E+1))) is at least one of its units, 2^(E-52), below it,
  // so the exact quotient is at least 2^(E-52) / divisor below n, more than
  // half a unit of n (n < 2^(E+1) / divisor), and rounds to below n.
  const auto quotient = static_cast<double>(static_cast<std::int64_t>(magnitude / divisor));
  // The product is exact, and it lies within a factor of two of the
  // magnitude whenever it is not zero, so the difference is exact too.
  const double remainder = magnitude - quotient * divisor;
  return std::signbit(x) ? -remainder : remainder;
}

}  // namespace tavo
