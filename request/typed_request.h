// The web page's fields read as runners type them, into the calculator's
// form texts, with a sentence saying how they were read.
//
// Distance and target: a number (the calculator's own reading of numbers,
// the whole text being the number) is given to the calculator as typed,
// with the unit chosen beside it; so is a race name the calculator knows
// (m, marathon, h, half, half marathon). A number with its unit or "mile"
// is read by the short form's distance reader (parse_short_distance) and
// overrides the unit chosen. Time: each box takes a number as typed (its
// unit is the box's); a whole time ("45:00", "1:39:44", "45 min", read by
// read_runner_time) may stand in any one box while the others are empty.
// Leading and trailing white space is ignored. A text longer than the
// calculator reads (79 bytes), a text that is none of these, and a whole
// time beside another box's number are refused with a message naming the
// field and the text; then nothing is given to the calculator.
//
//   "10k" (Miles chosen), "45:00" in Minutes, target "half"
//     -> distance "10" km, minutes "45", seconds "00", target "half";
//        read_as "10 km in 45:00, target the half-marathon"
//   "mile" (target) -> target "1" in miles, "target 1 mile"
//   "5,5" -> refused: "Distance: cannot read \"5,5\". Use a point for decimals, as in 5.5."
//   target "0" -> no target: "5 km in 20:00"
#pragma once

#include <string>
#include <vector>

#include "calculator/memory_form.h"  // FormEntries

namespace tavo {

enum class TypedField { distance, hours, minutes, seconds, target };

struct FieldRefusal {
  TypedField field;
  std::string message;
};

struct TypedReading {
  std::vector<FieldRefusal> refusals;  // empty when every field was read
  FormEntries entries;                 // what the calculator is given
  std::string read_as;                 // how the request was read, when nothing was refused
  std::string target_words;            // the target as read_as names it, "" for none
};

TypedReading read_typed_request(const FormEntries& typed);

// How the calculator reads a form's texts as they are, for a front end that
// gives it field texts unchanged (the command line): the same sentence,
// each field read as the calculator reads it (at most 79 bytes, the number
// at the start, a distance beginning with m or h the marathon or the
// half-marathon). Nothing is refused; `target_words`, when given, receives
// the target's words ("" for none).
//   "5" km, minutes "20", seconds "00", target "10" km -> "5 km in 20:00, target 10 km"
//   "10k" miles, minutes "45"                          -> "10 miles in 45:00"
//   "mile" miles, hours "3"                             -> "the marathon in 3:00:00"
std::string form_read_as(const FormEntries& entries, std::string* target_words = nullptr);

// The field's name as the page labels it: "Distance", "Hours", ...
const char* typed_field_name(TypedField field);

}  // namespace tavo
