// What one calculation request must do, worked out apart from calculate():
// the field texts as a dialog hands them over, the checks with their
// warnings, the index, and every prediction with the number of bisection
// steps it takes.
//
// The prediction here is a plain transcription of the bisection with its
// budget of 25 steps, counting them; the calculation fuzzer compares the
// program's predictions with it bit for bit. Numbers come from the slow
// reference reading of texts, not from the program's.
//
//   5 km (km) in 20 minutes, target 10 km -> not stopped, no warnings,
//       target 41.47... minutes after a few steps, eight equivalents
//   all time fields empty                 -> stopped, {"Time cannot be zero."}
#pragma once

#include <string>
#include <vector>

namespace tavo::fuzz {

inline constexpr int EQUIVALENT_COUNT = 8;
inline constexpr int STEP_BUDGET = 25;

struct RequestTexts {
  std::string distance;
  bool distance_miles = true;
  std::string hours;
  std::string minutes;
  std::string seconds;
  std::string target;
  bool target_miles = true;
};

struct ModelPrediction {
  double minutes = 0;
  int trials = 0;       // oxygen costs evaluated: the first guess and one a step
  int steps = 0;        // bisection steps taken
  bool warned = false;  // the budget ran out
};

struct ModelRequest {
  bool stopped = false;
  std::vector<std::string> warnings;  // in the order shown
  double source_km = 0;
  double target_km = 0;  // 0: no target, or dropped
  double total_min = 0;
  double index = 0;
  ModelPrediction target;  // made only when target_km is not 0
  ModelPrediction equivalents[EQUIVALENT_COUNT];
};

// The text a field read gives: up to the first NUL, at most 79 bytes.
std::string as_read(const std::string& typed);

ModelPrediction model_prediction(double index, double source_km, double total_min, double target_km);

ModelRequest model_request(const RequestTexts& texts);

}  // namespace tavo::fuzz
