#include "request/pace_axis.h"

#include <cmath>

#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double STEPS_SEC[] = {5, 10, 15, 20, 30, 60, 120, 300, 600, 1200, 1800, 3600};
constexpr double SECONDS_PER_MINUTE = 60;
// Beyond this a pace is no pace a chart shows (and the counts below stay exact).
constexpr double LONGEST_PACE_MIN = 1e6;

// The values in whole seconds.
std::vector<double> tick_seconds(double fastest_min, double slowest_min, int most_ticks) {
  std::vector<double> ticks;
  if (!(fastest_min > 0) || !(slowest_min >= fastest_min) || !(slowest_min < LONGEST_PACE_MIN) ||
      most_ticks < 2)
    return ticks;
  const double fastest_sec = fastest_min * SECONDS_PER_MINUTE;
  const double slowest_sec = slowest_min * SECONDS_PER_MINUTE;
  const auto count = [&](double step) {
    return std::floor(slowest_sec / step) - std::ceil(fastest_sec / step) + 1;
  };
  double step_sec = 0;
  for (const double step : STEPS_SEC) {
    if (count(step) <= most_ticks) {
      step_sec = step;
      break;
    }
  }
  // Wider still: whole multiples of the widest step.
  if (step_sec == 0) {
    const double widest = STEPS_SEC[std::size(STEPS_SEC) - 1];
    step_sec = widest * std::ceil(count(widest) / most_ticks);
  }
  // Whole seconds throughout: every value and its split are exact.
  for (double tick_sec = std::ceil(fastest_sec / step_sec) * step_sec; tick_sec <= slowest_sec;
       tick_sec += step_sec) {
    ticks.push_back(tick_sec);
  }
  return ticks;
}

}  // namespace

std::vector<double> pace_axis_tick_minutes(double fastest_min, double slowest_min, int most_ticks) {
  std::vector<double> ticks = tick_seconds(fastest_min, slowest_min, most_ticks);
  for (double& tick : ticks) tick = tick / SECONDS_PER_MINUTE;
  return ticks;
}

std::vector<std::string> pace_axis_ticks(double fastest_min, double slowest_min, int most_ticks) {
  std::vector<std::string> ticks;
  for (const double tick_sec : tick_seconds(fastest_min, slowest_min, most_ticks)) {
    const double minutes = std::floor(tick_sec / SECONDS_PER_MINUTE);
    ticks.emplace_back(format_result("%.0f:%02.0f", {minutes, tick_sec - minutes * SECONDS_PER_MINUTE}).text);
  }
  return ticks;
}

}  // namespace tavo
