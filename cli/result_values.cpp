#include "cli/result_values.h"

#include <cstddef>
#include <iterator>

#include "calculator/extras.h"
#include "calculator/target_and_equivalents.h"

namespace tavo::cli {

std::string_view value_after_label(std::string_view text, std::string_view label) {
  if (text.substr(0, label.size()) != label) return {};
  const std::size_t start = text.find_first_not_of(' ', label.size());
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find(' ', start) - start);
}

namespace {

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "ss" or "ss.f...": two digits of seconds, maybe a fraction.
bool is_seconds(std::string_view text) {
  if (text.size() < 2 || !all_digits(text.substr(0, 2))) return false;
  if (text.size() == 2) return true;
  return text[2] == '.' && all_digits(text.substr(3));
}

}  // namespace

std::string_view with_hours(std::string_view value, std::string& scratch) {
  const std::size_t colon = value.find(':');
  if (colon == std::string_view::npos || value.find(':', colon + 1) != std::string_view::npos) return value;
  const std::string_view minutes = value.substr(0, colon);
  if (!all_digits(minutes) || !is_seconds(value.substr(colon + 1))) return value;
  scratch.assign(minutes.size() == 1 ? "0:0" : "0:");
  scratch += value;
  return scratch;
}

namespace {

ResultColumn time_column(ResultColumn column) {
  column.is_time = true;
  return column;
}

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

ResultColumn extra_line_column(std::string name, std::vector<std::string> ExtraResults::*list,
                               std::size_t line, std::string label) {
  return {std::move(name),
          [list, line](const Answer& answer) -> const std::string* {
            const std::vector<std::string>& lines = answer.extras.*list;
            return line < lines.size() ? &lines[line] : nullptr;
          },
          std::move(label)};
}

// The splits list: its heading, then sections of a heading and split lines,
// each line a label of eight characters and a time.
constexpr std::size_t SPLIT_LABEL_WIDTH = 8;
constexpr const char* TRACK_SPLIT_NAMES[] = {"200m", "300m", "400m", "600m", "800m", "1000m", "1200m", "1mi"};
constexpr const char* THRESHOLD_SPLIT_NAMES[] = {"400m", "1km", "1mi"};
static_assert(std::size(TRACK_SPLIT_NAMES) == std::size(track_split_distances));
static_assert(std::size(THRESHOLD_SPLIT_NAMES) == std::size(threshold_split_distances));
constexpr std::size_t FIRST_INTERVAL_LINE = 2;
constexpr std::size_t FIRST_REPS_LINE = FIRST_INTERVAL_LINE + std::size(TRACK_SPLIT_NAMES) + 1;
constexpr std::size_t FIRST_THRESHOLD_LINE = FIRST_REPS_LINE + std::size(TRACK_SPLIT_NAMES) + 1;
constexpr std::size_t FIRST_EVEN_PACE_LINE = FIRST_THRESHOLD_LINE + std::size(THRESHOLD_SPLIT_NAMES) + 1;

std::string_view without_spaces_around(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// "1 km 4:00.0; 1 mi 6:26.2; ...; Finish 20:00": each mark's label and time.
void compose_even_pace(const Answer& answer, std::string& value) {
  const std::vector<std::string>& lines = answer.extras.splits;
  for (std::size_t i = FIRST_EVEN_PACE_LINE; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view label = line.substr(0, SPLIT_LABEL_WIDTH);
    if (!value.empty()) value += "; ";
    value += without_spaces_around(label);
    value += ' ';
    value += value_after_label(line, label);
  }
}

}  // namespace

std::vector<ResultColumn> standard_result_columns() {
  std::vector<ResultColumn> columns = {
      field_column("tavo", &Answer::index_line, "TAVO ="),
      time_column(field_column("pace_per_mile", &Answer::pace_per_mile, "")),
      time_column(field_column("pace_per_km", &Answer::pace_per_km, "")),
      // The training list: heading, easy per mile and per km, an empty line,
      // threshold per mile and per km, an empty line, intervals, reps.
      time_column(line_column("easy_per_mile", &Answer::training_paces, 1, "Easy/Long:")),
      time_column(line_column("easy_per_km", &Answer::training_paces, 2, " or")),
      time_column(line_column("threshold_per_mile", &Answer::training_paces, 4, "Threshold:")),
      time_column(line_column("threshold_per_km", &Answer::training_paces, 5, " or")),
      line_column("interval_per_400m", &Answer::training_paces, 7, "Intervals:"),
      line_column("reps_per_400m", &Answer::training_paces, 8, "Reps:"),
      time_column(field_column("target_time", &Answer::target_time, "Target time:")),
  };
  // The equivalents list: heading, then one line per table distance.
  static constexpr const char* EQUIVALENT_NAMES[] = {"1500m", "1mi",  "5km",  "8km",
                                                     "10km",  "15km", "half", "marathon"};
  static_assert(std::size(EQUIVALENT_NAMES) == std::size(equivalent_distances));
  for (std::size_t i = 0; i < std::size(EQUIVALENT_NAMES); ++i) {
    columns.push_back(time_column(
        line_column(EQUIVALENT_NAMES[i], &Answer::equivalents, i + 1, equivalent_distances[i].label)));
  }
  return columns;
}

std::vector<ResultColumn> extra_result_columns(const ExtraRequest& extras) {
  std::vector<ResultColumn> columns;
  if (extras.splits) {
    for (std::size_t i = 0; i < std::size(TRACK_SPLIT_NAMES); ++i) {
      columns.push_back(extra_line_column(std::string("interval_") + TRACK_SPLIT_NAMES[i],
                                          &ExtraResults::splits, FIRST_INTERVAL_LINE + i,
                                          track_split_distances[i].label));
    }
    for (std::size_t i = 0; i < std::size(TRACK_SPLIT_NAMES); ++i) {
      columns.push_back(extra_line_column(std::string("reps_") + TRACK_SPLIT_NAMES[i], &ExtraResults::splits,
                                          FIRST_REPS_LINE + i, track_split_distances[i].label));
    }
    for (std::size_t i = 0; i < std::size(THRESHOLD_SPLIT_NAMES); ++i) {
      columns.push_back(extra_line_column(std::string("threshold_") + THRESHOLD_SPLIT_NAMES[i],
                                          &ExtraResults::splits, FIRST_THRESHOLD_LINE + i,
                                          threshold_split_distances[i].label));
    }
    ResultColumn even_pace{"even_pace", [](const Answer&) -> const std::string* { return nullptr; }, ""};
    even_pace.compose = compose_even_pace;
    for (ResultColumn& column : columns) column.is_time = true;
    columns.push_back(std::move(even_pace));
  }
  // The distances list: its heading, then one line a distance, labelled by
  // its word padded to eight characters or followed by a space.
  for (std::size_t i = 0; i < extras.distances.size(); ++i) {
    const std::string& word = extras.distances[i].label;
    columns.push_back(time_column(extra_line_column(word, &ExtraResults::distances, i + 1, word)));
  }
  return columns;
}

}  // namespace tavo::cli
