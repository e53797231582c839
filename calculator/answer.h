// The answer of one calculation request, as values: what every output of
// the program is rendered from (the dialog's texts by dialog_texts.h, the
// JSON answers, the roster's cells, the runner's tables, the chart).
//
// Units: distances in km, times and paces in minutes (track paces in
// seconds per 400 m). Each time is held with its decided parts
// (SplitTime): split into hours, minutes and seconds and carried as its text
// shows it (time_texts.h: 59.94 s, then 59.5 s for whole seconds), and the
// form of text those parts take, so a renderer only writes them. Warnings
// are codes, each with one fixed text, in the order they are raised.
//
// The checks, in order: a zero, negative or infinite total time, a source
// under 1.5 km, a distance over 50 km stop the request; a target under
// 1.5 km is dropped with its warning; last, an index that is not finite
// stops it. A stopped request holds its warnings and nothing else.
//
//   5 km in 0:20:00, target 10 km -> index 49.8..., target {MINUTES, 0, 41, 28...},
//                                    equivalents[7] {HOURS, 3, 11, 17...}, no warnings
//   all time fields empty         -> stopped, warnings {time_cannot_be_zero}
//   warning_text(Warning::target_too_short) -> "Target distance must be at least 1500 m for best accuracy."
#pragma once

#include <cstddef>

#include "calculator/calc_input.h"
#include "calculator/form.h"

namespace tavo {

enum class Warning : unsigned char {
  time_cannot_be_zero,
  time_cannot_be_negative,
  time_out_of_range,
  source_too_short,
  source_too_long,  // the same text as target_too_long: the distances' one check
  target_too_long,
  target_too_short,
  convergence_failure,
};

inline constexpr char TIME_CANNOT_BE_ZERO[] = "Time cannot be zero.";
inline constexpr char TIME_CANNOT_BE_NEGATIVE[] = "Time cannot be negative.";
inline constexpr char TIME_OUT_OF_RANGE[] = "Time is out of range.";
inline constexpr char SOURCE_TOO_SHORT[] = "Source distance must be at least 1500 m for best accuracy.";
inline constexpr char DISTANCE_TOO_LONG[] = "Distances must be less than 50 km for best accuracy.";
inline constexpr char TARGET_TOO_SHORT[] = "Target distance must be at least 1500 m for best accuracy.";

// The warning's fixed text, as the dialog shows it.
const char* warning_text(Warning warning);

// The field a warning is about.
enum class WarningField { none, distance, time, target };
WarningField warning_field(Warning warning);

// A time split and carried for its text. TENTHS only where the text shows
// tenths (the equivalents and split lines under ten minutes); the target
// time always shows whole seconds. NO_TIME is a zero time, no prediction;
// NOT_FINITE a time whose parts are not finite numbers.
struct SplitTime {
  enum Form : unsigned char { NO_TIME, NOT_FINITE, TENTHS, MINUTES, HOURS };
  Form form = NO_TIME;
  double hours = 0;
  double minutes = 0;
  double seconds = 0;  // whole-second forms: below 59.5, so never shown as 60
};

// For a line that shows tenths under ten minutes.
SplitTime split_time(double time_min);
// For a text of whole seconds only.
SplitTime split_whole_seconds(double time_min);

// A race's own pace, in minutes and seconds with tenths (carried at 59.94).
struct RacePace {
  bool finite = false;
  double minutes = 0;
  double seconds = 0;
};
// The race pace of `time_min` over `km`, per mile and per km.
void race_paces(double time_min, double km, RacePace& per_mile, RacePace& per_km);

// A training pace in whole seconds: all its minutes, an hour or more
// included, carried so that none shows 60.
struct WholeSecondPace {
  double minutes = 0;
  double seconds = 0;
};
WholeSecondPace whole_second_pace(double pace_min);

struct EquivalentDistance {
  double km;
  const char* label;  // the equivalents line's
};

inline constexpr EquivalentDistance equivalent_distances[] = {
    {1.5, " 1500  "}, {1.609344, "  1 mi   "}, {5, "  5 km  "},        {8, "  8 km  "},
    {10, "10 km  "},  {15, "15 km  "},         {21.097494, " H Mar "}, {42.194988, " Mar     "},
};
inline constexpr std::size_t EQUIVALENT_COUNT = sizeof equivalent_distances / sizeof equivalent_distances[0];

struct Prediction {
  double km = 0;
  double time_min = 0;  // 0 for no prediction
  SplitTime shown;
  bool convergence_failed = false;  // it warned, ran out of steps
};

// A prediction's race pace, for the outputs that show it (the dialog does
// not): not finite for no prediction.
void prediction_paces(const Prediction& prediction, RacePace& per_mile, RacePace& per_km);

struct TrainingPaces {
  bool has_speed = false;  // from an index of about 669 on there is none
  double easy_min_per_mile = 0;
  double threshold_min_per_mile = 0;
  double interval_sec_per_400m = 0;
  double reps_sec_per_400m = 0;
  WholeSecondPace easy_per_mile;
  WholeSecondPace easy_per_km;
  WholeSecondPace threshold_per_mile;
  WholeSecondPace threshold_per_km;
  // The track paces over a mile and a km, for the runner's tables.
  WholeSecondPace interval_per_mile;
  WholeSecondPace interval_per_km;
  WholeSecondPace reps_per_mile;
  WholeSecondPace reps_per_km;
};

inline constexpr std::size_t MOST_WARNINGS = 2 + EQUIVALENT_COUNT;

struct CalculatorAnswer {
  bool stopped = true;
  Warning warnings[MOST_WARNINGS] = {};
  std::size_t warning_count = 0;

  // What the results came from: set for a request not stopped.
  AcceptedRequest accepted;
  double index = 0;
  RacePace per_mile;
  RacePace per_km;
  TrainingPaces training;
  bool has_target = false;
  Prediction target;  // shown in whole seconds
  Prediction equivalents[EQUIVALENT_COUNT];
};

// Reads the form's fields and options and computes the answer; writes
// nothing to the form.
CalculatorAnswer answer_request(Form& form);

}  // namespace tavo
