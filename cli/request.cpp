#include "cli/request.h"

#include <utility>

#include "calculator/calculate.h"
#include "cli/answer_form.h"

namespace tavo::cli {

Answer run_request(const Request& request, const std::function<void(const char* text)>& on_warning) {
  AnswerForm form;
  form.on_warning = on_warning;
  form.start(request);
  calculate(form);
  return std::move(form).take_answer();
}

}  // namespace tavo::cli
