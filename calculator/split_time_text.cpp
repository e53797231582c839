#include "calculator/split_time_text.h"

#include <cstdint>
#include <cstring>

#include "calculator/time_texts.h"
#include "model/time_split.h"
#include "numtext/fixed_rounding.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

// Whole numbers below this have at most six digits: the fast path's texts
// stay within SPLIT_TIME_FAST_CAPACITY.
constexpr double WHOLE_NUMBER_LIMIT = 1e6;
constexpr std::uint64_t WHOLE_UNITS_LIMIT = 1000000;
// Under ten minutes split lines show tenths of a second.
constexpr double TENTHS_BELOW_MIN = 10;
constexpr char NO_TIME[] = "   --:--";
constexpr std::size_t NO_TIME_LENGTH = sizeof NO_TIME - 1;

bool whole_below_limit(double value, std::uint64_t& whole) {
  if (!(value >= 0 && value < WHOLE_NUMBER_LIMIT)) return false;
  whole = static_cast<std::uint64_t>(value);
  return static_cast<double>(whole) == value;  // -0.0 too, which prints as 0
}

// `whole` (below a million) as "%2.0f" or "%02.0f" prints it.
char* write_whole(char* out, std::uint64_t whole, bool zero_padded) {
  if (whole < 10) {
    *out++ = zero_padded ? '0' : ' ';
    *out++ = static_cast<char>('0' + whole);
    return out;
  }
  char digits[8];
  int count = 0;
  for (; whole != 0; whole /= 10) digits[count++] = static_cast<char>('0' + whole % 10);
  while (count != 0) *out++ = digits[--count];
  return out;
}

// The seconds as "%04.1f" (`tenths`) or "%02.0f"; null where the fast
// rounding cannot decide.
char* write_seconds(char* out, double seconds, bool tenths) {
  std::uint64_t units = 0;
  if (!round_twice_fast(seconds, tenths ? 1 : 0, units) || units >= WHOLE_UNITS_LIMIT) return nullptr;
  if (!tenths) return write_whole(out, units, true);
  out = write_whole(out, units / 10, true);
  *out++ = '.';
  *out++ = static_cast<char>('0' + units % 10);
  return out;
}

}  // namespace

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
    if (!whole_below_limit(minutes, whole_minutes)) return 0;
    *out++ = ' ';
    out = write_whole(out, whole_minutes, false);
    *out++ = ':';
    out = write_seconds(out, seconds, true);
    return out == nullptr ? 0 : static_cast<std::size_t>(out - start);
  }
  carry_whole_second(hours, minutes, seconds);
  if (!whole_below_limit(hours, whole_hours) || !whole_below_limit(minutes, whole_minutes)) return 0;
  if (hours != 0) {
    out = write_whole(out, whole_hours, false);
    *out++ = ':';
    out = write_whole(out, whole_minutes, true);
  } else {
    std::memcpy(out, "   ", 3);
    out = write_whole(out + 3, whole_minutes, false);
  }
  *out++ = ':';
  out = write_seconds(out, seconds, false);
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

bool append_whole_number(std::string& line, double value, bool zero_padded) {
  std::uint64_t whole = 0;
  if (!whole_below_limit(value, whole)) return false;
  char text[SPLIT_TIME_FAST_CAPACITY];
  line.append(text, static_cast<std::size_t>(write_whole(text, whole, zero_padded) - text));
  return true;
}

}  // namespace tavo
