// The two races a runner names by a word, and every spelling of each that
// the program reads: one list for the short form, the page's fields and the
// notes on what a field leaves unread.
//
// A spelling is the whole word, in any case, with nothing around it:
//   marathon: "marathon", "mar"
//   half-marathon: "half", "half marathon", "half-marathon", "halfmarathon", "h mar"
// and, where a field goes to the calculator as typed, its own single
// letters "m" and "h" (the calculator reads a distance text beginning with
// m or h as the marathon or the half-marathon). The short form refuses a
// lone "m" (metres without their number) and "h": it reads no letters.
//
//   race_named("Mar", RaceLetters::refused)    -> NamedRace::marathon
//   race_named("H Mar", RaceLetters::refused)  -> NamedRace::half
//   race_named("m", RaceLetters::refused)      -> NamedRace::none
//   race_named("m", RaceLetters::read)         -> NamedRace::marathon
//   race_named(" half", RaceLetters::read)     -> NamedRace::none
#pragma once

#include <string_view>

namespace tavo {

enum class NamedRace { none, marathon, half };
enum class RaceLetters { refused, read };

NamedRace race_named(std::string_view word, RaceLetters letters);

}  // namespace tavo
