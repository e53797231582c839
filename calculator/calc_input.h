// The values of one calculation request, parsed and checked.
//
// Units: distances in km (0 for no target), time fields as typed (each may
// be fractional or negative), the total in minutes. A request keeps its
// CalcInput in its own locals; nothing of it outlives the request.
#pragma once

namespace tavo {

struct CalcInput {
  double source_km = 0;
  double target_km = 0;
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  double total_min = 0;
  double index = 0;
};

// A request that passed its checks: its values and its predicted target time
// in minutes (0 for no target or no prediction), and whether a target was
// given and dropped by its check (under 1.5 km), for the extras that would
// otherwise take the race for it; and its marathon prediction, for the
// splits' marathon pace.
struct AcceptedRequest {
  CalcInput input;
  double target_min = 0;
  bool target_dropped = false;
  double marathon_min = 0;
};

}  // namespace tavo
