// Answers and errors as single JSON lines, written the way Python's
// json.dumps writes them: ", " and ": " separators, every byte outside space
// to tilde escaped (the short escapes where JSON has them, else \u00XX), so
// that they compare byte for byte with any other writer of the same answers.
// No JSON library and no exceptions: the web build uses this too.
//
//   error_json("line 2: line is not valid JSON") -> {"error": "line 2: line is not valid JSON"}
//   answer_json(answer of a stopped request)      -> {"stopped": true, "warnings": ["Time cannot be zero."],
//   ...}
#pragma once

#include <string>
#include <vector>

#include "request/request.h"

namespace tavo {

std::string answer_json(const ShownResults& answer);
// The same text, appended to `out`, for writers that reuse one buffer.
void append_answer_json(std::string& out, const ShownResults& answer);
std::string error_json(const std::string& message);
// A text as a JSON string, appended to `out`.
void append_json_string(std::string& out, const std::string& text);
// A list of texts as a JSON array, appended to `out`.
void append_json_list(std::string& out, const std::vector<std::string>& lines);

}  // namespace tavo
