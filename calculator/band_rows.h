// The rows of a pace band, in order, for every kind of band (pace_band.h,
// course_band.h): a mark every N km or miles, "Halfway" and "Finish" in
// their places. A mark within a metre of halfway or of the finish gives way
// to that row. Two neighbouring rows never show the same time: a mark whose
// time reads as its neighbour's is dropped, the later of two marks, and
// halfway and the finish always stay. (A race a hair over 10 km would
// otherwise show "10 km 40:00" and then "Finish 40:00".) A band with no
// times ("--:--" throughout) keeps every mark.
//
//   10.0015 km, every 1 km, goal 40:00 -> 1 km, ..., 4 km, Halfway, 6 km, ..., 9 km, Finish
//   10.0015 km, every 1 km, no goal     -> ..., 9 km, 10 km, Finish (all "--:--")
#pragma once

#include <cmath>
#include <string>

#include "calculator/pace_band.h"
#include "calculator/time_texts.h"
#include "model/units.h"

namespace tavo {

struct BandRow {
  enum Kind { MARK, HALFWAY, FINISH } kind;
  double mark;  // the mark's number of units, for a mark
  double at_km;
  double time_min = 0;  // as time_of gives it, computed once a row
};

namespace band_rows_detail {

inline constexpr double ONE_METRE_KM = 0.001;
inline constexpr double ONE_SECOND_MIN = 1.0 / 60;

// Whether two times read the same as split times: only times within a
// second of each other can.
inline bool same_time_text(double a_min, double b_min) {
  if (!(std::fabs(a_min - b_min) < ONE_SECOND_MIN)) return false;
  std::string a;
  std::string b;
  append_split_time(a, a_min);
  append_split_time(b, b_min);
  return a == b;
}

}  // namespace band_rows_detail

// Calls `write(row)` for each row shown, its time_min set; `time_of(at_km)`
// is the row's time in minutes.
template <typename TimeOf, typename Write>
void for_each_band_row(double distance_km, const BandSpacing& spacing, bool times_shown, TimeOf time_of,
                       Write write) {
  using band_rows_detail::ONE_METRE_KM;
  // A mark waits until the next row is known not to read the same.
  bool pending = false;
  BandRow pending_row{BandRow::MARK, 0, 0};
  bool has_previous = false;  // a row written or waiting
  double previous_min = 0;
  const auto offer = [&](BandRow row) {
    row.time_min = time_of(row.at_km);
    if (!times_shown) {
      write(row);
      return;
    }
    const double row_min = row.time_min;
    if (has_previous && band_rows_detail::same_time_text(previous_min, row_min)) {
      if (row.kind == BandRow::MARK) return;  // the earlier row stays
      pending = false;                        // halfway or the finish stays
    }
    if (pending) write(pending_row);
    pending = row.kind == BandRow::MARK;
    if (pending) {
      pending_row = row;
    } else {
      write(row);
    }
    has_previous = true;
    previous_min = row_min;
  };

  const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
  const double half_km = distance_km * 0.5;
  bool halfway_shown = false;
  // A spacing under 1 (outside the contract) would never reach the finish:
  // no marks then, only halfway and the finish.
  const bool has_marks = spacing.every >= 1;
  for (double count = 1; has_marks; count = count + 1) {
    const double mark = count * spacing.every;
    const double mark_km = mark * unit_km;
    if (!(distance_km - mark_km > ONE_METRE_KM)) break;
    if (!halfway_shown && mark_km + ONE_METRE_KM >= half_km) {
      offer({BandRow::HALFWAY, 0, half_km});
      halfway_shown = true;
    }
    if (std::fabs(mark_km - half_km) <= ONE_METRE_KM) continue;
    offer({BandRow::MARK, mark, mark_km});
  }
  if (!halfway_shown) offer({BandRow::HALFWAY, 0, half_km});
  offer({BandRow::FINISH, 0, distance_km});
}

}  // namespace tavo
