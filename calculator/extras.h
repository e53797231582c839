// Extra results that a front end may ask for beside a request's own:
// splits, and predictions over distances of the user's choosing. They come
// from what an accepted request worked from (calculate's AcceptedRequest),
// follow the rounding and carry rules of every other time text
// (time_texts.h), and change none of the request's own results.
//
// Splits, a heading and four sections:
// - "Intervals" and "Reps": the track paces as times over 200, 300, 400,
//   600, 800, 1000 and 1200 m and the mile;
// - "Threshold": the threshold pace over 400 m, 1 km and the mile;
// - "Even pace": the time at every whole km and every whole mile short of
//   the target (or, with no target, of the race), and at its finish.
// With no training speed the pace sections show "--:--" for every time.
//
//   5 km in 20:00, splits -> "Splits", "Intervals", "  200 m   0:47.1", ...,
//                            "Even pace", "  1 km    4:00.0", "  1 mi    6:26.2", ..., "Finish    20:00"
//   5 km in 20:00, distance "3000m" -> "Other Distances", "3000m      11:35"
//
// A chosen distance's prediction that runs out of steps warns "Convergence
// failure" through `warn`, as the equivalents do.
#pragma once

#include <string>
#include <vector>

#include "calculator/calc_input.h"
#include "model/units.h"
#include "model/warn.h"

namespace tavo {

inline constexpr char SPLITS_HEADING[] = "Splits";

// The rows of the pace splits, each line its label (eight characters) and
// then the time.
struct SplitDistance {
  double metres;
  const char* label;
};

inline constexpr SplitDistance track_split_distances[] = {
    {200, "  200 m "}, {300, "  300 m "},  {400, "  400 m "},  {600, "  600 m "},
    {800, "  800 m "}, {1000, " 1000 m "}, {1200, " 1200 m "}, {METRES_PER_MILE, "  1 mi  "},
};
inline constexpr SplitDistance threshold_split_distances[] = {
    {400, "  400 m "},
    {1000, "  1 km  "},
    {METRES_PER_MILE, "  1 mi  "},
};
inline constexpr char DISTANCES_HEADING[] = "Other Distances";

std::vector<std::string> splits_lines(const AcceptedRequest& accepted);

struct ChosenDistance {
  double km;
  std::string label;  // shown as given, padded to eight characters and followed by a space when longer
};

std::vector<std::string> distance_lines(const AcceptedRequest& accepted,
                                        const std::vector<ChosenDistance>& distances, Warn warn);

}  // namespace tavo
