// The answer as values: the checks' codes and the fields they are about,
// each time's decided parts and form, and the warnings in the order the
// dialog shows them.
#include "calculator/answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/memory_form.h"

namespace tavo {
namespace {

// The second entry of a FormEntries is the distance's in-miles option, so false reads the distance
// in kilometres.
constexpr bool KM = false;

// Starts a new in-memory form with the entries and returns what answer_request decides for it, as
// values rather than the dialog's texts.
CalculatorAnswer answer_of(const FormEntries& entries) {
  InMemoryForm form;
  form.start(entries);
  return answer_request(form);
}

// Copies only the first warning_count codes out of the answer's warnings array, so codes past the
// count never enter a comparison.
std::vector<Warning> warnings_of(const CalculatorAnswer& answer) {
  return {answer.warnings, answer.warnings + answer.warning_count};
}

// One case per check: whether the request stops, every warning code in order, and the field the
// first one is about. "1e-300" seconds is a positive time whose index is infinite, so it ends as
// time_out_of_range. A 1 km target is dropped with target_too_short and the request goes on; "",
// "-20" and "1.4" each stop it.
TEST(Answer, ChecksGiveTheirCodesAndTheFieldTheyAreAbout) {
  const struct {
    FormEntries entries;
    bool stopped;
    std::vector<Warning> warnings;
    WarningField field;
  } cases[] = {
      {{"5", KM, "", "", ""}, true, {Warning::time_cannot_be_zero}, WarningField::time},
      {{"5", KM, "", "-20", ""}, true, {Warning::time_cannot_be_negative}, WarningField::time},
      {{"5", KM, "", "", "1e-300"}, true, {Warning::time_out_of_range}, WarningField::time},
      {{"1.4", KM, "", "20", ""}, true, {Warning::source_too_short}, WarningField::distance},
      // Both over 50 km: the distance is the one at fault.
      {{"60", KM, "", "200", "", "51", KM}, true, {Warning::source_too_long}, WarningField::distance},
      {{"10", KM, "", "40", "", "51", KM}, true, {Warning::target_too_long}, WarningField::target},
      {{"5", KM, "", "20", "", "1", KM}, false, {Warning::target_too_short}, WarningField::target},
      {{"5", KM, "", "20", "", "10", KM}, false, {}, WarningField::none},
  };
  for (const auto& c : cases) {
    const CalculatorAnswer answer = answer_of(c.entries);
    EXPECT_EQ(answer.stopped, c.stopped) << c.entries.distance;
    EXPECT_EQ(warnings_of(answer), c.warnings) << c.entries.distance;
    // Cases with no warning have no field to check, so WarningField::none is only listed there,
    // not compared.
    if (!c.warnings.empty()) {
      EXPECT_EQ(warning_field(c.warnings[0]), c.field) << c.entries.distance;
    }
  }
  EXPECT_STREQ(warning_text(Warning::target_too_short),
               "Target distance must be at least 1500 m for best accuracy.");
  // A source and a target over 50 km share the one text, so the page cannot tell them apart by
  // text alone.
  EXPECT_STREQ(warning_text(Warning::source_too_long), warning_text(Warning::target_too_long));
  EXPECT_STREQ(warning_text(Warning::convergence_failure), "Convergence failure");
}

// Worked splits: 41.47 min is 41 min and 0.47 × 60 = 28.2 s. 63.77 min is 1 h, 3 min and 46.2 s.
// 9.999 min leaves 59.94 s, which is carried into a whole ten minutes. Zero minutes gives NO_TIME
// and infinity gives NOT_FINITE, whichever splitter is used.
TEST(Answer, TimesHoldTheirDecidedPartsAndForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double minutes;
    bool whole_seconds;
    SplitTime::Form form;
    double hours, whole_minutes, seconds;
  } cases[] = {
      {41.47, false, SplitTime::MINUTES, 0, 41, 28.2},     {5.415, false, SplitTime::TENTHS, 0, 5, 24.9},
      {5.415, true, SplitTime::MINUTES, 0, 5, 24.9},        // the target never shows tenths
      {9.999, false, SplitTime::MINUTES, 0, 10, 0},         // 59.94 s carried: ten minutes
      {59.9995, false, SplitTime::HOURS, 1, 0, 0},          // carried twice
      {179 + 59.6 / 60, false, SplitTime::HOURS, 3, 0, 0},  // 59.5 s carried for whole seconds
      {63.77, false, SplitTime::HOURS, 1, 3, 46.2},        {0, false, SplitTime::NO_TIME, 0, 0, 0},
      {inf, false, SplitTime::NOT_FINITE, 0, 0, 0},        {inf, true, SplitTime::NOT_FINITE, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const SplitTime time = c.whole_seconds ? split_whole_seconds(c.minutes) : split_time(c.minutes);
    EXPECT_EQ(time.form, c.form) << c.minutes;
    // A NOT_FINITE time has no parts worth comparing, so only its form is checked.
    if (c.form == SplitTime::NOT_FINITE) continue;
    EXPECT_EQ(time.hours, c.hours) << c.minutes;
    EXPECT_EQ(time.minutes, c.whole_minutes) << c.minutes;
    // Seconds come from floating multiplication (0.47 × 60 is not exact), hence the tolerance
    // rather than equality.
    EXPECT_NEAR(time.seconds, c.seconds, 1e-6) << c.minutes;
  }
}

// 5 km in 20:00 is 4:00.0 per km. Per mile it is 20 / (5 / 1.609344) = 6.437 min, shown as 6:26.2.
TEST(Answer, AWholeRequestsValues) {
  const CalculatorAnswer answer = answer_of({"5", KM, "", "20", "", "10", KM});
  EXPECT_NEAR(answer.index, 49.8, 0.05);
  EXPECT_TRUE(answer.per_mile.finite);
  EXPECT_EQ(answer.per_mile.minutes, 6);
  EXPECT_NEAR(answer.per_mile.seconds, 26.2, 0.05);
  EXPECT_EQ(answer.per_km.minutes, 4);
  EXPECT_NEAR(answer.per_km.seconds, 0, 1e-9);
  ASSERT_TRUE(answer.has_target);
  EXPECT_EQ(answer.target.km, 10);
  EXPECT_EQ(answer.target.shown.form, SplitTime::MINUTES);
  EXPECT_EQ(answer.target.shown.minutes, 41);
  // prediction_paces fills both paces from a prediction's time and distance; the paces are outputs
  // and need no initial value.
  RacePace target_per_mile;
  RacePace target_per_km;
  prediction_paces(answer.target, target_per_mile, target_per_km);
  EXPECT_EQ(target_per_km.minutes, 4);  // 41:28 over 10 km: 4:08.8
  EXPECT_NEAR(target_per_km.seconds, 8.8, 0.05);
  prediction_paces(Prediction{}, target_per_mile, target_per_km);
  EXPECT_FALSE(target_per_mile.finite);  // no prediction, no pace
  const Prediction& marathon = answer.equivalents[EQUIVALENT_COUNT - 1];
  EXPECT_EQ(marathon.km, 42.194988);
  EXPECT_EQ(marathon.shown.form, SplitTime::HOURS);
  EXPECT_EQ(marathon.shown.hours, 3);
  EXPECT_EQ(marathon.shown.minutes, 11);
  // The accepted request keeps the marathon equivalent's time itself, so the two compare exactly.
  EXPECT_EQ(answer.accepted.marathon_min, marathon.time_min);
  EXPECT_TRUE(answer.training.has_speed);
  EXPECT_EQ(answer.training.easy_per_mile.minutes, 8);
  EXPECT_NEAR(answer.training.interval_sec_per_400m, 94.2, 0.05);
  EXPECT_EQ(answer.training.reps_sec_per_400m, answer.training.interval_sec_per_400m - 6);
}

// Predictions that run out of steps: each recorded, and the dialog shows
// their warnings in the answer's order, after a dropped target's.
TEST(Answer, WarningsInTheOrderTheDialogShowsThem) {
  // 1e6 minutes over 5 km with a 0.5 km target: the target is dropped first, then each equivalent
  // whose prediction runs out of steps adds its own warning.
  const FormEntries slow{"5", KM, "", "1e6", "", "0.5", KM};
  const CalculatorAnswer answer = answer_of(slow);
  std::vector<Warning> expected = {Warning::target_too_short};
  for (const Prediction& prediction : answer.equivalents) {
    if (prediction.convergence_failed) expected.push_back(Warning::convergence_failure);
  }
  EXPECT_EQ(warnings_of(answer), expected);
  EXPECT_EQ(expected.size(), 8u);  // seven of the eight table distances run out of steps

  // The same entries run through calculate: the dialog's warnings are warning_text of each code,
  // in the answer's order.
  InMemoryForm form;
  form.start(slow);
  calculate(form);
  std::vector<std::string> texts;
  for (const Warning warning : expected) texts.emplace_back(warning_text(warning));
  EXPECT_EQ(form.warnings(), texts);
}

}  // namespace
}  // namespace tavo
