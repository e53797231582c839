#include "request/request.h"

#include <utility>

#include "calculator/calculate.h"
#include "request/extra_results.h"

namespace tavo {

Answer run_request(const Request& request, InMemoryForm::WarningListener on_warning,
                   const ExtraRequest& extras, AcceptedRequest* accepted_out) {
  InMemoryForm form(request);
  form.on_warning = on_warning;
  Answer answer;
  answer.values = calculate_answer(form);
  static_cast<ShownResults&>(answer) = std::move(form).take_shown();
  const AcceptedRequest* accepted = answer.stopped ? nullptr : &answer.values.accepted;
  if (extras.any()) answer.extras = extra_results(extras, accepted, on_warning);
  if (accepted_out != nullptr) *accepted_out = answer.values.accepted;
  return answer;
}

}  // namespace tavo
