// Training paces for an index.
//
// Units: index a (no unit); easy/long and threshold paces in minutes per
// mile; interval pace in seconds per 400 m. A quadratic in the index gives
// the speed (metres per minute) whose oxygen cost is close to the index; the
// paces are fixed fractions of it. From an index of about 669 on that speed
// is not positive: there are no paces, every output is 0 and the result is
// false.
//
//   training_paces(49.8)  -> true; easy 8.26, threshold 6.88 min/mile, interval 94.2 s/400 m
//   training_paces(0.1)   -> true; easy 71.4 min/mile
//   training_paces(700)   -> false; 0, 0, 0
#pragma once

namespace tavo {

// The repetition pace is the interval pace less this, in seconds per 400 m.
inline constexpr double REPETITION_SECONDS_FASTER = 6;

bool training_paces(double a, double& easy_min_per_mile, double& threshold_min_per_mile,
                    double& interval_sec_per_400m);

}  // namespace tavo
