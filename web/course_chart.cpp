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
  for (double power = 1;; power = power * 10) {
    for (const double factor : FACTORS) {
      step = factor * power;
      if (span / step <= MOST_TICKS - 1) return step;
    }
  }
}

}  // namespace

CourseChart course_chart(const CourseProfile& profile, const std::vector<double>& rows_km,
                         const std::vector<std::string>& band, bool in_miles) {
  CourseChart chart;
  chart.in_miles = in_miles;
  const double unit_km = in_miles ? KM_PER_MILE : 1;
  const std::size_t steps = profile.steps();
  const std::size_t stride = steps / MOST_CHART_POINTS + 1;
  chart.low_m = profile.elevation_at_m(0);
  chart.high_m = chart.low_m;
  for (std::size_t j = 0;; j += stride) {
    if (j > steps) j = steps;
    const double at_km = j == steps ? profile.race_km : profile.race_km * static_cast<double>(j) / steps;
    const double elevation_m = profile.start_elevation_m + profile.elevation_m[j];
    chart.low_m = std::fmin(chart.low_m, elevation_m);
    chart.high_m = std::fmax(chart.high_m, elevation_m);
    chart.point_distances.push_back(at_km / unit_km);
    chart.point_elevations_m.push_back(elevation_m);
    if (j == steps) break;
  }
  chart.length = profile.race_km / unit_km;
  const double x_step = round_step(chart.length);
  for (double tick = 0; tick <= chart.length; tick = tick + x_step) chart.x_ticks.push_back(tick);
  const double y_step = round_step(std::fmax(chart.high_m - chart.low_m, 1));
  for (double tick = std::floor(chart.low_m / y_step) * y_step; tick <= chart.high_m + y_step;
       tick = tick + y_step) {
    chart.y_ticks_m.push_back(tick);
    if (tick >= chart.high_m) break;
  }
  for (std::size_t i = 0; i < rows_km.size() && i + 1 < band.size(); ++i) {
    std::string label = band[i + 1].substr(0, LABEL_LENGTH);
    label.erase(0, label.find_first_not_of(' '));
    label.erase(label.find_last_not_of(' ') + 1);
    chart.row_distances.push_back(rows_km[i] / unit_km);
    chart.row_labels.push_back(label);
    chart.row_elevations_m.push_back(profile.elevation_at_m(rows_km[i]));
  }
  return chart;
}

std::vector<double> course_chart_values(const CourseChart& chart) {
  std::vector<double> values = {chart.length, chart.low_m, chart.high_m};
  values.push_back(static_cast<double>(chart.point_distances.size()));
  for (std::size_t i = 0; i < chart.point_distances.size(); ++i) {
    values.push_back(chart.point_distances[i]);
    values.push_back(chart.point_elevations_m[i]);
  }
  for (const std::vector<double>* list : {&chart.x_ticks, &chart.y_ticks_m, &chart.row_distances}) {
    values.push_back(static_cast<double>(list->size()));
    values.insert(values.end(), list->begin(), list->end());
  }
  return values;
}

std::string course_chart_texts_json(const CourseChart& chart) {
  const char* const unit = chart.in_miles ? "mi" : "km";
  std::string out = "{\"unit\": \"";
  out += unit;
  out += "\", \"x_ticks\": [";
  for (std::size_t i = 0; i < chart.x_ticks.size(); ++i) {
    if (i > 0) out += ", ";
    append_json_string(out, number("%1.0f", chart.x_ticks[i]) + " " + unit);
  }
  out += "], \"y_ticks\": [";
  for (std::size_t i = 0; i < chart.y_ticks_m.size(); ++i) {
    if (i > 0) out += ", ";
    append_json_string(out, number("%1.0f", chart.y_ticks_m[i]) + " m");
  }
  out += "], \"rows\": [";
  for (std::size_t i = 0; i < chart.row_labels.size(); ++i) {
    if (i > 0) out += ", ";
    out += '[';
    append_json_string(out, chart.row_labels[i]);
    out += ", ";
    append_json_string(out, number("%1.0f", chart.row_elevations_m[i]) + " m");
    out += ']';
  }
  out += "]}";
  return out;
}

}  // namespace tavo::web
