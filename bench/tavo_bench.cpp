// What a request costs, and what its texts cost against the C library's.
//
// Goals: a whole request at most 3x its model work alone; a result text at
// most 2x snprintf of the same value.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "calculator/calculate.h"
#include "calculator/memory_form.h"
#include "calculator/target_and_equivalents.h"
#include "cli/batch.h"
#include "model/fitness_index.h"
#include "model/race_prediction.h"
#include "model/time_split.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/result_text.h"

namespace {

using namespace tavo;

// 5 km in 20:00 with a 10 km target, the whole way: fields to texts.
void whole_request(benchmark::State& state) {
  InMemoryForm form;
  form.enter({"5", false, "", "20", "", "10", false});
  for (auto _ : state) {
    calculate(form);
    benchmark::DoNotOptimize(form.lines(List::equivalents).back().data());
  }
}
BENCHMARK(whole_request);

// The same request's numbers alone: index, both race paces, training paces,
// nine predictions; no texts, no form.
void model_work(benchmark::State& state) {
  const auto ignore_warning = [](const char*) {};
  // Read through volatiles, so the compiler cannot fold the work away.
  volatile double total_min_source = 20;
  volatile double source_km_source = 5;
  const double total_min = total_min_source;
  const double source_km = source_km_source;
  for (auto _ : state) {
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
    benchmark::DoNotOptimize(predicted_sum + km_sec + easy + threshold + interval);
  }
}
BENCHMARK(model_work);

void result_text(benchmark::State& state) {
  volatile double index_source = 49.83;
  const double index = index_source;
  if (std::string(format_result("TAVO = %3.1f", {index}).text) != "TAVO = 49.8") {
    state.SkipWithError("the text is not what the program prints");
  }
  for (auto _ : state) {
    const ResultText text = format_result("TAVO = %3.1f", {index});
    benchmark::DoNotOptimize(text.text[0]);
  }
}
BENCHMARK(result_text);

void snprintf_text(benchmark::State& state) {
  volatile double index_source = 49.83;
  const double index = index_source;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "TAVO = %3.1f", index);
    benchmark::DoNotOptimize(text[0]);
  }
}
BENCHMARK(snprintf_text);

// Requests per second through --batch, JSON parsing and writing included.
void batch_requests(benchmark::State& state) {
  const std::string request =
      R"({"distance": "5", "distance_unit": "km", "minutes": "20", "target": "10", "target_unit": "km"})"
      "\n";
  std::string input;
  for (int i = 0; i < 100; ++i) input += request;
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    cli::run_batch(in, out);
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(batch_requests);

}  // namespace

BENCHMARK_MAIN();
