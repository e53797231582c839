// The pace band at its edges: halfway on a mark, splits that carry at
// x:59.95, the longest band, marks in one unit over a race typed in the
// other, and splits that bend the band but finish on the goal.
#include "calculator/pace_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator/distance_text.h"
#include "calculator/time_texts.h"
#include "model/time_split.h"
#include "numtext/result_text.h"

namespace tavo {
namespace {

using Texts = std::vector<std::string>;
constexpr BandSpacing EVERY_KM{1, false};
constexpr BandSpacing EVERY_MILE{1, true};

TEST(PaceBand, WholeBandsAtTheEdges) {
  const struct {
    const char* what;
    double distance_km;
    double goal_min;
    BandSpacing spacing;
    double split_percent;
    Texts lines;
  } cases[] = {
      {"halfway exactly on a mark gives way to the halfway row",
       10,
       40,
       EVERY_KM,
       0,
       {"Pace band, every 1 km, even", "  1 km    4:00.0   4:00.0/km", "  2 km    8:00.0   4:00.0/km",
        "  3 km     12:00   4:00.0/km", "  4 km     16:00   4:00.0/km", "Halfway    20:00   4:00.0/km",
        "  6 km     24:00   4:00.0/km", "  7 km     28:00   4:00.0/km", "  8 km     32:00   4:00.0/km",
        "  9 km     36:00   4:00.0/km", "Finish     40:00   4:00.0/km"}},
      // 49:59.5 over 10 km: the first km is 4:59.95, which carries to 5:00.0;
      // 9:59.9 does not carry; 14:59.85 carries as a whole second.
      {"splits on x:59.95 carry, none shows 60",
       10,
       49 + 59.5 / 60,
       EVERY_KM,
       0,
       {"Pace band, every 1 km, even", "  1 km    5:00.0   5:00.0/km", "  2 km    9:59.9   5:00.0/km",
        "  3 km     15:00   5:00.0/km", "  4 km     20:00   5:00.0/km", "Halfway    25:00   5:00.0/km",
        "  6 km     30:00   5:00.0/km", "  7 km     35:00   5:00.0/km", "  8 km     40:00   5:00.0/km",
        "  9 km     45:00   5:00.0/km", "Finish     50:00   5:00.0/km"}},
      // The race 6.21371192237334 mi is a hair over 10 km: no 10 km mark at
      // the finish's time.
      {"a mile race a hair past a whole km",
       distance_text_km("6.21371192237334", DistanceUnit::miles),
       40,
       EVERY_KM,
       0,
       {"Pace band, every 1 km, even", "  1 km    4:00.0   4:00.0/km", "  2 km    8:00.0   4:00.0/km",
        "  3 km     12:00   4:00.0/km", "  4 km     16:00   4:00.0/km", "Halfway    20:00   4:00.0/km",
        "  6 km     24:00   4:00.0/km", "  7 km     28:00   4:00.0/km", "  8 km     32:00   4:00.0/km",
        "  9 km     36:00   4:00.0/km", "Finish     40:00   4:00.0/km"}},
      {"the same race in miles keeps its 6 mi mark, 343 m out",
       distance_text_km("6.21371192237334", DistanceUnit::miles),
       40,
       EVERY_MILE,
       0,
       {"Pace band, every 1 mi, even", "  1 mi    6:26.2   6:26.2/mi", "  2 mi     12:52   6:26.2/mi",
        "  3 mi     19:19   6:26.2/mi", "Halfway    20:00   6:26.2/mi", "  4 mi     25:45   6:26.2/mi",
        "  5 mi     32:11   6:26.2/mi", "  6 mi     38:37   6:26.2/mi", "Finish     40:00   6:26.2/mi"}},
      // A negative split of 2 %: the first half at 1.02 times the even pace,
      // the second at 0.98; 2:59:59.6 finishes as 3:00:00, carried into the
      // hours, and halfway is 1:31:47.8.
      {"a negative split finishes on the goal",
       MARATHON_KM,
       179 + 59.6 / 60,
       {5, false},
       -2,
       {"Pace band, every 5 km, 2.0% negative split", "  5 km     21:45   4:21.1/km",
        " 10 km     43:31   4:21.1/km", " 15 km   1:05:16   4:21.1/km", " 20 km   1:27:01   4:21.1/km",
        "Halfway  1:31:48   4:21.1/km", " 25 km   1:48:07   4:10.8/km", " 30 km   2:09:01   4:10.8/km",
        " 35 km   2:29:55   4:10.8/km", " 40 km   2:50:49   4:10.8/km", "Finish   3:00:00   4:10.8/km"}},
      {"a negative split over 10 km",
       10,
       40,
       EVERY_KM,
       -2,
       {"Pace band, every 1 km, 2.0% negative split", "  1 km    4:04.8   4:04.8/km",
        "  2 km    8:09.6   4:04.8/km", "  3 km     12:14   4:04.8/km", "  4 km     16:19   4:04.8/km",
        "Halfway    20:24   4:04.8/km", "  6 km     24:19   3:55.2/km", "  7 km     28:14   3:55.2/km",
        "  8 km     32:10   3:55.2/km", "  9 km     36:05   3:55.2/km", "Finish     40:00   3:55.2/km"}},
      {"a positive split runs the first half faster",
       10,
       40,
       {2, false},
       3.5,
       {"Pace band, every 2 km, 3.5% positive split", "  2 km    7:43.2   3:51.6/km",
        "  4 km     15:26   3:51.6/km", "Halfway    19:18   3:51.6/km", "  6 km     23:26   4:08.4/km",
        "  8 km     31:43   4:08.4/km", "Finish     40:00   4:08.4/km"}},
      {"a spacing longer than the race leaves halfway and the finish",
       5,
       20,
       {10, true},
       0,
       {"Pace band, every 10 mi, even", "Halfway    10:00   6:26.2/mi", "Finish     20:00   6:26.2/mi"}},
      {"a spacing under 1, outside the contract, gives no marks rather than no end",
       5,
       20,
       {0, false},
       0,
       {"Pace band, every 0 km, even", "Halfway    10:00   4:00.0/km", "Finish     20:00   4:00.0/km"}},
      {"no goal (no prediction) shows dashes",
       5,
       0,
       EVERY_KM,
       0,
       {"Pace band, every 1 km, even", "  1 km     --:--    --:--/km", "  2 km     --:--    --:--/km",
        "Halfway    --:--    --:--/km", "  3 km     --:--    --:--/km", "  4 km     --:--    --:--/km",
        "Finish     --:--    --:--/km"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pace_band_lines(c.distance_km, c.goal_min, c.spacing, c.split_percent), c.lines) << c.what;
  }
}

TEST(PaceBand, OneKmMarksOverFiftyKm) {
  const Texts lines = pace_band_lines(50, 240, EVERY_KM, 0);
  // The heading, 48 marks (25 km is halfway, 50 km the finish), halfway and
  // the finish.
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[1], "  1 km    4:48.0   4:48.0/km");
  EXPECT_EQ(lines[25], "Halfway  2:00:00   4:48.0/km");
  EXPECT_EQ(lines[26], " 26 km   2:04:48   4:48.0/km");
  EXPECT_EQ(lines[49], " 49 km   3:55:12   4:48.0/km");
  EXPECT_EQ(lines[50], "Finish   4:00:00   4:48.0/km");
}

TEST(PaceBand, AZeroSplitIsTheEvenBand) {
  // Awkward numbers, so that any difference in the arithmetic would show.
  const double distance_km = distance_text_km("26.2", DistanceUnit::miles);
  const double goal_min = 197 + 13.37 / 60;
  const Texts even = pace_band_lines(distance_km, goal_min, EVERY_MILE, 0);
  EXPECT_EQ(pace_band_lines(distance_km, goal_min, EVERY_MILE, -0.0), even);
  // A split of a tenth of a per cent moves the rows before the finish.
  const Texts bent = pace_band_lines(distance_km, goal_min, EVERY_MILE, -0.1);
  ASSERT_EQ(bent.size(), even.size());
  EXPECT_NE(bent[14], even[14]);
  EXPECT_EQ(bent.back().substr(0, 16), even.back().substr(0, 16));
}

TEST(PaceBand, EverySplitFinishesOnTheGoalAndSlowsTheFirstHalfAsAsked) {
  const double goal_min = 197 + 13.37 / 60;
  const Texts even = pace_band_lines(MARATHON_KM, goal_min, EVERY_KM, 0);
  for (const double split_percent : {-50.0, -7.5, -0.1, 0.1, 4.0, 50.0}) {
    const Texts lines = pace_band_lines(MARATHON_KM, goal_min, EVERY_KM, split_percent);
    ASSERT_EQ(lines.size(), even.size()) << split_percent;
    EXPECT_EQ(lines.back().substr(0, 16), "Finish   3:17:13") << split_percent;
    // Halfway is lines[22], after 21 marks: behind the even band's for a
    // negative split, ahead of it for a positive one.
    ASSERT_EQ(lines[22].substr(0, 8), "Halfway ");
    EXPECT_EQ(lines[22].substr(8, 8) > even[22].substr(8, 8), split_percent < 0) << lines[22];
  }
}

TEST(PaceBand, RowTimesAreTheSplitLinesTexts) {
  // The band writes its times from a table of whole numbers; they must read
  // as split_line writes the same times, over every format and carry.
  const auto time_part = [](const std::string& line) {
    return line.substr(0, line.find("  ", line.find_first_not_of(' ', 8)));
  };
  for (double goal_min = 0.7; goal_min < 7000; goal_min = goal_min * 1.0137 + 0.00731) {
    const Texts lines = pace_band_lines(10, goal_min, EVERY_KM, 0);
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t row = 1; row < lines.size(); ++row) {
      const std::string label = lines[row].substr(0, 8);
      const double at_km = row < 5 ? row : row == 5 ? 5 : row == 10 ? 10 : row;
      EXPECT_EQ(time_part(lines[row]), split_line(label.c_str(), goal_min * (at_km / 10)).text) << goal_min;
    }
  }
}

TEST(PaceBand, EveryRowsTimeIsSplitLinesTextOfTheContractsTime) {
  // The band writes its rows' times its own way; each must read as
  // split_line writes the time the contract gives for the row's mark: goal *
  // (d / D) + goal * s * (min(d, D - d) / D), the goal itself at the finish.
  // Every goal from a minute to ten hours, 7.37 s apart, over races typed in
  // both units, km and mile marks, even and split.
  const struct {
    double distance_km;
    BandSpacing spacing;
    double split_percent;
  } bands[] = {
      {MARATHON_KM, EVERY_KM, 0},
      {MARATHON_KM, EVERY_MILE, -2},
      {10, EVERY_KM, 3.5},
      {distance_text_km("6.21371192237334", DistanceUnit::miles), EVERY_MILE, 0},
      {distance_text_km("13.1", DistanceUnit::miles), {2, true}, -0.7},
      {50, {5, false}, 12.5},
  };
  const double step_min = 7.37 / 60;
  for (const auto& band : bands) {
    const double unit_km = band.spacing.in_miles ? 1.609344 : 1;
    const double half_km = band.distance_km * 0.5;
    for (double goal_min = 1; goal_min <= 600; goal_min += step_min) {
      const Texts lines = pace_band_lines(band.distance_km, goal_min, band.spacing, band.split_percent);
      const double lead_min = goal_min * (-band.split_percent / 100);
      for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        const std::string label = line.substr(0, 8);
        const double at_km = label == "Finish  "   ? band.distance_km
                             : label == "Halfway " ? half_km
                                                   : std::stod(label) * unit_km;
        const double time_min =
            at_km == band.distance_km
                ? goal_min
                : goal_min * (at_km / band.distance_km) +
                      lead_min * (std::fmin(at_km, band.distance_km - at_km) / band.distance_km);
        const std::string expected = split_line(label.c_str(), time_min).text;
        // Then the pace: the same text on every row of a half.
        const std::string& pace_row = at_km <= half_km ? lines[1] : lines.back();
        const std::string pace = pace_row.substr(pace_row.size() - 12);
        ASSERT_EQ(line, expected + pace) << goal_min << " over " << band.distance_km;
      }
    }
  }
}

// The band as the general text path writes it: every number through the
// number texts, every time through split_line, from the contract's
// arithmetic; the band's own writer must give the same bytes, for bands
// of every size.
Texts band_by_the_number_texts(double distance_km, double goal_min, const BandSpacing& spacing,
                               double split_percent) {
  const char* unit = spacing.in_miles ? "mi" : "km";
  const double unit_km = spacing.in_miles ? 1.609344 : 1;
  Texts lines;
  if (split_percent == 0) {
    lines.emplace_back(format_result("Pace band, every %1.0f %s, even", {spacing.every, unit}).text);
  } else {
    lines.emplace_back(format_result(split_percent < 0 ? "Pace band, every %1.0f %s, %1.1f%% negative split"
                                                       : "Pace band, every %1.0f %s, %1.1f%% positive split",
                                     {spacing.every, unit, std::fabs(split_percent)})
                           .text);
  }
  const auto pace_text = [unit](double pace_min) {
    if (pace_min == 0) return std::string("    --:--/") + unit;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    split_minutes(pace_min, hours, minutes, seconds);
    if (!std::isfinite(hours * 60 + minutes + seconds)) return std::string("    --:--/") + unit;
    return "  " + std::string(format_result("%2.0f:%04.1f/%s", {hours * 60 + minutes, seconds, unit}).text);
  };
  const double slowing = -split_percent / 100;
  const std::string first_pace = pace_text(goal_min * (1 + slowing) * (unit_km / distance_km));
  const std::string second_pace = pace_text(goal_min * (1 - slowing) * (unit_km / distance_km));
  const double half_km = distance_km * 0.5;
  // Two neighbouring rows never read the same time: a mark gives way to the
  // row before it, and to halfway or the finish after it.
  const bool times_shown = goal_min != 0 && std::isfinite(goal_min);
  std::vector<std::string> shown_times;
  std::vector<bool> shown_marks;
  const auto row = [&](const std::string& label, double at_km) {
    const double time_min =
        at_km == distance_km ? goal_min
                             : goal_min * (at_km / distance_km) +
                                   goal_min * slowing * (std::fmin(at_km, distance_km - at_km) / distance_km);
    const std::string time_text = split_line("", time_min).text;
    const bool is_mark = label != "Halfway " && label != "Finish  ";
    if (times_shown && !shown_times.empty() && shown_times.back() == time_text) {
      if (is_mark) return;
      if (shown_marks.back()) {
        lines.pop_back();
        shown_times.pop_back();
        shown_marks.pop_back();
      }
    }
    lines.push_back(split_line(label.c_str(), time_min).text + (at_km <= half_km ? first_pace : second_pace));
    shown_times.push_back(time_text);
    shown_marks.push_back(is_mark);
  };
  bool halfway_shown = false;
  for (double count = 1; spacing.every >= 1; count = count + 1) {
    const double mark = count * spacing.every;
    const double mark_km = mark * unit_km;
    if (!(distance_km - mark_km > 0.001)) break;
    if (!halfway_shown && mark_km + 0.001 >= half_km) {
      row("Halfway ", half_km);
      halfway_shown = true;
    }
    if (std::fabs(mark_km - half_km) <= 0.001) continue;
    row(" " + std::string(format_result("%2.0f", {mark}).text) + " " + unit + "  ", mark_km);
  }
  if (!halfway_shown) row("Halfway ", half_km);
  row("Finish  ", distance_km);
  return lines;
}

TEST(PaceBand, TheSameBytesAsTheContractsArithmeticThroughTheNumberTexts) {
  const struct {
    const char* what;
    double distance_km;
    double goal_min;
    BandSpacing spacing;
    double split_percent;
  } cases[] = {
      {"a marathon's band", MARATHON_KM, 197 + 13.37 / 60, EVERY_KM, 0},
      {"a negative split in miles", MARATHON_KM, 179 + 59.6 / 60, EVERY_MILE, -2},
      {"marks of three digits", 150, 900, EVERY_KM, 0},
      {"paces over 100 minutes and times over 100 hours", 150, 30000, EVERY_MILE, -3},
      {"numbers past the digits' reach", 10, 1e9, {2, false}, 0},
      {"a pace of sixteen digits of minutes", 10, 1e16, EVERY_KM, 0},
      {"times of a fraction of a second", 10, 0.001, EVERY_KM, 5.5},
      {"a half marathon every 2 miles", distance_text_km("13.1", DistanceUnit::miles), 95.25, {2, true}, 5.5},
      {"no goal", 5, 0, EVERY_KM, 0},
      {"a goal that is not a number", 5, std::nan(""), EVERY_KM, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pace_band_lines(c.distance_km, c.goal_min, c.spacing, c.split_percent),
              band_by_the_number_texts(c.distance_km, c.goal_min, c.spacing, c.split_percent))
        << c.what;
  }
}

TEST(PaceBand, WrittenOverAnEarlierBandAsANewOne) {
  // Each band written over the one before equals a new list's.
  std::vector<std::string> lines = {"left from before"};
  pace_band_lines(MARATHON_KM, 180, EVERY_KM, 0, lines);
  EXPECT_EQ(lines, pace_band_lines(MARATHON_KM, 180, EVERY_KM, 0));
  pace_band_lines(MARATHON_KM, 200, EVERY_KM, 1, lines);
  EXPECT_EQ(lines, pace_band_lines(MARATHON_KM, 200, EVERY_KM, 1));
  pace_band_lines(5, 20, EVERY_KM, -2, lines);
  EXPECT_EQ(lines, pace_band_lines(5, 20, EVERY_KM, -2));
  pace_band_lines(MARATHON_KM, 0, EVERY_MILE, 0, lines);
  EXPECT_EQ(lines, pace_band_lines(MARATHON_KM, 0, EVERY_MILE, 0));
}

TEST(PaceBand, NoTwoNeighbouringRowsReadTheSameTime) {
  // A race a hair over 10 km: its 10 km mark would read 40:00 as the finish
  // does, and goes; halfway and the finish always stay, even when they read
  // alike; a band without times keeps every mark.
  const double hair_over_10_km = 10.0015;
  const std::vector<std::string> hair_over = pace_band_lines(hair_over_10_km, 40, EVERY_KM, 0);
  ASSERT_EQ(hair_over.size(), 11u);
  EXPECT_EQ(hair_over[9], "  9 km     36:00   4:00.0/km");
  EXPECT_EQ(hair_over[10], "Finish     40:00   4:00.0/km");
  EXPECT_EQ(pace_band_lines(10, 0.001, EVERY_KM, 0),
            (std::vector<std::string>{"Pace band, every 1 km, even", "Halfway   0:00.0   0:00.0/km",
                                      "Finish    0:00.1   0:00.0/km"}));
  const std::vector<std::string> no_goal = pace_band_lines(hair_over_10_km, 0, EVERY_KM, 0);
  ASSERT_EQ(no_goal.size(), 12u);
  EXPECT_EQ(no_goal[10], " 10 km     --:--    --:--/km");
}

}  // namespace
}  // namespace tavo
