// Fuzz target: a whole calculation on the in-memory form, from arbitrary
// field texts (any bytes, NULs and more than 79 of them included) and options,
// on a fresh form or on one already showing results.
//
// Checked against an independent working-out of the request
// (request_model.h):
// - the warnings are exactly the expected ones, in order, and each is one of
//   the five fixed texts;
// - a stopped request changes nothing: results, lists, selections, focus;
// - a completed one leaves nine lines in each list, headings selected, the
//   index line right to the byte and the focus on the distance field;
// - every prediction has the bits of a bisection with a budget of 25 steps
//   and warns once exactly when the 25th step was taken. The steps are
//   counted in the program itself: the link wraps the model's calls of
//   oxygen_cost (one for the first guess, one a step), without touching the
//   model's interface.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/memory_form.h"
#include "model/race_prediction.h"
#include "request_model.h"
#include "support/reference_numbers.h"

namespace {

long oxygen_cost_calls = 0;

}  // namespace

// The link (-Wl,--wrap) sends every call of tavo::oxygen_cost made from
// another object file, which is every call the prediction makes, here.
extern "C" double __real__ZN4tavo11oxygen_costEd(double v);
extern "C" double __wrap__ZN4tavo11oxygen_costEd(double v) {
  ++oxygen_cost_calls;
  return __real__ZN4tavo11oxygen_costEd(v);
}

namespace {

using tavo::InMemoryForm;
using tavo::List;
using tavo::Option;
using tavo::ResultField;
using tavo::TextField;
using tavo::fuzz::ModelPrediction;
using tavo::fuzz::ModelRequest;

constexpr const char* FIXED_WARNINGS[] = {
    "Time cannot be zero.",
    "Time cannot be negative.",
    "Time is out of range.",
    "Source distance must be at least 1500 m for best accuracy.",
    "Distances must be less than 50 km for best accuracy.",
    "Target distance must be at least 1500 m for best accuracy.",
    "Convergence failure",
};
constexpr const char* EQUIVALENT_LABELS[] = {" 1500  ", "  1 mi   ", "  5 km  ", "  8 km  ",
                                             "10 km  ", "15 km  ",   " H Mar ",  " Mar     "};
constexpr double EQUIVALENT_KM[] = {1.5, 1.609344, 5, 8, 10, 15, 21.097494, 42.194988};
constexpr TextField TEXT_FIELDS[] = {TextField::distance, TextField::hours, TextField::minutes,
                                     TextField::seconds, TextField::target};
constexpr ResultField RESULT_FIELDS[] = {ResultField::index_line, ResultField::pace_per_mile,
                                         ResultField::pace_per_km, ResultField::target_time};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "calculation fuzzer: %s\n", what.c_str());
  std::abort();
}

void check(bool condition, const std::string& what) {
  if (!condition) fail(what);
}

// Everything a user can see on the form.
struct Shown {
  std::vector<std::string> results;
  std::vector<std::string> training;
  std::vector<std::string> equivalents;
  int training_selected;
  int equivalents_selected;
  std::vector<bool> focus;

  explicit Shown(const InMemoryForm& form)
      : training(form.lines(List::training_paces)),
        equivalents(form.lines(List::equivalents)),
        training_selected(form.selected_line(List::training_paces)),
        equivalents_selected(form.selected_line(List::equivalents)) {
    for (const ResultField field : RESULT_FIELDS) results.push_back(form.result(field));
    for (const TextField field : TEXT_FIELDS) focus.push_back(form.has_focus(field));
  }
  bool operator==(const Shown& other) const {
    return results == other.results && training == other.training && equivalents == other.equivalents &&
           training_selected == other.training_selected &&
           equivalents_selected == other.equivalents_selected && focus == other.focus;
  }
};

void enter(InMemoryForm& form, const tavo::fuzz::RequestTexts& texts) {
  form.type_text(TextField::distance, texts.distance);
  form.set_checked(Option::distance_miles, texts.distance_miles);
  form.type_text(TextField::hours, texts.hours);
  form.type_text(TextField::minutes, texts.minutes);
  form.type_text(TextField::seconds, texts.seconds);
  form.type_text(TextField::target, texts.target);
  form.set_checked(Option::target_miles, texts.target_miles);
}

// A form showing the results of 5 km in 20:00 with a 10 km target, the
// focus moved away and other lines selected, so a stopped request that
// touched any of it would show.
void show_earlier_results(InMemoryForm& form) {
  enter(form, {"5", false, "", "20", "", "10", false});
  tavo::calculate(form);
  check(form.lines(List::equivalents).size() == 9, "the earlier request did not complete");
  form.focus(TextField::seconds);
  form.list_select_prefix(List::training_paces, "easy");
  form.list_select_prefix(List::equivalents, "10 KM");
}

// The program's prediction for one distance, counted, against the model.
void check_prediction(const ModelRequest& expected, double km, const ModelPrediction& model,
                      const char* what) {
  int warnings = 0;
  const auto counting_warn = [&warnings](const char*) { ++warnings; };
  oxygen_cost_calls = 0;
  const double minutes =
      tavo::predict_race_time(expected.index, expected.source_km, expected.total_min, km, counting_warn);
  const long steps = oxygen_cost_calls - 1;
  check(oxygen_cost_calls == model.trials, std::string(what) + ": " + std::to_string(oxygen_cost_calls) +
                                               " oxygen costs, expected " + std::to_string(model.trials));
  check(steps <= tavo::PREDICTION_STEP_BUDGET, std::string(what) + ": more than 25 steps");
  check(std::memcmp(&minutes, &model.minutes, sizeof minutes) == 0,
        std::string(what) + ": prediction differs");
  check(warnings == (model.warned ? 1 : 0), std::string(what) + ": wrong number of convergence warnings");
}

void check_completed(const InMemoryForm& form, const ModelRequest& expected) {
  const auto& training = form.lines(List::training_paces);
  const auto& equivalents = form.lines(List::equivalents);
  check(training.size() == 9, "training list holds " + std::to_string(training.size()) + " lines");
  check(equivalents.size() == 9, "equivalents list holds " + std::to_string(equivalents.size()) + " lines");
  check(training[0] == "Training Paces" && form.selected_line(List::training_paces) == 0,
        "training heading not first or not selected");
  check(training[3].empty() && training[6].empty(), "training list lost its empty lines");
  check(equivalents[0] == "Common Equivalents" && form.selected_line(List::equivalents) == 0,
        "equivalents heading not first or not selected");
  for (int row = 0; row < tavo::fuzz::EQUIVALENT_COUNT; ++row) {
    check(equivalents[row + 1].rfind(EQUIVALENT_LABELS[row], 0) == 0, "equivalents line out of order");
  }
  const std::string index_line = "TAVO = " + tavo::reference::reference_fixed(expected.index, 3, 1, false);
  check(form.result(ResultField::index_line) == index_line,
        "index line \"" + form.result(ResultField::index_line) + "\", expected \"" + index_line + "\"");
  const bool no_target_time = expected.target_km == 0 || expected.target.minutes == 0;
  const std::string& target_time = form.result(ResultField::target_time);
  check(no_target_time ? target_time == " " : target_time.rfind("Target time: ", 0) == 0,
        "target time \"" + target_time + "\"");
  check(form.has_focus(TextField::distance), "focus not given back to the distance field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool start_from_results = in.ConsumeBool();
  tavo::fuzz::RequestTexts texts;
  texts.distance_miles = in.ConsumeBool();
  texts.target_miles = in.ConsumeBool();
  texts.distance = in.ConsumeRandomLengthString(100);
  texts.hours = in.ConsumeRandomLengthString(100);
  texts.minutes = in.ConsumeRandomLengthString(100);
  texts.seconds = in.ConsumeRandomLengthString(100);
  texts.target = in.ConsumeRandomLengthString(100);

  InMemoryForm form;
  if (start_from_results) show_earlier_results(form);
  const Shown before(form);
  const std::size_t changes_before = form.change_count();
  const std::size_t warnings_before = form.warnings().size();

  enter(form, texts);
  oxygen_cost_calls = 0;
  tavo::calculate(form);
  const long calls_in_request = oxygen_cost_calls;

  const ModelRequest expected = tavo::fuzz::model_request(texts);
  const std::vector<std::string> warnings(form.warnings().begin() + static_cast<long>(warnings_before),
                                          form.warnings().end());
  for (const std::string& warning : warnings) {
    bool fixed = false;
    for (const char* text : FIXED_WARNINGS) fixed = fixed || warning == text;
    check(fixed, "unknown warning \"" + warning + "\"");
  }
  check(warnings == expected.warnings, "warnings differ from the expected ones");

  const bool stopped = form.change_count() == changes_before;
  check(stopped == expected.stopped,
        stopped ? "request stopped unexpectedly" : "request should have stopped");
  if (stopped) {
    check(Shown(form) == before, "a stopped request changed the form");
    check(calls_in_request == 0, "a stopped request predicted");
    return 0;
  }
  check_completed(form, expected);

  long expected_calls = 0;
  if (expected.target_km != 0) {
    check_prediction(expected, expected.target_km, expected.target, "target");
    expected_calls += expected.target.trials;
  }
  for (int row = 0; row < tavo::fuzz::EQUIVALENT_COUNT; ++row) {
    check_prediction(expected, EQUIVALENT_KM[row], expected.equivalents[row], EQUIVALENT_LABELS[row]);
    expected_calls += expected.equivalents[row].trials;
  }
  check(calls_in_request == expected_calls, "the request made other predictions than expected");
  return 0;
}
