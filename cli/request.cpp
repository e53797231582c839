#include "cli/request.h"

#include "calculator/calculate.h"

namespace tavo::cli {

Answer run_request(const Request& request, const std::function<void(const char* text)>& on_warning) {
  InMemoryForm form;
  form.enter(request);
  form.on_warning = on_warning;

  const std::size_t changes_before = form.change_count();
  calculate(form);

  Answer answer;
  // Every request that passes its checks writes the index line; one that
  // stops writes nothing at all.
  answer.stopped = form.change_count() == changes_before;
  answer.warnings = form.warnings();
  answer.index_line = form.result(ResultField::index_line);
  answer.pace_per_mile = form.result(ResultField::pace_per_mile);
  answer.pace_per_km = form.result(ResultField::pace_per_km);
  answer.target_time = form.result(ResultField::target_time);
  answer.training_paces = form.lines(List::training_paces);
  answer.equivalents = form.lines(List::equivalents);
  return answer;
}

}  // namespace tavo::cli
