// The fast rounding path: its exact units where it answers, its refusals
// where it cannot be exact, and the 128-bit product under it. The same path
// is compared with the exact digit path on millions of values by
// fixed_paths_compare.
#include "numtext/fixed_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "numtext/wide_product.h"

namespace tavo {
namespace {

TEST(FixedRounding, RoundsTwiceHalfUpOnTheExactValue) {
  struct Case {
    double magnitude;
    int precision;
    std::uint64_t units;
  };
  const Case cases[] = {
      {1.45, 1, 15},  // 1.4499999999999999556 -> 1.4500000000000000 -> 1.5
      {0.35, 1, 3},   // 0.34999999999999997780 -> 0.34999999999999998
      {0.15, 1, 1},   // 0.1499999999999999944 -> 0.14999999999999999
      {59.95, 0, 60},
      {59.94999, 1, 599},
      {0.5, 0, 1},
      {2.5, 0, 3},
      {0.25, 1, 3},
      {0.04, 1, 0},
      {0.05, 1, 1},  // 0.05000000000000000277
      {9.9999999999999995, 1, 100},
      {1234567890123456.5, 0, 1234567890123457},  // a tie at the 17th digit, already whole
      {4503599627370495.5, 0, 4503599627370496},  // 2^52 - 0.5
      {0.1, 17, 10000000000000001},               // every digit the 17 reach: 0.10000000000000001
      {0x1.0p-30, 7, 0},
      {0x1.0p-31, 3, 0},  // below the range: zero at up to 7 places
      {0x1.0p-1074, 0, 0},
      {0.0, 5, 0},
      {49.83, 1, 498},
      {5.9999999999999995, 0, 6},  // 17 digits carry into a new leading digit
      {59.0, 0, 59},
      {0x1.fffffffffffffp51, 0, 4503599627370496},  // 2^52 - 1/2: the half rounds up
      // No decimals: the fraction decides.
      {28.5, 0, 29},
      {0x1.c7fffffffffffp4, 0, 28},  // 28.499999999999996
      {0.5, 0, 1},
      {0x1.fffffffffffffp-2, 0, 0},  // 0.49999999999999994
  };
  for (const Case& c : cases) {
    std::uint64_t units = 99;
    EXPECT_TRUE(round_twice_fast(c.magnitude, c.precision, units)) << std::hexfloat << c.magnitude;
    EXPECT_EQ(units, c.units) << std::hexfloat << c.magnitude << " to " << c.precision << " places";
  }
}

TEST(FixedRounding, LeavesToTheDigitPathWhatItCannotDoExactly) {
  struct Case {
    double magnitude;
    int precision;
  };
  const Case cases[] = {
      {0x1.0p53, 0},  // 17 digits past the 16th integer digit: zeros
      {1e300, 1},
      {0x1.0p-31, 8},   // tiny with many places
      {1e15 + 0.5, 2},  // places beyond the 17 digits
      {0.1, 18},
      {1.0, -1},
      {std::numeric_limits<double>::infinity(), 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
      {-1.0, 1},  // not a magnitude
  };
  for (const Case& c : cases) {
    std::uint64_t units = 99;
    EXPECT_FALSE(round_twice_fast(c.magnitude, c.precision, units)) << c.magnitude << " to " << c.precision;
  }
}

TEST(WideProduct, IsExactIn128Bits) {
  const std::uint64_t two_to_40 = std::uint64_t{1} << 40;
  const WideProduct carry = multiply(std::uint64_t{1} << 63, 4);
  EXPECT_EQ(carry.high, 2u);
  EXPECT_EQ(carry.low, 0u);
  const WideProduct product = multiply(two_to_40 + 1, two_to_40);
  EXPECT_EQ(shift_right(product, 80), 1u);
  EXPECT_EQ(shift_right(product, 40), two_to_40 + 1);
  EXPECT_TRUE(bit_is_set(product, 40));
  EXPECT_FALSE(bit_is_set(product, 41));
  EXPECT_TRUE(bit_is_set(product, 80));
  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
  const WideProduct largest = multiply(~std::uint64_t{0}, ~std::uint64_t{0});
  EXPECT_EQ(largest.high, ~std::uint64_t{0} - 1);
  EXPECT_EQ(largest.low, 1u);
}

}  // namespace
}  // namespace tavo
