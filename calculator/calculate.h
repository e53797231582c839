// One calculation request: read the form, compute its answer (answer.h),
// show it on the form (dialog_texts.h).
//
// The checks run in a fixed order: a zero, negative or infinite total time,
// a source under 1.5 km, a distance over 50 km; each shows its warning and
// stops the request with the form unchanged. A target under 1.5 km only
// shows its warning and is dropped. Last, an index that is not finite stops
// the request too. A request that passes writes the index line, both race
// paces, the training list, the target time and the equivalents list, and
// gives the focus back to the distance field.
//
//   5 km in 0:20:00, target 10 km -> "TAVO = 49.8", "Target time: 41:28"
//   all time fields empty         -> warning "Time cannot be zero.", stopped
//   minutes -20                   -> warning "Time cannot be negative.", stopped
//   source " m" (space first)     -> warning "Source distance must be at least 1500 m for best accuracy."
#pragma once

#include "calculator/answer.h"
#include "calculator/calc_input.h"
#include "calculator/form.h"

namespace tavo {

// When the request passes its checks and `accepted` is given, it receives
// what the results came from, for the extra results of calculator/extras.h.
void calculate(Form& form, AcceptedRequest* accepted = nullptr);

// The same, giving the answer the form was shown.
CalculatorAnswer calculate_answer(Form& form);

}  // namespace tavo
