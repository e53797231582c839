// An answer as a person reads it off the dialog: the index line, both race
// paces, the target time when there is one, then each list, heading first,
// after an empty line.
//
//   5 km in 20:00 -> "TAVO = 49.8\n 6:26.2 per mile\n  4:00.0 per km\n\nTraining Paces\n..."
#pragma once

#include <ostream>

#include "request/request.h"

namespace tavo::cli {

void print_answer(const Answer& answer, std::ostream& out);

}  // namespace tavo::cli
