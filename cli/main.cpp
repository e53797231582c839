// tavo: the calculator on the command line.
//
// One request from options (the field texts exactly as typed) or in the
// short form ("tavo 5km 20:00"), answered as text or, with --json, as one
// JSON object; or many requests with --batch, JSON Lines in and out, or
// with --csv, a roster in CSV.
// Exit status: 0 done, 1 a request stopped by a check, a batch line that was
// not a valid request or a roster row that could not be read or was stopped,
// 2 bad command-line use or a roster that cannot be read, 3 the answers could
// not be written (a full disk, say) or memory ran out.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "request/extra_results.h"
#include "cli/help_format.h"
#include "cli/human_output.h"
#include "cli/json_lines.h"
#include "cli/progress.h"
#include "request/request.h"
#include "cli/roster.h"
#include "request/short_form.h"
#include "tavo_version.h"

namespace {

constexpr int EXIT_STOPPED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_INTERNAL = 3;

constexpr char FOOTER[] = R"(Short form:
  tavo 5km 20:00                  a race: distance with its unit, time [h:]m:s
  tavo 3.1mi 18:30 --target 10km  with a target distance (unit in the word)
  tavo marathon 3:10:00           also: half, mile, 10k, 6.2miles
Long form (field texts exactly as the dialog would read them):
  tavo --distance 5 --km --minutes 20 --target 10 --target-km
Batch (one JSON request a line in, one JSON answer a line out):
  echo '{"distance": "5", "distance_unit": "km", "minutes": "20"}' |
    tavo --batch
Roster (CSV with a header naming distance, time and optionally target, in the
short form; other columns pass through; results and warnings are added):
  tavo --csv roster.csv > results.csv        or: tavo --csv < roster.csv
Splits and more distances, beside the usual results (also in --json and --csv):
  tavo 5km 20:00 --target 10km --splits --distances 3000m,2mi,25km
--batch and --csv take no request options, --json neither; --csv takes
--splits and --distances. Batch and roster runs show their progress when
standard error is a terminal.
Distances start in miles, as the dialog does; a text beginning with m or h
means the marathon or the half-marathon. Empty fields count as zero.
Warnings go to standard error as they are raised.
Exit status:
  0  done
  1  the request was stopped by a check (or a batch line was not a request,
     or a roster row could not be read or was stopped)
  2  the command line itself was wrong, or the roster cannot be read, is
     empty or lacks its distance or time column
  3  the answers could not be written (a full disk, say) or memory ran out)";

struct Options {
  std::vector<std::string> words;
  tavo::Request request;
  bool has_distance = false;
  bool distance_km = false;
  bool distance_miles = false;
  bool target_km = false;
  bool target_miles = false;
  bool json = false;
  bool batch = false;
  std::string csv_path;
  tavo::ExtraRequest extras;
  std::string distance_list;
};

// Fills the request's distance fields from the short form; false with a
// message on standard error when a word cannot be read.
bool apply_short_form(Options& options) {
  using namespace tavo;
  using namespace tavo::cli;
  std::string error;
  if (options.words.size() != 2) {
    error = "the short form takes a distance and a time, for example: tavo 5km 20:00";
  } else if (options.has_distance) {
    error = "give the distance either in the short form or with --distance, not both";
  } else if (options.distance_km || options.distance_miles) {
    error = "in the short form the unit is part of the distance, as in 5km or 3.1mi";
  } else {
    ShortDistance distance;
    ShortTime time;
    if (parse_short_distance(options.words[0], distance, error) &&
        parse_short_time(options.words[1], time, error)) {
      options.request.distance = distance.text;
      options.request.distance_in_miles = distance.in_miles;
      options.request.hours = time.hours;
      options.request.minutes = time.minutes;
      options.request.seconds = time.seconds;
      ShortDistance target;
      // A target with a unit in its word, as in --target 10km; a bare number
      // keeps the unit of --target-km or --target-miles.
      if (!options.request.target.empty() && parse_short_distance(options.request.target, target, error)) {
        options.request.target = target.text;
        options.request.target_in_miles = target.in_miles;
      }
      error.clear();
    }
  }
  if (error.empty()) return true;
  std::cerr << "tavo: " << error << '\n';
  return false;
}

int run(int argc, char** argv) {
  using namespace tavo;
  using namespace tavo::cli;
  Options options;
  Request& request = options.request;

  CLI::App app{
      "tavo: from one race, a runner's fitness index (TAVO), the race's pace, training paces and "
      "predicted times over other distances."};
  app.footer(FOOTER);
  use_tavo_help(app);
  app.set_version_flag("--version", "tavo " TAVO_VERSION);
  app.add_option("race", options.words, "a race in the short form, e.g. 5km 20:00")
      ->type_name("DISTANCE TIME");
  auto* distance = app.add_option("--distance", request.distance, "race distance text");
  auto* miles = app.add_flag("--miles", options.distance_miles, "the distance is in miles (the default)");
  auto* km = app.add_flag("--km", options.distance_km, "the distance is in kilometres");
  app.add_option("--hours", request.hours, "race time, hours text");
  app.add_option("--minutes", request.minutes, "race time, minutes text");
  app.add_option("--seconds", request.seconds, "race time, seconds text");
  app.add_option("--target", request.target, "optional target distance text");
  auto* target_miles =
      app.add_flag("--target-miles", options.target_miles, "the target is in miles (the default)");
  auto* target_km = app.add_flag("--target-km", options.target_km, "the target is in kilometres");
  auto* json = app.add_flag("--json", options.json, "answer as one JSON object");
  auto* batch = app.add_flag("--batch", options.batch,
                             "JSON Lines requests on standard input, answers on standard output");
  auto* csv = app.add_option("--csv", options.csv_path,
                             "a roster: CSV from FILE (or standard input), one request a row, CSV answers "
                             "on standard output")
                  ->expected(0, 1)
                  ->type_name("[FILE]");
  auto* splits = app.add_flag("--splits", options.extras.splits,
                              "also the track and threshold paces as split times, and even-pace times at "
                              "every km and mile of the target (or of the race)");
  auto* distances =
      app.add_option("--distances", options.distance_list,
                     "also predicted times over these distances, 1.5 to 50 km, comma-separated: "
                     "3000m,2mi,10mi,25km")
          ->type_name("LIST");
  miles->excludes(km);
  target_miles->excludes(target_km);
  batch->excludes(json);
  csv->excludes(json);
  csv->excludes(batch);
  for (CLI::Option* request_option : app.get_options()) {
    const std::string& name = request_option->get_name();
    if (request_option == batch || request_option == csv || name.empty() || name == "--help" ||
        name == "--version" || name == "--json") {
      continue;
    }
    batch->excludes(request_option);
    // A roster's rows take the extras asked for.
    if (request_option != splits && request_option != distances) csv->excludes(request_option);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? 0 : EXIT_USAGE;
  }

  if (distances->count() > 0) {
    std::string error;
    if (!parse_distance_list(options.distance_list, options.extras.distances, error)) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
  }
  const ExtraRequest& extras = options.extras;

  Progress progress(std::cerr, isatty(STDERR_FILENO) == 1);
  if (options.batch) return run_batch(std::cin, std::cout, &progress);
  if (csv->count() > 0) {
    if (options.csv_path.empty() || options.csv_path == "-")
      return run_roster(std::cin, std::cout, std::cerr, &progress, extras);
    std::ifstream file(options.csv_path, std::ios::binary);
    if (!file) {
      std::cerr << "tavo: cannot open " << options.csv_path << ": " << std::strerror(errno) << '\n';
      return EXIT_USAGE;
    }
    return run_roster(file, std::cout, std::cerr, &progress, extras);
  }

  options.has_distance = distance->count() > 0;
  request.distance_in_miles = !options.distance_km;
  request.target_in_miles = !options.target_km;
  if (!options.words.empty() && !apply_short_form(options)) return EXIT_USAGE;

  if (options.json) {
    const Answer answer = run_request(request, nullptr, extras);
    std::cout << answer_json_with_extras(answer, extras) << '\n';
    return answer.stopped ? EXIT_STOPPED : 0;
  }
  const Answer answer = run_request(
      request, [](const char* text) { std::cerr << "tavo: warning: " << text << '\n'; }, extras);
  if (answer.stopped) return EXIT_STOPPED;
  print_answer(answer, std::cout);
  print_extras(answer, extras, std::cout);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    const int status = run(argc, argv);
    // Answers that did not reach their file must not pass for success.
    if (!std::cout.flush()) {
      std::cerr << "tavo: cannot write the answers to standard output\n";
      return EXIT_INTERNAL;
    }
    return status;
  } catch (const std::exception& e) {
    std::cerr << "tavo: " << e.what() << '\n';
    return EXIT_INTERNAL;
  }
}
