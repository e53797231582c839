// One request's numbers (index, both race paces, training paces, nine
// predictions; no texts, no form), compiled twice: into the benchmark as it
// is, and into a copy of the model that computes with the C library's exp
// and pow (namespace tavo_c_library, see bench/CMakeLists.txt), so that the
// two are timed over the very same code.
#include "calculator/answer.h"
#include "model/fitness_index.h"
#include "model/race_prediction.h"
#include "model/time_split.h"
#include "model/training_paces.h"
#include "model/units.h"

namespace tavo {

double model_work_once(double total_min, double source_km) {
  const auto ignore_warning = [](const char*) {};
  const double index = tavo_from_race(total_min, source_km);
  double mile_min = 0, mile_sec = 0, km_min = 0, km_sec = 0;
  pace_per_mile(0, total_min, 0, source_km * MILES_PER_KM, mile_min, mile_sec);
  mile_pace_to_km_pace(mile_min, mile_sec, km_min, km_sec);
  double easy = 0, threshold = 0, interval = 0;
  training_paces(index, easy, threshold, interval);
  double predicted_sum = predict_race_time(index, source_km, total_min, 10, ignore_warning);
  for (const EquivalentDistance& row : equivalent_distances) {
    predicted_sum += predict_race_time(index, source_km, total_min, row.km, ignore_warning);
  }
  return predicted_sum + km_sec + easy + threshold + interval;
}

}  // namespace tavo
