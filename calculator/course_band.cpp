#include "calculator/course_band.h"

#include <cmath>
#include <cstring>

#include "calculator/band_rows.h"
#include "calculator/time_texts.h"
#include "model/units.h"
#include "numtext/fixed_notation.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double PER_CENT = 100;
constexpr std::size_t GRADE_COLUMN_WIDTH = 8;
constexpr char HALFWAY_LABEL[] = "Halfway ";
constexpr char FINISH_LABEL[] = "Finish  ";

std::string fixed_text(double value, int precision) {
  char text[FIXED_TEXT_CAPACITY];
  const std::size_t length = format_fixed(value, FixedConversion{1, precision, false}, text, sizeof text);
  return std::string(text, length);
}

// A signed per cent with one decimal, "+1.2%", "-0.4%", "0.0%" (no sign on
// what rounds to zero).
std::string signed_percent(double percent) {
  const std::string digits = fixed_text(std::fabs(percent), 1);
  if (digits == "0.0" || !(percent == percent)) return digits + "%";
  return (percent < 0 ? "-" : "+") + digits + "%";
}

std::string time_text(double minutes) { return tavo::time_text(split_time(minutes)).text; }

// A distance in km with no trailing zeros: 42.195, 21.0975, 10.
std::string race_km_text(double km) {
  std::string text = fixed_text(km, 4);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

class CourseBand {
 public:
  CourseBand(const CourseProfile& profile, double goal_min, double split_percent)
      : profile_(profile),
        distance_km_(profile.race_km),
        goal_min_(goal_min),
        lead_min_(goal_min * (-split_percent / PER_CENT)),
        effort_km_(profile.race_km + profile.extra_effort_km.back()) {}

  double time_min(double at_km) const {
    if (at_km == distance_km_) return goal_min_;
    const double even_effort_min = goal_min_ * ((at_km + profile_.extra_effort_at_km(at_km)) / effort_km_);
    if (lead_min_ == 0) return even_effort_min;
    return even_effort_min + lead_min_ * (std::fmin(at_km, distance_km_ - at_km) / distance_km_);
  }

 private:
  const CourseProfile& profile_;
  double distance_km_;
  double goal_min_;
  double lead_min_;
  double effort_km_;
};

std::string heading(const BandSpacing& spacing, double split_percent) {
  const char* unit = spacing.in_miles ? "mi" : "km";
  std::string text = format_result("Pace band, every %1.0f %s, ", {spacing.every, unit}).text;
  if (split_percent == 0) return text + "over the course";
  text += fixed_text(std::fabs(split_percent), 1);
  return text + (split_percent < 0 ? "% negative split" : "% positive split") + " over the course";
}

}  // namespace

void course_band_lines(const CourseProfile& profile, double goal_min, const BandSpacing& spacing,
                       double split_percent, std::vector<std::string>& lines, std::vector<double>* rows_km) {
  const bool times_shown = goal_min != 0 && std::isfinite(goal_min);
  if (rows_km != nullptr) {
    // The rows the band shows: on a flat course its times are the even
    // band's, so its rows are too.
    rows_km->clear();
    const CourseBand band(profile, goal_min, split_percent);
    for_each_band_row(
        profile.race_km, spacing, times_shown, [&band](double at_km) { return band.time_min(at_km); },
        [rows_km](const BandRow& row) { rows_km->push_back(row.at_km); });
  }
  if (profile.flat) {
    pace_band_lines(profile.race_km, goal_min, spacing, split_percent, lines);
    return;
  }
  lines.clear();
  lines.push_back(heading(spacing, split_percent));
  const CourseBand band(profile, goal_min, split_percent);
  const char* const unit = spacing.in_miles ? "mi" : "km";
  const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
  double previous_km = 0;
  double previous_min = 0;
  for_each_band_row(
      profile.race_km, spacing, times_shown, [&band](double at_km) { return band.time_min(at_km); },
      [&](const BandRow& row) {
        std::string line;
        if (row.kind == BandRow::MARK) {
          line = format_result(" %2.0f ", {row.mark}).text;
          line += unit;
          line += "  ";
        } else {
          line = row.kind == BandRow::HALFWAY ? HALFWAY_LABEL : FINISH_LABEL;
        }
        const double row_min = row.time_min;
        append_split_time(line, row_min);
        const double stretch_km = row.at_km - previous_km;
        line += pace_column(times_shown ? (row_min - previous_min) / stretch_km * unit_km : 0, unit);
        const double rise_m = profile.elevation_at_m(row.at_km) - profile.elevation_at_m(previous_km);
        const std::string grade = signed_percent(rise_m / (stretch_km * METRES_PER_KM) * PER_CENT);
        if (grade.size() < GRADE_COLUMN_WIDTH) line.append(GRADE_COLUMN_WIDTH - grade.size(), ' ');
        line += grade;
        lines.push_back(std::move(line));
        previous_km = row.at_km;
        previous_min = row_min;
      });
}

double course_band_time_min(const CourseProfile& profile, double goal_min, double split_percent,
                            double at_km) {
  return CourseBand(profile, goal_min, split_percent).time_min(at_km);
}

void course_summary_lines(const CourseProfile& profile, double flat_min, std::vector<std::string>& lines) {
  lines.clear();
  lines.push_back("Course: file " + fixed_text(profile.file_km, 2) + " km, read as " +
                  race_km_text(profile.race_km) + " km");
  lines.push_back("Climb " + fixed_text(profile.climb_m, 0) + " m, descent " +
                  fixed_text(profile.descent_m, 0) + " m, smoothed over " +
                  fixed_text(SMOOTHING_WINDOW_M, 0) + " m");
  if (profile.clipped_km > 0) {
    lines.push_back("Grades beyond 45% clipped over " + fixed_text(profile.clipped_km, 2) + " km");
  }
  const double extra_km = profile.extra_effort_km.back();
  if (!(flat_min > 0) || !std::isfinite(flat_min)) {
    lines.push_back("Flat --:--, on this course --:--");
    return;
  }
  // The flat prediction's effort over the course.
  const double course_min =
      profile.flat ? flat_min : flat_min * ((profile.race_km + extra_km) / profile.race_km);
  lines.push_back("Flat " + time_text(flat_min) + ", on this course about " + time_text(course_min) + " (" +
                  signed_percent(extra_km / profile.race_km * PER_CENT) + "), an estimate");
}

bool course_band_lines(const AcceptedRequest& accepted, const CourseTrack& course, double goal_min,
                       const BandSpacing& spacing, double split_percent, std::vector<std::string>& band,
                       std::vector<std::string>& summary, std::string& error, CourseProfile* profile_out,
                       std::vector<double>* rows_km) {
  const CalcInput& input = accepted.input;
  const bool has_target = input.target_km != 0;
  const double distance_km = has_target ? input.target_km : input.source_km;
  const double flat_min = has_target ? accepted.target_min : input.total_min;
  if (goal_min == 0) goal_min = flat_min;
  CourseProfile profile;
  if (!make_course_profile(course, distance_km, profile, error)) {
    band.clear();
    summary.clear();
    return false;
  }
  course_band_lines(profile, goal_min, spacing, split_percent, band, rows_km);
  course_summary_lines(profile, flat_min, summary);
  if (profile_out != nullptr) *profile_out = std::move(profile);
  return true;
}

}  // namespace tavo
