// The big integers under the exact conversions, checked against values that
// fit 64 bits.
#include "numtext/big_uint.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tavo {
namespace {

TEST(BigUint, ArithmeticAgreesWithSixtyFourBits) {
  EXPECT_EQ(compare(BigUint(7).shift_left(3), BigUint(56)), 0);
  BigUint thousand = BigUint(1).multiply_pow10(3);
  // 1000 / 7 is 142 remainder 6: divide_small returns the remainder and leaves the quotient in the
  // number itself.
  EXPECT_EQ(thousand.divide_small(7), 6u);
  EXPECT_EQ(compare(thousand, BigUint(142)), 0);

  // 5^27 is the largest power of five below 2^64.
  EXPECT_EQ(compare(BigUint(1).multiply_pow5(27), BigUint(7450580596923828125ull)), 0);
  // (2^32 - 1) * (2^32 - 1) + (2^32 - 1) is 2^64 - 2^32, which fills the top 32 bits of 64
  // exactly.
  EXPECT_EQ(
      compare(BigUint(0xFFFFFFFFull).multiply_add(0xFFFFFFFFu, 0xFFFFFFFFu), BigUint(0xFFFFFFFF00000000ull)),
      0);
  EXPECT_EQ(compare(BigUint(1ull << 63).shift_right_one(), BigUint(1ull << 62)), 0);
  EXPECT_EQ(compare(BigUint(1ull << 40).subtract(BigUint(1)), BigUint((1ull << 40) - 1)), 0);
  EXPECT_EQ(BigUint(1).shift_left(100).bit_length(), 101);
  EXPECT_LT(compare(BigUint(5), BigUint(1).shift_left(40)), 0);
}

TEST(BigUint, SmallQuotientsAndTheirRemainders) {
  struct Case {
    std::uint64_t numerator, denominator, quotient;
    // As the case comments show, -1, 0 and 1 mean the remainder is below, at or above half the
    // denominator, and no remainder counts as below.
    int remainder_vs_half;
  };
  const Case cases[] = {
      {100, 7, 14, -1},  // remainder 2 of 7
      {101, 2, 50, 0},   // remainder exactly half
      {104, 7, 14, 1},   // remainder 6 of 7
      {98, 7, 14, -1},   // no remainder
      {3, 7, 0, -1},    {(1ull << 60) + 3, 1ull << 20, 1ull << 40, -1},
  };
  for (const Case& c : cases) {
    BigUint numerator(c.numerator);
    const SmallQuotient q = divide_to_small_quotient(numerator, BigUint(c.denominator));
    EXPECT_EQ(q.quotient, c.quotient) << c.numerator << " / " << c.denominator;
    EXPECT_EQ(q.remainder_vs_half, c.remainder_vs_half) << c.numerator << " / " << c.denominator;
  }
  // Quotients of 54 bits out of numbers far beyond 64.
  BigUint numerator = BigUint(12345).shift_left(1000);
  // 12345 * 2^1000 / 2^960 is 12345 * 2^40 with no remainder, so the comparison with half gives
  // -1.
  const SmallQuotient q = divide_to_small_quotient(numerator, BigUint(1).shift_left(960));
  EXPECT_EQ(q.quotient, 12345ull << 40);
  EXPECT_EQ(q.remainder_vs_half, -1);
}

}  // namespace
}  // namespace tavo
