#include "calculator/extras.h"

#include <cstring>
#include <string>

#include "calculator/time_texts.h"
#include "model/race_prediction.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/fixed_notation.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double TRACK_PACE_METRES = 400;
constexpr std::size_t LABEL_WIDTH = 8;
constexpr int THRESHOLD_RUN_DISTANCE_WIDTH = 8;  // "%8.2f"

// A pace of `pace_sec` seconds per 400 m: the time over each row.
template <std::size_t N>
void add_track_splits(std::vector<SplitRow>& rows, const char* heading, double pace_sec,
                      const SplitDistance (&distances)[N]) {
  rows.push_back({SplitRow::HEADING, heading});
  for (const SplitDistance& row : distances) {
    rows.push_back({SplitRow::TIME, row.label, pace_sec * (row.metres / TRACK_PACE_METRES) * ONE_SIXTIETH});
  }
}

}  // namespace

std::vector<SplitRow> split_rows(const AcceptedRequest& accepted) {
  double easy_min_per_mile = 0;
  double threshold_min_per_mile = 0;
  double interval_sec_per_400m = 0;
  const bool has_speed =
      training_paces(accepted.input.index, easy_min_per_mile, threshold_min_per_mile, interval_sec_per_400m);
  // Zero times show as "--:--".
  const double reps_sec_per_400m = has_speed ? interval_sec_per_400m - REPETITION_SECONDS_FASTER : 0;

  std::vector<SplitRow> rows;
  rows.push_back({SplitRow::HEADING, SPLITS_HEADING});
  add_track_splits(rows, "Strides", reps_sec_per_400m, stride_split_distances);
  add_track_splits(rows, "Reps", reps_sec_per_400m, rep_split_distances);
  add_track_splits(rows, "Intervals", interval_sec_per_400m, interval_split_distances);
  rows.push_back({SplitRow::HEADING, "Threshold"});
  for (const SplitDistance& row : threshold_split_distances) {
    rows.push_back({SplitRow::TIME, row.label, threshold_min_per_mile * (row.metres / METRES_PER_MILE)});
  }
  // How far the threshold pace goes in THRESHOLD_RUN_MIN, in km and in miles.
  const bool has_run = threshold_min_per_mile != 0;
  const double miles = has_run ? THRESHOLD_RUN_MIN / threshold_min_per_mile : 0;
  rows.push_back({SplitRow::DISTANCE, THRESHOLD_RUN_LABEL, miles * KM_PER_MILE, " km", has_run});
  rows.push_back({SplitRow::DISTANCE, THRESHOLD_RUN_LABEL, miles, " mi", has_run});

  // The equivalents' own marathon prediction.
  const double marathon_min_per_km = accepted.marathon_min / MARATHON_KM;
  rows.push_back({SplitRow::HEADING, "Marathon pace"});
  for (const SplitDistance& row : marathon_pace_split_distances) {
    rows.push_back({SplitRow::TIME, row.label, marathon_min_per_km * (row.metres / METRES_PER_KM)});
  }
  return rows;
}

std::string split_row_line(const SplitRow& row) {
  switch (row.kind) {
    case SplitRow::HEADING:
      break;
    case SplitRow::TIME: {
      const ResultText line = split_line(row.text, row.value);
      return std::string(line.text, line.length);
    }
    case SplitRow::DISTANCE:
      return std::string(row.text) + split_distance_text(row, THRESHOLD_RUN_DISTANCE_WIDTH) + row.unit;
  }
  return row.text;
}

std::string split_distance_text(const SplitRow& row, int width) {
  if (!row.has_value) return std::string(static_cast<std::size_t>(width > 5 ? width - 5 : 0), ' ') + "--.--";
  char text[FIXED_TEXT_CAPACITY];
  return std::string(text, format_fixed(row.value, FixedConversion{width, 2, false}, text, sizeof text));
}

void splits_lines(const AcceptedRequest& accepted, std::vector<std::string>& lines) {
  lines.clear();
  for (const SplitRow& row : split_rows(accepted)) lines.push_back(split_row_line(row));
}

std::vector<std::string> splits_lines(const AcceptedRequest& accepted) {
  std::vector<std::string> lines;
  splits_lines(accepted, lines);
  return lines;
}

void band_lines(const AcceptedRequest& accepted, double goal_min, const BandSpacing& spacing,
                double split_percent, std::vector<std::string>& lines) {
  pace_band_lines(band_distance_km(accepted), band_goal_min(accepted, goal_min), spacing, split_percent,
                  lines);
}

double band_distance_km(const AcceptedRequest& accepted) {
  const CalcInput& input = accepted.input;
  return input.target_km != 0 ? input.target_km : input.source_km;
}

double band_goal_min(const AcceptedRequest& accepted, double goal_min) {
  if (goal_min != 0) return goal_min;
  return accepted.input.target_km != 0 ? accepted.target_min : accepted.input.total_min;
}

std::vector<std::string> band_lines(const AcceptedRequest& accepted, double goal_min,
                                    const BandSpacing& spacing, double split_percent) {
  std::vector<std::string> lines;
  band_lines(accepted, goal_min, spacing, split_percent, lines);
  return lines;
}

void distance_lines(const AcceptedRequest& accepted, const std::vector<ChosenDistance>& distances, Warn warn,
                    std::vector<std::string>& lines, std::vector<double>* times_min) {
  const CalcInput& input = accepted.input;
  std::vector<std::string>& rows = lines;
  rows.assign(1, DISTANCES_HEADING);
  if (times_min != nullptr) times_min->clear();
  std::string label;
  for (const ChosenDistance& distance : distances) {
    // At least one space between the label and a time with hours.
    label = distance.label;
    label.resize(label.size() < LABEL_WIDTH ? LABEL_WIDTH : label.size() + 1, ' ');
    const double predicted_min =
        predict_race_time(input.index, input.source_km, input.total_min, distance.km, warn);
    if (times_min != nullptr) times_min->push_back(predicted_min);
    // split_line's text as it was, cut where its buffer ends for a label of
    // a thousand characters.
    const ResultText line = split_line(label.c_str(), predicted_min);
    rows.emplace_back(line.text, line.length);
  }
}

std::vector<std::string> distance_lines(const AcceptedRequest& accepted,
                                        const std::vector<ChosenDistance>& distances, Warn warn) {
  std::vector<std::string> lines;
  distance_lines(accepted, distances, warn, lines);
  return lines;
}

}  // namespace tavo
