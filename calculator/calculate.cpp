#include "calculator/calculate.h"

#include "calculator/dialog_texts.h"

namespace tavo {

CalculatorAnswer calculate_answer(Form& form) {
  const CalculatorAnswer answer = answer_request(form);
  show_answer(form, answer);
  return answer;
}

void calculate(Form& form, AcceptedRequest* accepted) {
  const CalculatorAnswer answer = calculate_answer(form);
  if (accepted != nullptr && !answer.stopped) *accepted = answer.accepted;
}

}  // namespace tavo
