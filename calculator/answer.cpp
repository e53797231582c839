#include "calculator/answer.h"

#include <cmath>

#include "calculator/distance_text.h"
#include "calculator/time_texts.h"
#include "model/fitness_index.h"
#include "model/race_prediction.h"
#include "model/time_split.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/text_to_number.h"

namespace tavo {

namespace {

// Under ten minutes the lines that can show tenths do.
constexpr double TENTHS_BELOW_MIN = 10;
constexpr double TRACK_PACE_METRES = 400;

double field_number(Form& form, TextField field) {
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(field, text);
  return text_to_number(text);
}

double distance_km(Form& form, TextField field, Option miles_option) {
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(field, text);
  return distance_text_km(text, form.is_checked(miles_option) ? DistanceUnit::miles : DistanceUnit::km);
}

void add_warning(CalculatorAnswer& answer, Warning warning) {
  answer.warnings[answer.warning_count++] = warning;
}

// A prediction, its failure to converge recorded rather than shown.
Prediction predict(const CalcInput& input, double km) {
  Prediction prediction;
  prediction.km = km;
  auto note_failure = [&prediction](const char*) { prediction.convergence_failed = true; };
  prediction.time_min = predict_race_time(input.index, input.source_km, input.total_min, km, note_failure);
  return prediction;
}

void compute_training_paces(double index, TrainingPaces& paces) {
  paces.has_speed = training_paces(index, paces.easy_min_per_mile, paces.threshold_min_per_mile,
                                   paces.interval_sec_per_400m);
  if (!paces.has_speed) return;
  paces.reps_sec_per_400m = paces.interval_sec_per_400m - REPETITION_SECONDS_FASTER;
  paces.easy_per_mile = whole_second_pace(paces.easy_min_per_mile);
  paces.easy_per_km = whole_second_pace(paces.easy_min_per_mile * MILES_PER_KM);
  paces.threshold_per_mile = whole_second_pace(paces.threshold_min_per_mile);
  paces.threshold_per_km = whole_second_pace(paces.threshold_min_per_mile * MILES_PER_KM);
  const auto track_pace = [](double sec_per_400m, double metres) {
    return whole_second_pace(sec_per_400m * (metres / TRACK_PACE_METRES) * ONE_SIXTIETH);
  };
  paces.interval_per_mile = track_pace(paces.interval_sec_per_400m, METRES_PER_MILE);
  paces.interval_per_km = track_pace(paces.interval_sec_per_400m, METRES_PER_KM);
  paces.reps_per_mile = track_pace(paces.reps_sec_per_400m, METRES_PER_MILE);
  paces.reps_per_km = track_pace(paces.reps_sec_per_400m, METRES_PER_KM);
}

}  // namespace

const char* warning_text(Warning warning) {
  switch (warning) {
    case Warning::time_cannot_be_zero:
      return TIME_CANNOT_BE_ZERO;
    case Warning::time_cannot_be_negative:
      return TIME_CANNOT_BE_NEGATIVE;
    case Warning::time_out_of_range:
      return TIME_OUT_OF_RANGE;
    case Warning::source_too_short:
      return SOURCE_TOO_SHORT;
    case Warning::source_too_long:
    case Warning::target_too_long:
      return DISTANCE_TOO_LONG;
    case Warning::target_too_short:
      return TARGET_TOO_SHORT;
    case Warning::convergence_failure:
      break;
  }
  return CONVERGENCE_FAILURE;
}

WarningField warning_field(Warning warning) {
  switch (warning) {
    case Warning::time_cannot_be_zero:
    case Warning::time_cannot_be_negative:
    case Warning::time_out_of_range:
      return WarningField::time;
    case Warning::source_too_short:
    case Warning::source_too_long:
      return WarningField::distance;
    case Warning::target_too_long:
    case Warning::target_too_short:
      return WarningField::target;
    case Warning::convergence_failure:
      break;
  }
  return WarningField::none;
}

namespace {

// `tenths`: under ten minutes the time shows tenths of a second.
SplitTime split(double time_min, bool tenths) {
  SplitTime time;
  if (time_min == 0) return time;
  split_minutes(time_min, time.hours, time.minutes, time.seconds);
  if (!is_finite_split(time.hours, time.minutes, time.seconds)) {
    time.form = SplitTime::NOT_FINITE;
    return time;
  }
  // The minutes are tested after split_minutes has carried 59.94 seconds;
  // tenths need no second carry.
  if (tenths && time.hours == 0 && time.minutes < TENTHS_BELOW_MIN) {
    time.form = SplitTime::TENTHS;
    return time;
  }
  carry_whole_second(time.hours, time.minutes, time.seconds);
  time.form = time.hours != 0 ? SplitTime::HOURS : SplitTime::MINUTES;
  return time;
}

}  // namespace

SplitTime split_time(double time_min) { return split(time_min, true); }

SplitTime split_whole_seconds(double time_min) { return split(time_min, false); }

void race_paces(double time_min, double km, RacePace& per_mile, RacePace& per_km) {
  pace_per_mile(0, time_min, 0, km * MILES_PER_KM, per_mile.minutes, per_mile.seconds);
  per_mile.finite = is_finite_split(0, per_mile.minutes, per_mile.seconds);
  mile_pace_to_km_pace(per_mile.minutes, per_mile.seconds, per_km.minutes, per_km.seconds);
  per_km.finite = is_finite_split(0, per_km.minutes, per_km.seconds);
}

void prediction_paces(const Prediction& prediction, RacePace& per_mile, RacePace& per_km) {
  per_mile = {};
  per_km = {};
  if (prediction.time_min != 0) race_paces(prediction.time_min, prediction.km, per_mile, per_km);
}

WholeSecondPace whole_second_pace(double pace_min) {
  double hours = 0;
  WholeSecondPace pace;
  split_minutes(pace_min, hours, pace.minutes, pace.seconds);
  pace.minutes = hours * MINUTES_PER_HOUR + pace.minutes;
  carry_whole_second(pace.minutes, pace.seconds);
  return pace;
}

CalculatorAnswer answer_request(Form& form) {
  CalculatorAnswer answer;
  CalcInput input;
  const double source_km = distance_km(form, TextField::distance, Option::distance_miles);
  input.target_km = distance_km(form, TextField::target, Option::target_miles);
  input.hours = field_number(form, TextField::hours);
  input.minutes = field_number(form, TextField::minutes);
  input.seconds = field_number(form, TextField::seconds);
  input.total_min = input.seconds * ONE_SIXTIETH + input.hours * MINUTES_PER_HOUR + input.minutes;

  if (input.total_min == 0 || std::isnan(input.total_min)) {
    add_warning(answer, Warning::time_cannot_be_zero);
    return answer;
  }
  // A negative total has no race to describe; a negative field inside a
  // positive total (1 hour, -10 minutes) is still a race.
  if (input.total_min < 0) {
    add_warning(answer, Warning::time_cannot_be_negative);
    return answer;
  }
  if (std::isinf(input.total_min)) {
    add_warning(answer, Warning::time_out_of_range);
    return answer;
  }
  if (source_km < SHORTEST_KM) {
    add_warning(answer, Warning::source_too_short);
    return answer;
  }
  if (source_km > LONGEST_KM || input.target_km > LONGEST_KM) {
    add_warning(answer, source_km > LONGEST_KM ? Warning::source_too_long : Warning::target_too_long);
    return answer;
  }
  const bool target_dropped = input.target_km < SHORTEST_KM && input.target_km != 0;
  if (target_dropped) {
    add_warning(answer, Warning::target_too_short);
    input.target_km = 0;
  }

  input.index = tavo_from_race(input.total_min, source_km);
  // Only a time of about 1e-300 minutes or less gives an infinite index.
  if (!std::isfinite(input.index)) {
    add_warning(answer, Warning::time_out_of_range);
    return answer;
  }
  input.source_km = source_km;
  answer.stopped = false;
  answer.index = input.index;

  // The pace of the same total time that gave the index, so a negative field
  // inside a positive total cannot give the pace of another race.
  race_paces(input.total_min, input.source_km, answer.per_mile, answer.per_km);
  compute_training_paces(input.index, answer.training);

  answer.has_target = input.target_km != 0;
  if (answer.has_target) {
    answer.target = predict(input, input.target_km);
    if (answer.target.convergence_failed) add_warning(answer, Warning::convergence_failure);
  }
  answer.target.shown = split_whole_seconds(answer.target.time_min);
  static_assert(equivalent_distances[EQUIVALENT_COUNT - 1].km == MARATHON_KM, "the marathon is the last row");
  for (std::size_t row = 0; row < EQUIVALENT_COUNT; ++row) {
    Prediction& prediction = answer.equivalents[row];
    prediction = predict(input, equivalent_distances[row].km);
    prediction.shown = split_time(prediction.time_min);
    if (prediction.convergence_failed) add_warning(answer, Warning::convergence_failure);
  }
  answer.accepted = {input, answer.target.time_min, target_dropped,
                     answer.equivalents[EQUIVALENT_COUNT - 1].time_min};
  return answer;
}

}  // namespace tavo
