#include "numtext/decimal_digits.h"

#include <cmath>
#include <cstdint>

#include "numtext/big_uint.h"

namespace tavo {

namespace {

// Collects significant digits as they are produced, most significant first,
// until EXACT_DIGITS are held.
class DigitCollector {
 public:
  explicit DigitCollector(LeadingDigits& out) : out_(out) {
    for (char& digit : out_.digits) digit = '0';
    out_.point_position = 0;
  }
  bool full() const { return count_ == EXACT_DIGITS; }
  void integer_digit(int digit) {
    if (count_ == 0 && digit == 0) return;
    ++out_.point_position;
    store(digit);
  }
  void fraction_digit(int digit) {
    if (count_ == 0 && digit == 0) {
      --out_.point_position;
      return;
    }
    store(digit);
  }

 private:
  void store(int digit) {
    if (count_ < EXACT_DIGITS) out_.digits[count_++] = static_cast<char>('0' + digit);
  }
  LeadingDigits& out_;
  int count_ = 0;
};

// Integer part digits of a 64-bit value, most significant first. The count
// of the integer part's digits moves the point even past EXACT_DIGITS.
void collect_integer_digits(std::uint64_t integer_part, DigitCollector& digits) {
  char reversed[20];
  int count = 0;
  for (; integer_part != 0; integer_part /= 10) reversed[count++] = static_cast<char>(integer_part % 10);
  while (count > 0) digits.integer_digit(reversed[--count]);
}

// The fast path, for 2^-8 <= x < 2^64: the integer part fits 64 bits and so
// does ten times the fractional part.
constexpr int FAST_FRACTION_BITS = 60;

void collect_fast(std::uint64_t significand, int exponent, DigitCollector& digits) {
  if (exponent >= 0) {
    collect_integer_digits(significand << exponent, digits);
    return;
  }
  const int fraction_bits = -exponent;
  collect_integer_digits(significand >> fraction_bits, digits);
  const std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
  std::uint64_t fraction = significand & fraction_mask;
  while (!digits.full() && fraction != 0) {
    fraction *= 10;
    digits.fraction_digit(static_cast<int>(fraction >> fraction_bits));
    fraction &= fraction_mask;
  }
}

// Any other finite x: x = significand * 2^exponent = integer * 10^power with
// an exact big integer, whose decimal digits are the digits of x.
void collect_exact(std::uint64_t significand, int exponent, LeadingDigits& out) {
  // Fewer powers of five to multiply by, and a smaller integer.
  while (exponent < 0 && (significand & 1) == 0) {
    significand >>= 1;
    ++exponent;
  }
  BigUint integer(significand);
  int power_of_ten = 0;
  if (exponent >= 0) {
    integer.shift_left(exponent);
  } else {
    integer.multiply_pow5(-exponent);  // significand / 2^n = significand * 5^n / 10^n
    power_of_ten = exponent;
  }
  // Nine digits at a time, least significant group first.
  constexpr std::uint32_t BILLION = 1000000000;
  char reversed[BigUint::CAPACITY_BITS / 3 + 9];
  int count = 0;
  while (!integer.is_zero()) {
    std::uint32_t group = integer.divide_small(BILLION);
    for (int i = 0; i < 9; ++i, group /= 10) reversed[count++] = static_cast<char>(group % 10);
  }
  while (count > 0 && reversed[count - 1] == 0) --count;
  for (int i = 0; i < EXACT_DIGITS; ++i) {
    out.digits[i] = static_cast<char>('0' + (i < count ? reversed[count - 1 - i] : 0));
  }
  out.point_position = count + power_of_ten;
}

}  // namespace

LeadingDigits leading_digits(double x) {
  LeadingDigits out;
  int binary_exponent = 0;
  // x = fraction * 2^binary_exponent with fraction in [0.5, 1), so the
  // significand is an integer of at most 53 bits.
  const double fraction = std::frexp(x, &binary_exponent);
  constexpr int SIGNIFICAND_BITS = 53;
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, SIGNIFICAND_BITS));
  const int exponent = binary_exponent - SIGNIFICAND_BITS;

  if (exponent >= -FAST_FRACTION_BITS && binary_exponent <= 64) {
    DigitCollector digits(out);
    collect_fast(significand, exponent, digits);
  } else {
    collect_exact(significand, exponent, out);
  }
  return out;
}

}  // namespace tavo
