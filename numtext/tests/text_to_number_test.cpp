// Reading numbers from field texts: the accepted forms, what ends a number,
// the 24-digit cut, overflow and underflow; and the fast path against the
// slow reference.
#include "numtext/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "support/reference_numbers.h"

namespace tavo {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Equal bits, so that -0.0 differs from 0.0.
void expect_same_double(double actual, double expected, const std::string& text) {
  // The bytes are compared directly; on a mismatch both values print in hex float, so the
  // differing bits show.
  EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0)
      << '"' << text << "\" gave " << std::hexfloat << actual << ", expected " << expected;
}

TEST(TextToNumber, ReadsTheLongestNumericPrefix) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops where the grammar ends, so a comma, a colon, a bare e or d, or an 'x' is left
  // unread. Hex-float expectations pin the exact double.
  const Case cases[] = {
      {"5", 5},
      {"  5,5", 5},
      {"1:30", 1},
      {"1d3", 1000},
      {"1D3", 1000},
      {"2e-1", 0x1.999999999999ap-3},
      {"1E+2", 100},
      {"1e", 1},
      {"1e+", 1},
      {"1dx", 1},
      {".5", 0.5},
      {"5.", 5},
      {"-.5", -0.5},
      {"+7", 7},
      {"\t\n\v\f\r 3", 3},
      {"3.1", 0x1.8cccccccccccdp+1},
      {"0.1", 0x1.999999999999ap-4},
      {"007", 7},
      {"1.5e1x", 15},
      {"50.000001", 0x1.9000008637bdp+5},
  };
  for (const Case& c : cases) expect_same_double(text_to_number(c.text), c.value, c.text);
}

TEST(TextToNumber, TextsWithoutANumberGiveZero) {
  // The literals are split so that \xA0 and \x85 do not take the following digit into the hex
  // escape.
  for (const char* text : {"", " ", ".", "-", "+", "e5", " m", "m", "+-5", "--5", "- 5",
                           "\xA0"
                           "5",
                           "x1", "inf", "nan", "0x10",
                           "\x85"
                           "1"}) {
    // Each must be +0 bit for bit, never -0.
    expect_same_double(text_to_number(text), 0.0, text);
  }
}

TEST(TextToNumber, SignedZerosAndInfinities) {
  expect_same_double(text_to_number("-0"), -0.0, "-0");
  expect_same_double(text_to_number("-0.000"), -0.0, "-0.000");
  // Out of range gives a signed infinity, and below range gives a signed zero.
  expect_same_double(text_to_number("1e400"), INF, "1e400");
  expect_same_double(text_to_number("-1e400"), -INF, "-1e400");
  expect_same_double(text_to_number("1e-400"), 0.0, "1e-400");
  expect_same_double(text_to_number("-1e-400"), -0.0, "-1e-400");
  expect_same_double(text_to_number("1e99999999999999999999"), INF, "huge exponent");
  expect_same_double(text_to_number("1.7976931348623157e308"), std::numeric_limits<double>::max(), "max");
  expect_same_double(text_to_number("1.7976931348623159e308"), INF, "just over max");
  expect_same_double(text_to_number("4.9406564584124654e-324"), 0x1.0p-1074, "least denormal");
  // These two straddle half the least denormal: just over rounds up to 2^-1074, just under rounds
  // down to zero.
  expect_same_double(text_to_number("2.4703282292062328e-324"), 0x1.0p-1074, "just over half of it");
  expect_same_double(text_to_number("2.4703282292062327e-324"), 0.0, "just under half of it");
}

TEST(TextToNumber, OnlyTheFirst24SignificantDigitsCount) {
  // Later digits are dropped, not rounded: 24 nines then a 9 stay below 10^24.
  expect_same_double(text_to_number("999999999999999999999999.9"), 999999999999999999999999.0, "25 nines");
  // Leading zeros do not use up the 24 significant digits.
  expect_same_double(text_to_number("0.0000000000000000000000001000000000000000000000009"), 1e-25,
                     "leading zeros");
  // A tie broken only by the 25th digit: it is not seen, so ties-to-even applies.
  expect_same_double(text_to_number("9007199254740993.000000001"), 9007199254740992.0, "2^53 + 1 and a hair");
  // Dropped integer digits still count as powers of ten.
  expect_same_double(text_to_number("1000000000000000000000000000"), 1e27, "28 digits");
}

TEST(TextToNumber, HowMuchOfATextIsRead) {
  // field_number_length counts leading whitespace (" 5" gives 2), while is_field_number needs the
  // whole text to be a number, with no space on either side.
  struct Case {
    const char* text;
    std::size_t length;  // what field_number_length gives
    bool whole;          // what is_field_number gives
  };
  const Case cases[] = {
      {"5", 1, true},       {"-3", 2, true},    {"+7", 2, true},
      {".5", 2, true},      {"5.", 2, true},    {"1e3", 3, true},
      {"1d1", 3, true},     {"2.E-1", 5, true}, {"00000000000000000005", 20, true},
      {"  5,5", 3, false},  {" 5", 2, false},   {"5 ", 1, false},
      {"1e", 1, false},     {"1e+", 1, false},  {"1dx", 1, false},
      {"1.5e1x", 5, false}, {"1:30", 1, false}, {"5km", 1, false},
      {"0x10", 1, false},   {"", 0, false},     {".", 0, false},
      {"-", 0, false},      {" m", 0, false},   {"inf", 0, false},
      {"nan", 0, false},    {"+-5", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(field_number_length(c.text), c.length) << '"' << c.text << '"';
    EXPECT_EQ(is_field_number(c.text), c.whole) << '"' << c.text << '"';
  }
  // A NUL ends the text the reading sees.
  EXPECT_FALSE(is_field_number(std::string("5\0", 2)));
  // The literal is split so that "\0" followed by "5" is not read as one octal escape; the read
  // stops at the NUL, giving 1.
  EXPECT_EQ(field_number_length(std::string("5\0"
                                            "5",
                                            3)
                                    .c_str()),
            1u);
}

TEST(TextToNumber, WhatIsReadIsAllThatCounts) {
  // The value of a text is the value of the part the reading takes, which
  // is itself a whole number of the grammar (or nothing, read as +0).
  std::mt19937 random(21);
  const std::string alphabet = "0123456789..--++eEdD  \t,x:m";
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 16);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    const std::size_t read = field_number_length(text.c_str());
    ASSERT_LE(read, text.size()) << text;
    const std::string part = text.substr(0, read);
    // The prefix alone must read to the same bits as the whole text.
    expect_same_double(text_to_number(part.c_str()), text_to_number(text.c_str()), text);
    // The counted prefix may start with spaces or tabs, so they are cut before is_field_number; it
    // must be true exactly when something was read.
    const std::size_t start = part.find_first_not_of(" \t");
    EXPECT_EQ(is_field_number(start == std::string::npos ? "" : part.substr(start)), read != 0) << text;
  }
}

TEST(TextToNumber, MatchesTheReferenceOnRandomTexts) {
  std::mt19937 random(79);
  // The digits are repeated to make most texts numeric; up to 39 characters is enough to pass the
  // 24-digit cut.
  const std::string alphabet = "0123456789012345678901234567890123456789..--++eEdD  \t,x";
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    expect_same_double(text_to_number(text.c_str()), reference::reference_text_to_number(text.c_str()), text);
  }
}

TEST(TextToNumber, MatchesTheReferenceOnLongAndExtremeNumbers) {
  std::mt19937 random(1500);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    // There are 1 to 40 digits, and exponents from -350 to 349 pass both ends of the double range.
    const int digits = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
    // The point goes at position 1 or later: after a "-" this gives "-.ddd", and at the end it
    // gives "ddd.".
    if (random() % 3 == 0) text.insert(1 + random() % text.size(), ".");
    const int exponent = static_cast<int>(random() % 700) - 350;
    text += "e" + std::to_string(exponent);
    expect_same_double(text_to_number(text.c_str()), reference::reference_text_to_number(text.c_str()), text);
  }
}

}  // namespace
}  // namespace tavo
