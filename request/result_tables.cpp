#include "request/result_tables.h"

#include "calculator/time_texts.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr char NO_TIME[] = "--:--";
constexpr char NO_TRACK_PACE[] = "--.-";

constexpr const char* RACE_NAMES[] = {"1500 m", "Mile",  "5 km",          "8 km",
                                      "10 km",  "15 km", "Half-marathon", "Marathon"};
constexpr const char* RACE_SHORT_NAMES[] = {"1500", "Mile", "5K", "8K", "10K", "15K", "Half", "Mar"};
static_assert(std::size(RACE_NAMES) == EQUIVALENT_COUNT && std::size(RACE_SHORT_NAMES) == EQUIVALENT_COUNT);

const ResultFormat ROAD_PACE("%.0f:%02.0f");
const ResultFormat TRACK_PACE("%.1f s");

std::string road_pace(const WholeSecondPace& pace) { return training_pace_text(ROAD_PACE, pace).text; }

RaceRow race_row(const char* name, const char* short_name, const Prediction& prediction) {
  RacePace per_mile;
  RacePace per_km;
  prediction_paces(prediction, per_mile, per_km);
  return {name, time_text(prediction.shown).text, race_pace_text(per_mile).text, race_pace_text(per_km).text,
          short_name};
}

}  // namespace

ResultTables result_tables(const CalculatorAnswer& answer) {
  ResultTables tables;
  for (std::size_t row = 0; row < EQUIVALENT_COUNT; ++row)
    tables.races.push_back(race_row(RACE_NAMES[row], RACE_SHORT_NAMES[row], answer.equivalents[row]));
  if (answer.target.time_min != 0) {
    tables.has_target = true;
    tables.target = race_row("Target", "Target", answer.target);
  }

  const TrainingPaces& paces = answer.training;
  const auto road_row = [&](const char* name, const char* purpose, const WholeSecondPace& per_mile,
                            const WholeSecondPace& per_km) {
    if (!paces.has_speed) return TrainingRow{name, purpose, NO_TIME, NO_TIME, ""};
    return TrainingRow{name, purpose, road_pace(per_mile), road_pace(per_km), ""};
  };
  const auto track_row = [&](const char* name, const char* purpose, const WholeSecondPace& per_mile,
                             const WholeSecondPace& per_km, double sec_per_400m) {
    if (!paces.has_speed) return TrainingRow{name, purpose, NO_TIME, NO_TIME, NO_TRACK_PACE};
    return TrainingRow{name, purpose, road_pace(per_mile), road_pace(per_km),
                       format_result(TRACK_PACE, {sec_per_400m}).text};
  };
  tables.training = {
      road_row("Easy/Long", "Easy runs, long runs and recovery: most of your running.", paces.easy_per_mile,
               paces.easy_per_km),
      road_row("Threshold", "Comfortably hard: a steady tempo run of about 20 minutes, or longer in repeats.",
               paces.threshold_per_mile, paces.threshold_per_km),
      track_row("Intervals", "Hard repeats of 3 to 5 minutes, with a jog between.", paces.interval_per_mile,
                paces.interval_per_km, paces.interval_sec_per_400m),
      track_row("Reps", "Fast short repeats of 200 to 400 m with full recovery, for speed and form.",
                paces.reps_per_mile, paces.reps_per_km, paces.reps_sec_per_400m),
  };
  return tables;
}

}  // namespace tavo
