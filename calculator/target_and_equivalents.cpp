#include "calculator/target_and_equivalents.h"

#include "calculator/form_texts.h"
#include "model/race_prediction.h"
#include "model/time_split.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr char NO_TARGET_TIME[] = " ";
// Under ten minutes the equivalents show tenths of a second.
constexpr double TENTHS_BELOW_MIN = 10;

ResultText target_time_text(double predicted_min) {
  if (predicted_min == 0) return format_result(NO_TARGET_TIME, {});
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(predicted_min, hours, minutes, seconds);
  if (hours != 0) return format_result("Target time: %2.0f:%02.0f:%02.0f", {hours, minutes, seconds});
  return format_result("Target time: %2.0f:%02.0f", {minutes, seconds});
}

ResultText equivalent_line(const char* label, double predicted_min) {
  if (predicted_min == 0) return format_result("%s         --:--", {label});
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(predicted_min, hours, minutes, seconds);
  // The minutes are tested after split_minutes has carried 59.94 seconds.
  if (hours != 0) return format_result("%s    %2.0f:%02.0f:%02.0f", {label, hours, minutes, seconds});
  if (minutes >= TENTHS_BELOW_MIN) return format_result("%s         %2.0f:%02.0f", {label, minutes, seconds});
  return format_result("%s           %2.0f:%04.1f", {label, minutes, seconds});
}

}  // namespace

void show_target_and_equivalents(Form& form, const CalcInput& input) {
  const auto warn = [&form](const char* text) { form.warn(text); };

  double target_min = 0;
  if (input.target_km != 0) {
    target_min = predict_race_time(input.index, input.source_km, input.total_min, input.target_km, warn);
  }
  form.set_text(ResultField::target_time, target_time_text(target_min).text);

  form.list_reset(List::equivalents);
  form.list_append(List::equivalents, EQUIVALENTS_HEADING);
  form.list_select_prefix(List::equivalents, EQUIVALENTS_HEADING_PREFIX);
  for (const EquivalentDistance& row : equivalent_distances) {
    const double predicted_min =
        predict_race_time(input.index, input.source_km, input.total_min, row.km, warn);
    form.list_append(List::equivalents, equivalent_line(row.label, predicted_min).text);
  }
}

}  // namespace tavo
