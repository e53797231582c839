#include "web/tavo_wasm.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "request/answer_json.h"
#include "request/extra_results.h"
#include "request/pace_axis.h"
#include "request/request.h"
#include "request/typed_answer.h"
#include "web/chart_points.h"
#include "web/course_chart.h"

namespace {

// The module runs one request at a time on the page's one thread, so the
// fields and the answer can live here between calls.
tavo::FormEntries entries;
// The values of the last answer: the chart plots them.
tavo::CalculatorAnswer calculated;
double chart_values[tavo::web::CHART_VALUE_COUNT];
std::vector<double> course_chart_values(1, 0);
// The pace axis's values: their count, then each in minutes.
std::vector<double> tick_minutes;
std::string answer;
// The extra results' option texts: distances, goal, band_every, band_split,
// temperature, dew_point, humidity, course_points.
constexpr int EXTRA_OPTION_COUNT = 8;
std::string extra_texts[EXTRA_OPTION_COUNT];
// The last answer's extra results and the band's unit, for the course's
// chart.
tavo::ExtraResults last_extras;
bool last_band_in_miles = false;

std::string* field_text(int field) {
  switch (field) {
    case 0:
      return &entries.distance;
    case 1:
      return &entries.hours;
    case 2:
      return &entries.minutes;
    case 3:
      return &entries.seconds;
    case 4:
      return &entries.target;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* tavo_field_buffer(int field, std::size_t length) {
  std::string* text = field_text(field);
  if (text == nullptr) return nullptr;
  text->assign(length, '\0');
  return text->data();
}

EMSCRIPTEN_KEEPALIVE const char* tavo_calculate(int distance_in_miles, int target_in_miles) {
  entries.distance_in_miles = distance_in_miles != 0;
  entries.target_in_miles = target_in_miles != 0;
  const tavo::Answer result = tavo::run_request(entries);
  answer = tavo::answer_json(result);
  calculated = result.values;
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tavo_calculate_typed(int distance_in_miles, int target_in_miles) {
  entries.distance_in_miles = distance_in_miles != 0;
  entries.target_in_miles = target_in_miles != 0;
  answer = tavo::typed_answer_json(entries, &calculated);
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE char* tavo_extra_buffer(int option, std::size_t length) {
  if (option < 0 || option >= EXTRA_OPTION_COUNT) return nullptr;
  extra_texts[option].assign(length, '\0');
  return extra_texts[option].data();
}

EMSCRIPTEN_KEEPALIVE const char* tavo_calculate_extras(int distance_in_miles, int target_in_miles, int splits,
                                                       int band) {
  entries.distance_in_miles = distance_in_miles != 0;
  entries.target_in_miles = target_in_miles != 0;
  tavo::ExtraTexts texts;
  texts.splits = splits != 0;
  texts.band = band != 0;
  std::optional<std::string>* const options[EXTRA_OPTION_COUNT] = {
      &texts.distances,   &texts.goal,      &texts.band_every, &texts.band_split,
      &texts.temperature, &texts.dew_point, &texts.humidity,   &texts.course_points};
  for (int i = 0; i < EXTRA_OPTION_COUNT; ++i) {
    if (!extra_texts[i].empty()) *options[i] = extra_texts[i];
  }
  tavo::ExtraRequest extras;
  std::string error;
  last_extras = {};
  if (!tavo::read_extra_texts(texts, extras, error)) {
    answer = tavo::error_json(error);
    return answer.c_str();
  }
  tavo::Answer result = tavo::run_request(entries, nullptr, extras);
  if (!result.extras.course_error.empty()) {
    // As a batch line answers, without its "line N: ".
    answer = tavo::error_json("the course does not fit the race: " + result.extras.course_error);
    return answer.c_str();
  }
  answer = tavo::answer_json_with_extras(result, extras);
  last_extras = std::move(result.extras);
  last_band_in_miles = extras.band_spacing.in_miles;
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tavo_course_chart() {
  if (!last_extras.course_profile) {
    answer = "null";
    course_chart_values.assign(1, 0);
  } else {
    tavo::web::course_chart(*last_extras.course_profile, last_extras.course_rows_km, last_extras.band,
                            last_band_in_miles, course_chart_values, answer);
  }
  return answer.c_str();
}

// The numbers of the chart tavo_course_chart last gave the texts of
// (web/course_chart.h), read by the page as doubles: their count first.
EMSCRIPTEN_KEEPALIVE const double* tavo_course_chart_values() { return course_chart_values.data(); }

// web/chart_points.h's values of the last answer of tavo_calculate or
// tavo_calculate_typed, read by the page as doubles.
EMSCRIPTEN_KEEPALIVE const double* tavo_chart_points(int in_miles) {
  tavo::web::chart_points(calculated, in_miles != 0, chart_values);
  return chart_values;
}

EMSCRIPTEN_KEEPALIVE const char* tavo_pace_ticks(double fastest_min, double slowest_min, int most_ticks) {
  answer.clear();
  tavo::append_json_list(answer, tavo::pace_axis_ticks(fastest_min, slowest_min, most_ticks));
  return answer.c_str();
}

// The same values in minutes, read by the page as doubles: their count
// first.
EMSCRIPTEN_KEEPALIVE const double* tavo_pace_tick_minutes(double fastest_min, double slowest_min,
                                                          int most_ticks) {
  const std::vector<double> ticks = tavo::pace_axis_tick_minutes(fastest_min, slowest_min, most_ticks);
  tick_minutes.assign(1, static_cast<double>(ticks.size()));
  tick_minutes.insert(tick_minutes.end(), ticks.begin(), ticks.end());
  return tick_minutes.data();
}
}
