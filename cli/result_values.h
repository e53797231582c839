// The roster's result columns: each a name and the number part of one of the
// calculator's result texts, cut out of that text and never formatted again,
// so a roster always agrees with the dialog and the other outputs.
//
// A value is what follows the text's label, after the spaces there, up to
// the next space: the label "TAVO =" in "TAVO = 49.8", none in the race
// paces, "Easy/Long:" and the like in the training lines, the table's label
// in an equivalent. A text that does not begin with its label (the single
// space of no target time) gives an empty value.
//
//   ("TAVO = 49.8", "TAVO =")                    -> "49.8"
//   (" 6:26.2 per mile", "")                     -> "6:26.2"
//   ("Intervals:   94.2 secs per 400 m", "Intervals:") -> "94.2"
//   ("15 km       1:03:46", "15 km  ")           -> "1:03:46"
//   ("10 km         --:--", "10 km  ")           -> "--:--"
//   (" ", "Target time:")                        -> ""
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "request/request.h"

namespace tavo::cli {

std::string_view value_after_label(std::string_view text, std::string_view label);

// A time value with its hour always written, so that a spreadsheet reads it
// as the duration it is: the same digits, "0:" before minutes and seconds,
// and a single-digit minute written with two. Hours, minutes and seconds
// stay as they are; anything else ("--:--", "") is given back unchanged.
//   "8:15" -> "0:08:15"   "6:26.2" -> "0:06:26.2"   "71:26" -> "0:71:26"
//   "1:39:44" -> "1:39:44"   "--:--" -> "--:--"
std::string_view with_hours(std::string_view value, std::string& scratch);
// What with_hours writes before the value: "0:", "0:0" or nothing. A value
// given a prefix is digits, colons and a point.
std::string_view hours_prefix(std::string_view value);
// The same rule, byte by byte from the start: what hours_prefix's quicker
// look at one or two minute digits is checked against.
std::string_view hours_prefix_by_scan(std::string_view value);

// Where in an answer a column's text is: a field, or a line of one of its
// lists (a list too short has none). A front end may hold what the form
// shows and the extra results apart, and read them where they are.
struct AnswerText {
  std::string ShownResults::*field = nullptr;
  std::vector<std::string> ShownResults::*list = nullptr;
  std::vector<std::string> ExtraResults::*extra_list = nullptr;
  std::size_t line = 0;

  // Null when the answer has none. Read for each cell of each row: no call
  // through a function object.
  const std::string* operator()(const ShownResults& shown, const ExtraResults& extras) const {
    if (field != nullptr) return &(shown.*field);
    const std::vector<std::string>* lines = list != nullptr         ? &(shown.*list)
                                            : extra_list != nullptr ? &(extras.*extra_list)
                                                                    : nullptr;
    return lines != nullptr && line < lines->size() ? &(*lines)[line] : nullptr;
  }
};

struct ResultColumn {
  std::string name;
  // The answer's text that holds the value.
  AnswerText text;
  std::string label;
  // Set instead of `text` for a value made of several texts' values.
  std::function<void(const ShownResults&, const ExtraResults&, std::string& value)> compose = nullptr;
  // A time or pace ("8:15", "1:39:44"), which the roster writes with its hour.
  bool is_time = false;

  std::string_view value(const ShownResults& shown, const ExtraResults& extras) const {
    const std::string* whole = text(shown, extras);
    return whole == nullptr ? std::string_view() : value_after_label(*whole, label);
  }
  std::string_view value(const Answer& answer) const { return value(answer, answer.extras); }
  // Either kind of column; a composed value is written into `scratch`.
  std::string_view value(const ShownResults& shown, const ExtraResults& extras, std::string& scratch) const {
    if (!compose) return value(shown, extras);
    scratch.clear();
    compose(shown, extras, scratch);
    return scratch;
  }
};

// tavo, both race paces, the six training paces, the target time and the
// eight equivalents, in that order; all but tavo and the two per-400 m
// seconds are times. Further columns (from flags that add
// results) go after these.
std::vector<ResultColumn> standard_result_columns();

// The columns of the extras asked for: with splits, `strides_100m`,
// `strides_150m`, `reps_200m` to `reps_800m`, `interval_400m` to
// `interval_1600m`, `threshold_400m`, `threshold_1km`, `threshold_1mi`,
// `threshold_20min_km`, `threshold_20min_mi`, `marathon_per_mile` and
// `marathon_per_km`; with distances, one column a distance, named by its
// word; with the band, `band` (each row's label, time and pace, "1 km
// 4:00.0 4:00.0/km; ...; Halfway 20:00 4:00.0/km; ...; Finish 40:00
// 4:00.0/km").
std::vector<ResultColumn> extra_result_columns(const ExtraRequest& extras);

}  // namespace tavo::cli
