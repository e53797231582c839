// Splitting durations and paces into hours, minutes and seconds.
//
// Units: durations in minutes; paces in minutes and seconds per mile or per
// km. Seconds of 59.94 or more carry into the minutes (not 59.5, not 60), so
// 59.5 to 59.94 seconds stay and a whole-second text shows them as 60. Every
// output is set on every path. The status results are SPLIT_DONE, or
// SPLIT_ZERO_INPUT / SPLIT_ZERO_TIME when a zero left every output at 0.
//
//   split_minutes(62.05)   -> 1 h, 2 min, 3 s (to within rounding)
//   split_minutes(59.9995) -> 1 h, 0 min, 0 s (carried twice)
//   split_minutes(-20)     -> 0 h, 20 min, 0 s (the sign is dropped)
#pragma once

namespace tavo {

inline constexpr int SPLIT_DONE = 0;
inline constexpr int SPLIT_ZERO_INPUT = 1;
inline constexpr int SPLIT_ZERO_TIME = 2;

// Splits |x| minutes. Returns SPLIT_ZERO_INPUT for a zero duration.
int split_minutes(double x, double& hours, double& minutes, double& seconds);

// The average pace per mile of a race of |hours|:|minutes|:|seconds| over
// |miles|; an hour or more per mile stays in minutes. Returns
// SPLIT_ZERO_INPUT for zero miles, SPLIT_ZERO_TIME for a zero total time.
int pace_per_mile(double hours, double minutes, double seconds, double miles, double& pace_min,
                  double& pace_sec);

// The same pace per kilometre. Inputs are taken as they are, signs included.
void mile_pace_to_km_pace(double pace_min, double pace_sec, double& km_min, double& km_sec);

}  // namespace tavo
