// The dialog's texts of an answer (answer.h), written onto the form: the
// one renderer of what the dialog shows, in the order the dialog has always
// shown it.
//
// A stopped request shows its warnings and changes nothing else. A request
// that passed shows a dropped target's warning first, then the index line
// ("TAVO = %3.1f"), the race's pace per mile ("%2.0f:%04.1f per mile") and
// per km (" %2.0f:%04.1f per km"), the training list (its heading, selected,
// and eight lines, two of them empty; dashes in place of every pace with no
// training speed), the target time (" " for none) and the equivalents list
// (its heading, selected, and one line per table distance), and gives the
// focus back to the distance field. A prediction that ran out of steps
// warns "Convergence failure" just before its own text is written, where
// the dialog has always shown it.
//
//   5 km in 0:20:00, target 10 km -> "TAVO = 49.8", " 6:26.2 per mile", "  4:00.0 per km",
//       "Easy/Long:  8:15 per mile", ..., "Target time: 41:28", ..., " Mar          3:11:17"
//   50 km in 100:00:00 (index 0.1) -> "Easy/Long: 71:26 per mile"
//   5 km in 0:00:20    -> "Easy/Long: --:-- per mile", ..., "Reps:        --.- secs per 400 m"
#pragma once

#include "calculator/answer.h"
#include "calculator/form.h"
#include "numtext/result_text.h"

namespace tavo {

void show_answer(Form& form, const CalculatorAnswer& answer);

// The single texts of the answer, as the dialog shows them.
ResultText index_line_text(double index);
ResultText pace_per_mile_text(const RacePace& pace);
ResultText pace_per_km_text(const RacePace& pace);

}  // namespace tavo
