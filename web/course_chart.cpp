/*
 * Builds the course chart's numbers and JSON texts in one pass, in the same order: sampled profile
 * points ending at the finish, x ticks over the length, y ticks over the elevation range, then the
 * band's rows. Each list's count gets a zero slot before the list and grows as items are pushed.
 * values[0] is filled last.
 */
#include "web/course_chart.h"

#include <cmath>

#include "model/units.h"
#include "numtext/result_text.h"
#include "request/answer_json.h"

namespace tavo::web {

namespace {

constexpr std::size_t LABEL_LENGTH = 8;
constexpr int MOST_TICKS = 8;

std::string number(const char* format, double value) { return format_result(format, {value}).text; }

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// MOST_TICKS - 1 parts.
double round_step(double span) {
  double step = 1;
  static constexpr double FACTORS[] = {1, 2, 5};
  // Tries 1, 2 and 5 at each power of ten, upward. For a span of 80: 80, 40, 16 and 8 parts are
  // too many, so 20 is returned.
  for (double power = 1;; power = power * 10) {
    for (const double factor : FACTORS) {
      step = factor * power;
      if (span / step <= MOST_TICKS - 1) return step;
    }
  }
}

}  // namespace

void course_chart(const CourseProfile& profile, const std::vector<double>& rows_km,
                  const std::vector<std::string>& band, bool in_miles, std::vector<double>& values,
                  std::string& texts) {
  const double unit_km = in_miles ? KM_PER_MILE : 1;
  const char* const unit = in_miles ? "mi" : "km";
  const std::size_t steps = profile.steps();
  // 1200 steps give stride 3 and 401 points; under 600 steps, every sample is kept.
  const std::size_t stride = steps / MOST_CHART_POINTS + 1;
  const double length = profile.race_km / unit_km;
  // The count of values, the length, low and high, then the points' count.
  values.assign(5, 0);
  values[1] = length;
  double low_m = profile.elevation_at_m(0);
  double high_m = low_m;
  // Clamping j makes the finish the last sample even when stride does not divide steps: 10 steps,
  // stride 3 give 0, 3, 6, 9, 10.
  for (std::size_t j = 0;; j += stride) {
    if (j > steps) j = steps;
    // The finish takes race_km itself rather than the ratio.
    const double at_km = j == steps ? profile.race_km : profile.race_km * static_cast<double>(j) / steps;
    const double elevation_m = profile.start_elevation_m + profile.elevation_m[j];
    low_m = std::fmin(low_m, elevation_m);
    high_m = std::fmax(high_m, elevation_m);
    values.push_back(at_km / unit_km);
    values.push_back(elevation_m);
    values[4] += 1;
    if (j == steps) break;
  }
  values[2] = low_m;
  values[3] = high_m;
  // Each list's count, then its values; the texts beside them.
  std::size_t count_at = values.size();
  values.push_back(0);
  texts = "{\"unit\": \"";
  texts += unit;
  texts += "\", \"x_ticks\": [";
  const double x_step = round_step(length);
  for (double tick = 0; tick <= length; tick = tick + x_step) {
    if (values[count_at] > 0) texts += ", ";
    values[count_at] += 1;
    values.push_back(tick);
    append_json_string(texts, number("%1.0f", tick) + " " + unit);
  }
  count_at = values.size();
  values.push_back(0);
  texts += "], \"y_ticks\": [";
  // A range of at least 1 m keeps a flat course's step at 1.
  const double y_step = round_step(std::fmax(high_m - low_m, 1));
  // Ticks start at the step multiple at or below low and end at the first at or above high: low
  // 100, high 180, step 20 give 100 to 180.
  for (double tick = std::floor(low_m / y_step) * y_step; tick <= high_m + y_step; tick = tick + y_step) {
    if (values[count_at] > 0) texts += ", ";
    values[count_at] += 1;
    values.push_back(tick);
    append_json_string(texts, number("%1.0f", tick) + " m");
    if (tick >= high_m) break;
  }
  count_at = values.size();
  values.push_back(0);
  texts += "], \"rows\": [";
  // Rows stop at the shorter of rows_km and the band without its heading.
  for (std::size_t i = 0; i < rows_km.size() && i + 1 < band.size(); ++i) {
    if (i > 0) texts += ", ";
    values[count_at] += 1;
    values.push_back(rows_km[i] / unit_km);
    std::string label = band[i + 1].substr(0, LABEL_LENGTH);
    // An all-blank label ends up empty.
    label.erase(0, label.find_first_not_of(' '));
    label.erase(label.find_last_not_of(' ') + 1);
    texts += '[';
    append_json_string(texts, label);
    texts += ", ";
    // Elevation is read from the profile at the row's exact km, not from the sampled points.
    append_json_string(texts, number("%1.0f", profile.elevation_at_m(rows_km[i])) + " m");
    texts += ']';
  }
  texts += "]}";
  values[0] = static_cast<double>(values.size() - 1);
}

}  // namespace tavo::web
