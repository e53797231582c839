#include "calculator/race_pace_and_training.h"

#include "calculator/form_texts.h"
#include "model/time_split.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double REPETITION_SECONDS_FASTER = 6;

// A pace in minutes per mile or per km, as "minutes:seconds" in `format`.
// Only minutes and seconds are shown: an hour or more stays out of sight.
void append_pace_line(Form& form, const char* format, double pace_min) {
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(pace_min, hours, minutes, seconds);
  form.list_append(List::training_paces, format_result(format, {minutes, seconds}).text);
}

}  // namespace

void show_race_pace_and_training(Form& form, const CalcInput& input) {
  double mile_min = 0;
  double mile_sec = 0;
  pace_per_mile(input.hours, input.minutes, input.seconds, input.source_km * MILES_PER_KM, mile_min,
                mile_sec);
  form.set_text(ResultField::pace_per_mile,
                format_result("%2.0f:%04.1f per mile", {mile_min, mile_sec}).text);

  double km_min = 0;
  double km_sec = 0;
  mile_pace_to_km_pace(mile_min, mile_sec, km_min, km_sec);
  form.set_text(ResultField::pace_per_km, format_result(" %2.0f:%04.1f per km", {km_min, km_sec}).text);

  double easy_min_per_mile = 0;
  double threshold_min_per_mile = 0;
  double interval_sec_per_400m = 0;
  training_paces(input.index, easy_min_per_mile, threshold_min_per_mile, interval_sec_per_400m);

  form.list_reset(List::training_paces);
  form.list_append(List::training_paces, TRAINING_PACES_HEADING);
  form.list_select_prefix(List::training_paces, TRAINING_PACES_HEADING_PREFIX);

  append_pace_line(form, "Easy/Long: %2.0f:%02.0f per mile", easy_min_per_mile);
  append_pace_line(form, " or %16.0f:%02.0f per km", easy_min_per_mile * MILES_PER_KM);
  form.list_append(List::training_paces, "");
  append_pace_line(form, "Threshold:   %2.0f:%02.0f per mile", threshold_min_per_mile);
  append_pace_line(form, " or  %16.0f:%02.0f per km", threshold_min_per_mile * MILES_PER_KM);
  form.list_append(List::training_paces, "");
  form.list_append(List::training_paces,
                   format_result("Intervals:  %5.1f secs per 400 m", {interval_sec_per_400m}).text);
  form.list_append(List::training_paces, format_result("Reps:       %5.1f secs per 400 m",
                                                       {interval_sec_per_400m - REPETITION_SECONDS_FASTER})
                                             .text);
}

}  // namespace tavo
