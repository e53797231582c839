/*
 * Fills the chart's fixed array from a calculator answer. Every value is zeroed first. Then each
 * equivalent, the target and the race itself are written as distance and pace pairs, and the four
 * training paces follow the pairs. A pair or pace is written only when its numbers are positive
 * and finite, so a skipped point stays zero.
 */
#include "web/chart_points.h"

#include <cmath>

#include "model/units.h"

namespace tavo::web {

namespace {

// A pace that is not finite counts as zero minutes, which set_point then refuses.
double minutes_of(const RacePace& pace) {
  return pace.finite ? pace.minutes + pace.seconds * ONE_SIXTIETH : 0;
}
double minutes_of(const WholeSecondPace& pace) { return pace.minutes + pace.seconds * ONE_SIXTIETH; }

}  // namespace

void chart_points(const CalculatorAnswer& answer, bool in_miles, double (&values)[CHART_VALUE_COUNT]) {
  for (double& value : values) value = 0;
  if (answer.stopped) return;
  // The factor turning km into the chosen unit: MILES_PER_KM for miles, 1 for km.
  const double per_km = in_miles ? MILES_PER_KM : 1;
  const auto set_point = [&](std::size_t point, double km, const RacePace& per_mile,
                             const RacePace& per_km_pace) {
    const double pace = minutes_of(in_miles ? per_mile : per_km_pace);
    const double distance = km * per_km;
    // A negated comparison also rejects NaN, so a NaN pace or distance leaves the pair at zero.
    if (!(pace > 0) || !std::isfinite(pace) || !(distance > 0) || !std::isfinite(distance)) return;
    // Point p holds its distance at index 2p and its pace at 2p + 1.
    values[2 * point] = distance;
    values[2 * point + 1] = pace;
  };
  const auto set_prediction = [&](std::size_t point, const Prediction& prediction) {
    RacePace per_mile;
    RacePace per_km_pace;
    prediction_paces(prediction, per_mile, per_km_pace);
    set_point(point, prediction.km, per_mile, per_km_pace);
  };
  for (std::size_t row = 0; row < EQUIVALENT_COUNT; ++row) set_prediction(row, answer.equivalents[row]);
  // A target time of zero means no target, so point EQUIVALENT_COUNT stays zero.
  if (answer.target.time_min != 0) set_prediction(EQUIVALENT_COUNT, answer.target);
  // The race's distance comes from the accepted input and its paces straight from the answer, not
  // from a prediction.
  set_point(EQUIVALENT_COUNT + 1, answer.accepted.input.source_km, answer.per_mile, answer.per_km);

  const TrainingPaces& paces = answer.training;
  if (!paces.has_speed) return;
  const WholeSecondPace training[CHART_TRAINING_COUNT] = {
      in_miles ? paces.easy_per_mile : paces.easy_per_km,
      in_miles ? paces.threshold_per_mile : paces.threshold_per_km,
      in_miles ? paces.interval_per_mile : paces.interval_per_km,
      in_miles ? paces.reps_per_mile : paces.reps_per_km,
  };
  for (std::size_t i = 0; i < CHART_TRAINING_COUNT; ++i) {
    const double pace = minutes_of(training[i]);
    // Training paces start at index 2 * CHART_POINT_COUNT, after every pair.
    if (pace > 0 && std::isfinite(pace)) values[2 * CHART_POINT_COUNT + i] = pace;
  }
}

}  // namespace tavo::web
