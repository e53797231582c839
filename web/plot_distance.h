// The distances the page's chart plots its predictions against.
//
// Row 0 to 7: the equivalents list's table distances, in list order. Row 8:
// the target distance as the calculator reads the target field: its number
// in the chosen unit, or the marathon or half-marathon when the text begins
// with m or h (before any white space), after the form's cut at 79 bytes or a
// NUL. Row 9: the race's own distance, read the same way from the distance
// field. Returned in miles when `in_miles`, else in km; any other row gives 0.
// Only the chart's positions come from here; every text the page shows is
// the calculator's.
//
//   row 2, km                          -> 5
//   row 8, target "10" in km           -> 10
//   row 8, target "Half", in km        -> 21.097494
#pragma once

#include "calculator/memory_form.h"

namespace tavo::web {

inline constexpr int PLOT_TARGET_ROW = 8;
inline constexpr int PLOT_SOURCE_ROW = 9;

double plot_distance(const FormEntries& entries, int row, bool in_miles);

}  // namespace tavo::web
