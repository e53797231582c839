// What a request costs, and what its texts cost against the C library's.
//
// Goals, chosen loose enough that exact code needs no fast twin beside it:
// one result text at most 0.15x snprintf of the same value; a whole request
// at most 1.5x its model work alone; the model work with its own correctly
// rounded exp and pow at most 1.1x the same work with the C library's; a
// request with its splits at most 1.6x the request without; a --batch line
// and a --csv row each at most 1.5x the same request alone; a pace band of
// 1 km marks over a marathon at most 3x the request without it. After the
// table, the program prints these ratios of CPU times measured in the same
// run, each benchmark's least CPU time over its runs: other work on the
// machine only ever adds time, so the least of many short runs is the
// figure it disturbs least. Unless told otherwise, each benchmark runs 40
// times for 0.05 s, the runs of all of them in a random order (options
// given on the command line go after these, and so count instead). scripts/bench-instructions.sh counts the
// same work in instructions under callgrind (TAVO_BENCH_ITERATIONS=N runs
// each benchmark exactly N times, once).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calculator/answer.h"
#include "calculator/calculate.h"
#include "calculator/extras.h"
#include "calculator/memory_form.h"
#include "cli/batch.h"
#include "cli/roster.h"
#include "model/fitness_index.h"
#include "model/race_prediction.h"
#include "model/time_split.h"
#include "model/training_paces.h"
#include "model/units.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {
double model_work_once(double total_min, double source_km);
}
namespace tavo_c_library {
double model_work_once(double total_min, double source_km);
}

namespace {

using namespace tavo;

// TAVO_BENCH_ITERATIONS=N runs each benchmark exactly N times, in one run:
// for counting its instructions under callgrind
// (scripts/bench-instructions.sh).
void fixed_iterations(benchmark::internal::Benchmark* benchmark) {
  if (const char* iterations = std::getenv("TAVO_BENCH_ITERATIONS"))
    benchmark->Iterations(std::atol(iterations));
}

// 5 km in 20:00 with a 10 km target, the whole way: fields to texts.
void whole_request(benchmark::State& state) {
  InMemoryForm form;
  form.enter({"5", false, "", "20", "", "10", false});
  for (auto _ : state) {
    calculate(form);
    benchmark::DoNotOptimize(form.lines(List::equivalents).back().data());
  }
}
BENCHMARK(whole_request)->Apply(fixed_iterations);

// The same request with its session splits, written over the lines of the
// request before, as a front end answering request after request keeps them.
void request_with_splits(benchmark::State& state) {
  InMemoryForm form;
  form.enter({"5", false, "", "20", "", "10", false});
  AcceptedRequest accepted;
  std::vector<std::string> splits;
  for (auto _ : state) {
    calculate(form, &accepted);
    splits_lines(accepted, splits);
    benchmark::DoNotOptimize(splits.back().data());
  }
}
BENCHMARK(request_with_splits)->Apply(fixed_iterations);

// A marathon target, alone and with a pace band of 1 km marks over it (the
// heading, 42 marks, halfway and the finish), the band written over the
// lines of the request before: the band's cost.
void marathon_request(benchmark::State& state) {
  InMemoryForm form;
  form.enter({"5", false, "", "20", "", "marathon", false});
  for (auto _ : state) {
    calculate(form);
    benchmark::DoNotOptimize(form.lines(List::equivalents).back().data());
  }
}
BENCHMARK(marathon_request)->Apply(fixed_iterations);

void marathon_request_with_band(benchmark::State& state) {
  InMemoryForm form;
  form.enter({"5", false, "", "20", "", "marathon", false});
  AcceptedRequest accepted;
  std::vector<std::string> band;
  for (auto _ : state) {
    calculate(form, &accepted);
    band_lines(accepted, 0, BandSpacing{1, false}, 0, band);
    benchmark::DoNotOptimize(band.back().data());
  }
}
BENCHMARK(marathon_request_with_band)->Apply(fixed_iterations);

// The same request's numbers alone: index, both race paces, training paces,
// nine predictions; no texts, no form (bench/model_work.cpp). Also the same
// work with the C library's exp and pow in place of the model's correctly
// rounded ones.
template <double (*work)(double, double)>
void model_work_with(benchmark::State& state) {
  // Read through volatiles, so the compiler cannot fold the work away.
  volatile double total_min_source = 20;
  volatile double source_km_source = 5;
  const double total_min = total_min_source;
  const double source_km = source_km_source;
  for (auto _ : state) benchmark::DoNotOptimize(work(total_min, source_km));
}

void model_work(benchmark::State& state) { model_work_with<tavo::model_work_once>(state); }
BENCHMARK(model_work)->Apply(fixed_iterations);

void model_work_c_library(benchmark::State& state) {
  model_work_with<tavo_c_library::model_work_once>(state);
}
BENCHMARK(model_work_c_library)->Apply(fixed_iterations);

// One result text as the program writes its lines: from a format read once.
void result_text(benchmark::State& state) {
  volatile double index_source = 49.83;
  const double index = index_source;
  static const ResultFormat INDEX_LINE("TAVO = %3.1f");
  if (std::string(format_result(INDEX_LINE, {index}).text) != "TAVO = 49.8") {
    state.SkipWithError("the text is not what the program prints");
  }
  for (auto _ : state) {
    const ResultText text = format_result(INDEX_LINE, {index});
    benchmark::DoNotOptimize(text.text[0]);
  }
}
BENCHMARK(result_text)->Apply(fixed_iterations);

void snprintf_text(benchmark::State& state) {
  volatile double index_source = 49.83;
  const double index = index_source;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "TAVO = %3.1f", index);
    benchmark::DoNotOptimize(text[0]);
  }
}
BENCHMARK(snprintf_text)->Apply(fixed_iterations);

// An output that keeps nothing, as a file's buffer that is written out: the
// answers' cost without a growing string's.
class Discard final : public std::streambuf {
 protected:
  int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

constexpr int LINES_PER_RUN = 100;

// The same request as whole_request, through the batch mode.
void batch_line(benchmark::State& state) {
  const std::string request =
      R"({"distance": "5", "distance_unit": "km", "minutes": "20", "target": "10", "target_unit": "km"})"
      "\n";
  std::string input;
  for (int i = 0; i < LINES_PER_RUN; ++i) input += request;
  std::istringstream check_in(request);
  std::ostringstream check_out;
  cli::run_batch(check_in, check_out);
  if (check_out.str().find("\"target_time\": \"Target time: 41:28\"") == std::string::npos) {
    state.SkipWithError("the answer is not what the program writes");
  }
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    std::istringstream in(input);
    cli::run_batch(in, out);
  }
  state.SetItemsProcessed(state.iterations() * LINES_PER_RUN);
}
BENCHMARK(batch_line)->Apply(fixed_iterations);

// The same request again, as a roster row.
void csv_row(benchmark::State& state) {
  const std::string header = "name,distance,time,target\n";
  const std::string row = "\"Smith, Ann\",5km,20:00,10km\n";
  std::string input = header;
  for (int i = 0; i < LINES_PER_RUN; ++i) input += row;
  std::istringstream check_in(header + row);
  std::ostringstream check_out;
  std::ostringstream check_errors;
  cli::run_roster(check_in, check_out, check_errors);
  if (check_out.str().find(
          "\n\"Smith, "
          "Ann\",5km,20:00,10km,49.8,0:06:26.2,0:04:00.0,0:08:15,0:05:08,0:06:53,0:04:17,94.2,88.2,"
          "0:41:28,0:05:24.9,0:05:51.0,0:20:00,0:32:47,0:41:28,1:03:46,1:31:50,3:11:17,\n") ==
      std::string::npos) {
    state.SkipWithError("the row is not what the program writes");
  }
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    std::istringstream in(input);
    cli::run_roster(in, out, std::cerr);
  }
  state.SetItemsProcessed(state.iterations() * LINES_PER_RUN);
}
BENCHMARK(csv_row)->Apply(fixed_iterations);

// The console table, and then each goal's ratio, from the least CPU time of
// each benchmark's runs in this same program run.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      cpu_ns_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime() *
                                                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
  }

  void print_ratios() {
    struct Goal {
      const char* what;
      const char* name;
      double per_run;
      const char* against;
      double at_most;
    };
    const Goal goals[] = {
        {"a result text / snprintf", "result_text", 1, "snprintf_text", 0.15},
        {"a whole request / its model work", "whole_request", 1, "model_work", 1.5},
        {"the model work / with the C library's exp, pow", "model_work", 1, "model_work_c_library", 1.1},
        {"a request with splits / without", "request_with_splits", 1, "whole_request", 1.6},
        {"a --batch line / the request alone", "batch_line", LINES_PER_RUN, "whole_request", 1.5},
        {"a --csv row / the request alone", "csv_row", LINES_PER_RUN, "whole_request", 1.5},
        {"a marathon band of 1 km marks / without", "marathon_request_with_band", 1, "marathon_request", 3},
    };
    std::cout << "\nRatios of CPU time (goal in brackets):\n";
    for (const Goal& goal : goals) {
      if (cpu_ns_[goal.name].empty() || cpu_ns_[goal.against].empty()) continue;
      const double ratio = least(cpu_ns_[goal.name]) / goal.per_run / least(cpu_ns_[goal.against]);
      std::printf("  %-46s %5.2f  (at most %.2f)%s\n", goal.what, ratio, goal.at_most,
                  ratio <= goal.at_most ? "" : "  MISSED");
    }
  }

 private:
  static double least(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
  }
  std::map<std::string, std::vector<double>> cpu_ns_;
};

}  // namespace

int main(int argc, char** argv) {
  // Short runs, many of them, interleaved: a burst of other work spoils a
  // few runs rather than raising every run's average.
  std::vector<std::string> options = {"--benchmark_repetitions=40", "--benchmark_min_time=0.05",
                                      "--benchmark_enable_random_interleaving=true"};
  if (std::getenv("TAVO_BENCH_ITERATIONS") != nullptr) options.clear();
  std::vector<char*> args = {argv[0]};
  for (std::string& option : options) args.push_back(option.data());
  args.insert(args.end(), argv + 1, argv + argc);
  int arg_count = static_cast<int>(args.size());
  args.push_back(nullptr);  // argv[argc], as the library may expect
  benchmark::Initialize(&arg_count, args.data());
  if (benchmark::ReportUnrecognizedArguments(arg_count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout.flush();
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
