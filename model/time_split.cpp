#include "model/time_split.h"

#include <cmath>

#include "model/units.h"

namespace tavo {

namespace {
// Seconds this close to a whole minute print as the next minute's ":00"
// rather than ":60" in a text with one decimal.
constexpr double SECONDS_CARRY_THRESHOLD = 59.94;
// Tested only after a seconds carry.
constexpr double MINUTES_CARRY_THRESHOLD = 59.4;
}  // namespace

int split_minutes(double x, double& hours, double& minutes, double& seconds) {
  hours = 0;
  minutes = 0;
  seconds = 0;
  x = std::fabs(x);
  if (x == 0) return SPLIT_ZERO_INPUT;

  const double minutes_past_hour = std::fmod(x, MINUTES_PER_HOUR);
  hours = (x - minutes_past_hour) * ONE_SIXTIETH;
  const double minute_fraction = std::fmod(minutes_past_hour, 1);
  minutes = minutes_past_hour - minute_fraction;
  seconds = minute_fraction * SECONDS_PER_MINUTE;

  if (seconds >= SECONDS_CARRY_THRESHOLD) {
    minutes = minutes + 1;
    seconds = 0;
    if (minutes > MINUTES_CARRY_THRESHOLD) {
      hours = hours + 1;
      minutes = 0;
    }
  }
  return SPLIT_DONE;
}

int pace_per_mile(double hours, double minutes, double seconds, double miles, double& pace_min,
                  double& pace_sec) {
  hours = std::fabs(hours);
  minutes = std::fabs(minutes);
  seconds = std::fabs(seconds);
  miles = std::fabs(miles);
  pace_min = 0;
  pace_sec = 0;
  if (miles == 0) return SPLIT_ZERO_INPUT;

  const double total_min = seconds * ONE_SIXTIETH + hours * MINUTES_PER_HOUR + minutes;
  if (total_min == 0) return SPLIT_ZERO_TIME;

  const double min_per_mile = total_min / miles;
  const double minute_fraction = std::fmod(min_per_mile, 1);
  pace_min = min_per_mile - minute_fraction;
  pace_sec = minute_fraction * SECONDS_PER_MINUTE;
  if (pace_sec >= SECONDS_CARRY_THRESHOLD) {
    pace_min = pace_min + 1;
    pace_sec = 0;
  }
  return SPLIT_DONE;
}

void mile_pace_to_km_pace(double pace_min, double pace_sec, double& km_min, double& km_sec) {
  const double sec_per_km = (pace_min * SECONDS_PER_MINUTE + pace_sec) * MILES_PER_KM;
  km_sec = std::fmod(sec_per_km, SECONDS_PER_MINUTE);
  km_min = (sec_per_km - km_sec) * ONE_SIXTIETH;
  if (km_sec >= SECONDS_CARRY_THRESHOLD) {
    km_min = km_min + 1;
    km_sec = 0;
  }
}

}  // namespace tavo
