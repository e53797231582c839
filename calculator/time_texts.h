// Durations and paces as the result texts show them, written from their
// decided parts (answer.h's SplitTime, WholeSecondPace): nothing here
// splits or carries again what the answer holds.
//
// A duration splits into hours, minutes and seconds with the carry at 59.94
// seconds. Texts of whole seconds then carry once more, at 59.5 seconds, so
// that none shows ":60": into the minutes, and from 60 minutes on into the
// hours where the text shows hours. An equivalents line picks its format
// after that carry. Only the equivalents under ten minutes show tenths, and
// the 59.94 carry already keeps those from showing 60.0. A zero time is no
// prediction.
//
//   target_time_text(41.47)                  -> "Target time: 41:28"
//   equivalent_line("  5 km  ", 21.99)        -> "  5 km           21:59"
//   equivalent_line(" 1500  ", 5.415)         -> " 1500              5:24.9"
//   training_pace_text("Easy/Long: %2.0f:%02.0f per mile", 71.43) -> "Easy/Long: 71:26 per mile"
//   split_line("  400 m ", 1.57)              -> "  400 m   1:34.2"
#pragma once

#include <string>

#include "calculator/answer.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {

// Whether the parts of a split time or pace are finite numbers. Where they
// are not (a time of infinite minutes, from a prediction that overflows; a
// pace whose seconds overflow a double, from about 3e306 minutes), every
// time text shows the dashes it shows for no time ("--:--") in place of
// the number: no text ever shows "nan" or "inf".
bool is_finite_split(double hours, double minutes, double seconds);

// "Target time: %2.0f:%02.0f:%02.0f" from an hour on, else
// "Target time: %2.0f:%02.0f"; a single space for no prediction, and
// "Target time: --:--" for one that is not finite.
ResultText target_time_text(const SplitTime& time);
ResultText target_time_text(double predicted_min);

// The label, then the time in one of three formats by its size: an hour or
// more, ten to 59 minutes, under ten minutes with tenths; "--:--" in place of
// the time for no prediction.
ResultText equivalent_line(const char* label, const SplitTime& time);
ResultText equivalent_line(const char* label, double predicted_min);

// A line of the splits and of the chosen distances: the label, then the time
// right-aligned in eight characters, in the three formats of the equivalents
// chosen the same way: " 1:03:46", "   41:28", " 5:24.9" (after one
// space); "   --:--" for no time.
ResultText split_line(const char* label, const SplitTime& time);
ResultText split_line(const char* label, double minutes);
// split_line's time without a label (eight characters) appended to `line`.
// Inline: the dialog, which never calls it, links no string code for it.
inline void append_split_time(std::string& line, double minutes) {
  const ResultText time = split_line("", minutes);
  line.append(time.text, time.length);
}

// The time alone, as a table shows it: "3:11:17", "41:28", "5:24.9" (the
// line's formats without their padding), "--:--" for no time.
ResultText time_text(const SplitTime& time);
// A race pace alone, "6:26.2" ("%.0f:%04.1f"), "--:--" where not finite.
ResultText race_pace_text(const RacePace& pace);

// A pace as whole minutes, an hour or more included, and whole seconds, in a
// format with two number conversions.
ResultText training_pace_text(const ResultFormat& format, const WholeSecondPace& pace);
ResultText training_pace_text(const char* format, double pace_min);
ResultText training_pace_text(const ResultFormat& format, double pace_min);

}  // namespace tavo
