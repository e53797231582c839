#include "request/band_options.h"

#include <cmath>

#include "model/units.h"
#include "numtext/text_to_number.h"
#include "request/short_form.h"

namespace tavo {

namespace {

constexpr double MOST_MARKS_APART = 50;
constexpr double MOST_SPLIT_PERCENT = 50;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool parse_goal_time(const std::string& text, double& goal_min, std::string& error, const char* name) {
  ShortTime time;
  if (!parse_short_time(text, time, error)) {
    error = std::string(name) + ": " + error;
    return false;
  }
  // As the calculator adds a race's fields.
  const double minutes = text_to_number(time.seconds.c_str()) * ONE_SIXTIETH +
                         text_to_number(time.hours.c_str()) * MINUTES_PER_HOUR +
                         text_to_number(time.minutes.c_str());
  if (!(minutes > 0) || std::isinf(minutes)) {
    error = std::string(name) + ": the goal time " + quoted(text) + " must be more than zero";
    return false;
  }
  goal_min = minutes;
  return true;
}

bool parse_band_spacing(const std::string& text, BandSpacing& spacing, std::string& error, const char* name) {
  ShortDistance distance;
  std::string short_error;
  const bool readable =
      parse_short_distance(text, distance, short_error) && is_plain_number(distance.text, false);
  const double every = readable ? text_to_number(distance.text.c_str()) : 0;
  if (!(every >= 1 && every <= MOST_MARKS_APART)) {
    error = std::string(name) + ": cannot read the spacing " + quoted(text) +
            ": give a whole number from 1 to 50 with km or mi (1km, 5km, 1mi)";
    return false;
  }
  spacing = {every, distance.in_miles};
  return true;
}

bool parse_split_percent(const std::string& text, double& split_percent, std::string& error,
                         const char* name) {
  if (text == "even") {
    split_percent = 0;
    return true;
  }
  std::string number = text;
  if (!number.empty() && number.back() == '%') number.pop_back();
  bool negative = false;
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
    negative = number[0] == '-';
    number.erase(0, 1);
  }
  const std::string::size_type point = number.find('.');
  const bool readable =
      is_plain_number(number, true) && (point == std::string::npos || number.size() - point <= 2);
  const double percent = readable ? text_to_number(number.c_str()) : MOST_SPLIT_PERCENT + 1;
  if (!(percent <= MOST_SPLIT_PERCENT)) {
    error = std::string(name) + ": cannot read the split " + quoted(text) +
            ": give a per cent from -50 to 50 with at most one decimal, negative for a negative split "
            "(-2%), or even";
    return false;
  }
  split_percent = negative ? -percent : percent;
  return true;
}

}  // namespace tavo
