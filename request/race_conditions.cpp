#include "request/race_conditions.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "calculator/distance_text.h"
#include "calculator/time_texts.h"
#include "model/heat_adjustment.h"
#include "numtext/result_text.h"
#include "numtext/text_to_number.h"
#include "request/short_form.h"

namespace tavo {

namespace {

constexpr double COLDEST_AIR_C = -40;
constexpr double HOTTEST_AIR_C = 50;
constexpr double DRIEST_DEW_POINT_C = -60;
// A race within a metre of the marathon is one.
constexpr double SAME_DISTANCE_KM = 0.001;

// Each text is written by numtext's format_result ("%s" and "%W.Pf"), and
// each branch only picks a format and its arguments for one call of it: the
// web page's module carries this code, and a call a message would make it
// twice the size.
void write(std::string& out, const char* format, std::initializer_list<FormatArg> args) {
  const ResultText result = format_result(format, args);
  out.assign(result.text, result.length);
}

struct Message {
  const char* format = nullptr;  // none: no message
  FormatArg args[3] = {"", "", ""};
};

void write(std::string& out, const Message& message) {
  write(out, message.format, {message.args[0], message.args[1], message.args[2]});
}

void add_line(std::vector<std::string>& lines, const Message& message) {
  lines.emplace_back();
  write(lines.back(), message);
}

// An unsigned number with at most one decimal.
bool is_short_decimal(std::string_view digits) {
  const auto point = digits.find('.');
  return is_plain_number(digits, true) && (point == std::string_view::npos || digits.size() - point <= 2);
}

// A time as the band writes it, without its leading spaces: "3:10:00".
std::string time_text(double minutes) { return tavo::time_text(split_time(minutes)).text; }

struct Degrees {
  double celsius = 0;
  std::string said;  // "64 F (17.8 C)" or "18 C"
};

// "18C", "64 f", "-2.5C", "18°C" (° in UTF-8 or Latin-1). On failure, the
// format of the message, which names the option and the quoted text.
const char* read_degrees(const std::string& typed, Degrees& degrees) {
  // Plain indices into the text: the module is smaller without
  // string_view's checked members.
  const char* const start = typed.c_str();
  std::size_t end = typed.size();
  const char last = end > 0 ? start[end - 1] : '\0';
  const char unit = last == 'C' || last == 'c' ? 'C' : last == 'F' || last == 'f' ? 'F' : '\0';
  if (unit != '\0') {
    --end;
    if (end > 0 && start[end - 1] == '\xB0') end -= end >= 2 && start[end - 2] == '\xC2' ? 2 : 1;
    if (end > 0 && start[end - 1] == ' ') --end;
  }
  const bool negative = end > 0 && start[0] == '-';
  const std::size_t begin = end > 0 && (start[0] == '-' || start[0] == '+') ? 1 : 0;
  const std::string number(start + begin, end - begin);
  if (!is_short_decimal(number)) {
    return "%s: cannot read %s: give degrees with their unit and at most one decimal, as 18C, 64F or -2.5C";
  }
  if (unit == '\0') return "%s: %s has no unit: give it as 18C or 64F";
  const double value = text_to_number(number.c_str());
  degrees.celsius = negative ? -value : value;
  if (unit == 'F') degrees.celsius = celsius_from_fahrenheit(degrees.celsius);
  write(degrees.said, unit == 'F' ? "%s%s F (%1.1f C)" : "%s%s C",
        {negative ? "-" : "", number.c_str(), degrees.celsius});
  return nullptr;
}

}  // namespace

bool read_race_conditions(const std::optional<std::string>& temperature,
                          const std::optional<std::string>& dew_point,
                          const std::optional<std::string>& humidity, const ConditionNames& names,
                          std::optional<RaceConditions>& conditions, std::string& error) {
  conditions.reset();
  if (!temperature && !dew_point && !humidity) return true;
  // Each text given is read first, so an unreadable one is named whatever
  // else is missing; then how they go together.
  Degrees air;
  Degrees dew;
  std::string humidity_digits;
  double humidity_percent = 0;
  Message failure;
  const char* failed_name = nullptr;
  const std::string* failed_text = nullptr;
  if (temperature) {
    failed_name = names.temperature;
    failed_text = &*temperature;
    failure.format = read_degrees(*temperature, air);
    if (failure.format == nullptr && !(air.celsius >= COLDEST_AIR_C && air.celsius <= HOTTEST_AIR_C)) {
      failure.format = "%s: %s is not a race-day temperature: give one from -40 to 50 C (-40 to 122 F)";
    }
  }
  if (failure.format == nullptr && dew_point) {
    failed_name = names.dew_point;
    failed_text = &*dew_point;
    failure.format = read_degrees(*dew_point, dew);
    if (failure.format == nullptr && !(dew.celsius >= DRIEST_DEW_POINT_C)) {
      failure.format = "%s: %s is below -60 C, drier than any race day";
    }
    // Above any air temperature read, so named here by its text, whatever
    // its length.
    if (failure.format == nullptr && dew.celsius > HOTTEST_AIR_C) {
      failure.format = "%s: %s is above 50 C, more than any race-day air temperature";
    }
  }
  if (failure.format == nullptr && humidity) {
    failed_name = names.humidity;
    failed_text = &*humidity;
    humidity_digits = *humidity;
    if (!humidity_digits.empty() && humidity_digits.back() == '%') humidity_digits.pop_back();
    humidity_percent = is_short_decimal(humidity_digits) ? text_to_number(humidity_digits.c_str()) : -1;
    if (!(humidity_percent >= 0 && humidity_percent <= 100)) {
      failure.format =
          "%s: cannot read %s: give a relative humidity from 0 to 100 per cent, one decimal at most";
    }
  }
  if (failure.format != nullptr) {
    const std::string quoted = quoted_word(*failed_text);
    write(error, failure.format, {failed_name, quoted.c_str()});
    return false;
  }
  if (!temperature) {
    failure = {"%s needs %s", {dew_point ? names.dew_point : names.humidity, names.temperature, ""}};
  } else if (!dew_point && !humidity) {
    failure = {"%s needs %s or %s: the heat's cost depends on the air's moisture too",
               {names.temperature, names.dew_point, names.humidity}};
  } else if (dew_point && humidity) {
    failure = {"give %s or %s, not both", {names.dew_point, names.humidity, ""}};
  } else if (dew_point && dew.celsius > air.celsius) {
    failure = {
        "%s: the dew point %s is above the air temperature %s; a dew point is at most the air temperature",
        {names.dew_point, dew.said.c_str(), air.said.c_str()}};
  }
  if (failure.format != nullptr) {
    write(error, failure);
    return false;
  }
  RaceConditions read;
  read.air_c = air.celsius;
  read.vapour_hpa = dew_point ? vapour_pressure_at_dew_point_hpa(dew.celsius)
                              : vapour_pressure_from_humidity_hpa(air.celsius, humidity_percent);
  write(read.read_as, dew_point ? "air %s, dew point %s" : "air %s, humidity %s%%",
        {air.said.c_str(), dew_point ? dew.said.c_str() : humidity_digits.c_str()});
  const double wbgt_c = estimated_wbgt_c(read.air_c, read.vapour_hpa);
  if (marathon_heat_cost(wbgt_c).range == HeatRange::above_range) {
    write(
        error,
        "%s make a WBGT of about %1.1f C, hotter than any marathon the estimate comes from (up to 25 C): no "
        "estimate",
        {read.read_as.c_str(), wbgt_c});
    return false;
  }
  conditions = std::move(read);
  return true;
}

HeatAnswer race_day_heat_lines(const RaceConditions& conditions, double distance_km, double goal_min,
                               std::vector<std::string>& lines) {
  HeatAnswer answer;
  lines.clear();
  lines.emplace_back(HEAT_HEADING);
  add_line(lines, {"  Read as: %s", {conditions.read_as.c_str(), "", ""}});
  const double wbgt_c = estimated_wbgt_c(conditions.air_c, conditions.vapour_hpa);
  add_line(lines, {"  WBGT about %1.1f C, estimated for sun and a light wind", {wbgt_c, "", ""}});
  const bool marathon = std::fabs(distance_km - MARATHON_KM) < SAME_DISTANCE_KM;
  if (!marathon && !(distance_km > HALF_MARATHON_KM - SAME_DISTANCE_KM && distance_km <= LONGEST_KM)) {
    answer.refused = true;
    add_line(lines, {"  No heat estimate for %1.1f km: it holds from the half-marathon to 50 km",
                     {distance_km, "", ""}});
    answer.refusal = lines.back().substr(2);
    return answer;
  }
  const HeatCost cost = marathon_heat_cost(wbgt_c);
  const bool has_goal = goal_min > 0;
  const std::string goal = has_goal ? time_text(goal_min) : std::string();
  std::string slower_goal;
  Message cost_line{nullptr, {cost.slower_percent, "", goal.c_str()}};
  if (cost.range == HeatRange::below_range) {
    cost_line = {"  Cooler than any race measured (WBGT 5.1 C and up): no heat cost counted%s%s",
                 {has_goal ? ", " : "", goal.c_str(), ""}};
  } else if (cost.slower_percent == 0) {
    cost_line = {"  No slower than the coolest races measured%s%s", {has_goal ? ": " : "", goal.c_str(), ""}};
  } else if (!has_goal) {
    cost_line.format = "  About %1.1f%% slower; no goal time to apply it to";
  } else {
    answer.goal_min = goal_min * (1 + cost.slower_percent / 100);
    slower_goal = time_text(answer.goal_min);
    cost_line = {"  About %1.1f%% slower: %s instead of %s",
                 {cost.slower_percent, slower_goal.c_str(), goal.c_str()}};
  }
  add_line(lines, cost_line);
  if (!marathon) {
    add_line(lines,
             {"  Measured on marathons; carried unchanged to this race of %1.1f km", {distance_km, "", ""}});
  }
  lines.emplace_back(HEAT_SOURCE_LINE);
  return answer;
}

}  // namespace tavo
