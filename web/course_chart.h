// The course's elevation profile for the page's chart: the smoothed profile
// (at most MOST_CHART_POINTS points, every k-th sample and the finish),
// round axis values, and the band's rows in their places, labelled as the
// band labels them, with their elevations. Distances in the band's unit
// (km or miles), elevations in metres. The page gets the numbers as
// numbers (doubles it places on its drawing) and the
// texts as texts (JSON, which it shows as written): no number is read back
// out of a text.
//
//   a 10 km course from 100 to 180 m, rows at 1, ..., 10 km ->
//     values {10, 100, 180, n, 0, 100, ..., 6, 0, 2, ..., 5, 100, 120, ..., 10, 1, 2, ...}
//     texts  {"unit": "km", "x_ticks": ["0 km", "2 km", ...], "y_ticks": ["100 m", "120 m", ...],
//             "rows": [["1 km", "108 m"], ...]}
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "course/course_profile.h"

namespace tavo::web {

inline constexpr std::size_t MOST_CHART_POINTS = 600;

// `band` is the band's lines, its heading first: row i's label is the
// first eight characters of line i + 1, trimmed. `values` gets the numbers,
// their count first, then in this order: length, low, high; the count of
// points, then each point's distance and elevation; the count of x ticks
// and their values; the count of y ticks and their values; the count of
// rows and their distances. `texts` gets
// {"unit": ..., "x_ticks": [...], "y_ticks": [...], "rows": [[label, elevation], ...]},
// in the order of the values.
void course_chart(const CourseProfile& profile, const std::vector<double>& rows_km,
                  const std::vector<std::string>& band, bool in_miles, std::vector<double>& values,
                  std::string& texts);

}  // namespace tavo::web
