// Splits, the band and chosen distances beside a request: their exact
// lines, the band over the target or the race, dashes with no training
// speed, and a warning for each chosen distance whose prediction fails.
#include "calculator/extras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/distance_text.h"
#include "calculator/memory_form.h"

namespace tavo {
namespace {

using Texts = std::vector<std::string>;
// The in-miles option off: distances in kilometres.
constexpr bool KM = false;

// Runs calculate on a throwaway form and keeps only the accepted request it fills in, which every
// extra list is built from.
AcceptedRequest accepted_request(const FormEntries& typed) {
  InMemoryForm form;
  form.enter(typed);
  AcceptedRequest accepted;
  calculate(form, &accepted);
  return accepted;
}

// The session splits of 5 km in 20:00 (index 49.8): rep pace 88.2 s per
// 400 m, interval pace 94.2, threshold 6:52.8 per mile, marathon 3:11:17.
const Texts SPLITS_OF_20_MIN_5_KM = {
    "Splits",
    "Strides",
    "  100 m   0:22.1",
    "  150 m   0:33.1",
    "Reps",
    "  200 m   0:44.1",
    "  300 m   1:06.2",
    "  400 m   1:28.2",
    "  600 m   2:12.3",
    "  800 m   2:56.5",
    "Intervals",
    "  400 m   1:34.2",
    "  600 m   2:21.3",
    "  800 m   3:08.5",
    " 1000 m   3:55.6",
    " 1200 m   4:42.7",
    " 1600 m   6:16.9",
    "Threshold",
    "  400 m   1:42.6",
    "  1 km    4:16.5",
    "  1 mi    6:52.8",
    " 20 min     4.68 km",
    " 20 min     2.91 mi",
    "Marathon pace",
    "  1 mi    7:17.7",
    "  1 km    4:32.0",
};

TEST(Splits, TheSessionsOfARace) {
  // Reps at 88.2 s per 400 m give 200 m in 44.1 s and 800 m in 2:56.5, about 4 × 44.1.
  EXPECT_EQ(splits_lines(accepted_request({"5", KM, "", "20", ""})), SPLITS_OF_20_MIN_5_KM);
  // A target changes none of them.
  EXPECT_EQ(splits_lines(accepted_request({"5", KM, "", "20", "", "10", KM})), SPLITS_OF_20_MIN_5_KM);
}

TEST(Splits, EachScaledFromTheUnroundedPace) {
  // 10 km in 40:00: reps at 85.1 s per 400 m shown, 85.0766... unrounded,
  // so 800 m reads 2:50.1, not twice 1:25.1; intervals at 91.0766...
  const Texts lines = splits_lines(accepted_request({"10", KM, "", "40", ""}));
  // The list runs heading, Strides, two strides, Reps, then five reps at indices 5 to 9, and
  // Intervals at 10. So 7 is the 400 m rep, 9 the 800 m rep, 11 the first interval and 15 the 1200
  // m interval.
  EXPECT_EQ(lines[7], "  400 m   1:25.1");
  EXPECT_EQ(lines[9], "  800 m   2:50.1");
  EXPECT_EQ(lines[11], "  400 m   1:31.1");
  EXPECT_EQ(lines[15], " 1200 m   4:33.2");
}

TEST(Splits, NoTrainingSpeedShowsDashesForThePaces) {
  // A race whose index leaves no training speed still gives the same twenty-six lines.
  const Texts lines = splits_lines(accepted_request({"10", KM, "", "", "313"}));
  ASSERT_EQ(lines.size(), SPLITS_OF_20_MIN_5_KM.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Lines shorter than 16 characters are headings and keep their text. The two "20 min" lines
    // carry their distance in the eight columns from column 8. Every other line before index 23,
    // the Marathon pace heading, ends in a dashed time.
    if (SPLITS_OF_20_MIN_5_KM[i].size() < 16) {
      EXPECT_EQ(line, SPLITS_OF_20_MIN_5_KM[i]) << "a heading";
    } else if (line.rfind(" 20 min ", 0) == 0) {
      EXPECT_EQ(line.substr(8, 8), "   --.--") << line;
    } else if (i < 23) {
      EXPECT_EQ(line.substr(8), "   --:--") << line;
    }
  }
  // The marathon is still predicted: 24:11 over 26.2 miles.
  EXPECT_EQ(lines[24], "  1 mi    0:55.3");
}

TEST(Band, OverTheTargetOrTheRaceForItsPredictionOrAGoal) {
  const AcceptedRequest race = accepted_request({"5", KM, "", "20", ""});
  const AcceptedRequest with_target = accepted_request({"5", KM, "", "20", "", "10", KM});
  // Marks every 5 km. The heading reads "even" for it.
  const BandSpacing every_5_km{5, false};
  // With no target and a goal of 0, the band is over the race itself: 5 km in 20:00 has its
  // halfway at 10:00.
  EXPECT_EQ(
      band_lines(race, 0, every_5_km, 0),
      (Texts{"Pace band, every 5 km, even", "Halfway    10:00   4:00.0/km", "Finish     20:00   4:00.0/km"}));
  // With a target and a goal of 0, the band is over the target's prediction, 41:28 for 10 km.
  EXPECT_EQ(
      band_lines(with_target, 0, every_5_km, 0),
      (Texts{"Pace band, every 5 km, even", "Halfway    20:44   4:08.8/km", "Finish     41:28   4:08.8/km"}));
  // A goal of 40 minutes replaces the prediction: 10 km in 40:00 at 4:00.0 per km.
  EXPECT_EQ(
      band_lines(with_target, 40, every_5_km, 0),
      (Texts{"Pace band, every 5 km, even", "Halfway    20:00   4:00.0/km", "Finish     40:00   4:00.0/km"}));
}

// The same vector is filled by each request in turn: fast, then no speed, then fast again. Line
// counts and texts change between passes, and each result must equal a list built new.
TEST(Extras, WrittenOverTheListsOfAnEarlierRequestAsNewOnes) {
  // Each list written over another request's lines equals a new list.
  const AcceptedRequest fast = accepted_request({"5", KM, "", "20", "", "10", KM});
  const AcceptedRequest no_speed = accepted_request({"10", KM, "", "", "313"});
  const std::vector<ChosenDistance> distances = {{3, "3000m"}, {MARATHON_KM, "marathon"}};
  // Chosen-distance warnings are dropped here; only the lines are compared.
  const auto ignore = [](const char*) {};
  Texts lines = {"a line of an earlier answer, long enough to be on the heap", "and another"};
  for (const AcceptedRequest* accepted : {&fast, &no_speed, &fast}) {
    splits_lines(*accepted, lines);
    EXPECT_EQ(lines, splits_lines(*accepted));
  }
  for (const AcceptedRequest* accepted : {&fast, &no_speed}) {
    band_lines(*accepted, 0, BandSpacing{1, true}, -3, lines);
    EXPECT_EQ(lines, band_lines(*accepted, 0, BandSpacing{1, true}, -3));
    distance_lines(*accepted, distances, ignore, lines);
    EXPECT_EQ(lines, distance_lines(*accepted, distances, ignore));
  }
}

TEST(ChosenDistances, EachPredictedAndLabelledAsGiven) {
  std::vector<std::string> warnings;
  auto warn = [&warnings](const char* text) { warnings.emplace_back(text); };
  // distance_text_km turns each text and unit into kilometres: "3000" in metres is 3 km and
  // "marathon" is the marathon in any unit. The label is printed as given.
  const std::vector<ChosenDistance> distances = {
      {distance_text_km("3000", DistanceUnit::metres), "3000m"},
      {distance_text_km("10", DistanceUnit::miles), "10mi"},
      {distance_text_km("marathon", DistanceUnit::km), "marathon"},
  };
  EXPECT_EQ(distance_lines(accepted_request({"5", KM, "", "20", ""}), distances, warn),
            (Texts{"Other Distances", "3000m      11:35", "10mi     1:08:45", "marathon  3:11:17"}));
  EXPECT_TRUE(warnings.empty());

  // A race so slow that predictions run out of steps: one warning each.
  const Texts slow = distance_lines(accepted_request({"5", KM, "", "1e6", ""}), distances, warn);
  EXPECT_EQ(slow.size(), 4u);
  EXPECT_FALSE(warnings.empty());
  for (const std::string& warning : warnings) EXPECT_EQ(warning, "Convergence failure");
}

TEST(DistanceText, UnitsAndRaceLetters) {
  const struct {
    const char* text;
    DistanceUnit unit;
    double km;
  } cases[] = {
      {"5", DistanceUnit::km, 5},
      {"3.1", DistanceUnit::miles, 3.1 * 1.609344},
      {"3000", DistanceUnit::metres, 3},
      {"Marathon", DistanceUnit::miles, 42.194988},
      {"half", DistanceUnit::metres, 21.097494},
      {" m", DistanceUnit::km, 0},
      {"", DistanceUnit::km, 0},
  };
  // Exact double equality holds because each expected km is computed the same way the reader
  // computes it. A leading space or an empty text reads as 0 km.
  for (const auto& c : cases) EXPECT_EQ(distance_text_km(c.text, c.unit), c.km) << c.text;
}

}  // namespace
}  // namespace tavo
