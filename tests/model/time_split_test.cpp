// Splitting durations and paces, with the carry at 59.94 seconds.
#include "model/time_split.h"

#include <gtest/gtest.h>

#include "model/units.h"

namespace tavo {
namespace {

TEST(SplitMinutes, SplitsAndCarries) {
  struct Case {
    double total_min;
    double hours, minutes, seconds;  // seconds compared to within 1e-9
  };
  const Case cases[] = {
      {62 + 3.0 / 60, 1, 2, 3},
      {60 - 0.03 / 60, 1, 0, 0},    // carried twice
      {8 + 59.7 / 60, 0, 8, 59.7},  // under 59.94: no carry
      {-20, 0, 20, 0},              // the sign is dropped
      {10 - 0.05 / 60, 0, 10, 0},   // 59.95 s carries into the tenth minute
      {125.5, 2, 5, 30},
  };
  for (const Case& c : cases) {
    double hours = -1, minutes = -1, seconds = -1;
    EXPECT_EQ(split_minutes(c.total_min, hours, minutes, seconds), SPLIT_DONE);
    EXPECT_EQ(hours, c.hours) << c.total_min;
    EXPECT_EQ(minutes, c.minutes) << c.total_min;
    EXPECT_NEAR(seconds, c.seconds, 1e-9) << c.total_min;
  }
}

TEST(SplitMinutes, ZeroLeavesEveryOutputZero) {
  for (const double zero : {0.0, -0.0}) {
    double hours = -1, minutes = -1, seconds = -1;
    EXPECT_EQ(split_minutes(zero, hours, minutes, seconds), SPLIT_ZERO_INPUT);
    EXPECT_EQ(hours, 0.0);
    EXPECT_EQ(minutes, 0.0);
    EXPECT_EQ(seconds, 0.0);
  }
}

TEST(CarryWholeSecond, SecondsThatWouldPrintAs60Carry) {
  struct Case {
    double hours, minutes, seconds;
    double carried_hours, carried_minutes, carried_seconds;
  };
  const Case cases[] = {
      {0, 8, 0x1.dbfffffffffffp+5, 0, 8, 0x1.dbfffffffffffp+5},  // the double below 59.5 prints as 59
      {0, 8, 59.5, 0, 9, 0},
      {0, 8, 59.93, 0, 9, 0},
      {0, 59, 59.5, 1, 0, 0},  // on into the hours
      {2, 59, 59.7, 3, 0, 0},
      {0, 59, 59.4, 0, 59, 59.4},  // no seconds carry, so no minutes carry either
      {0, 60, 12, 0, 60, 12},
  };
  for (const Case& c : cases) {
    double hours = c.hours, minutes = c.minutes, seconds = c.seconds;
    carry_whole_second(hours, minutes, seconds);
    EXPECT_EQ(hours, c.carried_hours) << c.minutes << ":" << c.seconds;
    EXPECT_EQ(minutes, c.carried_minutes) << c.minutes << ":" << c.seconds;
    EXPECT_EQ(seconds, c.carried_seconds) << c.minutes << ":" << c.seconds;

    // Without hours the minutes grow past 59.
    double minutes_only = c.hours * 60 + c.minutes, seconds_only = c.seconds;
    carry_whole_second(minutes_only, seconds_only);
    EXPECT_EQ(minutes_only, c.carried_hours * 60 + c.carried_minutes);
    EXPECT_EQ(seconds_only, c.carried_seconds);
  }
}

TEST(PacePerMile, FiveKmInTwentyMinutes) {
  double pace_min = 0, pace_sec = 0;
  EXPECT_EQ(pace_per_mile(0, 20, 0, 5 * MILES_PER_KM, pace_min, pace_sec), SPLIT_DONE);
  EXPECT_EQ(pace_min, 6);
  EXPECT_GT(pace_sec, 26.2);
  EXPECT_LT(pace_sec, 26.25);

  double km_min = 0, km_sec = 0;
  mile_pace_to_km_pace(pace_min, pace_sec, km_min, km_sec);
  EXPECT_EQ(km_min, 4);
  EXPECT_NEAR(km_sec, 0, 1e-9);

  // Signs of the inputs do not matter.
  double negative_min = 0, negative_sec = 0;
  pace_per_mile(-0.0, -20, 0, -5 * MILES_PER_KM, negative_min, negative_sec);
  EXPECT_EQ(negative_min, pace_min);
  EXPECT_EQ(negative_sec, pace_sec);
}

TEST(PacePerMile, ZeroDistanceOrTimeLeavesZero) {
  double pace_min = -1, pace_sec = -1;
  EXPECT_EQ(pace_per_mile(0, 20, 0, 0, pace_min, pace_sec), SPLIT_ZERO_INPUT);
  EXPECT_EQ(pace_min, 0.0);
  EXPECT_EQ(pace_sec, 0.0);
  pace_min = pace_sec = -1;
  EXPECT_EQ(pace_per_mile(0, 0, 0, 3, pace_min, pace_sec), SPLIT_ZERO_TIME);
  EXPECT_EQ(pace_min, 0.0);
  EXPECT_EQ(pace_sec, 0.0);
}

TEST(PacePerMile, AnHourOrMoreStaysInMinutes) {
  double pace_min = 0, pace_sec = 0;
  pace_per_mile(2, 5, 30, 1, pace_min, pace_sec);
  EXPECT_EQ(pace_min, 125);
  EXPECT_NEAR(pace_sec, 30, 1e-9);
}

}  // namespace
}  // namespace tavo
