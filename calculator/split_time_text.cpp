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

inline char* write_seconds_text(double seconds, bool tenths, char* out) {
  std::uint64_t units = 0;
  if (!split_time_detail::round_seconds(seconds, tenths ? 10 : 1, units)) return nullptr;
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
  SplitTimeDigits digits;
  if (!split_time_digits(time_min, digits)) return 0;
  write_split_time_digits(digits, out);
  return SPLIT_TIME_LENGTH;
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
