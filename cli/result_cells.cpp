#include "cli/result_cells.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "calculator/answer.h"
#include "calculator/extras.h"
#include "calculator/time_texts.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo::cli {

namespace {

const ResultFormat INDEX("%.1f");
const ResultFormat TRACK_PACE("%.1f");
const ResultFormat WHOLE_SECONDS("%.0f:%02.0f");
constexpr char NO_TRAINING_PACE[] = "--:--";
constexpr char NO_TRACK_PACE[] = "--.-";
// Minutes below this have one digit.
constexpr double TWO_DIGIT_MINUTES = 10;

void append(std::string& cell, const ResultText& text) { cell.append(text.text, text.length); }

// The hour before minutes and seconds.
void append_hour(std::string& cell, double minutes) { cell += minutes < TWO_DIGIT_MINUTES ? "0:0" : "0:"; }

void append_time(std::string& cell, const SplitTime& time) {
  if (time.form == SplitTime::TENTHS || time.form == SplitTime::MINUTES) append_hour(cell, time.minutes);
  append(cell, time_text(time));
}

void append_race_pace(std::string& cell, const RacePace& pace) {
  if (pace.finite) append_hour(cell, pace.minutes);
  append(cell, race_pace_text(pace));
}

void append_training_pace(std::string& cell, const TrainingPaces& paces,
                          WholeSecondPace TrainingPaces::*pace) {
  if (!paces.has_speed) {
    cell += NO_TRAINING_PACE;
    return;
  }
  append_hour(cell, (paces.*pace).minutes);
  append(cell, format_result(WHOLE_SECONDS, {(paces.*pace).minutes, (paces.*pace).seconds}));
}

void append_track_pace(std::string& cell, const TrainingPaces& paces, double TrainingPaces::*sec_per_400m) {
  if (!paces.has_speed) {
    cell += NO_TRACK_PACE;
    return;
  }
  append(cell, format_result(TRACK_PACE, {paces.*sec_per_400m}));
}

// The training paces of the columns, in order.
constexpr WholeSecondPace TrainingPaces::*TRAINING_PACES[] = {
    &TrainingPaces::easy_per_mile, &TrainingPaces::easy_per_km, &TrainingPaces::threshold_per_mile,
    &TrainingPaces::threshold_per_km};
constexpr double TrainingPaces::*TRACK_PACES[] = {&TrainingPaces::interval_sec_per_400m,
                                                  &TrainingPaces::reps_sec_per_400m};

ResultColumn training_column(const char* name, std::size_t pace) {
  return {name,
          [](const Answer& answer, std::size_t which, std::string& cell) {
            append_training_pace(cell, answer.values.training, TRAINING_PACES[which]);
          },
          pace};
}

ResultColumn track_column(const char* name, std::size_t pace) {
  return {name,
          [](const Answer& answer, std::size_t which, std::string& cell) {
            append_track_pace(cell, answer.values.training, TRACK_PACES[which]);
          },
          pace};
}

// The splits' columns, named by a prefix a section and the row's own name,
// one for each row that is not a heading, in order.
std::vector<std::string> split_column_names() {
  static constexpr const char* SECTIONS[][7] = {
      {"strides_", "100m", "150m"},
      {"reps_", "200m", "300m", "400m", "600m", "800m"},
      {"interval_", "400m", "600m", "800m", "1000m", "1200m", "1600m"},
      {"threshold_", "400m", "1km", "1mi", "20min_km", "20min_mi"},
      {"marathon_", "per_mile", "per_km"},
  };
  std::vector<std::string> names;
  for (const auto& section : SECTIONS) {
    for (std::size_t i = 1; i < std::size(section) && section[i] != nullptr; ++i)
      names.push_back(std::string(section[0]) + section[i]);
  }
  return names;
}

std::string_view without_spaces_around(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// "1 km 4:00.0 4:00.0/km; ...; Halfway 20:00 4:00.0/km; ...; Finish 40:00
// 4:00.0/km": each row's words with single spaces, after the band's heading.
void append_band(std::string& cell, const std::vector<std::string>& lines) {
  constexpr std::size_t LABEL_WIDTH = 8;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!cell.empty()) cell += "; ";
    cell += without_spaces_around(line.substr(0, LABEL_WIDTH));
    std::string_view rest = line.substr(std::min(LABEL_WIDTH, line.size()));
    for (;;) {
      const std::size_t start = rest.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      const std::size_t end = rest.find(' ', start);
      cell += ' ';
      cell += rest.substr(start, end - start);
      if (end == std::string_view::npos) break;
      rest = rest.substr(end);
    }
  }
}

}  // namespace

std::vector<ResultColumn> standard_result_columns() {
  std::vector<ResultColumn> columns = {
      {"tavo", [](const Answer& answer, std::size_t,
                  std::string& cell) { append(cell, format_result(INDEX, {answer.values.index})); }},
      {"pace_per_mile", [](const Answer& answer, std::size_t,
                           std::string& cell) { append_race_pace(cell, answer.values.per_mile); }},
      {"pace_per_km", [](const Answer& answer, std::size_t,
                         std::string& cell) { append_race_pace(cell, answer.values.per_km); }},
      training_column("easy_per_mile", 0),
      training_column("easy_per_km", 1),
      training_column("threshold_per_mile", 2),
      training_column("threshold_per_km", 3),
      track_column("interval_per_400m", 0),
      track_column("reps_per_400m", 1),
      // No target, or no prediction for it: an empty cell, as the dialog's
      // single space.
      {"target_time",
       [](const Answer& answer, std::size_t, std::string& cell) {
         if (answer.values.target.shown.form != SplitTime::NO_TIME)
           append_time(cell, answer.values.target.shown);
       }},
  };
  static constexpr const char* EQUIVALENT_NAMES[] = {"1500m", "1mi",  "5km",  "8km",
                                                     "10km",  "15km", "half", "marathon"};
  static_assert(std::size(EQUIVALENT_NAMES) == EQUIVALENT_COUNT);
  for (std::size_t i = 0; i < EQUIVALENT_COUNT; ++i) {
    columns.push_back({EQUIVALENT_NAMES[i],
                       [](const Answer& answer, std::size_t which, std::string& cell) {
                         append_time(cell, answer.values.equivalents[which].shown);
                       },
                       i});
  }
  return columns;
}

std::vector<ResultColumn> extra_result_columns(const ExtraRequest& extras) {
  std::vector<ResultColumn> columns;
  if (extras.splits) {
    std::size_t row = 0;
    for (const std::string& name : split_column_names()) {
      columns.push_back({name,
                         [](const Answer& answer, std::size_t row, std::string& cell) {
                           // The row-th split row that is not a heading.
                           std::size_t seen = 0;
                           for (const SplitRow& split : answer.extras.split_rows) {
                             if (split.kind == SplitRow::HEADING || seen++ != row) continue;
                             if (split.kind == SplitRow::TIME) {
                               append_time(cell, split_time(split.value));
                             } else {
                               cell += split_distance_text(split, 0);
                             }
                             return;
                           }
                         },
                         row});
      ++row;
    }
  }
  for (std::size_t i = 0; i < extras.distances.size(); ++i) {
    columns.push_back({extras.distances[i].label,
                       [](const Answer& answer, std::size_t which, std::string& cell) {
                         const std::vector<double>& times = answer.extras.distance_times_min;
                         if (which < times.size()) append_time(cell, split_time(times[which]));
                       },
                       i});
  }
  if (extras.band) {
    columns.push_back({"band", [](const Answer& answer, std::size_t, std::string& cell) {
                         append_band(cell, answer.extras.band);
                       }});
  }
  if (extras.course) {
    columns.push_back({"course", [](const Answer& answer, std::size_t, std::string& cell) {
                         for (const std::string& line : answer.extras.course) {
                           if (!cell.empty()) cell += "; ";
                           cell += line;
                         }
                       }});
  }
  return columns;
}

}  // namespace tavo::cli
