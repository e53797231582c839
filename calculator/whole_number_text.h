// Whole numbers as the number texts write them with no decimals ("%1.0f",
// "%2.0f", "%02.0f"), their digits written directly: for the hours, minutes,
// marks and spacings of time lines, which are whole numbers held in
// doubles. Exact for every whole number below a million (far below 2^53);
// any other value (a fraction, a negative, a million or more, not a number)
// is refused, for the caller to write by the number texts. A zero of either
// sign is written "0", as the number texts write it.
//
//   write_whole_number(7, 2, false, out)   -> " 7"
//   write_whole_number(7, 2, true, out)    -> "07"
//   write_whole_number(42, 1, false, out)  -> "42"
//   write_whole_number(0.5, 2, false, out) -> null
#pragma once

#include <cstdint>
#include <cstring>

namespace tavo {

inline constexpr double WHOLE_NUMBER_TEXT_LIMIT = 1e6;
// The most characters a whole number's text takes.
inline constexpr int WHOLE_NUMBER_TEXT_CAPACITY = 6;

namespace whole_number_text_detail {

// "00" to "99", or " 0" to "99" (`spaced`).
struct TwoDigits {
  char pairs[200];
  constexpr explicit TwoDigits(bool spaced) : pairs() {
    for (int n = 0; n < 100; ++n) {
      pairs[2 * n] = spaced && n < 10 ? ' ' : static_cast<char>('0' + n / 10);
      pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
  }
};
inline constexpr TwoDigits TWO_DIGITS(false);
inline constexpr TwoDigits SPACED_TWO_DIGITS(true);

}  // namespace whole_number_text_detail

// A whole number below 100 as "%02.0f" or "%2.0f" (`zero_padded` false)
// writes it: two characters from a table, with no branch on the value.
inline void write_two_digits(unsigned whole, bool zero_padded, char* out) {
  using namespace whole_number_text_detail;
  std::memcpy(out, (zero_padded ? TWO_DIGITS : SPACED_TWO_DIGITS).pairs + 2 * whole, 2);
}

// `whole`, below a million, right-aligned in `width` (1 or 2) characters,
// padded with a space or a zero; returns the end of the text.
inline char* write_whole_units(std::uint64_t whole, int width, bool zero_padded, char* out) {
  if (whole < 10) {
    if (width == 2) *out++ = zero_padded ? '0' : ' ';
    *out++ = static_cast<char>('0' + whole);
    return out;
  }
  if (whole < 100) {
    write_two_digits(static_cast<unsigned>(whole), true, out);
    return out + 2;
  }
  char digits[WHOLE_NUMBER_TEXT_CAPACITY];
  int count = 0;
  for (; whole != 0; whole /= 10) digits[count++] = static_cast<char>('0' + whole % 10);
  while (count != 0) *out++ = digits[--count];
  return out;
}

// True, with the value in `whole`, for a whole number from 0 to 999,999.
inline bool whole_number_below_limit(double value, std::uint64_t& whole) {
  if (!(value >= 0 && value < WHOLE_NUMBER_TEXT_LIMIT)) return false;
  // Through a signed conversion, which a value below a million fits and
  // which takes one instruction.
  const auto whole_signed = static_cast<std::int64_t>(value);
  whole = static_cast<std::uint64_t>(whole_signed);
  return static_cast<double>(whole_signed) == value;
}

// The value's text at `out`, at most WHOLE_NUMBER_TEXT_CAPACITY characters;
// returns the end of the text, or null, with nothing written, for a value
// that is not a whole number below a million.
inline char* write_whole_number(double value, int width, bool zero_padded, char* out) {
  std::uint64_t whole = 0;
  if (!whole_number_below_limit(value, whole)) return nullptr;
  return write_whole_units(whole, width, zero_padded, out);
}

}  // namespace tavo
