// The fast exact path of the result texts' rounding, for the values the
// program prints: both roundings of fixed_notation.h (to 17 significant
// digits, half up, then to `precision` decimals, half up) done on 64-bit
// integers and one exact 128-bit product, with no digit string.
//
// round_twice_fast gives the magnitude after both roundings as a whole number
// of units of 10^-precision, and true, wherever that is exact by
// construction: 2^-30 <= magnitude < 2^53 with precision at most the places
// the 17 digits reach, and any magnitude below 2^-30 with precision at most
// 7 (those round to 0). Elsewhere (huge or tiny values, many decimals, not
// finite) it returns false and the caller takes the exact digit path.
//
//   (1.45, 1)  -> 15   (17 digits: 1.4500000000000000)
//   (0.35, 1)  -> 3    (0.34999999999999997780: 0.34999999999999998)
//   (59.95, 0) -> 60   (2^53, 0) -> false
#pragma once

#include <cstdint>

namespace tavo {

// The most decimals the fast path takes.
inline constexpr int FAST_ROUNDING_MAX_PRECISION = 17;

bool round_twice_fast(double magnitude, int precision, std::uint64_t& units);

}  // namespace tavo
