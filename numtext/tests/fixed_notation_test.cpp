// Number texts: the two-step half-up rounding, signs, padding, non-finite
// values; and the fast path against the slow exact reference.
#include "numtext/fixed_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/result_text.h"
#include "support/reference_numbers.h"

namespace tavo {
namespace {

std::string fixed(double value, int width, int precision, bool zero_pad = false) {
  char text[FIXED_TEXT_CAPACITY];
  format_fixed(value, FixedConversion{width, precision, zero_pad}, text, sizeof text);
  return text;
}

constexpr double INF = std::numeric_limits<double>::infinity();

// One conversion of one value and the text it must give.
struct Case {
  double value;
  int width, precision;
  bool zero_pad;
  const char* text;
};

void expect_texts(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(fixed(c->value, c->width, c->precision, c->zero_pad), c->text) << std::hexfloat << c->value;
  }
}

TEST(FixedNotation, RoundsTwiceHalfUp) {
  const Case cases[] = {
      {1.45, 3, 1, false, "1.5"},  // 1.4499999999999999556 -> 1.4500000000000000 -> 1.5
      {0.5, 2, 0, false, " 1"},
      {2.5, 2, 0, false, " 3"},
      {0.25, 3, 1, false, "0.3"},
      {0.35, 3, 1, false, "0.3"},  // 0.34999999999999997780 -> ...998 at 17 digits
      {0.15, 3, 1, false, "0.1"},
      {0.05, 3, 1, false, "0.1"},
      {0x1.0p-1074, 3, 1, false, "0.0"},
      {59.95, 2, 0, false, "60"},
      {59.94999, 4, 1, true, "59.9"},
      {1234567890123456.5, 0, 0, false, "1234567890123457"},  // a tie at the 17th digit
      {0x1.0p60, 0, 0, false, "1152921504606847000"},         // digits past the 17th are zeros
      {1e300, 0, 0, false,
       "1000000000000000100000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000"},
      {9.9999999999999995, 3, 1, false, "10.0"},
      {99.96, 4, 1, false, "100.0"},
      {0.0, 2, 0, false, " 0"},
  };
  expect_texts(std::begin(cases), std::end(cases));
}

TEST(FixedNotation, SignsAndPadding) {
  const Case cases[] = {
      {-0.0, 2, 0, false, " 0"},  // zero of either sign is unsigned
      {-0.0, 4, 1, true, "00.0"},
      {-0.04, 3, 1, false, "-0.0"},  // a negative value that rounds to zero keeps its sign
      {-0.4, 2, 0, false, "-0"},
      {5.25, 4, 1, true, "05.3"},
      {-5, 2, 0, true, "-5"},
      {-5, 3, 0, true, "-05"},
      {7, 16, 0, false, "               7"},
      {-6, 5, 1, false, " -6.0"},
      {123.456, 2, 0, false, "123"},  // width is a minimum
  };
  expect_texts(std::begin(cases), std::end(cases));
}

TEST(FixedNotation, NonFiniteValuesAreSpelledOut) {
  EXPECT_EQ(fixed(INF, 2, 0), "inf");
  EXPECT_EQ(fixed(-INF, 5, 1), " -inf");
  EXPECT_EQ(fixed(std::nan(""), 4, 1, true), " nan");
  EXPECT_EQ(fixed(-std::nan(""), 2, 0), "nan");
}

TEST(FixedNotation, NeverOverrunsItsBuffer) {
  char text[8];
  std::memset(text, 'x', sizeof text);
  const std::size_t length = format_fixed(-1e300, FixedConversion{0, 1, false}, text, 5);
  EXPECT_EQ(length, 304u);  // the whole text's length
  EXPECT_STREQ(text, "-100");
  EXPECT_EQ(text[5], 'x');
}

TEST(LeadingDigits, AreTheExactValuesDigitsCutOff) {
  struct Case {
    double value;
    const char* digits;
    int point;
  };
  const Case cases[] = {
      {1.45, "144999999999999995", 1},
      {0.25, "250000000000000000", 0},
      {0x1.0p60, "115292150460684697", 19},
      {0x1.0p-1074, "494065645841246544", -323},
      {std::numeric_limits<double>::max(), "179769313486231570", 309},
      {0.001, "100000000000000002", -2},
  };
  for (const Case& c : cases) {
    const LeadingDigits digits = leading_digits(c.value);
    EXPECT_EQ(std::string(digits.digits, EXACT_DIGITS), c.digits) << c.value;
    EXPECT_EQ(digits.point_position, c.point) << c.value;
  }
}

// The conversions the program's texts use.
const FixedConversion PROGRAM_CONVERSIONS[] = {
    {2, 0, false}, {2, 0, true}, {4, 1, true}, {3, 1, false}, {5, 1, false}, {16, 0, false},
};

void expect_matches_reference(double value) {
  for (const FixedConversion& conversion : PROGRAM_CONVERSIONS) {
    char text[FIXED_TEXT_CAPACITY];
    format_fixed(value, conversion, text, sizeof text);
    ASSERT_EQ(text,
              reference::reference_fixed(value, conversion.width, conversion.precision, conversion.zero_pad))
        << std::hexfloat << value << " width " << conversion.width << " precision " << conversion.precision;
  }
}

TEST(FixedNotation, MatchesTheExactReferenceOnTiesAndNearTies) {
  // Decimal ties at one and zero decimals, their neighbours one unit in the
  // last place away, and the halves of the dyadic grid.
  for (int k = 0; k < 2000; ++k) {
    const double tie_one_decimal = k / 100.0 + 0.05;
    const double tie_whole = k + 0.5;
    for (const double value : {tie_one_decimal, tie_whole, static_cast<double>(k) / 1024}) {
      for (const double near : {value, std::nextafter(value, 0.0), std::nextafter(value, INF)}) {
        expect_matches_reference(near);
        expect_matches_reference(-near);
      }
    }
  }
  // Exact ties at the 17th significant digit: x.5 with 16 digits before it.
  for (double value = 1e15 + 0.5; value < 1e15 + 200; value += 1) expect_matches_reference(value);
}

TEST(FixedNotation, MatchesTheExactReferenceOnRandomBitPatterns) {
  std::mt19937_64 random(20261212);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // Most draws have huge or tiny exponents; keep half of them in the
    // range a runner's numbers live in.
    if (i % 2 == 0 && std::isfinite(value)) {
      int exponent = 0;
      value = std::ldexp(std::frexp(value, &exponent), static_cast<int>(random() % 80) - 20);
    }
    expect_matches_reference(value);
  }
}

}  // namespace
}  // namespace tavo
