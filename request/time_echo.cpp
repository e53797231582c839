#include "request/time_echo.h"

#include <cmath>
#include <cstdint>

#include "calculator/answer.h"
#include "calculator/time_texts.h"
#include "model/units.h"
#include "numtext/fixed_rounding.h"

namespace tavo {

namespace {

constexpr std::size_t MOST_TYPED_CHARS = 40;
constexpr std::size_t CUT_TYPED_CHARS = 37;
// Box values with at most three decimals and below this are checked exactly
// in whole milliseconds: 1e12 hours are 3.6e18 ms, within an int64_t.
constexpr double MOST_CHECKED_VALUE = 1e12;
constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MS_PER_TENTH = 100;
constexpr std::int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr std::int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;

// The value in thousandths when it is a number of at most three decimals
// (the double nearest one), else false.
bool thousandths(double value, std::int64_t& units) {
  if (!(std::fabs(value) < MOST_CHECKED_VALUE)) return false;
  const double scaled = std::round(value * 1000);
  if (scaled / 1000 != value) return false;
  units = static_cast<std::int64_t>(scaled);
  return true;
}

// The clock's time in milliseconds, its sign left out, as its text shows
// it: the seconds rounded as the text rounds them (numtext's two-step
// rounding, to tenths or whole seconds). False for 100 hours or more, which
// no split line's clock shows, or a rounding the fast path cannot decide.
bool clock_ms(const SplitTime& time, std::int64_t& ms) {
  constexpr double MOST_CLOCK_HOURS = 100;
  if (!(time.hours < MOST_CLOCK_HOURS)) return false;
  const bool tenths = time.form == SplitTime::TENTHS;
  std::uint64_t seconds_units = 0;
  if (!round_twice_fast(time.seconds, tenths ? 1 : 0, seconds_units)) return false;
  ms = static_cast<std::int64_t>(time.hours) * MS_PER_HOUR +
       static_cast<std::int64_t>(time.minutes) * MS_PER_MINUTE +
       static_cast<std::int64_t>(seconds_units) * (tenths ? MS_PER_TENTH : MS_PER_SECOND);
  return true;
}

bool says_exactly(std::int64_t clock, double hours, double minutes, double seconds, bool negative) {
  std::int64_t hours_units = 0;
  std::int64_t minutes_units = 0;
  std::int64_t seconds_units = 0;
  if (!thousandths(hours, hours_units) || !thousandths(minutes, minutes_units) ||
      !thousandths(seconds, seconds_units)) {
    return false;
  }
  // Thousandths of an hour are 3600 ms, of a minute 60 ms, of a second 1 ms.
  const std::int64_t typed_ms = hours_units * 3600 + minutes_units * 60 + seconds_units;
  return typed_ms == (negative ? -clock : clock);
}

std::string cut(const std::string& words) {
  if (words.size() <= MOST_TYPED_CHARS) return words;
  return words.substr(0, CUT_TYPED_CHARS) + "...";
}

}  // namespace

std::string time_echo(double hours, double minutes, double seconds, const std::string& typed_words) {
  const double total_min = seconds * ONE_SIXTIETH + hours * MINUTES_PER_HOUR + minutes;
  const std::string typed = cut(typed_words);
  if (!std::isfinite(total_min)) return typed;
  if (total_min == 0)
    return hours == 0 && minutes == 0 && seconds == 0 ? "no time" : "no time (typed " + typed + ")";
  const SplitTime time = split_time(total_min);
  std::int64_t clock_in_ms = 0;
  if (time.form == SplitTime::NOT_FINITE || !clock_ms(time, clock_in_ms)) return typed;
  const ResultText text = time_text(time);
  std::string clock = total_min < 0 ? "-" : "";
  clock.append(text.text, text.length);
  if (says_exactly(clock_in_ms, hours, minutes, seconds, total_min < 0)) return clock;
  return clock + " (typed " + typed + ")";
}

}  // namespace tavo
