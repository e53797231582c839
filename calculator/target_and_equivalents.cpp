#include "calculator/target_and_equivalents.h"

#include "calculator/form_texts.h"
#include "calculator/time_texts.h"
#include "model/race_prediction.h"

namespace tavo {

double show_target_and_equivalents(Form& form, const CalcInput& input) {
  const auto warn = [&form](const char* text) { form.warn(text); };

  double target_min = 0;
  if (input.target_km != 0) {
    target_min = predict_race_time(input.index, input.source_km, input.total_min, input.target_km, warn);
  }
  set_result_text(form, ResultField::target_time, target_time_text(target_min));

  form.list_reset(List::equivalents);
  form.list_append(List::equivalents, EQUIVALENTS_HEADING);
  form.list_select_prefix(List::equivalents, EQUIVALENTS_HEADING_PREFIX);
  for (const EquivalentDistance& row : equivalent_distances) {
    const double predicted_min =
        predict_race_time(input.index, input.source_km, input.total_min, row.km, warn);
    append_result_line(form, List::equivalents, equivalent_line(row.label, predicted_min));
  }
  return target_min;
}

}  // namespace tavo
