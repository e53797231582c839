// One request on the in-memory form: the checks and their order, what a
// stopped request leaves, the index line, and the results of known races.
#include "calculator/calculate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/memory_form.h"

namespace tavo {
namespace {

using Typed = FormEntries;

// Types the entries into an existing form and hands it back, so calculate(enter(...)) fits in one
// expression. The focus set before it is still there after a stopped request.
InMemoryForm& enter(InMemoryForm& form, const Typed& typed) {
  form.enter(typed);
  return form;
}

using Texts = std::vector<std::string>;
// Values for the in-miles options of the distance and the target.
constexpr bool MILES = true;
constexpr bool KM = false;

// Cases run in check order: the time is zero, then negative, then out of range, and only then the
// source distance and the target distance. "1" h with "-60" min sums to exactly zero and "-0" is
// zero too, so both warn of zero, not a negative time. " m" begins with a space, so no marathon is
// read and the distance is too short. 0.9 miles is 1.448 km, under 1.5 km. 31.1 miles is about
// 50.05 km, over 50.
TEST(Calculate, ChecksStopTheRequestInOrder) {
  struct Case {
    Typed typed;
    const char* warning;
  };
  const Case cases[] = {
      {{"5", KM, "", "", ""}, "Time cannot be zero."},
      {{"5", KM, "1", "-60", ""}, "Time cannot be zero."},
      {{"5", KM, "1e400", "-1e400", ""}, "Time cannot be zero."},  // infinities of opposite signs
      {{"60", KM, "", "", ""}, "Time cannot be zero."},            // the time is checked first
      {{"5", KM, "", "-0", ""}, "Time cannot be zero."},
      {{"5", KM, "", "-20", ""}, "Time cannot be negative."},
      {{"5", KM, "", "-4.9406564584124654e-324", ""},
       "Time cannot be negative."},  // the least negative total
      {{"5", KM, "1", "-60", "-0.001"}, "Time cannot be negative."},
      {{"60", KM, "", "-20", ""}, "Time cannot be negative."},    // before the distance checks
      {{"5", KM, "-1e400", "", ""}, "Time cannot be negative."},  // negative before infinite
      {{"5", KM, "", "1e999", ""}, "Time is out of range."},
      {{"60", KM, "1e400", "", ""}, "Time is out of range."},  // before the distance checks
      {{"5", KM, "", "", "1e-300"}, "Time is out of range."},  // an infinite index, after every other check
      {{" m", KM, "3", "", ""}, "Source distance must be at least 1500 m for best accuracy."},
      {{"1.4999", KM, "", "20", ""}, "Source distance must be at least 1500 m for best accuracy."},
      {{"0.9", MILES, "", "20", ""}, "Source distance must be at least 1500 m for best accuracy."},
      {{"-1e400", KM, "", "20", ""}, "Source distance must be at least 1500 m for best accuracy."},
      {{"50.000001", KM, "4", "", ""}, "Distances must be less than 50 km for best accuracy."},
      {{"31.1", MILES, "4", "", ""}, "Distances must be less than 50 km for best accuracy."},
      {{"10", KM, "", "40", "", "51", KM}, "Distances must be less than 50 km for best accuracy."},
      {{"10", KM, "", "40", "", "1e400", KM}, "Distances must be less than 50 km for best accuracy."},
  };
  for (const Case& c : cases) {
    InMemoryForm form;
    // Focus is put on a field other than the distance so that a stopped request can be seen to
    // leave it there.
    form.focus(TextField::seconds);
    calculate(enter(form, c.typed));
    EXPECT_EQ(form.warnings(), Texts{c.warning}) << c.typed.distance;
    // Nothing changed: the fresh form's texts, lists and focus are all still there.
    const InMemoryForm fresh;
    // A stopped request records no change on the form, so every result and list keeps the fresh
    // dialog's text.
    EXPECT_EQ(form.change_count(), 0u);
    EXPECT_EQ(form.result(ResultField::index_line), fresh.result(ResultField::index_line));
    EXPECT_EQ(form.lines(List::training_paces), Texts{"Training Paces"});
    EXPECT_EQ(form.lines(List::equivalents), Texts{"Common Equivalents"});
    EXPECT_TRUE(form.has_focus(TextField::seconds));
  }
}

// Targets under 1.5 km, including a negative one and "0.5e0" read with its exponent, are each
// dropped with one warning. The rest is still shown: 10 km in 40:00 gives 51.9, the target time
// becomes a single space, and the equivalents keep all nine lines.
TEST(Calculate, ATargetTooShortIsDroppedAndTheRestGoesOn) {
  for (const char* target : {"1", "-3", "0.5e0"}) {
    InMemoryForm form;
    calculate(enter(form, {"10", KM, "", "40", "", target, KM}));
    EXPECT_EQ(form.warnings(), Texts{"Target distance must be at least 1500 m for best accuracy."}) << target;
    EXPECT_EQ(form.result(ResultField::index_line), "TAVO = 51.9");
    EXPECT_EQ(form.result(ResultField::target_time), " ");
    EXPECT_EQ(form.lines(List::equivalents).size(), 9u);
  }
}

// Index lines for distance texts, units and time fields. "m", "M" and "mile" all read as the
// marathon in 3:00:00 whatever the unit, giving 53.5. "1d1" is 10 km, matching 10 km in 40:00 at
// 51.9. 1200 seconds is the same race as 20 minutes. 50 km in 100 hours rounds to 0.1.
TEST(Calculate, DistanceShortcutsAndUnits) {
  struct Case {
    Typed typed;
    const char* index_line;
  };
  const Case cases[] = {
      {{"5", KM, "", "20", ""}, "TAVO = 49.8"},
      {{"m", KM, "3", "", ""}, "TAVO = 53.5"},
      {{"M", MILES, "3", "", ""}, "TAVO = 53.5"},     // the shortcut is in km whatever the unit
      {{"mile", MILES, "3", "", ""}, "TAVO = 53.5"},  // any text that begins with m
      {{"Half", KM, "1", "30", ""}, "TAVO = 51.0"},
      {{"3", MILES, "", "18.5", ""}, "TAVO = 52.2"},
      {{"3.1", MILES, "", "20", ""}, "TAVO = 49.7"},
      {{"5,5", KM, "", "25", ""}, "TAVO = 38.3"},  // the comma ends the number
      {{"1d1", KM, "", "40", ""}, "TAVO = 51.9"},  // a d exponent
      {{"50", KM, "4", "", ""}, "TAVO = 46.8"},    // exactly 50 km is accepted
      {{"5", KM, "1", "-10", ""}, "TAVO = 16.3"},  // a negative field in a positive total goes on
      {{"50", KM, "100", "", ""}, "TAVO = 0.1"},
      {{"5", KM, "", "", "1200"}, "TAVO = 49.8"},
  };
  for (const Case& c : cases) {
    InMemoryForm form;
    calculate(enter(form, c.typed));
    EXPECT_EQ(form.result(ResultField::index_line), c.index_line) << c.typed.distance;
  }
}

// 5 km in 20:00 with a 10 km target, written out in full. Reps read 6 seconds per 400 m under
// intervals, 88.2 against 94.2. The equivalents run 1500 m, the mile, 5, 8, 10 and 15 km, the half
// and the marathon. The focus is moved off the target field.
TEST(Calculate, FiveKmInTwentyMinutesWithATenKmTarget) {
  InMemoryForm form;
  form.focus(TextField::target);
  calculate(enter(form, {"5", KM, "", "20", "", "10", KM}));
  EXPECT_TRUE(form.warnings().empty());
  EXPECT_EQ(form.result(ResultField::index_line), "TAVO = 49.8");
  EXPECT_EQ(form.result(ResultField::pace_per_mile), " 6:26.2 per mile");
  EXPECT_EQ(form.result(ResultField::pace_per_km), "  4:00.0 per km");
  EXPECT_EQ(form.result(ResultField::target_time), "Target time: 41:28");
  // Lines are compared with their padding, so every space here is part of the expected text.
  EXPECT_EQ(form.lines(List::training_paces), (Texts{
                                                  "Training Paces",
                                                  "Easy/Long:  8:15 per mile",
                                                  " or                5:08 per km",
                                                  "",
                                                  "Threshold:    6:53 per mile",
                                                  " or                 4:17 per km",
                                                  "",
                                                  "Intervals:   94.2 secs per 400 m",
                                                  "Reps:        88.2 secs per 400 m",
                                              }));
  EXPECT_EQ(form.lines(List::equivalents), (Texts{
                                               "Common Equivalents",
                                               " 1500              5:24.9",
                                               "  1 mi               5:51.0",
                                               "  5 km           20:00",
                                               "  8 km           32:47",
                                               "10 km           41:28",
                                               "15 km       1:03:46",
                                               " H Mar      1:31:50",
                                               " Mar          3:11:17",
                                           }));
  // The headings stay selected and the focus goes back to the distance.
  EXPECT_EQ(form.selected_line(List::training_paces), 0);
  // Index 0 is each list's heading line.
  EXPECT_EQ(form.selected_line(List::equivalents), 0);
  EXPECT_TRUE(form.has_focus(TextField::distance));
}

TEST(Calculate, MarathonWithAHalfMarathonTarget) {
  InMemoryForm form;
  // "h" is the half-marathon even with the target in miles: 21.097494 km, predicted at 1:26:16
  // from a 3:00:00 marathon.
  calculate(enter(form, {"m", KM, "3", "", "", "h", MILES}));
  EXPECT_EQ(form.result(ResultField::target_time), "Target time:  1:26:16");
  EXPECT_EQ(form.lines(List::equivalents).back(), " Mar          3:00:00");
}

TEST(Calculate, AnIndexWithNoTrainingSpeedShowsDashesForEveryPace) {
  // 10 km in 313 seconds gives an index of 669.18, past the one where the
  // training speed stops being positive; 314 seconds gives 666.16, where the
  // speed is barely above zero and the paces are hours long.
  InMemoryForm form;
  // With no training speed every pace shows dashes, yet the race still has an index and all nine
  // equivalents.
  calculate(enter(form, {"10", KM, "", "", "313"}));
  EXPECT_EQ(form.result(ResultField::index_line), "TAVO = 669.2");
  EXPECT_EQ(form.lines(List::training_paces), (Texts{
                                                  "Training Paces",
                                                  "Easy/Long: --:-- per mile",
                                                  " or               --:-- per km",
                                                  "",
                                                  "Threshold:   --:-- per mile",
                                                  " or                --:-- per km",
                                                  "",
                                                  "Intervals:   --.- secs per 400 m",
                                                  "Reps:        --.- secs per 400 m",
                                              }));
  EXPECT_EQ(form.lines(List::equivalents).size(), 9u);

  InMemoryForm just_below;
  // At 314 seconds the speed is positive but tiny, so paces run to hundreds of minutes and
  // thousands of seconds and must still fit their lines.
  calculate(enter(just_below, {"10", KM, "", "", "314"}));
  EXPECT_EQ(just_below.result(ResultField::index_line), "TAVO = 666.2");
  EXPECT_EQ(just_below.lines(List::training_paces), (Texts{
                                                        "Training Paces",
                                                        "Easy/Long: 177:18 per mile",
                                                        " or              110:10 per km",
                                                        "",
                                                        "Threshold:   147:45 per mile",
                                                        " or                91:48 per km",
                                                        "",
                                                        "Intervals:  2023.5 secs per 400 m",
                                                        "Reps:       2017.5 secs per 400 m",
                                                    }));
}

TEST(Calculate, ARaceOfOrdinaryTimeShowsNo60Seconds) {
  // Before the whole-second carry, the 5 km line of this marathon read 21:60.
  InMemoryForm form;
  // "marathon" with miles chosen is still the marathon in km. Index 3 of the equivalents is the 5
  // km line, after the heading, 1500 m and the mile.
  calculate(enter(form, {"marathon", MILES, "3", "30", ""}));
  EXPECT_EQ(form.lines(List::equivalents)[3], "  5 km           22:00");
}

TEST(Calculate, TheRacePaceIsThePaceOfTheTotalTime) {
  // 1 hour and -10 minutes is a 50-minute race, for the index and the pace.
  InMemoryForm form;
  // 50 minutes over 5 km is 10:00.0 per km. Per mile it is 10 × 1.609344 = 16.093 min, shown as
  // 16:05.6.
  calculate(enter(form, {"5", KM, "1", "-10", ""}));
  EXPECT_EQ(form.result(ResultField::pace_per_mile), "16:05.6 per mile");
  EXPECT_EQ(form.result(ResultField::pace_per_km), " 10:00.0 per km");
}

TEST(Calculate, AnInfiniteIndexStopsTheRequestAfterTheTargetCheck) {
  InMemoryForm form;
  // The too-short target is reported before the infinite index stops the request, so both warnings
  // appear in that order and nothing else changes.
  calculate(enter(form, {"5", KM, "", "", "1e-300", "1", KM}));
  EXPECT_EQ(form.warnings(),
            (Texts{"Target distance must be at least 1500 m for best accuracy.", "Time is out of range."}));
  EXPECT_EQ(form.change_count(), 0u);
}

TEST(Calculate, SlowRacesWarnOncePerFailedPrediction) {
  InMemoryForm form;
  // 5 km in a million minutes still gives an index, 0.1 once rounded. Every warning is a
  // convergence failure, and the equivalents keep nine lines.
  calculate(enter(form, {"5", KM, "", "1e6", "", "10", KM}));
  EXPECT_EQ(form.result(ResultField::index_line), "TAVO = 0.1");
  ASSERT_FALSE(form.warnings().empty());
  for (const std::string& warning : form.warnings()) EXPECT_EQ(warning, "Convergence failure");
  EXPECT_EQ(form.lines(List::equivalents).size(), 9u);
}

}  // namespace
}  // namespace tavo
