#include "request/extra_results.h"

#include "calculator/distance_text.h"
#include "request/answer_json.h"
#include "request/short_form.h"

namespace tavo {

namespace {

// The short form's reading of a distance word; metres keep their own
// reading, the number of metres divided by 1000, as they always had here.
bool parse_chosen_distance(const std::string& word, ChosenDistance& distance, std::string& error) {
  ShortDistance short_distance;
  if (!parse_short_distance(word, short_distance, error, "distance")) {
    error = "--distances: " + error;
    return false;
  }
  const double km = !short_distance.metres.empty()
                        ? distance_text_km(short_distance.metres.c_str(), DistanceUnit::metres)
                        : distance_text_km(short_distance.text.c_str(),
                                           short_distance.in_miles ? DistanceUnit::miles : DistanceUnit::km);
  if (!(km >= SHORTEST_KM && km <= LONGEST_KM)) {
    error = "--distances: " + word + " is not between 1.5 and 50 km";
    return false;
  }
  distance = {km, word};
  return true;
}

}  // namespace

bool parse_distance_list(const std::string& list, std::vector<ChosenDistance>& distances,
                         std::string& error) {
  distances.clear();
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    const std::string word =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    ChosenDistance distance;
    if (word.empty()) {
      error = "--distances: an empty distance in \"" + list + "\"; separate distances with single commas";
      return false;
    }
    if (!parse_chosen_distance(word, distance, error)) return false;
    distances.push_back(std::move(distance));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

ExtraResults extra_results(const ExtraRequest& request, const AcceptedRequest* accepted,
                           const std::function<void(const char* text)>& on_warning) {
  ExtraResults results;
  if (accepted == nullptr) return results;
  if (request.splits) results.splits = splits_lines(*accepted);
  if (!request.distances.empty()) {
    auto warn = [&](const char* text) {
      results.distance_warnings.emplace_back(text);
      if (on_warning) on_warning(text);
    };
    results.distances = distance_lines(*accepted, request.distances, warn);
  }
  return results;
}

std::string answer_json_with_extras(const Answer& answer, const ExtraRequest& request) {
  std::string out = answer_json(answer);
  if (!request.any()) return out;
  const ExtraResults& results = answer.extras;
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
  out += '}';
  return out;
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
}

}  // namespace tavo
