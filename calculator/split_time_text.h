// The time of a split line (time_texts.h's split_line) written straight
// into a line under construction, byte for byte what split_line writes after
// its label: right-aligned in eight characters, " 1:03:46", "   41:28",
// " 5:24.9", with the same carries (59.94 s, then 59.5 s for whole seconds,
// none showing ":60"), and "   --:--" for a zero time. And the number
// pieces such texts are made of, for lines of the same kind.
//
// Hours and minutes are whole numbers after the split: their digits are
// written directly when they are whole and below a million; the seconds take
// the two-step rounding of the number texts (fixed_rounding.h). A time the
// fast path does not cover (not finite, hours not whole or that large, a
// rounding it cannot do exactly) is written by split_line itself, so every
// time reads the same either way.
//
//   append_split_time(out, 1.57)                -> out += "  1:34.2"
//   append_split_time(out, 41.47)               -> out += "   41:28"
//   append_split_time(out, 179 + 59.6 / 60)     -> out += " 3:00:00"
//   write_seconds(5.25, true, out)              -> "05.3"
#pragma once

#include <cstddef>
#include <string>

#include "calculator/whole_number_text.h"

namespace tavo {

// The most characters write_split_time_fast writes.
inline constexpr std::size_t SPLIT_TIME_FAST_CAPACITY = 24;

// Writes the time's text at `out` and returns its length, or returns 0 and
// writes nothing usable where only split_line can write it.
std::size_t write_split_time_fast(double time_min, char* out);

// Appends the time's text to `line`, by either path.
void append_split_time(std::string& line, double time_min);

// Seconds as "%04.1f" (`tenths`) or "%02.0f" write them, at most eight
// characters; returns the end of the text, or null where the fast rounding
// cannot decide or the value is negative or a million or more.
char* write_seconds(double seconds, bool tenths, char* out);

}  // namespace tavo
