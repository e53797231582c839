/*
 * Slow reference results built on decimal digit strings. exact_decimal writes every digit of a
 * double by multiplying its integer significand by 2 or by 5 in small steps. reference_fixed
 * rounds those digits twice, half up, first to 17 significant digits and then to the precision,
 * and pads the result to the width. reference_text_to_number scans the numeric prefix by hand,
 * rebuilds it as a literal of at most 24 digits with an exponent, and lets strtod round it in the
 * "C" numeric locale.
 */
#include "support/reference_numbers.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tavo::reference {

namespace {

// Decimal digit strings, most significant first, no sign.
std::string times_small(const std::string& digits, int factor) {
  // Walks from the last digit, writing each digit times factor plus carry; any carry left over is
  // put in front. For example, "95" times 2: 10 gives '0' carry 1, then 19 gives '9' carry 1, and
  // the result is "190".
  std::string product(digits.size(), '0');
  int carry = 0;
  // i-- > 0 visits size-1 down to 0 without the unsigned index wrapping.
  for (std::size_t i = digits.size(); i-- > 0;) {
    const int value = (digits[i] - '0') * factor + carry;
    product[i] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  // With factors up to 2^20 or 5^9 the carry can run to several digits, so this may prepend more
  // than one.
  while (carry > 0) {
    product.insert(product.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  return product;
}

// digits * base^count, in factors of base^step small enough for times_small
// (base^step * 10 stays far below the int limit): the same product as
// `count` single multiplications, in a fraction of the passes, which lets
// the fuzzers check many more values.
std::string times_power(std::string digits, int base, int step, int count) {
  int factor = 1;
  for (int i = 0; i < step; ++i) factor *= base;
  // For example, base 2, step 20, count 45: two passes by 2^20, then five passes by 2.
  for (; count >= step; count -= step) digits = times_small(digits, factor);
  for (; count > 0; --count) digits = times_small(digits, base);
  return digits;
}

// Adds one to the last digit, carrying; may grow by one digit.
std::string plus_one(std::string digits) {
  // Trailing 9s become 0 until a non-9 takes the carry; all nines grow a digit, as "999" becomes
  // "1000".
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

}  // namespace

std::string exact_decimal(double x) {
  // The sign is dropped here; reference_fixed adds it back.
  x = std::fabs(x);
  if (x == 0) return "0";
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);
  // x = significand * 2^(exponent - 53), significand an integer.
  const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 53));
  exponent -= 53;
  std::string digits = std::to_string(significand);
  // A non-negative exponent means x is whole: the digits are only multiplied by 2, with no point.
  if (exponent >= 0) {
    return times_power(digits, 2, 20, exponent);
  }
  // significand / 2^n = significand * 5^n / 10^n
  digits = times_power(digits, 5, 9, -exponent);
  const std::size_t fraction_digits = static_cast<std::size_t>(-exponent);
  // Leading zeros make sure at least one digit stands before the point, as in "0.5".
  if (digits.size() <= fraction_digits) digits.insert(0, fraction_digits - digits.size() + 1, '0');
  std::string text = digits.substr(0, digits.size() - fraction_digits) + "." +
                     digits.substr(digits.size() - fraction_digits);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Keeps the first `keep` digits of `digits`, rounding half up on the next
// one; the rest become zeros. `integer_count` (digits before the point)
// grows when the carry runs out of the top.
void round_half_up(std::string& digits, std::size_t& integer_count, std::size_t keep) {
  if (keep >= digits.size()) return;
  // Because the digits are exact, a first dropped digit of 5 or more means at least half a unit.
  const bool up = digits[keep] >= '5';
  std::string kept = digits.substr(0, keep);
  if (up) {
    const std::size_t before = kept.size();
    kept = plus_one(kept);
    // A carry out of the top shifts the point. For example, "996" with one integer digit, kept to
    // 2 digits, becomes "1000" with two integer digits, which reads as 10.0.
    integer_count += kept.size() - before;
  }
  digits = kept + std::string(digits.size() - keep, '0');
}

std::string reference_fixed(double value, int width, int precision, bool zero_pad) {
  std::string sign;
  std::string body;
  if (std::isnan(value)) {
    body = "nan";
    // Non-finite texts are always padded with spaces.
    zero_pad = false;
  } else if (std::isinf(value)) {
    body = value < 0 ? "-inf" : "inf";
    zero_pad = false;
  } else {
    // -0.0 is not below zero, so it gets no sign.
    if (value < 0) sign = "-";
    const std::string exact = exact_decimal(value);
    const std::size_t point = exact.find('.');
    const std::string integer_digits = exact.substr(0, point);
    const std::string fraction_digits = point == std::string::npos ? "" : exact.substr(point + 1);
    std::string digits =
        integer_digits + fraction_digits + std::string(static_cast<std::size_t>(precision) + 40, '0');
    std::size_t integer_count = integer_digits.size();

    // Only zero has no significant digit; it skips the 17-digit step.
    const std::size_t first_significant = digits.find_first_not_of('0');
    // The order matters: 1.45 is 1.44999999999999995559, which becomes 1.4500000000000000 at 17
    // digits and then 1.5, not 1.4.
    if (first_significant != std::string::npos) round_half_up(digits, integer_count, first_significant + 17);
    round_half_up(digits, integer_count, integer_count + static_cast<std::size_t>(precision));

    std::string integer_part = digits.substr(0, integer_count);
    // Leading zeros are removed but the last digit is kept, so "00" becomes "0".
    integer_part.erase(0, std::min(integer_part.find_first_not_of('0'), integer_part.size() - 1));
    body = integer_part;
    if (precision > 0) body += "." + digits.substr(integer_count, static_cast<std::size_t>(precision));
  }
  const int length = static_cast<int>(sign.size() + body.size());
  // Width counts the sign. For example, "-1.5" at width 5 becomes "-01.5" with zero padding, or "
  // -1.5" without it.
  const auto padding = static_cast<std::size_t>(std::max(0, width - length));
  if (zero_pad) return sign + std::string(padding, '0') + body;
  return std::string(padding, ' ') + sign + body;
}

double reference_text_to_number(const char* text) {
  const std::string s = text;
  std::size_t i = 0;
  while (i < s.size() && std::string(" \t\n\v\f\r").find(s[i]) != std::string::npos) ++i;
  std::string sign;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++];
  std::string integer_digits;
  std::string fraction_digits;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) integer_digits += s[i++];
  // A point counts only after digits or before a digit, so "." and "-." read as 0 while "5." reads
  // as 5.
  if (i < s.size() && s[i] == '.' &&
      (!integer_digits.empty() || (i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))))) {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) fraction_digits += s[i++];
  }
  // Without digits the result is +0 even after a "-".
  if (integer_digits.empty() && fraction_digits.empty()) return 0;
  std::string exponent = "0";
  // 'd' and 'D' mark an exponent like 'e'; without exponent digits ("1e+") the exponent is
  // ignored.
  if (i < s.size() && std::string("eEdD").find(s[i]) != std::string::npos) {
    std::size_t j = i + 1;
    std::string exponent_sign;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_sign = s[j++];
    std::string exponent_digits;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exponent_digits += s[j++];
    if (!exponent_digits.empty()) {
      exponent_digits.erase(0, std::min(exponent_digits.find_first_not_of('0'), exponent_digits.size() - 1));
      // Exponents of 8 or more digits are clamped, which keeps strtol in range while still
      // overflowing or underflowing.
      if (exponent_digits.size() > 7) exponent_digits = "9999999";  // beyond any double either way
      exponent = exponent_sign + exponent_digits;
    }
  }
  // All digits as one integer with the point moved into the exponent.
  std::string digits = integer_digits + fraction_digits;
  // The point moves into the exponent: "12.5e1" becomes "125" with shift -1, total 0.
  long point_shift = -static_cast<long>(fraction_digits.size());
  const std::size_t first = digits.find_first_not_of('0');
  // All zeros keep the sign: "-0.000" gives -0.0.
  if (first == std::string::npos) return sign == "-" ? -0.0 : 0.0;
  digits.erase(0, first);
  // Digits past the 24th are dropped unrounded; each one adds 1 to the exponent.
  if (digits.size() > 24) {
    point_shift += static_cast<long>(digits.size() - 24);
    digits.resize(24);
  }
  const long total_exponent = std::strtol(exponent.c_str(), nullptr, 10) + point_shift;
  const std::string literal = sign + digits + "e" + std::to_string(total_exponent);
  // The "C" locale makes strtod take '.' as the point.
  std::setlocale(LC_NUMERIC, "C");
  return std::strtod(literal.c_str(), nullptr);
}

}  // namespace tavo::reference
