#include "request/typed_request.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calculator/distance_text.h"
#include "calculator/form.h"  // FIELD_TEXT_CAPACITY
#include "numtext/result_text.h"
#include "numtext/shortest_fixed.h"
#include "numtext/text_to_number.h"
#include "request/race_names.h"
#include "request/record_times.h"
#include "request/runner_time.h"
#include "request/short_form.h"
#include "request/time_echo.h"

namespace tavo {

namespace {

constexpr char WHITE_SPACE[] = " \t\n\v\f\r";
// Beyond this the calculator would not read a field's text.
constexpr std::size_t MOST_FIELD_BYTES = FIELD_TEXT_CAPACITY - 1;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// What the calculator reads of a field: at most 79 bytes, up to a NUL.
double calculator_number(const std::string& text) {
  return text_to_number(text.substr(0, text.find('\0')).c_str());
}

// The number as the calculator read it, or the text typed when no short
// text says it exactly.
std::string number_words(const std::string& typed) {
  const std::string shortest = shortest_fixed_text(calculator_number(typed));
  return shortest.empty() ? trimmed(typed) : shortest;
}

struct DistanceReading {
  bool read = false;
  std::string form_text;
  bool in_miles = false;
  std::string words;  // "10 km", "the marathon", "" for an empty field
  std::string message;
};

bool is_marathon_name(const std::string& text) {
  return race_named(text, RaceLetters::read) == NamedRace::marathon;
}

bool is_half_name(const std::string& text) { return race_named(text, RaceLetters::read) == NamedRace::half; }

std::string distance_words(const std::string& number_text, bool in_miles) {
  const std::string number = number_words(number_text);
  if (!in_miles) return number + " km";
  return number + (number == "1" ? " mile" : " miles");
}

// The page's texts are single-byte characters: only controls are escaped.
std::string quoted(const std::string& text) { return quoted_word(text, true); }

DistanceReading read_distance(const std::string& typed, bool unit_in_miles, TypedField field) {
  const char* const name = typed_field_name(field);
  DistanceReading reading;
  const std::string text = trimmed(typed);
  ShortDistance short_distance;
  std::string short_error;
  if (typed.size() > MOST_FIELD_BYTES) {
    reading.message = std::string(name) + ": the text is longer than the 79 characters the calculator reads.";
  } else if (text.empty()) {
    reading = {true, typed, unit_in_miles, "", ""};
  } else if (is_field_number(text)) {
    // A target of 0 is no target to the calculator.
    const bool no_target = field == TypedField::target && calculator_number(typed) == 0;
    reading = {true, typed, unit_in_miles, no_target ? "" : distance_words(text, unit_in_miles), ""};
  } else if (is_marathon_name(text)) {
    reading = {true, text, unit_in_miles, "the marathon", ""};
  } else if (is_half_name(text)) {
    reading = {true, text, unit_in_miles, "the half-marathon", ""};
  } else if (parse_short_distance(text, short_distance, short_error, name)) {
    reading.read = true;
    reading.form_text = short_distance.text;
    reading.in_miles = short_distance.in_miles;
    reading.words = is_marathon_name(short_distance.text) ? "the marathon"
                    : is_half_name(short_distance.text)   ? "the half-marathon"
                    : !short_distance.metres.empty()
                        ? number_words(short_distance.metres) + " m"
                        : distance_words(short_distance.text, short_distance.in_miles);
  } else if (text.find(',') != std::string::npos) {
    reading.message =
        std::string(name) + ": cannot read " + quoted(text) + ". Use a point for decimals, as in 5.5.";
  } else {
    reading.message = std::string(name) + ": cannot read " + quoted(text) +
                      ". Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, "
                      "3.1 mi) or a race (mile, half, marathon).";
  }
  return reading;
}

// The time as read, said as the results write a time (request/time_echo.h).
// `whole_time` is the whole time typed in one box, "" when the boxes were
// typed part by part: then each box as read, in its unit.
std::string time_words(const FormEntries& entries, const std::string& whole_time = "") {
  const double hours = calculator_number(entries.hours);
  const double minutes = calculator_number(entries.minutes);
  const double seconds = calculator_number(entries.seconds);
  std::string words = whole_time;
  const std::pair<const std::string*, const char*> parts[] = {
      {&entries.hours, " h"}, {&entries.minutes, " min"}, {&entries.seconds, " s"}};
  for (const auto& [text, unit] : parts) {
    if (!whole_time.empty() || calculator_number(*text) == 0) continue;
    if (!words.empty()) words += ' ';
    words += number_words(*text) + unit;
  }
  return time_echo(hours, minutes, seconds, words);
}

bool is_time_field_empty(const std::string& text) { return trimmed(text).empty(); }

}  // namespace

const char* typed_field_name(TypedField field) {
  switch (field) {
    case TypedField::distance:
      return "Distance";
    case TypedField::hours:
      return "Hours";
    case TypedField::minutes:
      return "Minutes";
    case TypedField::seconds:
      return "Seconds";
    case TypedField::target:
      return "Target";
  }
  return "";
}

TypedReading read_typed_request(const FormEntries& typed) {
  TypedReading reading;
  FormEntries& entries = reading.entries;
  entries = typed;

  const DistanceReading distance =
      read_distance(typed.distance, typed.distance_in_miles, TypedField::distance);
  if (!distance.read) reading.refusals.push_back({TypedField::distance, distance.message});
  entries.distance = distance.form_text;
  entries.distance_in_miles = distance.in_miles;

  std::string whole_time_typed;
  const std::pair<TypedField, const std::string*> boxes[] = {{TypedField::hours, &typed.hours},
                                                             {TypedField::minutes, &typed.minutes},
                                                             {TypedField::seconds, &typed.seconds}};
  for (const auto& [field, text] : boxes) {
    const char* name = typed_field_name(field);
    const std::string box = trimmed(*text);
    if (text->size() > MOST_FIELD_BYTES) {
      reading.refusals.push_back(
          {field, std::string(name) + ": the text is longer than the 79 characters the calculator reads."});
      continue;
    }
    if (box.empty() || is_field_number(box)) continue;
    ShortTime whole_time;
    std::string error;
    bool sixty_or_more = false;
    if (!read_runner_time(box, whole_time, error, "time", &sixty_or_more)) {
      reading.refusals.push_back(
          {field, sixty_or_more ? std::string(name) + ": " + error + "."
                                : std::string(name) + ": cannot read " + quoted(box) +
                                      ". Type a number, or the whole time as 45:00, 1:39:44 or 45 min."});
      continue;
    }
    bool others_empty = true;
    for (const auto& [other_field, other_text] : boxes) {
      if (other_field != field && !is_time_field_empty(*other_text)) others_empty = false;
    }
    if (!others_empty) {
      reading.refusals.push_back(
          {field, std::string(name) + ": " + quoted(box) +
                      " is a whole time; clear the other time boxes, or give each part "
                      "in its own box."});
      continue;
    }
    // A whole time no runner could run over the distance is a misreading
    // ("1:30" for a half-marathon); numbers in their own boxes are not.
    const double km = distance.read
                          ? distance_text_km(distance.form_text.c_str(),
                                             distance.in_miles ? DistanceUnit::miles : DistanceUnit::km)
                          : 0;
    if (is_faster_than_records(time_total_min(whole_time), km)) {
      reading.refusals.push_back(
          {field, std::string(name) + ": " + too_fast_message(box, whole_time, distance.words, km) + "."});
      continue;
    }
    whole_time_typed = box;
    entries.hours = whole_time.hours;
    entries.minutes = whole_time.minutes;
    entries.seconds = whole_time.seconds;
  }

  const DistanceReading target = read_distance(typed.target, typed.target_in_miles, TypedField::target);
  if (!target.read) reading.refusals.push_back({TypedField::target, target.message});
  entries.target = target.form_text;
  entries.target_in_miles = target.in_miles;

  if (!reading.refusals.empty()) return reading;
  reading.read_as = (distance.words.empty() ? std::string("no distance") : distance.words) + " in " +
                    time_words(entries, whole_time_typed);
  if (!target.words.empty()) reading.read_as += ", target " + target.words;
  reading.target_words = target.words;
  return reading;
}

namespace {

// What the form gives the calculator of a field: at most 79 bytes, up to a NUL.
std::string form_field(const std::string& text) {
  return text.substr(0, std::min(text.find('\0'), MOST_FIELD_BYTES));
}

// The number the calculator reads at the start of a field, as written there
// (white space before it skipped, what follows left out): "" when there is
// none. The words then say the number, never the rest of the text.
std::string number_at_start(const std::string& text) {
  const auto start = text.find_first_not_of(WHITE_SPACE);
  if (start == std::string::npos) return "";
  return text.substr(start, field_number_length(text.c_str() + start));
}

bool is_race_name_text(const std::string& text) {
  return !text.empty() && (text[0] == 'm' || text[0] == 'M' || text[0] == 'h' || text[0] == 'H');
}

// "" for a distance the calculator reads as none (0).
std::string form_distance_words(const std::string& text, bool in_miles) {
  if (is_race_name_text(text)) return text[0] == 'm' || text[0] == 'M' ? "the marathon" : "the half-marathon";
  if (calculator_number(text) == 0) return "";
  return distance_words(text, in_miles);
}

}  // namespace

std::string form_read_as(const FormEntries& entries, std::string* target_words) {
  FormEntries read = entries;
  for (std::string* field : {&read.distance, &read.hours, &read.minutes, &read.seconds, &read.target}) {
    *field = form_field(*field);
    if (!is_race_name_text(*field)) *field = number_at_start(*field);
  }
  const std::string distance = form_distance_words(read.distance, read.distance_in_miles);
  const std::string target = form_distance_words(read.target, read.target_in_miles);
  if (target_words != nullptr) *target_words = target;
  std::string read_as =
      (distance.empty() ? std::string("no distance") : distance) + " in " + time_words(read);
  if (!target.empty()) read_as += ", target " + target;
  return read_as;
}

}  // namespace tavo
