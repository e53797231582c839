// The roster's cells, rendered from the answer's values: their names and
// texts for a whole answer, and, over requests of every kind, the same
// digits as the dialog's texts show.
#include "cli/result_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tavo::cli {
namespace {

std::string cells(const std::vector<ResultColumn>& columns, const Answer& answer) {
  std::string row;
  for (const ResultColumn& column : columns) {
    std::string cell;
    column.write(answer, cell);
    row += cell + ",";
  }
  return row;
}

std::string names(const std::vector<ResultColumn>& columns) {
  std::string row;
  for (const ResultColumn& column : columns) row += column.name + ",";
  return row;
}

TEST(ResultCells, ColumnsOfWholeAnswers) {
  EXPECT_EQ(names(standard_result_columns()),
            "tavo,pace_per_mile,pace_per_km,easy_per_mile,easy_per_km,threshold_per_mile,threshold_per_km,"
            "interval_per_400m,reps_per_400m,target_time,1500m,1mi,5km,8km,10km,15km,half,marathon,");
  const struct {
    Request request;
    const char* cells;
  } cases[] = {
      {{"5", false, "", "20", "", "10", false},
       "49.8,0:06:26.2,0:04:00.0,0:08:15,0:05:08,0:06:53,0:04:17,94.2,88.2,0:41:28,0:05:24.9,0:05:51.0,"
       "0:20:00,0:32:47,0:41:28,1:03:46,1:31:50,3:11:17,"},
      // No target: an empty cell. Paces of ten minutes and more: "0:".
      {{"50", false, "100", "", "", "", false},
       "0.1,0:193:07.3,0:120:00.0,0:71:26,0:44:23,0:59:32,0:36:59,815.2,809.2,,0:59:09,1:03:28,3:17:28,"
       "5:16:02,6:35:03,9:52:36,17:48:15,71:13:00,"},
      // No training speed: dashes.
      {{"5", false, "", "", "20", "", true},
       "20591.4,0:00:06.4,0:00:04.0,--:--,--:--,--:--,--:--,--.-,--.-,,0:00:05.9,0:00:06.4,0:00:20.0,"
       "0:00:32.2,0:00:40.3,0:01:00.9,0:01:26.5,0:02:57.7,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cells(standard_result_columns(), run_request(c.request)), c.cells) << c.request.hours;
  }
}

// The number of a dialog text, cut from it: what follows its label and the
// spaces there, up to the next space; with its hour as the roster writes it.
std::string value_in_text(std::string_view text, std::string_view label, bool is_time) {
  if (text.substr(0, label.size()) != label) return "";
  const std::size_t start = text.find_first_not_of(' ', label.size());
  if (start == std::string_view::npos) return "";
  std::string value(text.substr(start, text.find(' ', start) - start));
  const std::size_t colon = value.find(':');
  if (!is_time || colon == std::string::npos || value.find(':', colon + 1) != std::string::npos ||
      value[0] == '-')
    return value;
  return (colon == 1 ? "0:0" : "0:") + value;
}

TEST(ResultCells, TheDigitsOfTheDialogsTexts) {
  const char* const distances[] = {"1.5", "5", "10", "21.1", "42.195", "50"};
  const char* const minutes[] = {"0.3", "3", "4.999", "9.99", "20", "59.99", "119.995", "600", "6000", "1e6"};
  const char* const targets[] = {"", "1.5", "3", "42.195", "50"};
  std::vector<ResultColumn> columns = standard_result_columns();
  for (const char* distance : distances) {
    for (const char* time : minutes) {
      for (const char* target : targets) {
        const Answer answer = run_request({distance, false, "", time, "", target, false});
        if (answer.stopped) continue;
        std::vector<std::string> expected = {
            value_in_text(answer.index_line, "TAVO =", false),
            value_in_text(answer.pace_per_mile, "", true),
            value_in_text(answer.pace_per_km, "", true),
            value_in_text(answer.training_paces[1], "Easy/Long:", true),
            value_in_text(answer.training_paces[2], " or", true),
            value_in_text(answer.training_paces[4], "Threshold:", true),
            value_in_text(answer.training_paces[5], " or", true),
            value_in_text(answer.training_paces[7], "Intervals:", false),
            value_in_text(answer.training_paces[8], "Reps:", false),
            value_in_text(answer.target_time, "Target time:", true),
        };
        for (std::size_t i = 0; i < EQUIVALENT_COUNT; ++i)
          expected.push_back(value_in_text(answer.equivalents[i + 1], equivalent_distances[i].label, true));
        for (std::size_t c = 0; c < columns.size(); ++c) {
          std::string cell;
          columns[c].write(answer, cell);
          EXPECT_EQ(cell, expected[c])
              << columns[c].name << " of " << distance << " km in " << time << " min, target " << target;
        }
      }
    }
  }
}

TEST(ResultCells, SplitsAndDistancesFromTheirValues) {
  ExtraRequest extras;
  extras.splits = true;
  extras.distances = {{3, "3000m"}, {16.09344, "10mi"}};
  const std::vector<ResultColumn> columns = extra_result_columns(extras);
  EXPECT_EQ(names(columns),
            "strides_100m,strides_150m,reps_200m,reps_300m,reps_400m,reps_600m,reps_800m,interval_400m,"
            "interval_600m,interval_800m,interval_1000m,interval_1200m,interval_1600m,threshold_400m,"
            "threshold_1km,threshold_1mi,threshold_20min_km,threshold_20min_mi,marathon_per_mile,"
            "marathon_per_km,3000m,10mi,");
  // Each time as its split line shows it, with its hour.
  const Answer answer = run_request({"5", false, "", "20", "", "", false}, nullptr, extras);
  std::string expected;
  std::size_t line = 0;
  for (const std::string& text : answer.extras.splits) {
    if (text.find(':') == std::string::npos && text.find(" km") == std::string::npos &&
        text.find(" mi") == std::string::npos)
      continue;  // a heading
    expected += value_in_text(text, text.substr(0, 8), text.find(':') != std::string::npos) + ",";
    ++line;
  }
  for (std::size_t i = 1; i < answer.extras.distances.size(); ++i) {
    const std::string& text = answer.extras.distances[i];
    expected += value_in_text(text, extras.distances[i - 1].label, true) + ",";
  }
  EXPECT_EQ(line, 20u);
  EXPECT_EQ(cells(columns, answer), expected);
  EXPECT_EQ(cells(columns, answer).substr(0, 40), "0:00:22.1,0:00:33.1,0:00:44.1,0:01:06.2,");
}

}  // namespace
}  // namespace tavo::cli
