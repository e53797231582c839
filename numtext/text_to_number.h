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
#pragma once

namespace tavo {

inline constexpr int SIGNIFICANT_DIGITS_READ = 24;

double text_to_number(const char* text);

}  // namespace tavo
