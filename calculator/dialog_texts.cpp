#include "calculator/dialog_texts.h"

#include "calculator/form_texts.h"
#include "calculator/time_texts.h"
#include "numtext/result_format.h"

namespace tavo {

namespace {

const ResultFormat INDEX_LINE("TAVO = %3.1f");
const ResultFormat PACE_PER_MILE("%2.0f:%04.1f per mile");
const ResultFormat PACE_PER_KM(" %2.0f:%04.1f per km");
// For a pace whose parts are not finite (time_texts.h).
const ResultFormat NO_FINITE_PACE_PER_MILE("--:--.- per mile");
const ResultFormat NO_FINITE_PACE_PER_KM(" --:--.- per km");

// A training-list line: its format, and what it shows when the index gives
// no training speed (dashes where the number would stand, ending in the
// same column).
struct PaceLine {
  ResultFormat format;
  const char* no_speed_text;
};

const PaceLine EASY_PER_MILE = {ResultFormat("Easy/Long: %2.0f:%02.0f per mile"),
                                "Easy/Long: --:-- per mile"};
const PaceLine EASY_PER_KM = {ResultFormat(" or %16.0f:%02.0f per km"), " or               --:-- per km"};
const PaceLine THRESHOLD_PER_MILE = {ResultFormat("Threshold:   %2.0f:%02.0f per mile"),
                                     "Threshold:   --:-- per mile"};
const PaceLine THRESHOLD_PER_KM = {ResultFormat(" or  %16.0f:%02.0f per km"),
                                   " or                --:-- per km"};
const PaceLine INTERVALS = {ResultFormat("Intervals:  %5.1f secs per 400 m"),
                            "Intervals:   --.- secs per 400 m"};
const PaceLine REPS = {ResultFormat("Reps:       %5.1f secs per 400 m"), "Reps:        --.- secs per 400 m"};

void append_pace_line(Form& form, const PaceLine& line, bool has_speed, const WholeSecondPace& pace) {
  if (!has_speed) {
    form.list_append(List::training_paces, line.no_speed_text);
    return;
  }
  append_result_line(form, List::training_paces, training_pace_text(line.format, pace));
}

void append_track_line(Form& form, const PaceLine& line, bool has_speed, double sec_per_400m) {
  if (!has_speed) {
    form.list_append(List::training_paces, line.no_speed_text);
    return;
  }
  append_result_line(form, List::training_paces, format_result(line.format, {sec_per_400m}));
}

void show_training_paces(Form& form, const TrainingPaces& paces) {
  form.list_reset(List::training_paces);
  form.list_append(List::training_paces, TRAINING_PACES_HEADING);
  form.list_select_prefix(List::training_paces, TRAINING_PACES_HEADING_PREFIX);
  append_pace_line(form, EASY_PER_MILE, paces.has_speed, paces.easy_per_mile);
  append_pace_line(form, EASY_PER_KM, paces.has_speed, paces.easy_per_km);
  form.list_append(List::training_paces, "");
  append_pace_line(form, THRESHOLD_PER_MILE, paces.has_speed, paces.threshold_per_mile);
  append_pace_line(form, THRESHOLD_PER_KM, paces.has_speed, paces.threshold_per_km);
  form.list_append(List::training_paces, "");
  append_track_line(form, INTERVALS, paces.has_speed, paces.interval_sec_per_400m);
  append_track_line(form, REPS, paces.has_speed, paces.reps_sec_per_400m);
}

void warn_of(Form& form, const Prediction& prediction) {
  if (prediction.convergence_failed) form.warn(warning_text(Warning::convergence_failure));
}

}  // namespace

ResultText index_line_text(double index) { return format_result(INDEX_LINE, {index}); }

ResultText pace_per_mile_text(const RacePace& pace) {
  return pace.finite ? format_result(PACE_PER_MILE, {pace.minutes, pace.seconds})
                     : format_result(NO_FINITE_PACE_PER_MILE, {});
}

ResultText pace_per_km_text(const RacePace& pace) {
  return pace.finite ? format_result(PACE_PER_KM, {pace.minutes, pace.seconds})
                     : format_result(NO_FINITE_PACE_PER_KM, {});
}

void show_answer(Form& form, const CalculatorAnswer& answer) {
  if (answer.stopped) {
    for (std::size_t i = 0; i < answer.warning_count; ++i) form.warn(warning_text(answer.warnings[i]));
    return;
  }
  if (answer.accepted.target_dropped) form.warn(warning_text(Warning::target_too_short));
  set_result_text(form, ResultField::index_line, index_line_text(answer.index));
  set_result_text(form, ResultField::pace_per_mile, pace_per_mile_text(answer.per_mile));
  set_result_text(form, ResultField::pace_per_km, pace_per_km_text(answer.per_km));
  show_training_paces(form, answer.training);

  warn_of(form, answer.target);
  set_result_text(form, ResultField::target_time, target_time_text(answer.target.shown));
  form.list_reset(List::equivalents);
  form.list_append(List::equivalents, EQUIVALENTS_HEADING);
  form.list_select_prefix(List::equivalents, EQUIVALENTS_HEADING_PREFIX);
  for (std::size_t row = 0; row < EQUIVALENT_COUNT; ++row) {
    const Prediction& prediction = answer.equivalents[row];
    warn_of(form, prediction);
    append_result_line(form, List::equivalents,
                       equivalent_line(equivalent_distances[row].label, prediction.shown));
  }
  form.focus(TextField::distance);
}

}  // namespace tavo
