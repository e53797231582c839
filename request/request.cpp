#include "request/request.h"

#include <utility>

#include "calculator/calculate.h"
#include "request/answer_form.h"
#include "request/extra_results.h"

namespace tavo {

Answer run_request(const Request& request, const std::function<void(const char* text)>& on_warning,
                   const ExtraRequest& extras) {
  AnswerForm form;
  form.on_warning = on_warning;
  form.start(request);
  AcceptedRequest accepted;
  calculate(form, &accepted);
  if (extras.any())
    form.set_extras(extra_results(extras, form.answer().stopped ? nullptr : &accepted, on_warning));
  return std::move(form).take_answer();
}

}  // namespace tavo
