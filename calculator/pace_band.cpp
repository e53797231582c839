#include "calculator/pace_band.h"

#include <cmath>

#include "calculator/time_texts.h"
#include "model/time_split.h"
#include "model/units.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double ONE_METRE_KM = 0.001;
constexpr double PER_CENT = 100;

// A pace in minutes as all its minutes and tenths of a second.
ResultText pace_text(double pace_min, const char* unit) {
  if (pace_min == 0) return format_result("  --:--/%s", {unit});
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(pace_min, hours, minutes, seconds);
  minutes = hours * MINUTES_PER_HOUR + minutes;
  return format_result("%2.0f:%04.1f/%s", {minutes, seconds, unit});
}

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
      : distance_km_(distance_km), goal_min_(goal_min), unit_(spacing.in_miles ? "mi" : "km") {
    const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
    const double first_half_slowing = -split_percent / PER_CENT;
    lead_min_ = goal_min * first_half_slowing;
    first_half_pace_min_ = goal_min * (1 + first_half_slowing) * (unit_km / distance_km);
    second_half_pace_min_ = goal_min * (1 - first_half_slowing) * (unit_km / distance_km);
  }

  void add_row(std::vector<std::string>& lines, const char* label, double at_km) const {
    const double half_km = distance_km_ * 0.5;
    const double time_min = at_km == distance_km_
                                ? goal_min_
                                : goal_min_ * (at_km / distance_km_) +
                                      lead_min_ * (std::fmin(at_km, distance_km_ - at_km) / distance_km_);
    const double pace_min = at_km <= half_km ? first_half_pace_min_ : second_half_pace_min_;
    std::string line = split_line(label, time_min).text;
    line += "  ";
    line += pace_text(pace_min, unit_).text;
    lines.push_back(std::move(line));
  }

 private:
  double distance_km_;
  double goal_min_;
  const char* unit_;
  double lead_min_ = 0;
  double first_half_pace_min_ = 0;
  double second_half_pace_min_ = 0;
};

}  // namespace

std::vector<std::string> pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing,
                                         double split_percent) {
  const Band band(distance_km, goal_min, spacing, split_percent);
  const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
  const double half_km = distance_km * 0.5;
  std::vector<std::string> lines;
  lines.reserve(64);
  lines.emplace_back(heading(spacing, split_percent).text);
  bool halfway_shown = false;
  for (double count = 1;; count = count + 1) {
    const double mark = count * spacing.every;
    const double mark_km = mark * unit_km;
    if (!(distance_km - mark_km > ONE_METRE_KM)) break;
    if (!halfway_shown && mark_km + ONE_METRE_KM >= half_km) {
      band.add_row(lines, "Halfway ", half_km);
      halfway_shown = true;
    }
    if (std::fabs(mark_km - half_km) <= ONE_METRE_KM) continue;
    const char* format = spacing.in_miles ? " %2.0f mi  " : " %2.0f km  ";
    band.add_row(lines, format_result(format, {mark}).text, mark_km);
  }
  if (!halfway_shown) band.add_row(lines, "Halfway ", half_km);
  band.add_row(lines, "Finish  ", distance_km);
  return lines;
}

}  // namespace tavo
