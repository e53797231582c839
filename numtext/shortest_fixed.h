// The shortest fixed-point text of a number that reads back as the very same
// double: "%.Nf" for the least N from 0 to 12 whose text the field reading
// (text_to_number.h) turns into the number again. Writing and reading are
// both this folder's rules, so the round trip is checked here, where they
// are defined, and nothing outside reads a number out of a text written.
// "" when no such text exists: an infinity or NaN, a magnitude of 1e15 or
// more, or one too small for twelve decimals.
//
//   shortest_fixed_text(10)    -> "10"
//   shortest_fixed_text(3.1)   -> "3.1"
//   shortest_fixed_text(-2.5)  -> "-2.5"
//   shortest_fixed_text(1e-13) -> ""
#pragma once

#include <string>

namespace tavo {

std::string shortest_fixed_text(double value);

}  // namespace tavo
