// The results as a runner reads them: tables of the predicted races with
// their paces, the target, and the training paces with what each is for.
//
// Rendered from the answer's values (calculator/answer.h), never from its
// texts: a predicted time is its equivalents line's time without the
// padding; a pace per mile or per km is split and carried as the race's own
// pace ("%2.0f:%04.1f", without the padding); the training paces are those
// of the training list, per mile and per km in whole seconds, and for
// intervals and reps also per 400 m in tenths of a second. A race with
// no prediction shows "--:--" for its time and paces; an index with no
// training speed, "--:--" and "--.-" for every training pace.
//
//   5 km in 20:00, target 10 km
//     -> races[4] {"10 km", "41:28", "6:40.4", "4:08.8", "10K"}
//        target {"Target", "41:28", "6:40.4", "4:08.8", "Target"}
//        training[0] {"Easy/Long", ..., "8:15", "5:08", ""}
//        training[2] {"Intervals", ..., "6:19", "3:56", "94.2 s"}
#pragma once

#include <string>
#include <vector>

#include "calculator/answer.h"

namespace tavo {

struct RaceRow {
  std::string name;
  std::string time;
  std::string per_mile;
  std::string per_km;
  std::string short_name;  // for a chart's narrow axis: "5K", "Half"
};

struct TrainingRow {
  std::string name;
  std::string purpose;
  std::string per_mile;
  std::string per_km;
  std::string per_400m;  // "" for the road paces
};

struct ResultTables {
  std::vector<RaceRow> races;  // the equivalents' eight distances
  bool has_target = false;
  RaceRow target;
  std::vector<TrainingRow> training;
};

// The tables of an answer that was not stopped.
ResultTables result_tables(const CalculatorAnswer& answer);

}  // namespace tavo
