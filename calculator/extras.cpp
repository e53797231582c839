#include "calculator/extras.h"

#include "calculator/time_texts.h"
#include "model/race_prediction.h"
#include "model/training_paces.h"
#include "model/units.h"

namespace tavo {

namespace {

constexpr double TRACK_PACE_METRES = 400;
constexpr std::size_t LABEL_WIDTH = 8;

// A pace of `pace_sec` seconds per 400 m: the time over each row.
void append_track_splits(std::vector<std::string>& lines, const char* heading, double pace_sec) {
  lines.emplace_back(heading);
  for (const SplitDistance& row : track_split_distances) {
    lines.emplace_back(
        split_line(row.label, pace_sec * (row.metres / TRACK_PACE_METRES) * ONE_SIXTIETH).text);
  }
}

// Even pace over `distance_km` in `time_min`: the time at each whole km and
// each whole mile before the finish, in order of distance, then the finish.
void append_even_pace(std::vector<std::string>& lines, double distance_km, double time_min) {
  lines.emplace_back("Even pace");
  double next_km = 1;
  double next_mile = 1;
  for (;;) {
    const double next_mile_km = next_mile * KM_PER_MILE;
    const bool km_first = next_km < next_mile_km;
    const double mark_km = km_first ? next_km : next_mile_km;
    if (!(mark_km < distance_km)) break;
    const ResultText label =
        km_first ? format_result(" %2.0f km  ", {next_km}) : format_result(" %2.0f mi  ", {next_mile});
    lines.emplace_back(split_line(label.text, time_min * (mark_km / distance_km)).text);
    if (km_first) {
      next_km = next_km + 1;
    } else {
      next_mile = next_mile + 1;
    }
  }
  lines.emplace_back(split_line("Finish  ", time_min).text);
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
  lines.reserve(64);
  lines.emplace_back(SPLITS_HEADING);
  append_track_splits(lines, "Intervals", interval_sec_per_400m);
  append_track_splits(lines, "Reps", reps_sec_per_400m);
  lines.emplace_back("Threshold");
  for (const SplitDistance& row : threshold_split_distances) {
    lines.emplace_back(split_line(row.label, threshold_min_per_mile * (row.metres / METRES_PER_MILE)).text);
  }
  if (accepted.target_min != 0) {
    append_even_pace(lines, input.target_km, accepted.target_min);
  } else {
    append_even_pace(lines, input.source_km, input.total_min);
  }
  return lines;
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
