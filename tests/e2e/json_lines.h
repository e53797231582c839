// Requests and answers of the batch schema, one JSON object per line.
//
// A request names the five field texts ("distance", "hours", "minutes",
// "seconds", "target"; strings, default empty) and the two units
// ("distance_unit", "target_unit"; "miles" or "km", default "miles"). Field
// texts are bytes: a code point above U+00FF makes the line invalid. An
// answer is what the dialog shows after the request, serialized exactly as
// Python's json.dumps would, keys in schema order.
#pragma once

#include <string>
#include <vector>

namespace tavo_e2e {

struct Request {
  std::string distance, hours, minutes, seconds, target;
  bool distance_in_miles = true;
  bool target_in_miles = true;
};

struct Answer {
  bool stopped = false;
  std::vector<std::string> warnings;
  std::string index_line, pace_per_mile, pace_per_km, target_time;
  std::vector<std::string> training_paces;
  std::vector<std::string> equivalents;
};

// Parses one line; on failure returns false and says why in `error`.
bool parse_request(const std::string& line, Request& request, std::string& error);

std::string answer_json(const Answer& answer);
std::string error_json(const std::string& error);

}  // namespace tavo_e2e
