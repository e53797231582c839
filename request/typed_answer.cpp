/*
 * Answers one typed request as the page's JSON object, built into a single string.
 * read_typed_request reads the fields first. If any field is refused, only the refusals are
 * written and nothing is calculated. Otherwise run_request answers the converted entries, and the
 * object is written as read_as, faults, given, answer and tables, in that order. The helpers turn
 * enums into JSON keys and write rows as arrays of escaped strings.
 */
#include "request/typed_answer.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "calculator/answer.h"
#include "request/answer_json.h"
#include "request/request.h"
#include "request/result_tables.h"
#include "request/typed_request.h"

namespace tavo {

namespace {

// These are the lower-case JSON keys of the refusals, not the capitalised names that
// typed_field_name gives the messages.
const char* field_key(TypedField field) {
  switch (field) {
    case TypedField::distance:
      return "distance";
    case TypedField::hours:
      return "hours";
    case TypedField::minutes:
      return "minutes";
    case TypedField::seconds:
      return "seconds";
    case TypedField::target:
      return "target";
  }
  return "";
}

// The field a warning is about.
const char* warning_fault(Warning warning) {
  // A warning about no field still takes its place in faults, as "", so the faults stay in step
  // with the warnings.
  switch (warning_field(warning)) {
    case WarningField::distance:
      return "distance";
    case WarningField::time:
      return "time";
    case WarningField::target:
      return "target";
    case WarningField::none:
      break;
  }
  return "";
}

// The strings are written in the list's order and separated by ", "; an empty list gives "[]".
void append_row(std::string& out, std::initializer_list<const std::string*> texts) {
  out += '[';
  bool first = true;
  for (const std::string* text : texts) {
    if (!first) out += ", ";
    first = false;
    append_json_string(out, *text);
  }
  out += ']';
}

void append_race(std::string& out, const RaceRow& race) {
  append_row(out, {&race.name, &race.time, &race.per_mile, &race.per_km, &race.short_name});
}

void append_tables(std::string& out, const ResultTables& tables) {
  out += "{\"races\": [";
  for (std::size_t i = 0; i < tables.races.size(); ++i) {
    if (i > 0) out += ", ";
    append_race(out, tables.races[i]);
  }
  out += "], \"target\": ";
  // A result without a target writes null instead of a row.
  if (tables.has_target) {
    append_race(out, tables.target);
  } else {
    out += "null";
  }
  out += ", \"training\": [";
  for (std::size_t i = 0; i < tables.training.size(); ++i) {
    if (i > 0) out += ", ";
    const TrainingRow& row = tables.training[i];
    append_row(out, {&row.name, &row.purpose, &row.per_mile, &row.per_km, &row.per_400m});
  }
  out += "]}";
}

// The texts and units the calculator was given, in the batch schema's keys.
void append_given(std::string& out, const FormEntries& entries) {
  // Each of the five texts is followed by ", " because the two unit keys always come after them,
  // so no comma is left trailing.
  const std::pair<const char*, const std::string*> texts[] = {
      {"distance", &entries.distance}, {"hours", &entries.hours},   {"minutes", &entries.minutes},
      {"seconds", &entries.seconds},   {"target", &entries.target},
  };
  out += '{';
  for (const auto& [key, text] : texts) {
    out += '"';
    out += key;
    out += "\": ";
    append_json_string(out, *text);
    out += ", ";
  }
  out += "\"distance_unit\": ";
  out += entries.distance_in_miles ? "\"miles\"" : "\"km\"";
  out += ", \"target_unit\": ";
  out += entries.target_in_miles ? "\"miles\"" : "\"km\"";
  out += '}';
}

}  // namespace

std::string typed_answer_json(const FormEntries& typed, CalculatorAnswer* values) {
  const TypedReading reading = read_typed_request(typed);
  std::string out;
  out.reserve(2048);
  if (!reading.refusals.empty()) {
    // Resetting the values keeps a caller from reading values left from an earlier request.
    if (values != nullptr) *values = {};
    out += "{\"refused\": [";
    for (std::size_t i = 0; i < reading.refusals.size(); ++i) {
      if (i > 0) out += ", ";
      out += "{\"field\": \"";
      out += field_key(reading.refusals[i].field);
      out += "\", \"message\": ";
      append_json_string(out, reading.refusals[i].message);
      out += '}';
    }
    out += "]}";
    return out;
  }
  // The calculator is given the converted entries, such as "5" with km for "5km", not the texts as
  // typed.
  const Answer answer = run_request(reading.entries);
  if (values != nullptr) *values = answer.values;

  out += "{\"read_as\": ";
  append_json_string(out, reading.read_as);
  out += ", \"faults\": [";
  for (std::size_t i = 0; i < answer.values.warning_count; ++i) {
    if (i > 0) out += ", ";
    append_json_string(out, warning_fault(answer.values.warnings[i]));
  }
  out += "], \"given\": ";
  append_given(out, reading.entries);
  out += ", \"answer\": ";
  append_answer_json(out, answer);
  out += ", \"tables\": ";
  if (answer.stopped) {
    out += "null";
  } else {
    // The target row is renamed only when a target was read ("Target, 10 km"); otherwise it keeps
    // the name result_tables gave it.
    ResultTables tables = result_tables(answer.values);
    if (!reading.target_words.empty()) tables.target.name = "Target, " + reading.target_words;
    append_tables(out, tables);
  }
  out += '}';
  return out;
}

}  // namespace tavo
