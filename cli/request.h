// One request on a fresh in-memory form, and everything it leaves on show.
//
// A Request holds the five field texts exactly as typed (single bytes) and
// the two unit options; run_request enters them into a new form, presses
// Calculate once and reads every result back. A request stopped by a check
// changes nothing, so its answer shows the fresh form's texts.
//
//   5 km in 20 min, target 10 km -> index_line "TAVO = 49.8", target_time "Target time: 41:28"
//   all time fields empty        -> stopped, warnings {"Time cannot be zero."}
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavo::cli {

struct Request {
  std::string distance;
  bool distance_in_miles = true;
  std::string hours;
  std::string minutes;
  std::string seconds;
  std::string target;
  bool target_in_miles = true;
};

struct Answer {
  bool stopped = false;
  std::vector<std::string> warnings;
  std::string index_line;
  std::string pace_per_mile;
  std::string pace_per_km;
  std::string target_time;
  std::vector<std::string> training_paces;
  std::vector<std::string> equivalents;
};

// `on_warning`, when set, hears each warning at the moment it is shown.
Answer run_request(const Request& request, const std::function<void(const char* text)>& on_warning = nullptr);

}  // namespace tavo::cli
