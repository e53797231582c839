// The time of a split line (time_texts.h's split_line) written straight
// into a line under construction, byte for byte what split_line writes after
// its label: right-aligned in eight characters, " 1:03:46", "   41:28",
// " 5:24.9", with the same carries (59.94 s, then 59.5 s for whole seconds,
// none showing ":60"), and "   --:--" for a zero time. And the number
// pieces such texts are made of, for lines of the same kind.
//
// Hours and minutes are whole numbers after the split: their digits are
// written directly, two to a field, when they are whole and below 100; the
// seconds take the two-step rounding of the number texts by its fast path
// (fixed_rounding.h). A time the fast
// path does not cover (100 hours or more, not finite, a rounding neither
// path can decide) is written by split_line itself, so every time reads the
// same either way. The digits' steps are inline: they are the inner step of
// every band row and split line.
//
//   append_split_time(out, 1.57)                -> out += "  1:34.2"
//   append_split_time(out, 41.47)               -> out += "   41:28"
//   append_split_time(out, 179 + 59.6 / 60)     -> out += " 3:00:00"
//   write_seconds(5.25, true, out)              -> "05.3"
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calculator/whole_number_text.h"
#include "model/time_split.h"
#include "numtext/fixed_rounding.h"

namespace tavo {

// The fast path's text is always this long: hours, minutes and seconds
// below 100 (tenths below 1000) fill the formats' fields exactly.
inline constexpr std::size_t SPLIT_TIME_LENGTH = 8;
// The most characters write_split_time_fast writes.
inline constexpr std::size_t SPLIT_TIME_FAST_CAPACITY = 24;

// A time's text on the fast path, decided before it is written, so that a
// caller can size its line first and write the text straight into it.
// Left unset until split_time_digits sets them: a band sets one a row.
struct SplitTimeDigits {
  enum Form : unsigned char { NO_TIME, TENTHS, MINUTES, HOURS };
  Form form;
  unsigned hours;    // below 100
  unsigned minutes;  // below 100
  unsigned seconds;  // whole seconds below 100, or tenths below 1000
};

namespace split_time_detail {

// Under ten minutes split lines show tenths of a second.
inline constexpr double TENTHS_BELOW_MIN = 10;
inline constexpr std::uint64_t SECONDS_UNITS_LIMIT = 1000000;
// Whole numbers that fill a two-digit field; tenths that fill "%04.1f".
inline constexpr std::uint64_t TWO_DIGITS_LIMIT = 100;
inline constexpr std::uint64_t TENTHS_LIMIT = 1000;

// Both roundings of the number texts (to 17 significant digits, then to
// whole units of 1 / `units_per_second`, each half up), by their own fast
// path (fixed_rounding.h: no decimals and one decimal below 1000 take one
// product); false where that cannot decide, or for a million units or more.
inline bool round_seconds(double seconds, double units_per_second, std::uint64_t& units) {
  return round_twice_fast(seconds, units_per_second == 1 ? 0 : 1, units) && units < SECONDS_UNITS_LIMIT;
}

}  // namespace split_time_detail

// True, with the time's digits, where the fast path writes the time (in
// SPLIT_TIME_LENGTH characters); false where only split_line can write it
// (100 hours or more, not finite, a rounding the fast paths cannot decide).
inline bool split_time_digits(double time_min, SplitTimeDigits& digits) {
  if (time_min == 0) {
    digits = {SplitTimeDigits::NO_TIME, 0, 0, 0};
    return true;
  }
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(time_min, hours, minutes, seconds);
  std::uint64_t whole_hours = 0;
  std::uint64_t whole_minutes = 0;
  std::uint64_t seconds_units = 0;
  // The formats and carries of split_line, in its order.
  if (hours == 0 && minutes < split_time_detail::TENTHS_BELOW_MIN) {
    if (!whole_number_below_limit(minutes, whole_minutes) ||
        !split_time_detail::round_seconds(seconds, 10, seconds_units) ||
        seconds_units >= split_time_detail::TENTHS_LIMIT) {
      return false;
    }
    digits.form = SplitTimeDigits::TENTHS;
  } else {
    carry_whole_second(hours, minutes, seconds);
    if (!whole_number_below_limit(hours, whole_hours) || whole_hours >= split_time_detail::TWO_DIGITS_LIMIT ||
        !whole_number_below_limit(minutes, whole_minutes) ||
        whole_minutes >= split_time_detail::TWO_DIGITS_LIMIT ||
        !split_time_detail::round_seconds(seconds, 1, seconds_units) ||
        seconds_units >= split_time_detail::TWO_DIGITS_LIMIT) {
      return false;
    }
    digits.form = hours != 0 ? SplitTimeDigits::HOURS : SplitTimeDigits::MINUTES;
  }
  digits.hours = static_cast<unsigned>(whole_hours);
  digits.minutes = static_cast<unsigned>(whole_minutes);
  digits.seconds = static_cast<unsigned>(seconds_units);
  return true;
}

// Writes the time's SPLIT_TIME_LENGTH characters at `out`.
inline void write_split_time_digits(const SplitTimeDigits& digits, char* out) {
  switch (digits.form) {
    case SplitTimeDigits::NO_TIME:
      std::memcpy(out, "   --:--", SPLIT_TIME_LENGTH);
      return;
    case SplitTimeDigits::TENTHS:  // " %2.0f:%04.1f"
      out[0] = ' ';
      write_two_digits(digits.minutes, false, out + 1);
      out[3] = ':';
      write_two_digits(digits.seconds / 10, true, out + 4);
      out[6] = '.';
      out[7] = static_cast<char>('0' + digits.seconds % 10);
      return;
    case SplitTimeDigits::MINUTES:  // "   %2.0f:%02.0f"
      std::memcpy(out, "   ", 3);
      write_two_digits(digits.minutes, false, out + 3);
      out[5] = ':';
      write_two_digits(digits.seconds, true, out + 6);
      return;
    case SplitTimeDigits::HOURS:  // "%2.0f:%02.0f:%02.0f"
      write_two_digits(digits.hours, false, out);
      out[2] = ':';
      write_two_digits(digits.minutes, true, out + 3);
      out[5] = ':';
      write_two_digits(digits.seconds, true, out + 6);
      return;
  }
}

// Writes the time's text at `out` and returns its length, or returns 0 and
// writes nothing usable where only split_line can write it.
std::size_t write_split_time_fast(double time_min, char* out);

// Appends the time's text to `line`, by either path.
void append_split_time(std::string& line, double time_min);

// Seconds as "%04.1f" (`tenths`) or "%02.0f" write them, at most eight
// characters; returns the end of the text, or null where the fast rounding
// cannot decide or the value is negative or a million or more.
char* write_seconds(double seconds, bool tenths, char* out);

}  // namespace tavo
