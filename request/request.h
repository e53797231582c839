// One request on a fresh in-memory form: the one run of a request for every
// front end (the batch, the roster, the page and the long form).
//
// run_request enters a request's field texts and options into a new form,
// presses Calculate once and gives the answer as values (calculator/answer.h)
// with the dialog's texts the form shows, and the extra results asked for.
// A request stopped by a check changes nothing, so its answer shows the
// fresh form's texts.
//
//   5 km in 20 min, target 10 km -> index_line "TAVO = 49.8", target_time "Target time: 41:28"
//   all time fields empty        -> stopped, warnings {"Time cannot be zero."}
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/answer.h"
#include "calculator/calc_input.h"   // AcceptedRequest
#include "calculator/extras.h"       // ChosenDistance
#include "calculator/memory_form.h"  // FormEntries, ShownResults
#include "calculator/pace_band.h"    // BandSpacing
#include "course/course_profile.h"
#include "course/course_track.h"
#include "request/race_conditions.h"

namespace tavo {

using Request = FormEntries;

// Extra results asked for beside the request's own (request/extra_results.h).
struct ExtraRequest {
  bool splits = false;
  std::vector<ChosenDistance> distances;  // none unless asked for: a list is never empty
  bool band = false;
  double band_goal_min = 0;    // 0: the target's prediction, or the race's time
  std::string band_goal_text;  // the goal as typed, for the roster's checks of each row
  BandSpacing band_spacing;
  double band_split_percent = 0;
  std::optional<RaceConditions> conditions;  // race-day heat, when asked for
  // The band over this course's hills (calculator/course_band.h); it asks
  // for the band too.
  std::optional<CourseTrack> course;
  // A batch answer's "notes" key, on what its field texts leave unread: only
  // when asked for, so that an answer without it keeps its bytes.
  bool notes = false;

  bool any() const { return splits || !distances.empty() || band || conditions; }
};

struct ExtraResults {
  std::vector<std::string> splits;
  std::vector<SplitRow> split_rows;  // the splits' values, line for line
  std::vector<std::string> distances;
  std::vector<double> distance_times_min;  // each chosen distance's prediction
  std::vector<std::string> distance_warnings;
  std::vector<std::string> band;
  std::vector<std::string> heat;
  bool heat_refused = false;        // the race is outside what the heat estimate is carried to
  std::vector<std::string> course;  // the course's summary, with a course
  std::string course_error;         // why the course does not fit the race
  // The course fitted to the race and where the band's rows lie on it, km:
  // what the page draws its profile from.
  std::optional<CourseProfile> course_profile;
  std::vector<double> course_rows_km;
};

// What the form shows (stopped, warnings, result fields, lists), the
// values they were written from, and the extra results.
struct Answer : ShownResults {
  CalculatorAnswer values;
  ExtraResults extras;  // empty unless asked for
};

// `on_warning`, when set, hears each warning at the moment it is shown.
// `accepted`, when given, receives the values of a request that passed its
// checks (as answer.values.accepted holds them).
Answer run_request(const Request& request, InMemoryForm::WarningListener on_warning = nullptr,
                   const ExtraRequest& extras = {}, AcceptedRequest* accepted = nullptr);

}  // namespace tavo
