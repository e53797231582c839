// A second request started on the same form while the first is inside a
// prediction, waiting on its "Convergence failure" warning, as a user can
// press Calculate again while a warning box is open.
//
// Each request's own record of what it did to the form (every text it
// wrote, every list operation, every warning, the focus) must be exactly
// what the same request does alone on a fresh form: both finish, with the
// right results, and neither disturbs the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/memory_form.h"

namespace tavo {
namespace {

using Typed = FormEntries;

constexpr bool KM = false;

// 1.5 km in 10000 minutes (index 0.1): the predictions for the 50 km target,
// the half marathon and the marathon each run out of steps, in that order.
const Typed THREE_CONVERGENCE_FAILURES = {"1.5", KM, "", "10000", "", "50", KM};
const Typed FIVE_KM_IN_TWENTY = {"5", KM, "", "20", "", "10", KM};
// A dropped target, then a convergence failure for the marathon.
const Typed WARNS_ITSELF = {"1.5", KM, "", "4000", "", "1", KM};

const char* name(ResultField field) {
  switch (field) {
    case ResultField::index_line:
      return "index line";
    case ResultField::pace_per_mile:
      return "pace per mile";
    case ResultField::pace_per_km:
      return "pace per km";
    case ResultField::target_time:
      return "target time";
  }
  return "?";
}

const char* name(List list) { return list == List::training_paces ? "training" : "equivalents"; }

// The in-memory form, with a record of what each request did to it. A
// request runs through run(); `on_warning` may start another one.
class RecordingForm final : public Form {
 public:
  using Trace = std::vector<std::string>;

  InMemoryForm shown;
  std::vector<Trace> traces;  // one per request, in the order they started
  std::function<void(RecordingForm& form, const char* warning)> on_warning;

  // Types a request into the fields and presses Calculate.
  void run(const Typed& typed) {
    shown.enter(typed);
    traces.emplace_back();
    running_.push_back(traces.size() - 1);
    calculate(*this);
    running_.pop_back();
  }
  int depth() const { return static_cast<int>(running_.size()); }

  void read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) override {
    shown.read_text(field, text);
  }
  bool is_checked(Option option) override { return shown.is_checked(option); }
  void set_text(ResultField field, const char* text) override {
    record(std::string(name(field)) + " = " + text);
    shown.set_text(field, text);
  }
  void list_reset(List list) override {
    record(std::string(name(list)) + " reset");
    shown.list_reset(list);
  }
  void list_append(List list, const char* line) override {
    record(std::string(name(list)) + " + " + line);
    shown.list_append(list, line);
  }
  void list_select_prefix(List list, const char* prefix) override {
    record(std::string(name(list)) + " select " + prefix);
    shown.list_select_prefix(list, prefix);
  }
  void focus(TextField field) override {
    record("focus " + std::to_string(static_cast<int>(field)));
    shown.focus(field);
  }
  void warn(const char* text) override {
    record(std::string("warn ") + text);
    shown.warn(text);
    if (on_warning) on_warning(*this, text);
  }

 private:
  void record(const std::string& event) { traces[running_.back()].push_back(event); }
  std::vector<std::size_t> running_;
};

RecordingForm::Trace alone(const Typed& typed) {
  RecordingForm form;
  form.run(typed);
  return form.traces.at(0);
}

TEST(Reentrancy, ASecondRequestInsideAWarningLeavesBothIntact) {
  struct Case {
    int nest_at_warning;  // which of the first request's warnings the user answers with Calculate
    Typed second;
    const char* what;
  };
  const Case cases[] = {
      {1, FIVE_KM_IN_TWENTY, "inside the target's prediction"},
      {2, FIVE_KM_IN_TWENTY, "inside the half marathon's prediction, list half built"},
      {3, FIVE_KM_IN_TWENTY, "inside the last prediction"},
      {1, WARNS_ITSELF, "a second request with warnings of its own"},
      {3, THREE_CONVERGENCE_FAILURES, "the same request again"},
  };
  const RecordingForm::Trace first_alone = alone(THREE_CONVERGENCE_FAILURES);
  ASSERT_EQ(std::count(first_alone.begin(), first_alone.end(), "warn Convergence failure"), 3);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingForm form;
    int outer_warnings = 0;
    std::size_t events_before_nesting = 0;
    form.on_warning = [&](RecordingForm& f, const char* warning) {
      if (f.depth() != 1 || ++outer_warnings != c.nest_at_warning) return;
      EXPECT_STREQ(warning, "Convergence failure");
      events_before_nesting = f.traces[0].size();
      f.run(c.second);
    };
    form.run(THREE_CONVERGENCE_FAILURES);

    ASSERT_EQ(form.traces.size(), 2u) << "the second request did not run";
    EXPECT_EQ(form.traces[0], first_alone);
    EXPECT_EQ(form.traces[1], alone(c.second));
    // The first request really was in the middle: it went on writing afterwards.
    EXPECT_LT(events_before_nesting, form.traces[0].size());
  }
}

TEST(Reentrancy, WhatTheFormShowsAfterwardsIsWhoWroteLast) {
  // Nested inside the target's prediction: the second request rewrote
  // everything, then the first wrote its target time and rebuilt the
  // equivalents list.
  RecordingForm form;
  bool nested = false;
  form.on_warning = [&](RecordingForm& f, const char*) {
    if (nested) return;
    nested = true;
    f.run(FIVE_KM_IN_TWENTY);
  };
  form.run(THREE_CONVERGENCE_FAILURES);

  InMemoryForm first;
  first.enter(THREE_CONVERGENCE_FAILURES);
  calculate(first);
  InMemoryForm second;
  second.enter(FIVE_KM_IN_TWENTY);
  calculate(second);

  EXPECT_EQ(form.shown.result(ResultField::index_line), second.result(ResultField::index_line));
  EXPECT_EQ(form.shown.result(ResultField::pace_per_mile), second.result(ResultField::pace_per_mile));
  EXPECT_EQ(form.shown.lines(List::training_paces), second.lines(List::training_paces));
  EXPECT_EQ(form.shown.result(ResultField::target_time), first.result(ResultField::target_time));
  EXPECT_EQ(form.shown.lines(List::equivalents), first.lines(List::equivalents));
  EXPECT_EQ(form.shown.lines(List::equivalents).size(), 9u);
  // The fields hold what the user typed last.
  EXPECT_EQ(form.shown.text(TextField::distance), "5");
  EXPECT_EQ(form.shown.warnings().size(), 3u);
}

}  // namespace
}  // namespace tavo
