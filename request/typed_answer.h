// One request typed into the web page, answered for the page: how it was
// read and the calculator's answer with the runner's tables, or the fields
// refused.
//
// The answer is one JSON object written as answer_json writes (ASCII, every
// other byte escaped, so a field's bytes come back as the characters U+0000
// to U+00FF): either
//   {"refused": [{"field": "distance", "message": "..."}, ...]}
// when a field could not be read (nothing is calculated), or
//   {"read_as": "...", "faults": [...], "given": {batch request},
//    "answer": {batch answer},
//    "tables": {"races": [[name, time, per mile, per km, short name], ...],
//               "target": [name, time, per mile, per km, short name] or null,
//               "training": [[name, purpose, per mile, per km, per 400 m], ...]}}
// "faults" names the fields that the calculator's warnings are about
// ("distance", "time", "target"; "" for none), in the order of the
// warnings; "given" holds the texts and units the calculator was given, in
// the batch schema's keys; "tables" is null for a request a check stopped,
// and the target's row is named with the target as read ("Target, 10 km").
//
//   "5km", "20:00", target "10k" -> {"read_as": "5 km in 20:00, target 10 km", "faults": [],
//                                    "answer": {"stopped": false, ...}, "tables": {...}}
//   minutes "" and nothing else  -> {"read_as": "no distance in no time", "faults": ["time"], ...}
#pragma once

#include <string>

#include "calculator/answer.h"
#include "calculator/memory_form.h"  // FormEntries

namespace tavo {

// `values`, when given, receives the answer's values (a stopped answer's
// when a field was refused: nothing was calculated).
std::string typed_answer_json(const FormEntries& typed, CalculatorAnswer* values = nullptr);

}  // namespace tavo
