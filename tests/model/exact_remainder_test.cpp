#include "model/exact_remainder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace tavo {
namespace {

std::uint64_t bits_of(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

double from_bits(std::uint64_t bits) {
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// Same bits, a NaN as any NaN.
void expect_same_as_fmod(double x, double divisor) {
  const double expected = std::fmod(x, divisor);
  const double got = remainder_toward_zero(x, divisor);
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << std::hexfloat << x << " % " << divisor;
  } else {
    EXPECT_EQ(bits_of(got), bits_of(expected))
        << std::hexfloat << x << " % " << divisor << ": " << got << " against " << expected;
  }
}

TEST(RemainderTowardZero, ExamplesOfTheContract) {
  struct Case {
    double x, divisor, remainder;
  };
  const Case cases[] = {
      {125.5, 60, 5.5}, {-125.5, 60, -5.5}, {120, 60, 0}, {3.75, 1, 0.75}, {59.999, 60, 59.999},
  };
  for (const Case& c : cases) EXPECT_EQ(remainder_toward_zero(c.x, c.divisor), c.remainder) << c.x;
  EXPECT_TRUE(std::signbit(remainder_toward_zero(-120, 60)));
  EXPECT_TRUE(std::signbit(remainder_toward_zero(-0.0, 1)));
  EXPECT_FALSE(std::signbit(remainder_toward_zero(0.0, 60)));
}

TEST(RemainderTowardZero, EdgesGoToTheLibraryOrMatchIt) {
  const double infinity = std::numeric_limits<double>::infinity();
  const double edges[] = {
      0x1p46,
      std::nextafter(0x1p46, 0),
      0x1p46 + 60,
      0x1p52,
      0x1p53 + 2,
      1e300,
      infinity,
      -infinity,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min(),
      0x1p-1074 * 3,
      -0x1p-1060,
  };
  for (double divisor : {1.0, 60.0, 7.0, 64.0}) {
    for (double x : edges) {
      expect_same_as_fmod(x, divisor);
      expect_same_as_fmod(-x, divisor);
    }
  }
}

// Just below, at and just above each multiple of the divisor, where the
// product with the reciprocal is one off for some divisors (5, 13, 49 and
// 61 among them), and the remainder must set it right.
TEST(RemainderTowardZero, AroundEveryMultipleUpToAMillion) {
  for (double divisor : {1.0, 60.0, 5.0, 13.0, 49.0, 61.0}) {
    for (double multiple = divisor; multiple < 1e6; multiple += divisor) {
      double x = multiple;
      for (int step = 0; step < 4; ++step) x = std::nextafter(x, 0);
      for (int step = 0; step < 8; ++step, x = std::nextafter(x, 2e6)) expect_same_as_fmod(x, divisor);
    }
  }
}

// Random bit patterns over every magnitude the fast path takes and beyond,
// and random times in the range a runner's texts use.
TEST(RemainderTowardZero, SameBitsAsTheLibraryOnRandomValues) {
  std::mt19937_64 random(20261213);
  std::uniform_int_distribution<std::uint64_t> exponent_field(0, 1023 + 50);
  std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
  std::uniform_real_distribution<double> minutes(0, 6000);
  for (int i = 0; i < 2'000'000; ++i) {
    const double x = from_bits((exponent_field(random) << 52) | fraction(random));
    const double divisor = (i & 1) != 0 ? 60 : 1;
    expect_same_as_fmod(x, divisor);
    expect_same_as_fmod(-x, divisor);
    expect_same_as_fmod(minutes(random), divisor);
  }
}

}  // namespace
}  // namespace tavo
