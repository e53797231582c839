#include "calculator/extras.h"

#include "calculator/time_texts.h"
#include "model/race_prediction.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double TRACK_PACE_METRES = 400;
constexpr std::size_t LABEL_WIDTH = 8;

// A pace of `pace_sec` seconds per 400 m: the time over each row.
template <std::size_t N>
void append_track_splits(std::vector<std::string>& lines, const char* heading, double pace_sec,
                         const SplitDistance (&rows)[N]) {
  lines.emplace_back(heading);
  for (const SplitDistance& row : rows) {
    lines.emplace_back(
        split_line(row.label, pace_sec * (row.metres / TRACK_PACE_METRES) * ONE_SIXTIETH).text);
  }
}

// How far the threshold pace goes in THRESHOLD_RUN_MIN, in km and in miles.
void append_threshold_run(std::vector<std::string>& lines, double threshold_min_per_mile) {
  if (threshold_min_per_mile == 0) {
    lines.emplace_back(format_result("%s   --.-- km", {THRESHOLD_RUN_LABEL}).text);
    lines.emplace_back(format_result("%s   --.-- mi", {THRESHOLD_RUN_LABEL}).text);
    return;
  }
  const double miles = THRESHOLD_RUN_MIN / threshold_min_per_mile;
  lines.emplace_back(format_result("%s%8.2f km", {THRESHOLD_RUN_LABEL, miles * KM_PER_MILE}).text);
  lines.emplace_back(format_result("%s%8.2f mi", {THRESHOLD_RUN_LABEL, miles}).text);
}

}  // namespace

std::vector<std::string> splits_lines(const AcceptedRequest& accepted) {
  const CalcInput& input = accepted.input;
  double easy_min_per_mile = 0;
  double threshold_min_per_mile = 0;
  double interval_sec_per_400m = 0;
  const bool has_speed =
      training_paces(input.index, easy_min_per_mile, threshold_min_per_mile, interval_sec_per_400m);
  // Zero times show as "--:--".
  const double reps_sec_per_400m = has_speed ? interval_sec_per_400m - REPETITION_SECONDS_FASTER : 0;

  std::vector<std::string> lines;
  lines.reserve(32);
  lines.emplace_back(SPLITS_HEADING);
  append_track_splits(lines, "Strides", reps_sec_per_400m, stride_split_distances);
  append_track_splits(lines, "Reps", reps_sec_per_400m, rep_split_distances);
  append_track_splits(lines, "Intervals", interval_sec_per_400m, interval_split_distances);
  lines.emplace_back("Threshold");
  for (const SplitDistance& row : threshold_split_distances) {
    lines.emplace_back(split_line(row.label, threshold_min_per_mile * (row.metres / METRES_PER_MILE)).text);
  }
  append_threshold_run(lines, threshold_min_per_mile);

  // The equivalents list has already warned of a marathon prediction that
  // runs out of steps; this one is the same calculation.
  auto no_warning = [](const char*) {};
  const double marathon_min =
      predict_race_time(input.index, input.source_km, input.total_min, MARATHON_KM, no_warning);
  const double marathon_min_per_km = marathon_min / MARATHON_KM;
  lines.emplace_back("Marathon pace");
  for (const SplitDistance& row : marathon_pace_split_distances) {
    lines.emplace_back(split_line(row.label, marathon_min_per_km * (row.metres / METRES_PER_KM)).text);
  }
  return lines;
}

std::vector<std::string> band_lines(const AcceptedRequest& accepted, double goal_min,
                                    const BandSpacing& spacing, double split_percent) {
  const CalcInput& input = accepted.input;
  const bool has_target = input.target_km != 0;
  const double distance_km = has_target ? input.target_km : input.source_km;
  if (goal_min == 0) goal_min = has_target ? accepted.target_min : input.total_min;
  return pace_band_lines(distance_km, goal_min, spacing, split_percent);
}

std::vector<std::string> distance_lines(const AcceptedRequest& accepted,
                                        const std::vector<ChosenDistance>& distances, Warn warn) {
  const CalcInput& input = accepted.input;
  std::vector<std::string> lines;
  lines.reserve(distances.size() + 1);
  lines.emplace_back(DISTANCES_HEADING);
  for (const ChosenDistance& distance : distances) {
    // At least one space between the label and a time with hours.
    std::string label = distance.label;
    label.resize(label.size() < LABEL_WIDTH ? LABEL_WIDTH : label.size() + 1, ' ');
    const double predicted_min =
        predict_race_time(input.index, input.source_km, input.total_min, distance.km, warn);
    lines.emplace_back(split_line(label.c_str(), predicted_min).text);
  }
  return lines;
}

}  // namespace tavo
