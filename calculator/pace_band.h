// A pace band: the time to be at each mark of a race run to a goal time,
// and the pace of the stretch that ends there.
//
// Marks every N km or every N miles (one unit, N a whole number), then a
// "Halfway" row and a "Finish" row in their places; a mark within a metre of
// halfway or of the finish gives way to that row, so no two rows stand for
// the same point, and a mark whose time reads as its neighbour's is dropped
// (band_rows.h). The finish row shows the goal itself.
//
// The split: the first half's pace is `split_percent` per cent faster than
// the even pace (a positive split, run out fast) or, for a negative value,
// that much slower (a negative split); the second half's pace is the even
// pace changed the other way by the same per cent, so the halves add up to
// the goal. The pace changes once, at halfway. The time at a mark d of a
// race of D is then goal * (d / D) + goal * s * (min(d, D - d) / D), with s
// the first half's slowing (-split_percent / 100): the even band plus a lead
// that grows to halfway and is given back by the finish, so a 0 % split is
// the even band bit for bit and every band finishes on the goal exactly.
// Each pace is scaled from the unrounded goal, never from a rounded row.
//
// Times follow split_line's formats and carries (time_texts.h); paces show all
// their minutes and tenths of a second, carried at 59.94 s; a zero goal (no
// prediction) shows "--:--" throughout.
//
//   10 km, goal 40:00, every 1 km, 0 %   -> "Pace band, every 1 km, even",
//       "  1 km    4:00.0   4:00.0/km", ..., "Halfway    20:00   4:00.0/km", ...,
//       "Finish     40:00   4:00.0/km"
//   10 km, goal 40:00, every 1 km, -2 %  -> "Pace band, every 1 km, 2.0% negative split",
//       "  1 km    4:04.8   4:04.8/km", ..., "Halfway    20:24   4:04.8/km",
//       "  6 km     24:19   3:55.2/km", ...
#pragma once

#include <string>
#include <vector>

namespace tavo {

inline constexpr char BAND_HEADING[] = "Pace band";

struct BandSpacing {
  double every = 1;  // a whole number of the unit, from 1 to 50
  bool in_miles = false;
};

// The band's lines, in place of what `lines` held.
void pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing, double split_percent,
                     std::vector<std::string>& lines);

// "  " and a pace in minutes as all its minutes and tenths of a second,
// "%2.0f:%04.1f/<unit>" ("    --:--/<unit>" for a zero pace): the band's
// pace column, for the bands over a course too.
std::string pace_column(double pace_min, const char* unit);

// The same lines in a new list.
std::vector<std::string> pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing,
                                         double split_percent);

}  // namespace tavo
