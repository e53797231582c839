#include "request/extra_results.h"

#include "calculator/course_band.h"
#include "calculator/distance_text.h"
#include "calculator/time_texts.h"
#include "course/course_points_text.h"
#include "request/answer_json.h"
#include "request/band_options.h"
#include "request/short_form.h"

namespace tavo {

namespace {

// The short form's reading of a distance word; metres keep their own
// reading, the number of metres divided by 1000, as they always had here.
bool parse_chosen_distance(const std::string& word, ChosenDistance& distance, std::string& error,
                           const std::string& name) {
  ShortDistance short_distance;
  if (!parse_short_distance(word, short_distance, error, "distance")) {
    error = name + ": " + error;
    return false;
  }
  const double km = !short_distance.metres.empty()
                        ? distance_text_km(short_distance.metres.c_str(), DistanceUnit::metres)
                        : distance_text_km(short_distance.text.c_str(),
                                           short_distance.in_miles ? DistanceUnit::miles : DistanceUnit::km);
  if (!(km >= SHORTEST_KM && km <= LONGEST_KM)) {
    // A readable word is digits and a unit: quoted only when long.
    error = name + ": " + (word.size() <= 40 ? word : quoted_word(word)) + " is not between 1.5 and 50 km";
    return false;
  }
  distance = {km, word};
  return true;
}

}  // namespace

bool parse_distance_list(const std::string& list, std::vector<ChosenDistance>& distances, std::string& error,
                         const char* name) {
  distances.clear();
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    const std::string word =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    ChosenDistance distance;
    if (word.empty()) {
      error = std::string(name) + ": an empty distance in " + quoted_word(list) +
              "; separate distances with single commas";
      return false;
    }
    if (!parse_chosen_distance(word, distance, error, name)) return false;
    distances.push_back(std::move(distance));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool read_extra_texts(const ExtraTexts& texts, ExtraRequest& extras, std::string& error) {
  extras = ExtraRequest{};
  extras.splits = texts.splits.value_or(false);
  extras.notes = texts.notes.value_or(false);
  const bool band_option =
      texts.goal || texts.band_every || texts.band_split || texts.course_points || texts.course_gpx;
  if (texts.band == false && band_option) {
    error = "\"band\" is false, but a band option asks for the band";
    return false;
  }
  extras.band = texts.band.value_or(false) || band_option;
  // In byte order of the keys: band_every, band_split, course_gpx,
  // course_points, distances, goal; then the race-day conditions, which are
  // read together.
  if (texts.band_every &&
      !parse_band_spacing(*texts.band_every, extras.band_spacing, error, "\"band_every\"")) {
    return false;
  }
  if (texts.band_split &&
      !parse_split_percent(*texts.band_split, extras.band_split_percent, error, "\"band_split\"")) {
    return false;
  }
  if (texts.course_gpx && texts.course_points) {
    error = "\"course_gpx\" and \"course_points\" both give a course; give one";
    return false;
  }
  if (texts.course_gpx || texts.course_points) {
    std::vector<CoursePoint> points;
    CourseTrack track;
    const char* const key = texts.course_gpx ? "\"course_gpx\": " : "\"course_points\": ";
    std::string reason;
    bool read = false;
    if (texts.course_points) {
      read = read_course_points_text(*texts.course_points, points, reason);
    } else if (texts.read_gpx == nullptr) {
      reason = "GPX is not read here; give the points as \"course_points\"";
    } else {
      read = texts.read_gpx(*texts.course_gpx, points, reason);
    }
    if (!read || !make_course_track(points, track, reason)) {
      error = key + reason;
      return false;
    }
    extras.course = std::move(track);
  }
  if (texts.distances && !parse_distance_list(*texts.distances, extras.distances, error, "\"distances\"")) {
    return false;
  }
  if (texts.goal && !parse_goal_time(*texts.goal, extras.band_goal_min, error, "\"goal\"")) return false;
  return read_race_conditions(texts.temperature, texts.dew_point, texts.humidity, BATCH_CONDITION_NAMES,
                              extras.conditions, error);
}

void extra_results(const ExtraRequest& request, const AcceptedRequest* accepted, ExtraResults& results,
                   InMemoryForm::WarningListener on_warning) {
  results.distance_warnings.clear();
  results.course.clear();
  results.course_error.clear();
  results.course_profile.reset();
  results.course_rows_km.clear();
  results.split_rows.clear();
  results.distance_times_min.clear();
  if (accepted == nullptr) {
    results.splits.clear();
    results.distances.clear();
    results.band.clear();
    results.heat.clear();
    results.heat_refused = false;
    return;
  }
  if (request.splits) {
    results.split_rows = split_rows(*accepted);
    results.splits.clear();
    for (const SplitRow& row : results.split_rows) results.splits.push_back(split_row_line(row));
  } else {
    results.splits.clear();
  }
  if (!request.distances.empty()) {
    auto warn = [&](const char* text) {
      results.distance_warnings.emplace_back(text);
      if (on_warning) on_warning(text);
    };
    distance_lines(*accepted, request.distances, warn, results.distances, &results.distance_times_min);
  } else {
    results.distances.clear();
  }
  // The heat's goal, when there is one, is the band's, over a course too.
  double heat_goal_min = 0;
  results.heat_refused = false;
  if (request.conditions) {
    const HeatAnswer heat =
        race_day_heat_lines(*request.conditions, band_distance_km(*accepted),
                            band_goal_min(*accepted, request.band_goal_min), results.heat);
    results.heat_refused = heat.refused;
    if (heat.refused && on_warning) on_warning(heat.refusal.c_str());
    heat_goal_min = heat.goal_min;
  } else {
    results.heat.clear();
  }
  const double goal_min = heat_goal_min > 0 ? heat_goal_min : request.band_goal_min;
  if (request.band && request.band_goal_min > 0 && accepted->target_dropped) {
    // The goal was for the target: never a band of it over the race.
    results.band.assign(1, NO_BAND_FOR_A_DROPPED_TARGET);
  } else if (request.band) {
    if (request.course) {
      CourseProfile profile;
      if (course_band_lines(*accepted, *request.course, goal_min, request.band_spacing,
                            request.band_split_percent, results.band, results.course, results.course_error,
                            &profile, &results.course_rows_km)) {
        results.course_profile = std::move(profile);
      }
    } else {
      band_lines(*accepted, goal_min, request.band_spacing, request.band_split_percent, results.band);
    }
    if (heat_goal_min > 0 && !results.band.empty()) {
      results.band.front() +=
          ", goal " + std::string(time_text(split_time(heat_goal_min)).text) + " for the heat";
    }
  } else {
    results.band.clear();
  }
}

ExtraResults extra_results(const ExtraRequest& request, const AcceptedRequest* accepted,
                           InMemoryForm::WarningListener on_warning) {
  ExtraResults results;
  extra_results(request, accepted, results, on_warning);
  return results;
}

std::string answer_json_with_extras(const Answer& answer, const ExtraRequest& request) {
  std::string out;
  append_answer_json_with_extras(out, answer, answer.extras, request);
  return out;
}

void append_answer_json_with_extras(std::string& out, const ShownResults& shown, const ExtraResults& results,
                                    const ExtraRequest& request) {
  append_answer_json(out, shown);
  if (!request.any()) return;
  out.pop_back();  // the object's closing brace, put back after the extra keys
  if (request.splits) {
    out += ", \"splits\": ";
    append_json_list(out, results.splits);
  }
  if (!request.distances.empty()) {
    out += ", \"distances\": ";
    append_json_list(out, results.distances);
    out += ", \"distance_warnings\": ";
    append_json_list(out, results.distance_warnings);
  }
  if (request.conditions) {
    out += ", \"heat\": ";
    append_json_list(out, results.heat);
  }
  if (request.band) {
    out += ", \"band\": ";
    append_json_list(out, results.band);
  }
  if (request.course) {
    out += ", \"course\": ";
    append_json_list(out, results.course);
  }
  out += '}';
}

void print_extras(const Answer& answer, const ExtraRequest& request, std::ostream& out) {
  if (request.splits) {
    out << '\n';
    for (const std::string& line : answer.extras.splits) out << line << '\n';
  }
  if (!request.distances.empty()) {
    out << '\n';
    for (const std::string& line : answer.extras.distances) out << line << '\n';
  }
  if (request.conditions) {
    out << '\n';
    for (const std::string& line : answer.extras.heat) out << line << '\n';
  }
  if (request.band) {
    out << '\n';
    for (const std::string& line : answer.extras.course) out << line << '\n';
    if (!answer.extras.course.empty()) out << '\n';
    for (const std::string& line : answer.extras.band) out << line << '\n';
  }
}

}  // namespace tavo
