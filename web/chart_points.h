// The numbers the page's chart plots, from the answer's values
// (calculator/answer.h): each point's distance and pace, never read back out
// of a text. The chart's texts are the tables' and the axis's.
//
// Ten points, two values each (distance, pace in minutes per unit): the
// equivalents' eight table distances in list order, the target, the race
// itself; then the four training paces (easy, threshold, intervals, reps)
// per unit. Distances and paces per mile when `in_miles`, else per km. A
// zero stands for no point: no prediction, a pace that is not finite, no
// target, no training speed, or a request that was stopped.
//
//   5 km in 20:00, target 10 km, km -> point 2 {5, 4}, point 8 {10, 4.1467},
//       point 9 {5, 4}, training {5.13..., 4.28..., 3.92..., 3.67...}
//   stopped                        -> all zeros
#pragma once

#include <cstddef>

#include "calculator/answer.h"

namespace tavo::web {

inline constexpr std::size_t CHART_POINT_COUNT = EQUIVALENT_COUNT + 2;
inline constexpr std::size_t CHART_TRAINING_COUNT = 4;
inline constexpr std::size_t CHART_VALUE_COUNT = 2 * CHART_POINT_COUNT + CHART_TRAINING_COUNT;

void chart_points(const CalculatorAnswer& answer, bool in_miles, double (&values)[CHART_VALUE_COUNT]);

}  // namespace tavo::web
