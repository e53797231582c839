// tavo: the calculator on the command line.
//
// One request from options (the field texts exactly as typed) or in the
// short form ("tavo 5km 20:00"), answered as tables for a terminal, as the
// calculator's own texts (--dialog-texts) or, with --json, as one JSON
// object; or many requests with --batch, JSON Lines in and out, or
// with --csv, a roster in CSV.
// Exit status: 0 done, 1 a request stopped by a check, a batch line that was
// not a valid request or a roster row that could not be read or was stopped,
// 2 bad command-line use, an input that cannot be read or a roster that is
// not well-formed, 3 the answers could
// not be written (a full disk, say) or memory ran out.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/distance_text.h"
#include "cli/batch.h"
#include "cli/field_notes.h"
#include "cli/gpx_course.h"
#include "cli/help_format.h"
#include "cli/human_output.h"
#include "cli/input_file.h"
#include "cli/json_lines.h"
#include "cli/progress.h"
#include "cli/roster.h"
#include "request/band_options.h"
#include "request/extra_results.h"
#include "request/record_times.h"
#include "request/request.h"
#include "request/result_tables.h"
#include "request/runner_time.h"
#include "request/short_form.h"
#include "request/typed_request.h"
#include "tavo_version.h"

namespace {

constexpr int EXIT_STOPPED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_INTERNAL = 3;
constexpr std::size_t MOST_TARGET_NAME_BYTES = 32;

constexpr char FOOTER[] = R"(Short form:
  tavo 5km 20:00                  a race: distance with its unit, time as
                                  [h:]m:s or 20min
  tavo 3.1mi 18:30 --target 10km  with a target distance (unit in the word)
  tavo marathon 3:10:00           also: half, mile, 10k, 6.2miles
  A time faster than the world records over its distance (half 1:30 is 1 min
  30 s), or with minutes or seconds of 60 or more under a larger part
  (40:60), is refused as a misreading, in the short form, --goal and rosters.
Long form (field texts exactly as the dialog would read them):
  tavo --distance 5 --km --minutes 20 --target 10 --target-km
Batch (one JSON request a line in, one JSON answer a line out):
  echo '{"distance": "5", "distance_unit": "km", "minutes": "20"}' |
    tavo --batch
Roster (CSV with a header naming distance, time and optionally target, in the
short form, parted by commas, semicolons or tabs; other columns pass through;
results and warnings are added):
  tavo --csv roster.csv > results.csv        or: tavo --csv < roster.csv
The answer: how the request was read, the TAVO and the race's pace, and
tables of the predicted races and the training paces, as the web page shows
them (headings in bold on a terminal, unless NO_COLOR is set);
--dialog-texts gives the calculator's own texts instead, as the dialog lists
them:
  tavo 5km 20:00 --target half --dialog-texts
Splits, more distances and a pace band, beside the usual results (also in
--json and --csv):
  tavo 5km 20:00 --target 10km --splits --distances 3000m,2mi,25km
  tavo 5km 20:00 --target marathon --goal 3:10:00 --band-every 1mi \
    --band-split -2
Race-day heat: about how much slower a warm, humid day makes the goal, applied
to the band; an estimate from marathon results by WBGT (Ely et al. 2007):
  tavo 10km 40:00 --target marathon --band --temperature 64F --dew-point 50F
The band over a course's hills, from its GPX file (an estimate from the
energy cost of each grade; the file is scaled to the race's distance):
  tavo 5km 20:00 --target marathon --goal 3:10:00 --course race.gpx
--batch takes no request options; --csv takes only the extras above; neither
takes --json or --dialog-texts. Batch and roster runs show their progress
when standard error is a terminal, with the part read and the time left when
the input is a file. A roster answered before (its header ending with the
result columns) is answered again, its old results replaced.
Distances start in miles, as the dialog does; a text beginning with m or h
means the marathon or the half-marathon. Empty fields count as zero.
Warnings go to standard error as they are raised.
Exit status:
  0  done
  1  a check stopped the request, or no heat estimate could be given (or a
     batch line was not a request, or a roster row could not be read or was
     stopped)
  2  the command line itself was wrong, or the roster cannot be read, is
     empty or lacks its distance or time column
  3  the answers could not be written (a full disk, say) or memory ran out)";

constexpr char USAGE[] = R"(usage: tavo DISTANCE TIME [--target DISTANCE] [OPTIONS]   e.g. tavo 5km 20:00
       tavo --distance TEXT [--km] [--hours H] [--minutes M] [--seconds S]
       tavo --batch < requests.jsonl        tavo --csv [ROSTER.csv]
tavo --help tells more.
)";

struct Options {
  std::vector<std::string> words;
  tavo::Request request;
  bool has_distance = false;
  bool has_time_option = false;
  bool distance_km = false;
  bool distance_miles = false;
  bool target_km = false;
  bool target_miles = false;
  bool json = false;
  bool dialog_texts = false;
  bool batch = false;
  std::string csv_path;
  tavo::ExtraRequest extras;
  std::string distance_list;
  std::string goal;
  std::string band_every;
  std::string band_split;
  std::string target_as_given;  // --target's text before the short form read it
  std::string temperature;
  std::string dew_point;
  std::string humidity;
  std::string course_path;
};

bool same_entries(const tavo::FormEntries& a, const tavo::FormEntries& b) {
  return a.distance == b.distance && a.distance_in_miles == b.distance_in_miles && a.hours == b.hours &&
         a.minutes == b.minutes && a.seconds == b.seconds && a.target == b.target &&
         a.target_in_miles == b.target_in_miles;
}

// How the request was read, as the page would say it of the short form's
// words typed into its fields ("1500 m", not the calculator's "1.5 km") when
// the page would give the calculator the same texts; else as the calculator
// reads the texts it is given.
std::string how_read(const Options& options, std::string& target_words) {
  using namespace tavo;
  if (options.words.size() == 2) {
    const FormEntries typed{options.words[0],  true, "", options.words[1], "", options.target_as_given,
                            !options.target_km};
    const TypedReading reading = read_typed_request(typed);
    if (reading.refusals.empty() && same_entries(reading.entries, options.request)) {
      target_words = reading.target_words;
      return reading.read_as;
    }
  }
  return form_read_as(options.request, &target_words);
}

// A target with a unit in its word, as in --target 10km, read as the short
// form reads a distance; a bare number keeps the unit of --target-km or
// --target-miles (miles when neither is given, with a note saying so).
void apply_short_target(Options& options, std::string& error) {
  using namespace tavo;
  std::string& target_text = options.request.target;
  if (target_text.empty()) return;
  if (is_plain_number(target_text, true)) {
    std::string_view fitted = target_text;
    if (!fit_form_field(fitted)) {
      error =
          "cannot read the target " + quoted_word(target_text) +
          ": its number is longer than the 79 characters the calculator reads, even without leading zeros";
      return;
    }
    target_text = std::string(fitted);
    if (!options.target_km && !options.target_miles) {
      std::cerr << "tavo: note: --target " << target_text << " is read as " << target_text << " miles; write "
                << target_text << "mi or " << target_text << "km to say which\n";
    }
    return;
  }
  ShortDistance target;
  if (!parse_short_distance(target_text, target, error, "target")) return;
  const bool named_race = target.text == "marathon" || target.text == "half";
  if (!named_race && ((options.target_km && target.in_miles) || (options.target_miles && !target.in_miles))) {
    error = "the target " + quoted_word(target_text) + " has its unit, which " +
            (options.target_km ? "--target-km" : "--target-miles") + " contradicts";
    return;
  }
  target_text = target.text;
  options.request.target_in_miles = target.in_miles;
}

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
  } else if (options.has_time_option) {
    error = "give the time either in the short form or with --hours, --minutes and --seconds, not both";
  } else {
    ShortDistance distance;
    ShortTime time;
    if (parse_short_distance(options.words[0], distance, error) &&
        read_runner_time(options.words[1], time, error)) {
      const double km =
          distance_text_km(distance.text.c_str(), distance.in_miles ? DistanceUnit::miles : DistanceUnit::km);
      // A time no runner could run is a misreading, not a race.
      if (is_faster_than_records(time_total_min(time), km)) {
        std::cerr << "tavo: " << too_fast_message(options.words[1], time, short_distance_words(distance), km)
                  << '\n';
        return false;
      }
      options.request.distance = distance.text;
      options.request.distance_in_miles = distance.in_miles;
      options.request.hours = time.hours;
      options.request.minutes = time.minutes;
      options.request.seconds = time.seconds;
      apply_short_target(options, error);
    }
  }
  if (error.empty()) return true;
  std::cerr << "tavo: " << error << '\n';
  return false;
}

// "--minutes=" is an empty field, which means zero: given to the parser as
// "--minutes" and "", so that it does not take the next argument for its value.
std::vector<std::string> with_empty_values(int argc, char** argv) {
  std::vector<std::string> arguments;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") options_end = true;
    if (!options_end && argument.size() > 3 && argument.compare(0, 2, "--") == 0 && argument.back() == '=' &&
        argument.find('=') == argument.size() - 1) {
      arguments.push_back(argument.substr(0, argument.size() - 1));
      arguments.emplace_back();
    } else {
      arguments.push_back(argument);
    }
  }
  // CLI11 takes the arguments last first.
  return {arguments.rbegin(), arguments.rend()};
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
  CLI::Option* field_options[5] = {distance, nullptr, nullptr, nullptr, nullptr};
  auto* miles = app.add_flag("--miles", options.distance_miles, "the distance is in miles (the default)");
  auto* km = app.add_flag("--km", options.distance_km, "the distance is in kilometres");
  field_options[2] = app.add_option("--hours", request.hours, "race time, hours text");
  field_options[3] = app.add_option("--minutes", request.minutes, "race time, minutes text");
  field_options[4] = app.add_option("--seconds", request.seconds, "race time, seconds text");
  field_options[1] = app.add_option("--target", request.target, "optional target distance text");
  auto* target_miles =
      app.add_flag("--target-miles", options.target_miles, "the target is in miles (the default)");
  auto* target_km = app.add_flag("--target-km", options.target_km, "the target is in kilometres");
  auto* json = app.add_flag("--json", options.json, "answer as one JSON object");
  auto* dialog_texts = app.add_flag("--dialog-texts", options.dialog_texts,
                                    "answer with the calculator's own texts, as the dialog lists them, "
                                    "instead of the tables");
  auto* batch = app.add_flag("--batch", options.batch,
                             "JSON Lines requests on standard input, answers on standard output");
  auto* csv = app.add_option("--csv", options.csv_path,
                             "a roster: CSV from FILE (or standard input), one request a row, CSV answers "
                             "on standard output")
                  ->expected(0, 1)
                  ->type_name("[FILE]");
  auto* splits = app.add_flag("--splits", options.extras.splits,
                              "also splits by the session: strides and reps at rep pace, intervals, "
                              "threshold (and its 20 minutes as a distance), marathon pace");
  auto* distances =
      app.add_option("--distances", options.distance_list,
                     "also predicted times over these distances, 1.5 to 50 km, comma-separated: "
                     "3000m,2mi,10mi,25km")
          ->type_name("LIST");
  auto* band = app.add_flag("--band", options.extras.band,
                            "also a pace band: the time at every km of the target (or of the race) for "
                            "its predicted time (or the race's), with halfway, the finish and each "
                            "stretch's pace");
  auto* goal = app.add_option("--goal", options.goal, "the band's goal time, [h:]m:s (implies --band)")
                   ->type_name("TIME");
  auto* band_every =
      app.add_option("--band-every", options.band_every,
                     "the band's marks every N km or every N miles, N whole: 1km (the default), 5km, 1mi")
          ->type_name("SPACING");
  auto* band_split = app.add_option("--band-split", options.band_split,
                                    "the band's split in per cent: -2 runs the first half 2% slower and "
                                    "the second 2% faster than even pace, 2 the other way; 0 even (the "
                                    "default)")
                         ->type_name("PERCENT");
  auto* temperature =
      app.add_option("--temperature", options.temperature,
                     "race-day air temperature, 18C or 64F: adds an estimate of what the heat costs the "
                     "goal (from marathon results, Ely et al. 2007) and adjusts the band's goal; needs "
                     "--dew-point or --humidity")
          ->type_name("DEGREES");
  auto* dew_point = app.add_option("--dew-point", options.dew_point, "race-day dew point, 10C or 50F")
                        ->type_name("DEGREES");
  auto* humidity =
      app.add_option("--humidity", options.humidity, "race-day relative humidity in per cent, 0 to 100")
          ->type_name("PERCENT");
  auto* course = app.add_option("--course", options.course_path,
                                "the band over this course's hills: a GPX file of the race's course (implies "
                                "--band); the goal is spread by the effort each stretch costs, an estimate")
                     ->type_name("FILE");
  const CLI::Option* const extra_options[] = {splits, distances, band, goal, band_every, band_split, course};
  miles->excludes(km);
  target_miles->excludes(target_km);
  batch->excludes(json);
  dialog_texts->excludes(json);
  csv->excludes(json);
  csv->excludes(batch);
  dialog_texts->excludes(batch);
  dialog_texts->excludes(csv);
  for (CLI::Option* request_option : app.get_options()) {
    const std::string& name = request_option->get_name();
    if (request_option == batch || request_option == csv || name.empty() || name == "--help" ||
        name == "--version" || name == "--json" || name == "--dialog-texts") {
      continue;
    }
    batch->excludes(request_option);
    // A roster's rows take the extras asked for.
    if (std::find(std::begin(extra_options), std::end(extra_options), request_option) ==
        std::end(extra_options)) {
      csv->excludes(request_option);
    }
  }

  if (argc <= 1) {
    std::cerr << "tavo: give a race, for example: tavo 5km 20:00\n" << USAGE;
    return EXIT_USAGE;
  }
  app.name(argv[0]);  // as parsing argv would name it, for the usage line
  try {
    app.parse(with_empty_values(argc, argv));
  } catch (const CLI::ParseError& e) {
    // The parser's messages quote the arguments: each line is written with
    // its control bytes escaped, as every other message is.
    std::ostringstream said;
    const int status = app.exit(e, std::cout, said);
    std::istringstream lines(said.str());
    for (std::string line; std::getline(lines, line);) std::cerr << escaped_text(line) << '\n';
    return status == 0 ? 0 : EXIT_USAGE;
  }

  if (distances->count() > 0) {
    std::string error;
    if (!parse_distance_list(options.distance_list, options.extras.distances, error)) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
  }
  {
    std::string error;
    const bool readable =
        (goal->count() == 0 ||
         parse_goal_time(options.goal, options.extras.band_goal_min, error, "--goal")) &&
        (band_every->count() == 0 ||
         parse_band_spacing(options.band_every, options.extras.band_spacing, error, "--band-every")) &&
        (band_split->count() == 0 ||
         parse_split_percent(options.band_split, options.extras.band_split_percent, error, "--band-split"));
    if (!readable) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
    if (goal->count() + band_every->count() + band_split->count() > 0) options.extras.band = true;
    if (goal->count() > 0) options.extras.band_goal_text = options.goal;
  }
  {
    auto given = [](const CLI::Option* option, const std::string& text) {
      return option->count() > 0 ? std::optional<std::string>(text) : std::nullopt;
    };
    std::string error;
    if (!read_race_conditions(given(temperature, options.temperature), given(dew_point, options.dew_point),
                              given(humidity, options.humidity), COMMAND_LINE_CONDITION_NAMES,
                              options.extras.conditions, error)) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
  }
  if (course->count() > 0) {
    CourseTrack track;
    std::string error;
    if (!read_course_file(options.course_path, track, error)) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
    options.extras.course = std::move(track);
    options.extras.band = true;
  }
  const ExtraRequest& extras = options.extras;

  Progress progress(std::cerr, isatty(STDERR_FILENO) == 1);
  if (options.batch || csv->count() > 0) {
    InputFile input;
    std::string error;
    if (!input.open(options.csv_path, error)) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
    if (const std::uint64_t size = input.known_size(); size > 0)
      progress.set_input_size(size, [&input] { return input.bytes_consumed(); });
    try {
      if (options.batch) return run_batch(input.stream(), std::cout, &progress, &std::cerr);
      return run_roster(input.stream(), std::cout, std::cerr, &progress, extras);
    } catch (const InputError& e) {
      std::cerr << "tavo: " << e.what() << '\n';
      return EXIT_USAGE;
    }
  }

  options.has_distance = distance->count() > 0;
  options.has_time_option =
      field_options[2]->count() + field_options[3]->count() + field_options[4]->count() > 0;
  request.distance_in_miles = !options.distance_km;
  request.target_in_miles = !options.target_km;
  options.target_as_given = request.target;
  if (!options.words.empty() && !apply_short_form(options)) return EXIT_USAGE;
  if (goal->count() > 0) {
    std::string error;
    if (!check_goal_for_request(options.goal, request, error, "--goal")) {
      std::cerr << "tavo: " << error << '\n';
      return EXIT_USAGE;
    }
  }
  if (options.words.empty()) {
    const bool given[5] = {field_options[0]->count() > 0, field_options[1]->count() > 0,
                           field_options[2]->count() > 0, field_options[3]->count() > 0,
                           field_options[4]->count() > 0};
    for (const std::string& note : long_form_notes(request, given))
      std::cerr << "tavo: note: " << note << '\n';
  }

  // A course that does not fit the race is told before anything is printed.
  const auto course_fits = [&options](const Answer& answer) {
    if (answer.extras.course_error.empty()) return true;
    std::cerr << "tavo: " << escaped_text(options.course_path) << ": " << answer.extras.course_error << '\n';
    return false;
  };
  if (options.json) {
    const Answer answer = run_request(request, nullptr, extras);
    if (!course_fits(answer)) return EXIT_USAGE;
    std::cout << answer_json_with_extras(answer, extras) << '\n';
    return answer.stopped || answer.extras.heat_refused ? EXIT_STOPPED : 0;
  }
  const Answer answer = run_request(
      request, [](const char* text) { std::cerr << "tavo: warning: " << text << '\n'; }, extras);
  if (answer.stopped) return EXIT_STOPPED;
  if (!course_fits(answer)) return EXIT_USAGE;
  const int status = answer.extras.heat_refused ? EXIT_STOPPED : 0;
  if (options.dialog_texts) {
    print_dialog_texts(answer, std::cout);
    print_extras(answer, extras, std::cout);
    return status;
  }
  std::string target_words;
  const std::string read_as = how_read(options, target_words);
  ResultTables tables = result_tables(answer.values);
  // The target's row named as the page names it, unless its words would
  // widen the table past the terminal (the line above names it anyway).
  const std::string target_name = "Target, " + target_words;
  if (!target_words.empty() && target_name.size() <= MOST_TARGET_NAME_BYTES) tables.target.name = target_name;
  const bool styled = isatty(STDOUT_FILENO) == 1 && may_style(std::getenv("NO_COLOR"), std::getenv("TERM"));
  print_tables(answer, tables, read_as, extras, styled, std::cout);
  return status;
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
