// Splits and chosen distances beside a request: their exact lines, the
// even-pace band for the target or the race, dashes with no training speed,
// and a warning for each chosen distance whose prediction fails.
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
constexpr bool KM = false;

AcceptedRequest accepted_request(const FormEntries& typed) {
  InMemoryForm form;
  form.enter(typed);
  AcceptedRequest accepted;
  calculate(form, &accepted);
  return accepted;
}

// Intervals, Reps and Threshold for 5 km in 20:00 (index 49.8).
const Texts PACE_SPLITS_OF_20_MIN_5_KM = {
    "Splits",
    "Intervals",
    "  200 m   0:47.1",
    "  300 m   1:10.7",
    "  400 m   1:34.2",
    "  600 m   2:21.3",
    "  800 m   3:08.5",
    " 1000 m   3:55.6",
    " 1200 m   4:42.7",
    "  1 mi    6:19.1",
    "Reps",
    "  200 m   0:44.1",
    "  300 m   1:06.2",
    "  400 m   1:28.2",
    "  600 m   2:12.3",
    "  800 m   2:56.5",
    " 1000 m   3:40.6",
    " 1200 m   4:24.7",
    "  1 mi    5:55.0",
    "Threshold",
    "  400 m   1:42.6",
    "  1 km    4:16.5",
    "  1 mi    6:52.8",
};

Texts with_even_pace(Texts lines, const Texts& even_pace) {
  lines.insert(lines.end(), even_pace.begin(), even_pace.end());
  return lines;
}

TEST(Splits, EvenPaceOverTheRaceWithoutATarget) {
  EXPECT_EQ(splits_lines(accepted_request({"5", KM, "", "20", ""})),
            with_even_pace(
                PACE_SPLITS_OF_20_MIN_5_KM,
                {"Even pace", "  1 km    4:00.0", "  1 mi    6:26.2", "  2 km    8:00.0", "  3 km     12:00",
                 "  2 mi     12:52", "  4 km     16:00", "  3 mi     19:19", "Finish     20:00"}));
}

TEST(Splits, EvenPaceOverTheTargetWhenThereIsOne) {
  const Texts lines = splits_lines(accepted_request({"5", KM, "", "20", "", "10", KM}));
  const Texts even_pace(lines.begin() + static_cast<long>(PACE_SPLITS_OF_20_MIN_5_KM.size()), lines.end());
  EXPECT_EQ(even_pace, (Texts{"Even pace", "  1 km    4:08.8", "  1 mi    6:40.4", "  2 km    8:17.6",
                              "  3 km     12:26", "  2 mi     13:21", "  4 km     16:35", "  3 mi     20:01",
                              "  5 km     20:44", "  6 km     24:53", "  4 mi     26:42", "  7 km     29:01",
                              "  8 km     33:10", "  5 mi     33:22", "  9 km     37:19", "  6 mi     40:02",
                              "Finish     41:28"}));
}

TEST(Splits, NoTrainingSpeedShowsDashesForThePaces) {
  const Texts lines = splits_lines(accepted_request({"10", KM, "", "", "313"}));
  for (std::size_t i = 0; i < PACE_SPLITS_OF_20_MIN_5_KM.size(); ++i) {
    const std::string& line = lines[i];
    const bool is_heading = line == "Splits" || line == "Intervals" || line == "Reps" || line == "Threshold";
    if (!is_heading) {
      EXPECT_EQ(line.substr(8), "   --:--") << line;
    }
  }
  EXPECT_EQ(lines.back(), "Finish    5:13.0");
}

TEST(ChosenDistances, EachPredictedAndLabelledAsGiven) {
  std::vector<std::string> warnings;
  auto warn = [&warnings](const char* text) { warnings.emplace_back(text); };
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
  for (const auto& c : cases) EXPECT_EQ(distance_text_km(c.text, c.unit), c.km) << c.text;
}

}  // namespace
}  // namespace tavo
