// The course's elevation profile for the page's chart: the smoothed profile
// (at most MOST_CHART_POINTS points, every k-th sample and the finish),
// round axis values, and the band's rows in their places, labelled as the
// band labels them, with their elevations. Distances in the band's unit
// (km or miles), elevations in metres. The page gets the numbers as
// numbers (course_chart_values, doubles it places on its drawing) and the
// texts as texts (course_chart_texts_json, which it shows as written): no
// number is read back out of a text.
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

struct CourseChart {
  bool in_miles = false;
  double length = 0;  // the race, in the unit
  double low_m = 0;   // the profile's lowest and highest elevations shown
  double high_m = 0;
  std::vector<double> point_distances;  // in the unit
  std::vector<double> point_elevations_m;
  std::vector<double> x_ticks;  // in the unit
  std::vector<double> y_ticks_m;
  std::vector<double> row_distances;  // in the unit
  std::vector<std::string> row_labels;
  std::vector<double> row_elevations_m;
};

// `band` is the band's lines, its heading first: row i's label is the
// first eight characters of line i + 1, trimmed.
CourseChart course_chart(const CourseProfile& profile, const std::vector<double>& rows_km,
                         const std::vector<std::string>& band, bool in_miles);

// The numbers, in this order: length, low, high; the count of points, then
// each point's distance and elevation; the count of x ticks and their
// values; the count of y ticks and their values; the count of rows and
// their distances.
std::vector<double> course_chart_values(const CourseChart& chart);

// The texts: {"unit": ..., "x_ticks": [...], "y_ticks": [...], "rows": [[label, elevation], ...]},
// in the order of the values.
std::string course_chart_texts_json(const CourseChart& chart);

}  // namespace tavo::web
