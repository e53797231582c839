// Splitting durations and paces into hours, minutes and seconds.
//
// Units: durations in minutes; paces in minutes and seconds per mile or per
// km. Seconds of 59.94 or more carry into the minutes (not 59.5, not 60),
// which is what a text with tenths of a second needs. A text of whole
// seconds would still show 59.5 to 59.94 as 60, so it takes the second carry
// of carry_whole_second as well. Every output is set on every path. The
// status results are SPLIT_DONE, or SPLIT_ZERO_INPUT / SPLIT_ZERO_TIME when a
// zero left every output at 0.
//
//   split_minutes(62.05)            -> 1 h, 2 min, 3 s (to within rounding)
//   split_minutes(59.9995)          -> 1 h, 0 min, 0 s (carried twice)
//   split_minutes(-20)              -> 0 h, 20 min, 0 s (the sign is dropped)
//   carry_whole_second(0, 59, 59.5) -> 1 h, 0 min, 0 s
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

// For a text of whole seconds: seconds of 59.5 or more, which would print as
// 60, carry into the minutes and become 0. Then, only after such a carry,
// minutes over 59.4 carry into the hours (the form without hours leaves the
// minutes to grow past 59, for paces shown in minutes only).
void carry_whole_second(double& minutes, double& seconds);
void carry_whole_second(double& hours, double& minutes, double& seconds);

}  // namespace tavo
