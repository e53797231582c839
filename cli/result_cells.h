// The roster's result columns: each a name and its cell, rendered from the
// answer's values (calculator/answer.h, and the extras' values beside it):
// the same digits as the dialog's texts, never cut out of them.
//
// A cell is the number of its text without the text's label and padding.
// A time or pace has its hour always written, so that a spreadsheet reads
// it as the duration it is: "0:" before minutes of two digits or more, "0:0"
// before a single minute digit; a time with hours, or dashes, as it is.
//
//   5 km in 20:00, target 10 km -> tavo "49.8", pace_per_mile "0:06:26.2", easy_per_mile "0:08:15",
//       interval_per_400m "94.2", target_time "0:41:28", 15km "1:03:46", 1500m "0:05:24.9"
//   no target                   -> target_time ""
//   no training speed           -> easy_per_mile "--:--", interval_per_400m "--.-"
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "request/request.h"

namespace tavo::cli {

struct ResultColumn {
  std::string name;
  // Writes the cell of an answer that was not stopped into `cell`, empty;
  // `which` tells the columns one function writes apart (an equivalent, a
  // split row, a chosen distance). A plain function, not a std::function:
  // no copy of a callable per column in the module.
  void (*write_cell)(const Answer& answer, std::size_t which, std::string& cell);
  std::size_t which = 0;

  void write(const Answer& answer, std::string& cell) const { write_cell(answer, which, cell); }
};

// tavo, both race paces, the six training paces, the target time and the
// eight equivalents, in that order; all but tavo and the two per-400 m
// seconds are times. Further columns (from flags that add results) go after
// these.
std::vector<ResultColumn> standard_result_columns();

// The columns of the extras asked for: with splits, `strides_100m`,
// `strides_150m`, `reps_200m` to `reps_800m`, `interval_400m` to
// `interval_1600m`, `threshold_400m`, `threshold_1km`, `threshold_1mi`,
// `threshold_20min_km`, `threshold_20min_mi`, `marathon_per_mile` and
// `marathon_per_km`; with distances, one column a distance, named by its
// word; with the band, `band` (each row's label, time and pace, "1 km
// 4:00.0 4:00.0/km; ...; Halfway 20:00 4:00.0/km; ...; Finish 40:00
// 4:00.0/km"); with a course, `course` (its summary's lines).
std::vector<ResultColumn> extra_result_columns(const ExtraRequest& extras);

}  // namespace tavo::cli
