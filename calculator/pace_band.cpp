#include "calculator/pace_band.h"

#include <cmath>

#include "calculator/band_rows.h"
#include "calculator/time_texts.h"
#include "model/time_split.h"
#include "model/units.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double PER_CENT = 100;
constexpr char HALFWAY_LABEL[] = "Halfway ";
constexpr char FINISH_LABEL[] = "Finish  ";

ResultText heading(const BandSpacing& spacing, double split_percent) {
  const char* unit = spacing.in_miles ? "mi" : "km";
  if (split_percent == 0) return format_result("Pace band, every %1.0f %s, even", {spacing.every, unit});
  if (split_percent < 0) {
    return format_result("Pace band, every %1.0f %s, %1.1f%% negative split",
                         {spacing.every, unit, -split_percent});
  }
  return format_result("Pace band, every %1.0f %s, %1.1f%% positive split",
                       {spacing.every, unit, split_percent});
}

class Band {
 public:
  Band(double distance_km, double goal_min, const BandSpacing& spacing, double split_percent)
      : distance_km_(distance_km), half_km_(distance_km * 0.5), goal_min_(goal_min) {
    const char* unit = spacing.in_miles ? "mi" : "km";
    const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
    const double first_half_slowing = -split_percent / PER_CENT;
    lead_min_ = goal_min * first_half_slowing;
    // Two paces a band: each written once.
    paces_[0] = pace_column(goal_min * (1 + first_half_slowing) * (unit_km / distance_km), unit);
    paces_[1] = pace_column(goal_min * (1 - first_half_slowing) * (unit_km / distance_km), unit);
  }

  // A row: its label, the time, the pace of its half.
  std::string row_line(const std::string& label, const BandRow& row) const {
    std::string line = label;
    append_split_time(line, row.time_min);
    line += paces_[row.at_km <= half_km_ ? 0 : 1];
    return line;
  }

  // The time at a row, in minutes.
  double row_time_min(double at_km) const {
    if (at_km == distance_km_) return goal_min_;
    const double even_min = goal_min_ * (at_km / distance_km_);
    // An even band's lead is a zero, whose product adds only a zero: that
    // can change the sign of a zero time, which reads the same.
    if (lead_min_ == 0) return even_min;
    return even_min + lead_min_ * (std::fmin(at_km, distance_km_ - at_km) / distance_km_);
  }

 private:
  double distance_km_;
  double half_km_;
  double goal_min_;
  double lead_min_ = 0;
  std::string paces_[2];  // the first half's, the second half's
};

}  // namespace

std::string pace_column(double pace_min, const char* unit) {
  if (pace_min == 0) return std::string("    --:--/") + unit;
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(pace_min, hours, minutes, seconds);
  minutes = hours * MINUTES_PER_HOUR + minutes;
  if (!is_finite_split(0, minutes, seconds)) return std::string("    --:--/") + unit;
  return "  " + std::string(format_result("%2.0f:%04.1f/%s", {minutes, seconds, unit}).text);
}

void pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing, double split_percent,
                     std::vector<std::string>& lines) {
  const Band band(distance_km, goal_min, spacing, split_percent);
  lines.assign(1, heading(spacing, split_percent).text);
  const char* const unit_label = spacing.in_miles ? " mi  " : " km  ";
  for_each_band_row(
      distance_km, spacing, goal_min != 0 && std::isfinite(goal_min),
      [&band](double at_km) { return band.row_time_min(at_km); },
      [&](const BandRow& row) {
        // A mark's label " %2.0f km  " or " %2.0f mi  ".
        const std::string label =
            row.kind == BandRow::MARK
                ? " " + std::string(format_result("%2.0f", {row.mark}).text) + unit_label
            : row.kind == BandRow::HALFWAY ? HALFWAY_LABEL
                                           : FINISH_LABEL;
        lines.push_back(band.row_line(label, row));
      });
}

std::vector<std::string> pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing,
                                         double split_percent) {
  std::vector<std::string> lines;
  pace_band_lines(distance_km, goal_min, spacing, split_percent, lines);
  return lines;
}

}  // namespace tavo
