#include "calculator/pace_band.h"

#include <cmath>

#include "calculator/reused_lines.h"
#include "calculator/split_time_text.h"
#include "model/time_split.h"
#include "model/units.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double ONE_METRE_KM = 0.001;
constexpr double PER_CENT = 100;
constexpr char HALFWAY_LABEL[] = "Halfway ";
constexpr char FINISH_LABEL[] = "Finish  ";
constexpr std::size_t LABEL_LENGTH = sizeof HALFWAY_LABEL - 1;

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
      : distance_km_(distance_km), goal_min_(goal_min) {
    const char* unit = spacing.in_miles ? "mi" : "km";
    const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
    const double first_half_slowing = -split_percent / PER_CENT;
    lead_min_ = goal_min * first_half_slowing;
    // Two paces a band: each written once.
    first_half_pace_ = "  ";
    first_half_pace_ += pace_text(goal_min * (1 + first_half_slowing) * (unit_km / distance_km), unit).text;
    second_half_pace_ = "  ";
    second_half_pace_ += pace_text(goal_min * (1 - first_half_slowing) * (unit_km / distance_km), unit).text;
  }

  // A row after its label: the time to be at `at_km`, the pace of the
  // stretch that ends there.
  void finish_row(std::string& line, double at_km) const {
    const double half_km = distance_km_ * 0.5;
    const double time_min = at_km == distance_km_
                                ? goal_min_
                                : goal_min_ * (at_km / distance_km_) +
                                      lead_min_ * (std::fmin(at_km, distance_km_ - at_km) / distance_km_);
    append_split_time(line, time_min);
    line += at_km <= half_km ? first_half_pace_ : second_half_pace_;
  }

 private:
  double distance_km_;
  double goal_min_;
  double lead_min_ = 0;
  std::string first_half_pace_;
  std::string second_half_pace_;
};

}  // namespace

void pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing, double split_percent,
                     std::vector<std::string>& lines) {
  const Band band(distance_km, goal_min, spacing, split_percent);
  const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
  const double half_km = distance_km * 0.5;
  ReusedLines rows(lines);
  const ResultText heading_text = heading(spacing, split_percent);
  rows.next().append(heading_text.text, heading_text.length);
  const char* const unit_label = spacing.in_miles ? " mi  " : " km  ";
  bool halfway_shown = false;
  // A spacing under 1 (outside the contract) would never reach the finish:
  // no marks then, only halfway and the finish.
  const bool has_marks = spacing.every >= 1;
  for (double count = 1; has_marks; count = count + 1) {
    const double mark = count * spacing.every;
    const double mark_km = mark * unit_km;
    if (!(distance_km - mark_km > ONE_METRE_KM)) break;
    if (!halfway_shown && mark_km + ONE_METRE_KM >= half_km) {
      band.finish_row(rows.next().append(HALFWAY_LABEL, LABEL_LENGTH), half_km);
      halfway_shown = true;
    }
    if (std::fabs(mark_km - half_km) <= ONE_METRE_KM) continue;
    // " %2.0f km  ", the mark's digits written directly.
    std::string& row = rows.next();
    row += ' ';
    if (!append_whole_number(row, mark, false)) {
      const ResultText mark_text = format_result("%2.0f", {mark});
      row.append(mark_text.text, mark_text.length);
    }
    row += unit_label;
    band.finish_row(row, mark_km);
  }
  if (!halfway_shown) band.finish_row(rows.next().append(HALFWAY_LABEL, LABEL_LENGTH), half_km);
  band.finish_row(rows.next().append(FINISH_LABEL, LABEL_LENGTH), distance_km);
  rows.finish();
}

std::vector<std::string> pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing,
                                         double split_percent) {
  std::vector<std::string> lines;
  pace_band_lines(distance_km, goal_min, spacing, split_percent, lines);
  return lines;
}

}  // namespace tavo
