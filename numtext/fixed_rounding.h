// The fast exact path of the result texts' rounding, for the values the
// program prints: both roundings of fixed_notation.h (to 17 significant
// digits, half up, then to `precision` decimals, half up) done on 64-bit
// integers and one exact 128-bit product, with no digit string.
//
// round_twice_fast gives the magnitude after both roundings as a whole number
// of units of 10^-precision, and true, wherever that is exact by
// construction: 2^-30 <= magnitude < 2^53 with precision at most the places
// the 17 digits reach, and any magnitude below 2^-30 with precision at most
// 7 (those round to 0). Elsewhere (huge or tiny values,
// many decimals, not finite) it returns false and the caller takes the exact digit path.
//
//   (1.45, 1)  -> 15   (17 digits: 1.4500000000000000)
//   (0.35, 1)  -> 3    (0.34999999999999997780: 0.34999999999999998)
//   (59.95, 0) -> 60   (2^53, 0) -> false
#pragma once

#include <cstdint>
#include <cstring>

#include "numtext/wide_product.h"

namespace tavo {

// The most decimals the fast path takes.
inline constexpr int FAST_ROUNDING_MAX_PRECISION = 17;

// Defined here, inline: it is the inner step of every number text.
namespace fixed_rounding_detail {

inline constexpr std::uint64_t POWERS_OF_TEN[] = {1,
                                                  10,
                                                  100,
                                                  1000,
                                                  10000,
                                                  100000,
                                                  1000000,
                                                  10000000,
                                                  100000000,
                                                  1000000000,
                                                  10000000000,
                                                  100000000000,
                                                  1000000000000,
                                                  10000000000000,
                                                  100000000000000,
                                                  1000000000000000,
                                                  10000000000000000,
                                                  100000000000000000};
inline constexpr int MAX_POWER_OF_TEN = 17;
static_assert(FAST_ROUNDING_MAX_PRECISION <= MAX_POWER_OF_TEN);
inline constexpr std::uint64_t TEN_TO_16 = POWERS_OF_TEN[16];
inline constexpr std::uint64_t TEN_TO_17 = POWERS_OF_TEN[17];

// 5^0 to 5^27, every power of five below 2^64.
inline constexpr int MAX_POWER_OF_FIVE = 27;
struct PowersOfFive {
  std::uint64_t values[MAX_POWER_OF_FIVE + 1];
  constexpr PowersOfFive() : values() {
    values[0] = 1;
    for (int i = 1; i <= MAX_POWER_OF_FIVE; ++i) values[i] = values[i - 1] * 5;
  }
};
inline constexpr PowersOfFive POWERS_OF_FIVE;

inline constexpr int SIGNIFICAND_BITS = 52;  // stored bits; the leading one is implicit
inline constexpr int EXPONENT_BIAS = 1075;   // value = significand * 2^(field - 1075)
inline constexpr int SMALLEST_FAST_EXPONENT = -30;
inline constexpr int LARGEST_FAST_EXPONENT = 53;
// The short path for one decimal: below this magnitude, a product whose
// fraction is further than CLEAR_OF_HALF from a half rounds as the exact
// path would.
inline constexpr double ONE_DECIMAL_SHORT_PATH_LIMIT = 1000;
inline constexpr double CLEAR_OF_HALF = 1e-9;
// Below 2^-30 the 17-digit value is at most 10^-9, under half of 10^-7.
inline constexpr int MAX_PRECISION_ROUNDED_TO_ZERO = 7;

// floor(exponent * log10(2)) for |exponent| < 1650, on integers only.
inline int floor_log10_pow2(int exponent) {
  const int scaled = exponent * 78913;  // 78913 / 2^18 = log10(2) to 7 digits
  return scaled >= 0 ? scaled >> 18 : -((-scaled + (1 << 18) - 1) >> 18);
}

}  // namespace fixed_rounding_detail

inline bool round_twice_fast(double magnitude, int precision, std::uint64_t& units) {
  using namespace fixed_rounding_detail;
  units = 0;
  if (precision < 0 || precision > FAST_ROUNDING_MAX_PRECISION) return false;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  if (bits >> 63 != 0) return false;  // not a magnitude
  const int exponent_field = static_cast<int>(bits >> SIGNIFICAND_BITS);
  // The value's binary order: magnitude in [2^order, 2^(order + 1)).
  const int order = exponent_field - EXPONENT_BIAS + SIGNIFICAND_BITS;
  if (bits == 0) return true;
  // No decimals: a double below the half past a whole number is at least a
  // unit in its last place short of it, more than 2^-53 of its magnitude,
  // while rounding to 17 digits moves it by at most 10^-16 / 2 of it;
  // so the 17 digits reach the half only from a double at the half or above
  // it, which is there whenever the magnitude is below 2^52. The fraction
  // alone decides.
  if (precision == 0 && order < LARGEST_FAST_EXPONENT - 1) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);  // exact
    units = whole + (fraction >= 0.5 ? 1 : 0);
    return true;
  }
  // One decimal, below 1000, the seconds and paces of the program: the
  // product magnitude * 10 is within 10^4 * 2^-53 (about 1.1e-12) of the
  // exact one, and rounding to 17 digits moves that by at most 10 * 10^-14
  // / 2; so where the product's fraction is more than 1e-9 from a half, the
  // 17 digits round the same way. Closer than that, the exact path decides.
  if (precision == 1 && magnitude < ONE_DECIMAL_SHORT_PATH_LIMIT) {
    const double product = magnitude * 10;
    const auto whole = static_cast<std::uint64_t>(product);
    const double fraction = product - static_cast<double>(whole);  // exact
    if (fraction < 0.5 - CLEAR_OF_HALF) {
      units = whole;
      return true;
    }
    if (fraction > 0.5 + CLEAR_OF_HALF) {
      units = whole + 1;
      return true;
    }
  }
  if (order < SMALLEST_FAST_EXPONENT) return precision <= MAX_PRECISION_ROUNDED_TO_ZERO;
  if (order >= LARGEST_FAST_EXPONENT) return false;  // infinities and not-a-number too

  // magnitude = significand * 2^binary_exponent, significand in [2^52, 2^53).
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << SIGNIFICAND_BITS) - 1)) | (std::uint64_t{1} << SIGNIFICAND_BITS);
  const int binary_exponent = order - SIGNIFICAND_BITS;

  // Scale by 10^decimals so that 10^16 <= magnitude * 10^decimals < 2 * 10^17:
  // since 10^f <= 2^order < 10^(f + 1), this is decimals = 16 - f.
  int decimals = 16 - floor_log10_pow2(order);
  if (decimals < 0 || decimals > MAX_POWER_OF_FIVE) return false;

  // magnitude * 10^decimals = significand * 5^decimals * 2^(binary_exponent + decimals),
  // exact in 128 bits (53 + 63 bits at most).
  const WideProduct product = multiply(significand, POWERS_OF_FIVE.values[decimals]);
  const int shift = binary_exponent + decimals;
  std::uint64_t whole = 0;    // floor(magnitude * 10^decimals)
  bool half_or_more = false;  // its fraction is at least one half
  if (shift >= 0) {
    if (product.high != 0 || shift >= 64 || (product.low >> (63 - shift)) != 0) return false;
    whole = product.low << shift;
  } else {
    const int fraction_bits = -shift;
    if (fraction_bits >= 128) return false;
    if (fraction_bits < 64 && (product.high >> fraction_bits) != 0) return false;
    whole = shift_right(product, fraction_bits);
    half_or_more = bit_is_set(product, fraction_bits - 1);
  }
  if (whole < TEN_TO_16) return false;

  // The first rounding: 17 significant digits, half up on the exact value.
  std::uint64_t digits17 = 0;
  if (whole < TEN_TO_17) {
    digits17 = whole + (half_or_more ? 1 : 0);
  } else {
    // One digit too many: drop it, rounding half up. The fraction below the
    // dropped digit cannot move floor((whole + 5) / 10).
    --decimals;
    digits17 = (whole + 5) / 10;
    if (digits17 > TEN_TO_17) return false;
  }

  // The second rounding: to `precision` decimals, half up on the 17 digits.
  const int cut = decimals - precision;
  if (cut < 0) return false;                // zeros past the 17th digit: left to the digit path
  if (cut > MAX_POWER_OF_TEN) return true;  // 10^17 >= digits17: below half of the last place kept
  const std::uint64_t place = POWERS_OF_TEN[cut];
  units = (digits17 + place / 2) / place;
  return true;
}

}  // namespace tavo
