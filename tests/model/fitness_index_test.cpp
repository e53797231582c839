// The index of a race, shown as the index line shows it, and its edges.
#include "model/fitness_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/units.h"
#include "numtext/result_text.h"

namespace tavo {
namespace {

std::string one_decimal(double index) { return format_result("%3.1f", {index}).text; }

TEST(FitnessIndex, KnownRacesShowTheirIndex) {
  struct Case {
    double total_min;
    double km;
    const char* shown;
  };
  const Case cases[] = {
      {20, 5, "49.8"},
      {40, 10, "51.9"},
      {180, 42.194988, "53.5"},
      {18.5, 3 * KM_PER_MILE, "52.2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(one_decimal(tavo_from_race(c.total_min, c.km)), c.shown)
        << c.total_min << " min, " << c.km << " km";
  }
}

TEST(FitnessIndex, ZeroDurationOrDistanceGivesExactlyZero) {
  EXPECT_EQ(tavo_from_race(0, 5), 0.0);
  EXPECT_EQ(tavo_from_race(-0.0, 5), 0.0);
  EXPECT_EQ(tavo_from_race(20, 0), 0.0);
  EXPECT_EQ(tavo_from_race(0, 0), 0.0);
}

TEST(FitnessIndex, NonPositiveOutcomesGiveTheFloor) {
  // 50 km in 100 hours: the oxygen cost of so slow a speed is negative.
  EXPECT_EQ(tavo_from_race(6000, 50), 0.1);
  // A negative duration makes the speed negative.
  EXPECT_EQ(tavo_from_race(-5, 5), 0.1);
  // An infinite duration: zero speed, negative cost.
  EXPECT_EQ(tavo_from_race(std::numeric_limits<double>::infinity(), 5), 0.1);
  // Infinite over infinite is not a number, which also takes the floor.
  EXPECT_EQ(tavo_from_race(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()),
            0.1);
}

TEST(FitnessIndex, CurvesFollowTheirFormulas) {
  // At zero speed only the constant term is left; at t = 0 both exponentials are 1.
  EXPECT_EQ(oxygen_cost(0), -4.6);
  EXPECT_EQ(endurance_fraction(0), 0.2989558 + 0.1894393 + 0.8);
  EXPECT_EQ(endurance_fraction(std::numeric_limits<double>::infinity()), 0.8);
  // (0.000104 * 250 + 0.182258) * 250 - 4.6, in that nesting.
  EXPECT_EQ(oxygen_cost(250), (0.000104 * 250 + 0.182258) * 250 - 4.6);
}

}  // namespace
}  // namespace tavo
