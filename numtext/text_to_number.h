// The number in a field text, as the calculator reads every field.
//
// Leading white space (tab, LF, VT, FF, CR, space; nothing else) is skipped;
// then the longest prefix of the form [+|-] (digits [. [digits]] | . digits)
// [(e|E|d|D) [+|-] digits] is converted and the rest of the text ignored. An
// exponent letter not followed by digits ends the number before the letter.
// The decimal point is always '.', whatever the locale. Only the first 24
// significant digits count (later ones are dropped, not rounded); the value
// they give is rounded to the nearest double, ties to even. Too large gives
// an infinity of the number's sign, too small a signed zero or a denormal.
// A text with no such prefix gives +0. Nothing is reported.
//
//   "  5,5"  -> 5       "1:30" -> 1        "1d3" -> 1000
//   "-0"     -> -0.0    "1e"   -> 1        "-1e400" -> -infinity
//   ".5"     -> 0.5     "."    -> 0        " m" -> 0
//
// This is the field layer of the program's one number grammar: every number
// the program reads from a text is read here. The runner's layer above it
// (request/short_form.h's is_plain_number and the readers built on it:
// distances with units, clock times, times with units) only narrows what a
// runner may type (digits and one point, no sign, no exponent, no white
// space) and hands each number's text to a field, which this reading reads.
// field_number_length and is_field_number say how much of a text this
// reading takes, from the same scanner:
//
//   field_number_length("  5,5") -> 3     field_number_length("1e") -> 1
//   field_number_length("1e3x")  -> 3     field_number_length(" m")  -> 0
//   is_field_number("5.")  -> true        is_field_number(" 5")  -> false
#pragma once

#include <cstddef>
#include <string>

namespace tavo {

inline constexpr int SIGNIFICANT_DIGITS_READ = 24;

double text_to_number(const char* text);

// The bytes of `text` that text_to_number reads: the white space before the
// number and the number; 0 when it finds no number (and reads +0).
std::size_t field_number_length(const char* text);

// Whether `text` is one number of this grammar, whole: no white space
// before it, nothing after it (a NUL included).
bool is_field_number(const std::string& text);

}  // namespace tavo
