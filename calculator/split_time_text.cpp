#include "calculator/split_time_text.h"

#include <cstdint>
#include <cstring>

#include "calculator/time_texts.h"
#include "calculator/whole_number_text.h"
#include "model/time_split.h"
#include "numtext/fixed_rounding.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr std::uint64_t WHOLE_UNITS_LIMIT = 1000000;
// Under ten minutes split lines show tenths of a second.
constexpr double TENTHS_BELOW_MIN = 10;
constexpr char NO_TIME[] = "   --:--";
constexpr std::size_t NO_TIME_LENGTH = sizeof NO_TIME - 1;

// Both roundings of the number texts (to 17 significant digits, then to
// whole units of 1 / `units_per_second`, each half up) decided on one
// product where that is plain: for 0 <= seconds < 1000 and 10 units a second
// at most, the product seconds * units_per_second is within 1e-12 of the
// exact one and of the 17 digits' (2^-40 and 0.5e-13 at most), so a product
// whose fraction is not within 1e-9 of one half rounds as they both do. Ties
// and everything else take fixed_rounding.h's path; false where that
// cannot decide either, or for a million units or more.
inline bool round_seconds(double seconds, double units_per_second, std::uint64_t& units) {
  constexpr double PLAIN_BELOW_SECONDS = 1000;
  constexpr double CLEAR_OF_HALF = 1e-9;
  if (seconds >= 0 && seconds < PLAIN_BELOW_SECONDS) {
    const double product = seconds * units_per_second;
    const auto whole_signed = static_cast<std::int64_t>(product);
    const auto whole = static_cast<std::uint64_t>(whole_signed);
    const double fraction = product - static_cast<double>(whole_signed);  // exact
    if (fraction < 0.5 - CLEAR_OF_HALF) {
      units = whole;
      return true;
    }
    if (fraction > 0.5 + CLEAR_OF_HALF) {
      units = whole + 1;
      return true;
    }
  }
  return round_twice_fast(seconds, units_per_second == 1 ? 0 : 1, units) && units < WHOLE_UNITS_LIMIT;
}

inline char* write_seconds_text(double seconds, bool tenths, char* out) {
  std::uint64_t units = 0;
  if (!round_seconds(seconds, tenths ? 10 : 1, units)) return nullptr;
  if (!tenths) return write_whole_units(units, 2, true, out);
  out = write_whole_units(units / 10, 2, true, out);
  *out++ = '.';
  *out++ = static_cast<char>('0' + units % 10);
  return out;
}

}  // namespace

char* write_seconds(double seconds, bool tenths, char* out) {
  return write_seconds_text(seconds, tenths, out);
}

std::size_t write_split_time_fast(double time_min, char* out) {
  if (time_min == 0) {
    std::memcpy(out, NO_TIME, NO_TIME_LENGTH);
    return NO_TIME_LENGTH;
  }
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(time_min, hours, minutes, seconds);
  char* const start = out;
  std::uint64_t whole_hours = 0;
  std::uint64_t whole_minutes = 0;
  // The formats and carries of split_line, in its order.
  if (hours == 0 && minutes < TENTHS_BELOW_MIN) {
    if (!whole_number_below_limit(minutes, whole_minutes)) return 0;
    *out++ = ' ';
    out = write_whole_units(whole_minutes, 2, false, out);
    *out++ = ':';
    out = write_seconds_text(seconds, true, out);
    return out == nullptr ? 0 : static_cast<std::size_t>(out - start);
  }
  carry_whole_second(hours, minutes, seconds);
  if (!whole_number_below_limit(hours, whole_hours) || !whole_number_below_limit(minutes, whole_minutes))
    return 0;
  if (hours != 0) {
    out = write_whole_units(whole_hours, 2, false, out);
    *out++ = ':';
    out = write_whole_units(whole_minutes, 2, true, out);
  } else {
    std::memcpy(out, "   ", 3);
    out = write_whole_units(whole_minutes, 2, false, out + 3);
  }
  *out++ = ':';
  out = write_seconds_text(seconds, false, out);
  return out == nullptr ? 0 : static_cast<std::size_t>(out - start);
}

void append_split_time(std::string& line, double time_min) {
  char text[SPLIT_TIME_FAST_CAPACITY];
  const std::size_t length = write_split_time_fast(time_min, text);
  if (length != 0) {
    line.append(text, length);
    return;
  }
  const ResultText slow = split_line("", time_min);
  line.append(slow.text, slow.length);
}

}  // namespace tavo
