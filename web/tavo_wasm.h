// The calculator's entry points for the web page: a C ABI over WebAssembly.
//
// The page writes each field's text, as bytes, into the buffer that
// tavo_field_buffer gives it, then calls tavo_calculate with the two unit
// choices. That runs one request on a fresh in-memory form, exactly as
// `tavo --batch` runs a batch line, and returns its answer in the batch
// schema: one JSON object, ASCII only, written as Python's json.dumps writes
// it, valid until the next call. The form reads at most 79 bytes of a field
// and stops at a NUL byte, as the dialog's edit control does; any byte string
// is a request, so nothing here fails. The page never computes a figure it
// shows: every text comes from this answer.
//
// tavo_calculate_typed reads the same fields as runners type them
// (request/typed_answer.h: words with units, race names, whole times) and
// answers for the page: how it read them, the answer in the batch schema
// and the runner's tables, or the fields it refused.
//
// tavo_chart_points gives the numbers the page's chart plots, from the last
// answer's values (web/chart_points.h): each point's distance and pace, in
// miles or km, then the training paces; zeros for no point.
//
//   "5" km, minutes "20", target "10" km -> {"stopped": false, "warnings": [],
//                                            "index_line": "TAVO = 49.8", ...}
//   every field empty                     -> {"stopped": true,
//                                            "warnings": ["Time cannot be zero."], ...}
//   tavo_chart_points(0)[14]              -> 42.194988 (the marathon's point)
//   typed "10k", minutes "45:00" (Miles)  -> {"read_as": "10 km in 45:00", "faults": [],
//                                            "answer": {...}, "tables": {...}}
#pragma once

#include <cstddef>

extern "C" {

// Field 0 distance, 1 hours, 2 minutes, 3 seconds, 4 target. Returns room for
// exactly `length` bytes, which stay that field's text until the field is
// given again; a field number out of range gives a null pointer.
char* tavo_field_buffer(int field, std::size_t length);

const char* tavo_calculate(int distance_in_miles, int target_in_miles);
const char* tavo_calculate_typed(int distance_in_miles, int target_in_miles);

// CHART_VALUE_COUNT doubles, valid until the next call.
const double* tavo_chart_points(int in_miles);

// The chart's pace axis values from the fastest pace to the slowest, in
// minutes (request/pace_axis.h), as a JSON list of texts, valid until the
// next call.
const char* tavo_pace_ticks(double fastest_min, double slowest_min, int most_ticks);
// The same values in minutes: their count, then each; valid until the next
// call.
const double* tavo_pace_tick_minutes(double fastest_min, double slowest_min, int most_ticks);

// The same request with extra results, answered as `tavo --batch` answers a
// line holding the same keys: option 0 "distances", 1 "goal", 2
// "band_every", 3 "band_split", 4 "temperature", 5 "dew_point", 6
// "humidity", 7 "course_points" (the points the page read from a GPX file,
// course/course_points_text.h), each a text given through
// tavo_extra_buffer (an empty text is no option), and "splits" and "band"
// as flags. Options that cannot be read give {"error": "..."} naming the
// key, as a batch line does without its "line N: ", and so does a course
// that does not fit the race.
char* tavo_extra_buffer(int option, std::size_t length);
const char* tavo_calculate_extras(int distance_in_miles, int target_in_miles, int splits, int band);

// The last tavo_calculate_extras's course as the page charts it
// (web/course_chart.h): its texts, or null without one; valid until the
// next call. Then the same chart's numbers, their count first (0 without a
// course), in course_chart_values's order.
const char* tavo_course_chart();
const double* tavo_course_chart_values();
}
