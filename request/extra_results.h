// The extra results a user may ask for beside each request: --splits and
// --distances LIST. Their texts are the calculator's (calculator/extras.h);
// this is only what was asked for, the reading of the list, and where the
// texts land in an answer.
//
// A distance list is comma-separated short-form distances, each from 1.5 to
// 50 km, with metres allowed too ("3000m"); each keeps its word as its
// label. In JSON the extras sit under keys of their own, present only when
// asked for: "splits", "distances" and "distance_warnings" (the warnings
// of the chosen distances' predictions, in order), and "band" (and
// "course", the course's summary, with a course); a stopped request has
// empty lists there. The band's options are read by band_options.h.
//
//   "3000m,2mi,10mi,25km" -> 3, 3.218688, 16.09344, 25 km
//   "60km"                -> error "--distances: 60km is not between 1.5 and 50 km"
//   "5"                   -> error (the unit is missing)
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calc_input.h"
#include "calculator/extras.h"
#include "request/request.h"

namespace tavo {

// On failure, returns false and says why in `error`, naming the list as
// `name`.
bool parse_distance_list(const std::string& list, std::vector<ChosenDistance>& distances, std::string& error,
                         const char* name = "--distances");

// The extras as the batch schema and the page give them: texts, each
// present or not. The band is asked for by `band` or by any of its options.
struct ExtraTexts {
  std::optional<bool> splits;
  std::optional<std::string> distances;
  std::optional<bool> band;   // false with a band option is an error
  std::optional<bool> notes;  // the answer's "notes" key, when true
  std::optional<std::string> goal;
  std::optional<std::string> band_every;
  std::optional<std::string> band_split;
  std::optional<std::string> temperature;
  std::optional<std::string> dew_point;
  std::optional<std::string> humidity;
  // A course (course/course_band.h), never a file's name: its points as
  // course/course_points_text.h writes them, or a GPX file's text, read by
  // `read_gpx` where a front end has a GPX reader (the page reads GPX
  // itself and gives the points).
  std::optional<std::string> course_points;
  std::optional<std::string> course_gpx;
  bool (*read_gpx)(std::string_view xml, std::vector<CoursePoint>& points, std::string& error) = nullptr;
};

// Reads them under the batch schema's names ("\"goal\": ..."); on failure,
// returns false with the first wrong key's error, in the keys' byte order.
bool read_extra_texts(const ExtraTexts& texts, ExtraRequest& extras, std::string& error);

// The band's one line for a goal given with a target that its check drops
// (under 1.5 km): the goal was for that target, so no band is made over the
// race instead.
inline constexpr char NO_BAND_FOR_A_DROPPED_TARGET[] =
    "No band: the goal is for the target, which is dropped (a target must be at least 1500 m)";

// The asked-for texts of an accepted request; all empty for a stopped one
// (`accepted` null). `on_warning`, when set, hears each warning as it is
// raised.
ExtraResults extra_results(const ExtraRequest& request, const AcceptedRequest* accepted,
                           InMemoryForm::WarningListener on_warning = nullptr);

// The same texts written over `results`. Lists not asked for are left empty.
void extra_results(const ExtraRequest& request, const AcceptedRequest* accepted, ExtraResults& results,
                   InMemoryForm::WarningListener on_warning = nullptr);

// The answer as answer_json writes it, with the keys of the extras asked
// for after all of its own.
std::string answer_json_with_extras(const Answer& answer, const ExtraRequest& request);
// The same text appended to `out`, from what the form shows and the extra
// results held apart: for a front end that reads them where they are.
void append_answer_json_with_extras(std::string& out, const ShownResults& shown, const ExtraResults& results,
                                    const ExtraRequest& request);

// The lists asked for, each after an empty line, for the human output.
void print_extras(const Answer& answer, const ExtraRequest& request, std::ostream& out);

}  // namespace tavo
