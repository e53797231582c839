// Reading JSON Lines requests (answers: request/answer_json.h).
//
// A request is an object whose keys are all optional: "distance", "hours",
// "minutes", "seconds", "target" (strings, the field texts; default empty)
// and "distance_unit", "target_unit" ("miles" or "km"; default "miles").
// Field texts are single bytes: U+0000 to U+00FF stand for the bytes 0x00
// to 0xFF, anything above is refused. Unknown keys are refused too, so a
// misspelt key is not silently ignored. The extra results have optional keys
// of their own (request/extra_results.h): "splits" and "band" (true or
// false), "distances" (the list's text), "goal", "band_every" and
// "band_split" (the band's options, each asking for the band); their texts
// are read once every key's type is right.
//
//   {"distance": 5}     -> false, "\"distance\" must be a string"
//   {"distanse": "5"}   -> false, "unknown key \"distanse\""
#pragma once

#include <string>

#include "request/answer_json.h"
#include "request/extra_results.h"
#include "request/request.h"

namespace tavo::cli {

// Fills `request` and the extras it asks for from one line; on failure
// returns false and says why in `error`.
bool parse_request(const std::string& line, Request& request, ExtraRequest& extras, std::string& error);
// The same for a reader that takes no extras: a line asking for any is an
// error.
bool parse_request(const std::string& line, Request& request, std::string& error);

}  // namespace tavo::cli
