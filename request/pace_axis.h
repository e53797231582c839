// The values on a chart's pace axis: round paces between two paces, as
// texts of whole minutes and seconds.
//
// The step is the smallest of 5, 10, 15, 20 and 30 seconds and 1, 2, 5, 10,
// 20, 30 and 60 minutes (else the least whole multiple of an hour) that
// gives at most `most_ticks` values from the fastest pace to the slowest,
// both included; the values are the step's
// multiples in that range, fastest first, as "%.0f:%02.0f" of whole minutes
// (an hour or more included) and seconds. Paces are in minutes (per mile or
// per km alike). No values for a range that is empty, not finite or not
// positive, or for `most_ticks` under 2.
//
//   (5.8, 8.3, 6) -> "6:00", "6:30", "7:00", "7:30", "8:00"
//   (3.6, 4.3, 6) -> "3:40", "3:50", "4:00", "4:10" (steps of 10 s)
//   (8.3, 5.8, 6) -> none
#pragma once

#include <string>
#include <vector>

namespace tavo {

// The values, in minutes, and their texts.
std::vector<double> pace_axis_tick_minutes(double fastest_min, double slowest_min, int most_ticks);
std::vector<std::string> pace_axis_ticks(double fastest_min, double slowest_min, int most_ticks);

}  // namespace tavo
