#include "cli/field_notes.h"

#include <algorithm>
#include <cstring>

#include "calculator/distance_text.h"
#include "calculator/form.h"  // FIELD_TEXT_CAPACITY
#include "numtext/text_to_number.h"
#include "request/race_names.h"
#include "request/record_times.h"
#include "request/short_form.h"

namespace tavo::cli {

namespace {

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A race named by one of its spellings, or by the calculator's letter for
// it, leaves nothing unread.
bool is_race_word(const std::string& text) { return race_named(text, RaceLetters::read) != NamedRace::none; }

// `unit_options`: the options choosing km and miles for this distance (for
// the batch schema, its unit key).
void note_distance(const char* option, const std::string& text, bool in_miles,
                   const char* const (&unit_options)[2], bool batch, std::vector<std::string>& notes) {
  // How to write a distance text with its unit.
  const auto written = [&](const std::string& number, bool miles) {
    if (batch)
      return std::string(option) + ": \"" + number + "\", " + unit_options[0] + ": \"" +
             (miles ? "miles" : "km") + "\"";
    return std::string(option) + " " + number + " " + unit_options[miles ? 1 : 0];
  };
  if (text.empty()) return;
  const char first = text[0];
  if (first == 'm' || first == 'M' || first == 'h' || first == 'H') {
    if (is_race_word(text)) return;
    const bool marathon = first == 'm' || first == 'M';
    notes.push_back(
        std::string(option) + " " + quoted_word(text) + " is read as the " +
        (marathon ? "marathon" : "half-marathon") + " (a distance text beginning with " +
        static_cast<char>(first | 0x20) + ")" +
        (lower_case(text) == "mile"
             ? "; write " + (batch ? written("1", true) : std::string(option) + " 1") + " for a mile"
             : ""));
    return;
  }
  const std::size_t read = field_number_length(text.c_str());
  if (text.find_first_not_of(" \t\n\v\f\r", read) == std::string::npos) return;
  const std::string number = text.substr(0, read);
  const std::string start = number.substr(number.find_first_not_of(" \t\n\v\f\r") == std::string::npos
                                              ? number.size()
                                              : number.find_first_not_of(" \t\n\v\f\r"));
  std::string note = std::string(option) + " " + quoted_word(text) + " is read as " +
                     (start.empty() ? "0" : start) + (in_miles ? " miles" : " km") + "; " +
                     quoted_word(text.substr(read)) + " is ignored";
  ShortDistance short_distance;
  std::string error;
  if (parse_short_distance(text, short_distance, error)) {
    note += ": write ";
    if (batch) {
      note += written(short_distance.text, short_distance.in_miles);
    } else if (short_distance.metres.empty()) {
      note += written(short_distance.text, short_distance.in_miles);
      if (std::strcmp(option, "--distance") == 0) note += ", or the short form " + text;
    } else {
      note += "the short form " + text;
    }
  }
  notes.push_back(note);
}

void note_time(const char* option, const char* unit, const std::string& text,
               std::vector<std::string>& notes) {
  const std::size_t read = field_number_length(text.c_str());
  if (text.find_first_not_of(" \t\n\v\f\r", read) == std::string::npos) return;
  std::string number = text.substr(0, read);
  number.erase(0, number.find_first_not_of(" \t\n\v\f\r") == std::string::npos
                      ? number.size()
                      : number.find_first_not_of(" \t\n\v\f\r"));
  notes.push_back(std::string(option) + " " + quoted_word(text) + " is read as " +
                  (number.empty() ? "0" : number) + " " + unit + "; " + quoted_word(text.substr(read)) +
                  " is ignored");
}

}  // namespace

std::vector<std::string> long_form_notes(const Request& request, const bool (&given)[5]) {
  std::vector<std::string> notes;
  if (given[0]) {
    note_distance("--distance", request.distance, request.distance_in_miles, {"--km", "--miles"}, false,
                  notes);
  }
  if (given[1]) {
    note_distance("--target", request.target, request.target_in_miles, {"--target-km", "--target-miles"},
                  false, notes);
  }
  if (given[2]) note_time("--hours", "hours", request.hours, notes);
  if (given[3]) note_time("--minutes", "minutes", request.minutes, notes);
  if (given[4]) note_time("--seconds", "seconds", request.seconds, notes);
  // The fields are answered as the dialog reads them, but a time no runner
  // could run is most likely a misreading: said, not refused.
  const auto field = [](const std::string& text) { return text.substr(0, text.find('\0')); };
  const ShortTime time{field(request.hours), field(request.minutes), field(request.seconds)};
  const double km = distance_text_km(field(request.distance).c_str(),
                                     request.distance_in_miles ? DistanceUnit::miles : DistanceUnit::km);
  if (is_faster_than_records(time_total_min(time), km)) {
    notes.push_back("the time of --hours, --minutes and --seconds is faster than " + record_words(km) +
                    " over this distance; it is answered as the fields give it (a time as runners write it "
                    "goes in the short form: tavo 10km 1:30:00)");
  }
  return notes;
}

void batch_notes(const Request& request, std::vector<std::string>& notes) {
  notes.clear();
  // What the calculator reads of a field: up to a NUL, at most 79 bytes.
  std::string scratch;
  const auto read = [&scratch](const std::string& text) -> const std::string& {
    if (text.size() < FIELD_TEXT_CAPACITY && text.find('\0') == std::string::npos) return text;
    scratch = text.substr(0, std::min(text.find('\0'), FIELD_TEXT_CAPACITY - 1));
    return scratch;
  };
  const char* const distance_unit[2] = {"\"distance_unit\"", nullptr};
  const char* const target_unit[2] = {"\"target_unit\"", nullptr};
  note_distance("\"distance\"", read(request.distance), request.distance_in_miles, distance_unit, true,
                notes);
  note_distance("\"target\"", read(request.target), request.target_in_miles, target_unit, true, notes);
  note_time("\"hours\"", "hours", read(request.hours), notes);
  note_time("\"minutes\"", "minutes", read(request.minutes), notes);
  note_time("\"seconds\"", "seconds", read(request.seconds), notes);
}

}  // namespace tavo::cli
