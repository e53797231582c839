// Reading JSON Lines requests (answers: request/answer_json.h).
//
// A request is an object whose keys are all optional: "distance", "hours",
// "minutes", "seconds", "target" (strings, the field texts; default empty)
// and "distance_unit", "target_unit" ("miles" or "km"; default "miles").
// Field texts are single bytes: U+0000 to U+00FF stand for the bytes 0x00
// to 0xFF, anything above is refused. Unknown keys are refused too, so a
// misspelt key is not silently ignored.
//
//   {"distance": 5}     -> false, "\"distance\" must be a string"
//   {"distanse": "5"}   -> false, "unknown key \"distanse\""
#pragma once

#include <string>

#include "request/answer_json.h"
#include "request/request.h"

namespace tavo::cli {

// Fills `request` from one line; on failure returns false and says why in
// `error`.
bool parse_request(const std::string& line, Request& request, std::string& error);

}  // namespace tavo::cli
