// The JSON forms of requests and answers, one per line.
//
// A request is an object whose keys are all optional: "distance", "hours",
// "minutes", "seconds", "target" (strings, the field texts; default empty)
// and "distance_unit", "target_unit" ("miles" or "km"; default "miles").
// Field texts are single bytes: U+0000 to U+00FF stand for the bytes 0x00
// to 0xFF, anything above is refused. Unknown keys are refused too, so a
// misspelt key is not silently ignored.
//
// Answers and errors are written the way Python's json.dumps writes them
// (", " and ": " separators, every character outside space to tilde escaped
// as \uXXXX, bytes read as U+0000 to U+00FF), so they compare byte for byte:
//
//   {"error": "\"distance\" must be a string"}
//   {"stopped": true, "warnings": ["Time cannot be zero."], "index_line": "Resultant TAVO", ...}
#pragma once

#include <string>

#include "cli/request.h"

namespace tavo::cli {

// Fills `request` from one line; on failure returns false and says why in
// `error`.
bool parse_request(const std::string& line, Request& request, std::string& error);

std::string answer_json(const Answer& answer);
std::string error_json(const std::string& message);

}  // namespace tavo::cli
