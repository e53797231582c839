// How a race time that was read is said back to the runner: as the results
// write a time (a split line's clock: tenths under ten minutes, "41:28",
// "1:03:46"), with the time as typed beside it where that clock does not
// say it exactly (it rounds, or cannot be checked).
//
// Inputs are the three time boxes as the calculator read them (hours,
// minutes, seconds) and the words of the time as typed ("1:05:03.5" for a
// whole time, "8 min 17.86 s" for the boxes). The total is the
// calculator's (seconds / 60 + hours * 60 + minutes, in that order); a
// negative total is the clock of its size after a minus sign. A total of
// zero is "no time"; a total that is not finite, or of 100 hours or more
// (no split line's clock), is said by the typed words alone. Typed words
// longer than 40 characters are cut, "...": the clock says the time.
//
//   (0, 8, 17.86, "8 min 17.86 s")  -> "8:17.9 (typed 8 min 17.86 s)"
//   (0, 5, 59.4, "5:59.4")          -> "5:59.4"
//   (1, 5, 3.5, "1:05:03.5")        -> "1:05:04 (typed 1:05:03.5)"
//   (0, 0, 21090, "2.109e+04 s")    -> "5:51:30"
#pragma once

#include <string>

namespace tavo {

std::string time_echo(double hours, double minutes, double seconds, const std::string& typed_words);

}  // namespace tavo
