#include "numtext/fixed_notation.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "numtext/decimal_digits.h"
#include "numtext/fixed_rounding.h"

namespace tavo {

namespace {

constexpr int ROUNDED_DIGITS = 17;
// Texts up to this width are written by the fast path in one piece.
constexpr int FAST_TEXT_MAX_WIDTH = 40;
constexpr std::size_t COPY_STEP = 16;

// "00" to "99", for writing whole numbers two digits a step.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs DIGIT_PAIRS;

// Writes characters into a bounded buffer, counting those that did not fit.
class TextSink {
 public:
  TextSink(char* out, std::size_t capacity) : out_(out), capacity_(capacity) {}
  void put(char c) {
    if (length_ + 1 < capacity_) out_[length_] = c;
    ++length_;
  }
  void put_repeated(char c, int count) {
    if (count > 0 && length_ + static_cast<std::size_t>(count) < capacity_) {
      std::memset(out_ + length_, c, static_cast<std::size_t>(count));
      length_ += static_cast<std::size_t>(count);
      return;
    }
    for (int i = 0; i < count; ++i) put(c);
  }
  void put_text(const char* text) {
    while (*text != '\0') put(*text++);
  }
  std::size_t finish() {
    if (capacity_ > 0) out_[length_ < capacity_ ? length_ : capacity_ - 1] = '\0';
    return length_;
  }

 private:
  char* out_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

// Adds one unit in the last place of digits[0..count); true when the carry
// runs out of the top, leaving "100...0".
bool increment(char* digits, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  if (count > 0) digits[0] = '1';
  return true;
}

// The magnitude's digits after both roundings: value = 0.digits * 10^point,
// with digits beyond `count` zero.
struct RoundedDigits {
  char digits[ROUNDED_DIGITS + 1];
  int count;
  int point;
};

// Both roundings on the exact digits of the binary value.
RoundedDigits round_twice_by_digits(double magnitude, int precision) {
  RoundedDigits rounded{};
  if (magnitude == 0) return rounded;  // count 0: all zeros

  const LeadingDigits exact = leading_digits(magnitude);
  std::memcpy(rounded.digits, exact.digits, ROUNDED_DIGITS);
  rounded.count = ROUNDED_DIGITS;
  rounded.point = exact.point_position;
  if (exact.digits[ROUNDED_DIGITS] >= '5' && increment(rounded.digits, ROUNDED_DIGITS)) {
    ++rounded.point;
  }

  // Cut to `precision` decimals: keep the digits left of that place.
  const int kept = rounded.point + precision;
  if (kept >= ROUNDED_DIGITS) return rounded;
  if (kept < 0) {
    rounded.count = 0;  // even the first digit is two places past the cut
    return rounded;
  }
  const bool round_up = rounded.digits[kept] >= '5';
  rounded.count = kept;
  if (round_up) {
    if (kept == 0) {
      // 0.5 units of the last place rounds up to one unit: a new leading digit.
      rounded.digits[0] = '1';
      rounded.count = 1;
      ++rounded.point;
    } else if (increment(rounded.digits, kept)) {
      ++rounded.point;
    }
  }
  return rounded;
}

char digit_at(const RoundedDigits& rounded, int index) {
  return index >= 0 && index < rounded.count ? rounded.digits[index] : '0';
}

// Any conversion, with both roundings on the exact digits.
std::size_t format_by_digits(double value, FixedConversion conversion, char* out, std::size_t capacity) {
  TextSink sink(out, capacity);
  const int precision = conversion.precision < 0 ? 0 : conversion.precision;

  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    sink.put_repeated(' ', conversion.width - static_cast<int>(std::strlen(text)));
    sink.put_text(text);
    return sink.finish();
  }

  const bool negative = value < 0;  // false for -0.0, which prints unsigned
  const RoundedDigits rounded = round_twice_by_digits(std::fabs(value), precision);

  const int integer_digits = rounded.count > 0 && rounded.point > 0 ? rounded.point : 1;
  const int length = (negative ? 1 : 0) + integer_digits + (precision > 0 ? 1 + precision : 0);
  const int padding = conversion.width - length;
  if (!conversion.zero_pad) sink.put_repeated(' ', padding);
  if (negative) sink.put('-');
  if (conversion.zero_pad) sink.put_repeated('0', padding);

  // Digit index i stands for the place 10^(point - 1 - i).
  const int first_integer_index = rounded.point - integer_digits;
  for (int i = 0; i < integer_digits; ++i) sink.put(digit_at(rounded, first_integer_index + i));
  if (precision > 0) {
    sink.put('.');
    for (int i = 0; i < precision; ++i) sink.put(digit_at(rounded, rounded.point + i));
  }
  return sink.finish();
}

// The fast path's text right to left, ending just before `end`: the units'
// digits with the point `precision` places from the right and at least one
// integer digit, the sign, and the padding up to the width. Returns its
// first character.
char* write_fast_text(char* end, std::uint64_t units, int precision, bool negative,
                      const FixedConversion& conversion) {
  char* first = end;
  for (int i = 0; i < precision; ++i) {
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (precision > 0) *--first = '.';
  for (; units >= 100; units /= 100) {
    first -= 2;
    std::memcpy(first, DIGIT_PAIRS.text + 2 * (units % 100), 2);
  }
  if (units >= 10) {
    first -= 2;
    std::memcpy(first, DIGIT_PAIRS.text + 2 * units, 2);
  } else {
    *--first = static_cast<char>('0' + units);
  }
  const int unsigned_width = conversion.width - (negative ? 1 : 0);
  if (conversion.zero_pad) {
    while (end - first < unsigned_width) *--first = '0';
  }
  if (negative) *--first = '-';
  while (end - first < conversion.width) *--first = ' ';
  return first;
}

}  // namespace

std::size_t format_fixed(double value, FixedConversion conversion, char* out, std::size_t capacity) {
  const int precision = conversion.precision;
  std::uint64_t units = 0;
  if (conversion.width > FAST_TEXT_MAX_WIDTH || !round_twice_fast(std::fabs(value), precision, units)) {
    return format_by_digits(value, conversion, out, capacity);
  }
  const bool negative = value < 0;  // false for -0.0, which prints unsigned
  // COPY_STEP bytes of slack after the end, for the copy below.
  char text[FAST_TEXT_MAX_WIDTH + FAST_ROUNDING_MAX_PRECISION + 24 + COPY_STEP];
  char* const end = text + sizeof text - COPY_STEP;
  const char* const first = write_fast_text(end, units, precision, negative, conversion);
  const auto length = static_cast<std::size_t>(end - first);
  if (length <= COPY_STEP && COPY_STEP < capacity) {
    // One move of a fixed size; the slack and the room take what is copied
    // past the text, and the NUL follows it.
    std::memcpy(out, first, COPY_STEP);
  } else if (length < capacity) {
    std::memcpy(out, first, length);
  } else {
    if (capacity == 0) return length;
    std::memcpy(out, first, capacity - 1);
    out[capacity - 1] = '\0';
    return length;
  }
  out[length] = '\0';
  return length;
}

std::size_t format_fixed_by_digits(double value, FixedConversion conversion, char* out,
                                   std::size_t capacity) {
  return format_by_digits(value, conversion, out, capacity);
}

}  // namespace tavo
