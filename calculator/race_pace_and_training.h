// The race's own pace and the training-paces list of a request.
//
// Writes the pace per mile ("%2.0f:%04.1f per mile") and per km
// (" %2.0f:%04.1f per km") of the request's total time, then rebuilds the
// training list: the heading (selected) and eight lines, two of them empty.
// Road paces show whole seconds, carried so that none shows 60, and all
// their minutes, an hour or more included. An index with no training speed
// (about 669 on) shows dashes in place of every pace. Shows no warnings.
//
//   5 km in 0:20:00 -> " 6:26.2 per mile", "  4:00.0 per km",
//                      "Easy/Long:  8:15 per mile", ..., "Reps:        88.2 secs per 400 m"
//   50 km in 100:00:00 (index 0.1) -> "Easy/Long: 71:26 per mile"
//   5 km in 0:00:20    -> "Easy/Long: --:-- per mile", ..., "Reps:        --.- secs per 400 m"
#pragma once

#include "calculator/calc_input.h"
#include "calculator/form.h"

namespace tavo {

void show_race_pace_and_training(Form& form, const CalcInput& input);

}  // namespace tavo
