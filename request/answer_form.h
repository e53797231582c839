// The one in-memory form (calculator/memory_form.h) as the request library
// runs a request on it: the same form, with what it shows taken at the end
// as an Answer (no extras), without a copy. The form is spent afterwards.
//
//   start(5 km in 20:00), calculate, take_answer() -> index_line "TAVO = 49.8", stopped false
//   start(no time), calculate, take_answer()       -> index_line "Resultant TAVO", stopped true
#pragma once

#include "calculator/memory_form.h"
#include "request/request.h"

namespace tavo {

class AnswerForm final : public InMemoryForm {
 public:
  Answer take_answer() && {
    Answer answer;
    swap_shown(answer);
    return answer;
  }
};

}  // namespace tavo
