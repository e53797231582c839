#include "model/training_paces.h"

#include "model/units.h"

namespace tavo {

namespace {
constexpr double SPEED_CONSTANT = 29.54;
constexpr double SPEED_LINEAR = 5.000663;
constexpr double SPEED_QUADRATIC = -0.007546;
constexpr double EASY_FRACTION = 0.75;
constexpr double THRESHOLD_FRACTION = 0.9;
constexpr double INTERVAL_FRACTION = 0.98;
// 400 m at a speed in metres per minute, in seconds.
constexpr double METRES_400_TIMES_SECONDS_PER_MINUTE = 24000;
}  // namespace

bool training_paces(double a, double& easy_min_per_mile, double& threshold_min_per_mile,
                    double& interval_sec_per_400m) {
  const double w = (a * SPEED_QUADRATIC + SPEED_LINEAR) * a + SPEED_CONSTANT;
  // The negated test also stops a NaN speed.
  if (!(w > 0)) {
    easy_min_per_mile = 0;
    threshold_min_per_mile = 0;
    interval_sec_per_400m = 0;
    return false;
  }
  easy_min_per_mile = METRES_PER_MILE / (w * EASY_FRACTION);
  threshold_min_per_mile = METRES_PER_MILE / (w * THRESHOLD_FRACTION);
  interval_sec_per_400m = METRES_400_TIMES_SECONDS_PER_MINUTE / (w * INTERVAL_FRACTION);
  return true;
}

}  // namespace tavo
