#include "model/time_split.h"

#include <cmath>

#include "model/exact_remainder.h"
#include "model/units.h"

namespace tavo {

namespace {
// Seconds this close to a whole minute print as the next minute's ":00"
// rather than ":60" in a text with one decimal.
constexpr double SECONDS_CARRY_THRESHOLD = 59.94;
// Tested only after a seconds carry.
constexpr double MINUTES_CARRY_THRESHOLD = 59.4;
// The least seconds that a whole-second text rounds up to 60: the text's
// half-up rounding sends 59.5 up, and every double below it down.
constexpr double WHOLE_SECOND_CARRY_THRESHOLD = 59.5;

// Splits a count of minutes into whole minutes and seconds, carrying seconds
// of 59.94 or more into the next minute; true when it carried.
bool split_whole_minutes(double total_min, double& whole_min, double& seconds) {
  const double minute_fraction = remainder_toward_zero(total_min, 1);
  whole_min = total_min - minute_fraction;
  seconds = minute_fraction * SECONDS_PER_MINUTE;
  // Tested this way round, seconds that are not a number are not carried.
  if (seconds >= SECONDS_CARRY_THRESHOLD) {
    whole_min = whole_min + 1;
    seconds = 0;
    return true;
  }
  return false;
}

// True when it carried.
bool carry_whole_second_into_minutes(double& minutes, double& seconds) {
  if (seconds >= WHOLE_SECOND_CARRY_THRESHOLD) {
    minutes = minutes + 1;
    seconds = 0;
    return true;
  }
  return false;
}

}  // namespace

int split_minutes(double x, double& hours, double& minutes, double& seconds) {
  hours = 0;
  minutes = 0;
  seconds = 0;
  x = std::fabs(x);
  if (x == 0) return SPLIT_ZERO_INPUT;

  const double minutes_past_hour = remainder_toward_zero(x, MINUTES_PER_HOUR);
  hours = (x - minutes_past_hour) * ONE_SIXTIETH;
  if (split_whole_minutes(minutes_past_hour, minutes, seconds) && minutes > MINUTES_CARRY_THRESHOLD) {
    hours = hours + 1;
    minutes = 0;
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

  split_whole_minutes(total_min / miles, pace_min, pace_sec);
  return SPLIT_DONE;
}

void mile_pace_to_km_pace(double pace_min, double pace_sec, double& km_min, double& km_sec) {
  const double sec_per_km = (pace_min * SECONDS_PER_MINUTE + pace_sec) * MILES_PER_KM;
  km_sec = remainder_toward_zero(sec_per_km, SECONDS_PER_MINUTE);
  km_min = (sec_per_km - km_sec) * ONE_SIXTIETH;
  if (km_sec >= SECONDS_CARRY_THRESHOLD) {
    km_min = km_min + 1;
    km_sec = 0;
  }
}

void carry_whole_second(double& minutes, double& seconds) {
  carry_whole_second_into_minutes(minutes, seconds);
}

void carry_whole_second(double& hours, double& minutes, double& seconds) {
  if (carry_whole_second_into_minutes(minutes, seconds) && minutes > MINUTES_CARRY_THRESHOLD) {
    hours = hours + 1;
    minutes = 0;
  }
}

}  // namespace tavo
