// The target finishing time and the equivalents list of a request.
//
// Predicts the time over the target distance (when there is one) and over
// each of the eight table distances, passing the form's warning operation to
// every prediction, so each that runs out of steps shows its own
// "Convergence failure" as it happens. The list always gets its heading
// (selected) and one line per table distance; a distance with no prediction
// shows "--:--" in place of the time (a request with a negative time, the
// one source of none, is stopped before it gets here).
// Times show whole seconds, carried so that none shows 60, except the
// equivalents under ten minutes, which show tenths.
//
//   5 km in 0:20:00, target 10 km -> "Target time: 41:28";
//       list "Common Equivalents", " 1500              5:24.9", ..., " Mar          3:11:17"
//   no target                     -> target field " "
//   marathon in 3:30:00           -> "  5 km           22:00" (59.5 s and over carry)
#pragma once

#include "calculator/calc_input.h"
#include "calculator/form.h"

namespace tavo {

struct EquivalentDistance {
  double km;
  const char* label;
};

inline constexpr EquivalentDistance equivalent_distances[] = {
    {1.5, " 1500  "}, {1.609344, "  1 mi   "}, {5, "  5 km  "},        {8, "  8 km  "},
    {10, "10 km  "},  {15, "15 km  "},         {21.097494, " H Mar "}, {42.194988, " Mar     "},
};

// Returns the predicted target time in minutes, 0 for none.
double show_target_and_equivalents(Form& form, const CalcInput& input);

}  // namespace tavo
