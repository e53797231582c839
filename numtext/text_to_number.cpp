#include "numtext/text_to_number.h"

#include <cmath>
#include <cstdint>

#include "numtext/big_uint.h"

namespace tavo {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A written exponent beyond this overflows or underflows whatever the digits
// are (no text held in memory has this many digits to balance it), so a
// larger one is held at it rather than overflowing. The digit counts need
// no limit: they cannot exceed the text's length.
constexpr std::int64_t EXPONENT_LIMIT = 1000000000000000;

// A decimal number as read: value = digits * 10^exponent, with at most
// SIGNIFICANT_DIGITS_READ digits and no leading zeros.
struct DecimalNumber {
  char digits[SIGNIFICANT_DIGITS_READ] = {};
  int digit_count = 0;
  std::int64_t exponent = 0;
  bool negative = false;
};

// Reads the numeric prefix of `text` into `number`, and where it ends into
// `end`; false when there is none. The one scanner of the grammar: the
// value and the length of what is read both come from it.
bool read_decimal(const char* text, DecimalNumber& number, const char*& end) {
  const char* p = text;
  while (is_white_space(*p)) ++p;
  if (*p == '+' || *p == '-') {
    number.negative = *p == '-';
    ++p;
  }

  bool any_digit = false;
  std::int64_t dropped_integer_digits = 0;
  std::int64_t leading_fraction_zeros = 0;
  int fraction_digits_kept = 0;
  const auto take_digit = [&](char digit, bool in_fraction) {
    any_digit = true;
    if (number.digit_count == 0 && digit == '0') {
      if (in_fraction) ++leading_fraction_zeros;
      return;
    }
    if (number.digit_count < SIGNIFICANT_DIGITS_READ) {
      number.digits[number.digit_count++] = digit;
      if (in_fraction) ++fraction_digits_kept;
    } else if (!in_fraction) {
      ++dropped_integer_digits;
    }
  };
  for (; is_digit(*p); ++p) take_digit(*p, false);
  if (*p == '.') {
    // "5." is a number; a lone "." is not.
    if (any_digit || is_digit(p[1])) {
      for (++p; is_digit(*p); ++p) {
        take_digit(*p, true);
      }
    }
  }
  if (!any_digit) return false;

  std::int64_t written_exponent = 0;
  if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
    const char* q = p + 1;
    bool exponent_negative = false;
    if (*q == '+' || *q == '-') {
      exponent_negative = *q == '-';
      ++q;
    }
    const char* const exponent_digits = q;
    for (; is_digit(*q); ++q) {
      if (written_exponent < EXPONENT_LIMIT) written_exponent = written_exponent * 10 + (*q - '0');
    }
    if (exponent_negative) written_exponent = -written_exponent;
    // An exponent letter without digits is not read.
    if (q != exponent_digits) p = q;
  }
  end = p;
  number.exponent = written_exponent + dropped_integer_digits - leading_fraction_zeros - fraction_digits_kept;
  return true;
}

// Every digit string of up to 15 digits is exact as a double, and so are the
// powers of ten up to 10^22; one correctly rounded operation then gives the
// nearest double.
constexpr int FAST_PATH_DIGITS = 15;
constexpr std::int64_t FAST_PATH_EXPONENT = 22;

double exact_power_of_ten(std::int64_t exponent) {
  double power = 1;
  for (std::int64_t i = 0; i < exponent; ++i) power *= 10;  // exact up to 10^22
  return power;
}

double nearest_double(const DecimalNumber& number) {
  const std::int64_t magnitude = number.digit_count + number.exponent;  // value < 10^magnitude
  if (magnitude <= -324) return 0;                                      // below half the least denormal
  if (magnitude > 310) return HUGE_VAL;                                 // at least 10^310

  if (number.digit_count <= FAST_PATH_DIGITS && number.exponent >= -FAST_PATH_EXPONENT &&
      number.exponent <= FAST_PATH_EXPONENT) {
    std::int64_t digits_value = 0;
    for (int i = 0; i < number.digit_count; ++i) digits_value = digits_value * 10 + (number.digits[i] - '0');
    const auto significand = static_cast<double>(digits_value);
    return number.exponent >= 0 ? significand * exact_power_of_ten(number.exponent)
                                : significand / exact_power_of_ten(-number.exponent);
  }

  // value = numerator / denominator exactly, then q * 2^k with 53 bits in q.
  BigUint numerator;
  for (int i = 0; i < number.digit_count; ++i) numerator.multiply_add(10, number.digits[i] - '0');
  BigUint denominator(1);
  if (number.exponent >= 0) {
    numerator.multiply_pow10(static_cast<int>(number.exponent));
  } else {
    denominator.multiply_pow10(static_cast<int>(-number.exponent));
  }

  constexpr int SIGNIFICAND_BITS = 53;
  constexpr int LEAST_DENORMAL_EXPONENT = -1074;
  // value / 2^k lies in [2^52, 2^54) for this k; one more bit if it is 2^53 or more.
  int k = numerator.bit_length() - denominator.bit_length() - SIGNIFICAND_BITS;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = k < LEAST_DENORMAL_EXPONENT ? LEAST_DENORMAL_EXPONENT : k;
    BigUint scaled_numerator = numerator;
    BigUint scaled_denominator = denominator;
    if (scale >= 0) {
      scaled_denominator.shift_left(scale);
    } else {
      scaled_numerator.shift_left(-scale);
    }
    const SmallQuotient q = divide_to_small_quotient(scaled_numerator, scaled_denominator);
    if (q.quotient >> SIGNIFICAND_BITS != 0 && attempt == 0) {
      ++k;
      continue;
    }
    std::uint64_t significand = q.quotient;
    if (q.remainder_vs_half > 0 || (q.remainder_vs_half == 0 && (significand & 1) != 0)) {
      ++significand;  // to nearest, ties to even; 2^53 is still exact
    }
    // Exact scaling; past the largest double it gives the infinity that
    // rounding to nearest calls for.
    return std::ldexp(static_cast<double>(significand), scale);
  }
  return 0;  // not reached: the second attempt always returns
}

}  // namespace

double text_to_number(const char* text) {
  DecimalNumber number;
  const char* end = text;
  if (!read_decimal(text, number, end)) return 0;
  const double magnitude = number.digit_count == 0 ? 0.0 : nearest_double(number);
  return number.negative ? -magnitude : magnitude;
}

}  // namespace tavo

namespace tavo {

std::size_t field_number_length(const char* text) {
  DecimalNumber number;
  const char* end = text;
  return read_decimal(text, number, end) ? static_cast<std::size_t>(end - text) : 0;
}

bool is_field_number(const std::string& text) {
  return !text.empty() && !is_white_space(text[0]) && field_number_length(text.c_str()) == text.size();
}

}  // namespace tavo
