#include "cli/result_values.h"

#include <cstddef>
#include <iterator>

#include "calculator/target_and_equivalents.h"

namespace tavo::cli {

std::string_view value_after_label(std::string_view text, std::string_view label) {
  if (text.substr(0, label.size()) != label) return {};
  const std::size_t start = text.find_first_not_of(' ', label.size());
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find(' ', start) - start);
}

namespace {

ResultColumn field_column(const char* name, std::string Answer::*field, const char* label) {
  return {name, [field](const Answer& answer) { return &(answer.*field); }, label};
}

ResultColumn line_column(const char* name, std::vector<std::string> Answer::*list, std::size_t line,
                         std::string label) {
  return {name,
          [list, line](const Answer& answer) -> const std::string* {
            const std::vector<std::string>& lines = answer.*list;
            return line < lines.size() ? &lines[line] : nullptr;
          },
          std::move(label)};
}

}  // namespace

std::vector<ResultColumn> standard_result_columns() {
  std::vector<ResultColumn> columns = {
      field_column("tavo", &Answer::index_line, "TAVO ="),
      field_column("pace_per_mile", &Answer::pace_per_mile, ""),
      field_column("pace_per_km", &Answer::pace_per_km, ""),
      // The training list: heading, easy per mile and per km, an empty line,
      // threshold per mile and per km, an empty line, intervals, reps.
      line_column("easy_per_mile", &Answer::training_paces, 1, "Easy/Long:"),
      line_column("easy_per_km", &Answer::training_paces, 2, " or"),
      line_column("threshold_per_mile", &Answer::training_paces, 4, "Threshold:"),
      line_column("threshold_per_km", &Answer::training_paces, 5, " or"),
      line_column("interval_per_400m", &Answer::training_paces, 7, "Intervals:"),
      line_column("reps_per_400m", &Answer::training_paces, 8, "Reps:"),
      field_column("target_time", &Answer::target_time, "Target time:"),
  };
  // The equivalents list: heading, then one line per table distance.
  static constexpr const char* EQUIVALENT_NAMES[] = {"1500m", "1mi",  "5km",  "8km",
                                                     "10km",  "15km", "half", "marathon"};
  static_assert(std::size(EQUIVALENT_NAMES) == std::size(equivalent_distances));
  for (std::size_t i = 0; i < std::size(EQUIVALENT_NAMES); ++i) {
    columns.push_back(
        line_column(EQUIVALENT_NAMES[i], &Answer::equivalents, i + 1, equivalent_distances[i].label));
  }
  return columns;
}

}  // namespace tavo::cli
