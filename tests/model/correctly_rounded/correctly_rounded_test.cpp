// tavo::cr::exp and tavo::cr::pow against GNU MPFR: the headers' examples,
// special values, the hard cases, the tables, the slow path's rounding, and
// a short differential run (the long one is correctly_rounded_differential).
#include <gtest/gtest.h>
#include <mpfr.h>
#include <stdint.h>  // before mpfr.h, for mpfr_get_uj

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "expected_results.h"
#include "hard_cases.h"
#include "model/correctly_rounded/double_double.h"
#include "model/correctly_rounded/exp.h"
#include "model/correctly_rounded/fast_paths.h"
#include "model/correctly_rounded/multiprecision.h"
#include "model/correctly_rounded/pow.h"
#include "model/correctly_rounded/tables.h"
#include "model/model_math.h"
#include "model_arguments.h"
#include "mpfr_reference.h"

namespace tavo::cr::testing {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string hex(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

// The same double, or both NaN.
::testing::AssertionResult same_bits(double ours, double expected) {
  if ((ours != ours && expected != expected) || bits_of(ours) == bits_of(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << hex(ours) << " instead of " << hex(expected);
}

TEST(CorrectlyRounded, HeadersExamples) {
  EXPECT_TRUE(same_bits(tavo::cr::exp(1), 0x1.5bf0a8b145769p+1));
  EXPECT_TRUE(same_bits(tavo::cr::exp(-0x1p-26), 0x1.ffffff8000001p-1));
  EXPECT_TRUE(same_bits(tavo::cr::exp(-745.1332191019411), 0x0.0000000000001p-1022));
  EXPECT_TRUE(same_bits(tavo::cr::exp(709.782712893384), 0x1.fffffffffff2ap+1023));
  EXPECT_TRUE(same_bits(tavo::cr::pow(10, 1.055), 0x1.6b341605660a6p+3));
  EXPECT_TRUE(same_bits(tavo::cr::pow(42.195, -1.055), 0x1.3c0f5eea8ce58p-6));
  EXPECT_TRUE(same_bits(tavo::cr::pow(0, -1.055), INF));
  EXPECT_TRUE(same_bits(tavo::cr::pow(2, 0.5), NOT_A_NUMBER));
  EXPECT_TRUE(same_bits(model_math::exp(1), 0x1.5bf0a8b145769p+1));
  EXPECT_TRUE(same_bits(model_math::pow(10, 1.055), 0x1.6b341605660a6p+3));
  EXPECT_TRUE(same_bits(detail::slow_exp(1), 0x1.5bf0a8b145769p+1));
  EXPECT_TRUE(same_bits(detail::slow_exp(-745.1332191019411), 0x0.0000000000001p-1022));
  EXPECT_TRUE(same_bits(detail::slow_pow(10, 1.055), 0x1.6b341605660a6p+3));
  double result = 0;
  EXPECT_TRUE(detail::fast_exp(1, 0, 0, &result));
  EXPECT_TRUE(same_bits(result, 0x1.5bf0a8b145769p+1));
  const detail::DoubleDouble ln2 = detail::fast_ln(2);
  EXPECT_TRUE(same_bits(ln2.hi, 0x1.62e42fefa39efp-1));
  EXPECT_TRUE(same_bits(ln2.lo, 0x1.abcap-56));
  const detail::DoubleDouble sum = detail::two_sum(1, 0x1p-60);
  EXPECT_TRUE(same_bits(sum.hi, 1) && same_bits(sum.lo, 0x1p-60));
  const detail::DoubleDouble product = detail::two_product(1 + 0x1p-30, 1 + 0x1p-30);
  EXPECT_TRUE(same_bits(product.hi, 1 + 0x1p-29) && same_bits(product.lo, 0x1p-60));
  EXPECT_TRUE(same_bits(detail::EXP2_TABLE[0].hi, 1) && same_bits(detail::EXP2_TABLE[0].lo, 0));
  EXPECT_TRUE(same_bits(detail::EXP2_TABLE[128].hi, 0x1.6a09e667f3bcdp+0));
  EXPECT_TRUE(same_bits(detail::EXP2_TABLE[128].lo, -0x1.bdd3413b26456p-54));
  EXPECT_TRUE(same_bits(detail::LOG_TABLE[0].reciprocal, 0x1.ff007fcp-1));
  EXPECT_TRUE(same_bits(detail::LOG_TABLE[0].minus_ln_reciprocal.hi, 0x1.ff802adab10e6p-10));
  EXPECT_TRUE(same_bits(detail::LOG_TABLE[0].minus_ln_reciprocal.lo, 0x1.e31e3a153e407p-64));
}

TEST(CorrectlyRounded, ExpSpecialValuesAndEdges) {
  const struct {
    double x;
    double expected;
  } cases[] = {
      {0.0, 1},
      {-0.0, 1},
      {NOT_A_NUMBER, NOT_A_NUMBER},
      {INF, INF},
      {-INF, 0},
      {0x1p-61, 1},
      {-0x1p-61, 1},
      {709.782712893384, 0x1.fffffffffff2ap+1023},  // the largest x with a finite e^x
      {709.7827128933841, INF},
      {710, INF},
      {1e300, INF},
      {-745.1332191019411, 0x0.0000000000001p-1022},  // the least subnormal
      {-745.1332191019412, 0},
      {-746, 0},
      {-1e300, 0},
      {-708.3964185322641, 0x1.000000000007cp-1022},  // near the least normal
      {-708.3964185322642, 0x0.ffffffffffe7cp-1022},
      // Either side of 708, where the first step's range ends.
      {707.9999999999999, 0x1.586f6bf260a4p+1021},
      {708, 0x1.586f6bf260cf1p+1021},
      {-707.9999999999999, 0x1.7c8ab2288cca4p-1022},
      {-708, 0x1.7c8ab2288c9abp-1022},
      // Tiny arguments, which the first step takes as any other.
      {0x1p-1074, 1},
      {-0x1p-1074, 1},
      {0x1p-60, 1},
      {-0x1p-60, 1},
      // Next to the midpoints beside 1: 1 + 2^-53 and 1 - 2^-54.
      {0x1.fffffffffffffp-54, 1},
      {0x1p-53, 0x1.0000000000001p+0},
      {-0x1p-54, 1},
      {-0x1.0000000000001p-54, 0x1.fffffffffffffp-1},
      // ln 2 / 512, where the table index changes.
      {0x1.62e42fefa39efp-10, 0x1.0058c86da1c0ap+0},
      {-0x1.62e42fefa39efp-10, 0x1.ff4eaca4391b6p-1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same_bits(tavo::cr::exp(c.x), c.expected)) << "exp(" << hex(c.x) << ")";
    EXPECT_TRUE(same_bits(tavo::cr::exp(c.x), mpfr_exp(c.x))) << "exp(" << hex(c.x) << ") against MPFR";
  }
  EXPECT_FALSE(std::signbit(tavo::cr::exp(-INF)));
}

TEST(CorrectlyRounded, PowSpecialValuesAndDomain) {
  const struct {
    double x;
    double y;
    double expected;
  } cases[] = {
      {1, 1.055, 1},
      {1, NOT_A_NUMBER, 1},
      {NOT_A_NUMBER, 0, 1},
      {2, 0, 1},
      {NOT_A_NUMBER, 1.055, NOT_A_NUMBER},
      {2, NOT_A_NUMBER, NOT_A_NUMBER},
      {0, 1.055, 0},
      {-0.0, 1.055, 0},
      {0, -1.055, INF},
      {-0.0, -1.055, INF},
      {INF, 1.055, INF},
      {INF, -1.055, 0},
      {-INF, 1.055, INF},
      {-INF, -1.055, 0},
      {-2, 1.055, NOT_A_NUMBER},
      {1.5, INF, INF},
      {0.5, INF, 0},
      {1.5, -INF, 0},
      {0.5, -INF, INF},
      {-1, INF, 1},
      {0x1p-1074, 1.055, 0},                     // underflow
      {0x1p-1074, -1.055, INF},                  // overflow
      {1e300, -1.055, 0x0.000000061aa09p-1022},  // a subnormal result
      // Outside the exponents it rounds correctly: NaN.
      {2, 0.5, NOT_A_NUMBER},
      {2, 2, NOT_A_NUMBER},
      {2, 3 * 0x1p-11, NOT_A_NUMBER},
      {2, 0x1p-11, NOT_A_NUMBER},
      {2, 1024.0009765625, NOT_A_NUMBER},
      {2, 0x1.8p-11, NOT_A_NUMBER},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same_bits(tavo::cr::pow(c.x, c.y), c.expected))
        << "pow(" << hex(c.x) << ", " << hex(c.y) << ")";
  }
  // The edge of the domain: a last binary digit at 2^-12 is inside it.
  EXPECT_TRUE(same_bits(tavo::cr::pow(3, 1 + 0x1p-12), mpfr_pow(3, 1 + 0x1p-12)));
  EXPECT_TRUE(same_bits(tavo::cr::pow(3, 0x1.0000000000001p-10), mpfr_pow(3, 0x1.0000000000001p-10)));
  EXPECT_TRUE(same_bits(tavo::cr::pow(3, 1023.9990234375 + 0x1p-12), mpfr_pow(3, 1023.9990234375 + 0x1p-12)));
}

TEST(CorrectlyRounded, HardCasesRoundAsMpfr) {
  for (const HardExp& c : HARD_EXP) {
    ASSERT_TRUE(same_bits(mpfr_exp(c.x), c.result)) << "the table's row for " << hex(c.x);
    EXPECT_LT(exp_midpoint_distance(c.x), 1e-4) << hex(c.x) << " is not a hard case";
    EXPECT_TRUE(same_bits(tavo::cr::exp(c.x), c.result)) << "exp(" << hex(c.x) << ")";
    EXPECT_TRUE(same_bits(detail::slow_exp(c.x), c.result)) << "slow_exp(" << hex(c.x) << ")";
    // Within 2^-16 ulp (2^-68 on the scale of [1, 2)) of a midpoint, the
    // fast path's bound (2^-67) must leave a normal result to the slow path.
    double fast = 0;
    if (c.result >= 0x1p-1022 && exp_midpoint_distance(c.x) < 0x1p-16) {
      EXPECT_FALSE(detail::fast_exp(c.x, 0, 0, &fast)) << hex(c.x);
    }
  }
  for (const HardPow& c : HARD_POW) {
    ASSERT_TRUE(same_bits(mpfr_pow(c.x, c.y), c.result)) << "the table's row for " << hex(c.x);
    EXPECT_LT(pow_midpoint_distance(c.x, c.y), 1e-2) << hex(c.x) << " is not a hard case";
    EXPECT_TRUE(same_bits(tavo::cr::pow(c.x, c.y), c.result))
        << "pow(" << hex(c.x) << ", " << hex(c.y) << ")";
    EXPECT_TRUE(same_bits(detail::slow_pow(c.x, c.y), c.result)) << "slow_pow(" << hex(c.x) << ")";
  }
}

// The first step's sum before its rounding, T.hi + tail, against e^z / 2^e
// in MPFR: for every table index, at both ends of the reduced interval and
// inside it, over the exponents, with and without a low part zl. The
// error count in fast_paths.cpp is a worst case, 4.81 * 2^-62; the largest
// error sampled (3.84 * 2^-62 when written) must stay under it (a mistake
// in a coefficient, a term or the table's low part shows as 2^-53 or so).
TEST(CorrectlyRounded, FirstExpStepWithinItsErrorCount) {
  const double error_count = 4.81 * 0x1p-62;
  const double step = 0x1.62e42fefa39efp-9;  // ln 2 / 256
  mpfr_t exact, sum;
  mpfr_inits2(300, exact, sum, static_cast<mpfr_ptr>(nullptr));
  double largest_error = 0;
  ArgumentSource source(2718);
  for (int j = 0; j < detail::EXP_TABLE_SIZE; ++j) {
    for (const int e : {-1021, -300, -7, -1, 0, 1, 9, 500, 1020}) {
      for (const double r_share : {-0.49999, -0.4, -0.25, -0.1, 0.0, 0.1, 0.25, 0.4, 0.49999, 0.5}) {
        const double zh = (256.0 * e + j + r_share) * step;
        const double zl = source.uniform() < 0.5 ? 0 : (2 * source.uniform() - 1) * 0x1p-30;
        if (!(zh > -708 && zh < 708)) continue;
        const detail::FirstExpSum first = detail::first_exp_sum(zh, zl);
        const std::int64_t k =
            static_cast<std::int64_t>(first.shifted_k_bits & ((std::uint64_t{1} << 52) - 1)) -
            (std::int64_t{1} << 51);
        const std::int64_t exponent = (k - (k & 255)) / 256;
        mpfr_set_d(exact, zh, MPFR_RNDN);
        mpfr_add_d(exact, exact, zl, MPFR_RNDN);  // exact at 300 bits
        mpfr_exp(exact, exact, MPFR_RNDN);
        mpfr_div_2si(exact, exact, exponent, MPFR_RNDN);
        mpfr_set_d(sum, first.hi, MPFR_RNDN);
        mpfr_add_d(sum, sum, first.tail, MPFR_RNDN);  // exact at 300 bits
        mpfr_sub(sum, sum, exact, MPFR_RNDN);
        largest_error = std::max(largest_error, std::fabs(mpfr_get_d(sum, MPFR_RNDN)));
      }
    }
  }
  mpfr_clears(exact, sum, static_cast<mpfr_ptr>(nullptr));
  EXPECT_LT(largest_error, error_count) << hex(largest_error);
  EXPECT_GT(largest_error, 0);  // the sum was measured, not left out
}

// Each table pair is the double nearest the value and the double nearest
// what is left.
TEST(CorrectlyRounded, TablesAreMpfrsValues) {
  mpfr_t value, rest, reciprocal;
  mpfr_inits2(400, value, rest, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(reciprocal, 32);
  const auto check_pair = [&](const detail::DoubleDouble& pair, const std::string& what) {
    EXPECT_TRUE(same_bits(pair.hi, mpfr_get_d(value, MPFR_RNDN))) << what;
    mpfr_sub_d(rest, value, pair.hi, MPFR_RNDN);
    EXPECT_TRUE(same_bits(pair.lo, mpfr_get_d(rest, MPFR_RNDN))) << what;
  };
  for (int j = 0; j < detail::EXP_TABLE_SIZE; ++j) {
    mpfr_set_si(value, j, MPFR_RNDN);
    mpfr_div_ui(value, value, 256, MPFR_RNDN);
    mpfr_exp2(value, value, MPFR_RNDN);
    check_pair(detail::EXP2_TABLE[j], "2^(" + std::to_string(j) + "/256)");
  }
  for (int i = 0; i < detail::LOG_TABLE_SIZE; ++i) {
    mpfr_set_si(value, 2 * i + 1, MPFR_RNDN);
    mpfr_div_ui(value, value, 512, MPFR_RNDN);
    mpfr_add_ui(value, value, 1, MPFR_RNDN);
    mpfr_ui_div(reciprocal, 1, value, MPFR_RNDN);
    EXPECT_TRUE(same_bits(detail::LOG_TABLE[i].reciprocal, mpfr_get_d(reciprocal, MPFR_RNDN))) << i;
    mpfr_set_d(value, detail::LOG_TABLE[i].reciprocal, MPFR_RNDN);
    mpfr_log(value, value, MPFR_RNDN);
    mpfr_neg(value, value, MPFR_RNDN);
    check_pair(detail::LOG_TABLE[i].minus_ln_reciprocal, "-ln c " + std::to_string(i));
  }
  mpfr_clears(value, rest, reciprocal, static_cast<mpfr_ptr>(nullptr));
}

// The slow path's one rounding: nearest, ties to even, on the subnormal
// grid below 2^-1022, infinity past the largest double.
TEST(CorrectlyRounded, SlowPathRoundsOnceOnTheRightGrid) {
  using detail::Natural;
  using detail::round_to_double;
  const Natural two_53 = Natural::power_of_two(53);
  const struct {
    Natural value;
    int exponent;
    double expected;
  } cases[] = {
      {two_53 + Natural::from_u64(1), 0, 0x1p53},      // a tie: to even, down
      {two_53 + Natural::from_u64(3), 0, 0x1p53 + 4},  // a tie: to even, up
      {(two_53 + Natural::from_u64(1)).shifted_left(1) + Natural::from_u64(1), -1,
       0x1p53 + 2},                                       // above the tie
      {Natural::from_u64(1), -1075, 0},                   // half the least subnormal: to even, 0
      {Natural::from_u64(3), -1075, 0x1p-1073},           // 1.5 subnormal units: to even, 2
      {Natural::from_u64(3), -1076, 0x1p-1074},           // 0.75 of a unit
      {Natural::from_u64(1), -1076, 0},                   // 0.25 of a unit
      {Natural::from_u64(5), -1077, 0x1p-1074},           // 0.625 of a unit
      {two_53 - Natural::from_u64(1), -1075, 0x1p-1022},  // rounds up to the least normal
      {Natural::power_of_two(1024), 0, INF},
      {two_53 - Natural::from_u64(1), 971, 0x1.fffffffffffffp+1023},
      {(two_53 - Natural::from_u64(1)).shifted_left(1) + Natural::from_u64(1), 970, INF},  // the overflow tie
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same_bits(round_to_double(c.value, c.exponent), c.expected)) << hex(c.expected);
  }
}

// The slow path's ln 2: the 1152 bits the program keeps, its series beyond
// them, and MPFR agree within the error bounds the slow path counts on.
TEST(CorrectlyRounded, SlowPathsLn2) {
  using detail::Natural;
  for (int bits : {208, 400, 1152, 1400}) {
    const Natural kept = detail::ln2_fixed(bits);
    const Natural series = detail::ln2_by_series(bits);
    const Natural bound =
        Natural::from_u64(detail::ln2_error_units(bits) + detail::ln2_series_error_units(bits));
    const Natural difference = compare(kept, series) >= 0 ? kept - series : series - kept;
    EXPECT_LE(compare(difference, bound), 0) << bits << " bits";
    // The top 60 bits are MPFR's (or one below, for a carry left out).
    mpfr_t ln2;
    mpfr_init2(ln2, bits + 64);
    mpfr_const_log2(ln2, MPFR_RNDZ);
    mpfr_mul_2ui(ln2, ln2, 60, MPFR_RNDZ);  // the top 60 bits as an integer
    const std::uint64_t top = mpfr_get_uj(ln2, MPFR_RNDZ);
    mpfr_clear(ln2);
    const std::uint64_t kept_top = kept.bits_from(bits - 60, 60);
    EXPECT_LE(top - kept_top, 1u) << bits << " bits";
  }
}

TEST(CorrectlyRounded, TheExpectedResultsTableIsMpfrs) {
  for (std::size_t i = 0; i < EXPECTED_EXP_COUNT; ++i) {
    const double x = from_bits(EXPECTED_EXP[i].x);
    EXPECT_TRUE(same_bits(from_bits(EXPECTED_EXP[i].result), mpfr_exp(x))) << "exp(" << hex(x) << ")";
  }
  for (std::size_t i = 0; i < EXPECTED_POW_COUNT; ++i) {
    const double x = from_bits(EXPECTED_POW[i].x);
    const double y = from_bits(EXPECTED_POW[i].y);
    EXPECT_TRUE(same_bits(from_bits(EXPECTED_POW[i].result), mpfr_pow(x, y)))
        << "pow(" << hex(x) << ", " << hex(y) << ")";
  }
}

// A short run of the differential test, with a seed of its own; each result
// also through the slow path alone.
TEST(CorrectlyRounded, RandomArgumentsOfTheModelsKinds) {
  ArgumentSource source(314159);
  int differences = 0;
  for (int i = 0; i < 20000 && differences < 10; ++i) {
    const double x = source.next_exp_argument();
    const double expected = mpfr_exp(x);
    if (!same_bits(tavo::cr::exp(x), expected)) {
      ADD_FAILURE() << "exp(" << hex(x) << ")";
      ++differences;
    }
    if (i % 16 == 0 && std::fabs(x) >= 0x1p-60 && std::fabs(x) < 746) {
      EXPECT_TRUE(same_bits(detail::slow_exp(x), expected)) << "slow_exp(" << hex(x) << ")";
    }
    const PowArguments a = source.next_pow_argument();
    const double pow_expected = mpfr_pow(a.x, a.y);
    if (!same_bits(tavo::cr::pow(a.x, a.y), pow_expected)) {
      ADD_FAILURE() << "pow(" << hex(a.x) << ", " << hex(a.y) << ")";
      ++differences;
    }
    if (i % 16 == 0 && a.x != 1) {
      EXPECT_TRUE(same_bits(detail::slow_pow(a.x, a.y), pow_expected)) << "slow_pow(" << hex(a.x) << ")";
    }
    // The fast path by splitting, and by FMA where the processor has it,
    // whichever pow takes: each right where it decides, the two alike.
    double by_splitting = 0;
    const bool splitting_decided = a.x != 1 && detail::fast_pow_by_splitting(a.x, a.y, &by_splitting);
    if (splitting_decided) {
      EXPECT_TRUE(same_bits(by_splitting, pow_expected)) << "fast_pow_by_splitting(" << hex(a.x) << ")";
    }
#if TAVO_CR_FMA_VERSIONS
    if (detail::processor_has_fma() && a.x != 1) {
      double by_fma = 0;
      EXPECT_EQ(detail::fast_pow_by_fma(a.x, a.y, &by_fma), splitting_decided) << hex(a.x);
      EXPECT_TRUE(same_bits(by_fma, by_splitting)) << "fast_pow_by_fma(" << hex(a.x) << ")";
    }
#endif
  }
}

}  // namespace
}  // namespace tavo::cr::testing
