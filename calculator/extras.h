// Extra results that a front end may ask for beside a request's own:
// splits, and predictions over distances of the user's choosing. They come
// from what an accepted request worked from (calculate's AcceptedRequest),
// follow the rounding and carry rules of every other time text
// (time_texts.h), and change none of the request's own results.
//
// Splits by the session, a heading and five sections, each pace scaled to
// each distance from its unrounded value (so a 1200 m need not read three
// times the 400 m's rounded text):
// - "Strides" (100, 150 m) and "Reps" (200 to 800 m): the repetition pace;
// - "Intervals": the interval pace over 400 to 1200 m and 1600 m;
// - "Threshold": the threshold pace over 400 m, 1 km and the mile, and the
//   distance it covers in 20 minutes, in km and in miles;
// - "Marathon pace": the marathon prediction's pace per mile and per km.
// With no training speed the track and threshold rows show "--:--" (and
// "--.--" for the 20 minutes' distance); with no marathon prediction its
// rows do.
//
//   5 km in 20:00, splits -> "Splits", "Strides", "  100 m   0:22.1", ..., "Threshold", ...,
//                            " 20 min     4.68 km", ..., "Marathon pace", "  1 mi    7:17.7",
//                            "  1 km    4:32.0"
//   5 km in 20:00, distance "3000m" -> "Other Distances", "3000m      11:35"
//
// A chosen distance's prediction that runs out of steps warns "Convergence
// failure" through `warn`, as the equivalents do.
#pragma once

#include <string>
#include <vector>

#include "calculator/calc_input.h"
#include "calculator/distance_text.h"  // MARATHON_KM
#include "calculator/pace_band.h"
#include "model/units.h"
#include "model/warn.h"

namespace tavo {

inline constexpr char SPLITS_HEADING[] = "Splits";

// The rows of the pace splits, each line its label and then the time.
struct SplitDistance {
  double metres;
  const char* label;  // eight characters
};

inline constexpr SplitDistance stride_split_distances[] = {{100, "  100 m "}, {150, "  150 m "}};
inline constexpr SplitDistance rep_split_distances[] = {
    {200, "  200 m "}, {300, "  300 m "}, {400, "  400 m "}, {600, "  600 m "}, {800, "  800 m "},
};
inline constexpr SplitDistance interval_split_distances[] = {
    {400, "  400 m "},  {600, "  600 m "},  {800, "  800 m "},
    {1000, " 1000 m "}, {1200, " 1200 m "}, {1600, " 1600 m "},
};
inline constexpr SplitDistance threshold_split_distances[] = {
    {400, "  400 m "},
    {1000, "  1 km  "},
    {METRES_PER_MILE, "  1 mi  "},
};
// The threshold pace's stretch of time, shown as the distance it covers.
inline constexpr double THRESHOLD_RUN_MIN = 20;
inline constexpr char THRESHOLD_RUN_LABEL[] = " 20 min ";
inline constexpr SplitDistance marathon_pace_split_distances[] = {
    {METRES_PER_MILE, "  1 mi  "},
    {METRES_PER_KM, "  1 km  "},
};
inline constexpr char DISTANCES_HEADING[] = "Other Distances";

// The splits as values, each line's in order: the headings, the times in
// minutes (0 shows as "--:--"), the distances the threshold pace covers in
// 20 minutes in km and in miles.
struct SplitRow {
  enum Kind : unsigned char { HEADING, TIME, DISTANCE } kind;
  const char* text;  // the heading, or the row's eight-character label
  double value = 0;
  const char* unit = "";  // a distance's " km" or " mi"
  bool has_value = true;  // a distance with no training speed has none
};
std::vector<SplitRow> split_rows(const AcceptedRequest& accepted);
// The row's line, as the splits list shows it.
std::string split_row_line(const SplitRow& row);
// A distance row's number, "%<width>.2f", or dashes in as many places.
std::string split_distance_text(const SplitRow& row, int width);

// Each list's lines replace what `lines` held; the forms that return a new
// list give the same lines.
void splits_lines(const AcceptedRequest& accepted, std::vector<std::string>& lines);
std::vector<std::string> splits_lines(const AcceptedRequest& accepted);

// The pace band (pace_band.h) over the target or, with none, the race; a
// zero `goal_min` stands for the target's prediction or the race's own
// time. A target with no prediction and no goal gives a band of "--:--".
void band_lines(const AcceptedRequest& accepted, double goal_min, const BandSpacing& spacing,
                double split_percent, std::vector<std::string>& lines);
// The band's race and its goal, as band_lines takes them: the target (or,
// with none, the race), and `goal_min` or, when it is zero, the target's
// prediction or the race's own time.
double band_distance_km(const AcceptedRequest& accepted);
double band_goal_min(const AcceptedRequest& accepted, double goal_min);
std::vector<std::string> band_lines(const AcceptedRequest& accepted, double goal_min,
                                    const BandSpacing& spacing, double split_percent);

struct ChosenDistance {
  double km;
  std::string label;  // shown as given, padded to eight characters and followed by a space when longer
};

// `times_min`, when given, gets each distance's predicted time.
void distance_lines(const AcceptedRequest& accepted, const std::vector<ChosenDistance>& distances, Warn warn,
                    std::vector<std::string>& lines, std::vector<double>* times_min = nullptr);
std::vector<std::string> distance_lines(const AcceptedRequest& accepted,
                                        const std::vector<ChosenDistance>& distances, Warn warn);

}  // namespace tavo
