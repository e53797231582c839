// Durations and paces as texts: the carries that keep whole seconds from
// showing 60, at their edges. Times that split into seconds just under and
// just over 59.5 and 59.94 are written as the hex floats that give them.
#include "calculator/time_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

// 8 min 59.4999... s, 8:59.5000..., 8:59.9399... and 8:59.9400... .
constexpr double UNDER_9_MIN_BELOW_59_5_S = 0x1.1fbbbbbbbbbbbp+3;
constexpr double UNDER_9_MIN_AT_59_5_S = 0x1.1fbbbbbbbbbbcp+3;
constexpr double UNDER_9_MIN_BELOW_59_94_S = 0x1.1ff7ced916872p+3;
constexpr double UNDER_9_MIN_AT_59_94_S = 0x1.1ff7ced916873p+3;
// 41:59.4999... and 41:59.5000... .
constexpr double UNDER_42_MIN_BELOW_59_5_S = 0x1.4feeeeeeeeeeep+5;
constexpr double UNDER_42_MIN_AT_59_5_S = 0x1.4feeeeeeeeeefp+5;
// 59:59.4999... and 59:59.5000... .
constexpr double UNDER_AN_HOUR_BELOW_59_5_S = 0x1.dfeeeeeeeeeeep+5;
constexpr double UNDER_AN_HOUR_AT_59_5_S = 0x1.dfeeeeeeeeeefp+5;

constexpr char EASY_PER_MILE[] = "Easy/Long: %2.0f:%02.0f per mile";
constexpr char EASY_PER_KM[] = " or %16.0f:%02.0f per km";

TEST(TimeTexts, TrainingPacesShowAllTheirMinutesAndNever60Seconds) {
  const struct {
    const char* format;
    double pace_min;
    const char* text;
  } cases[] = {
      {EASY_PER_MILE, 8.25, "Easy/Long:  8:15 per mile"},
      {EASY_PER_MILE, UNDER_9_MIN_BELOW_59_5_S, "Easy/Long:  8:59 per mile"},
      {EASY_PER_MILE, UNDER_9_MIN_AT_59_5_S, "Easy/Long:  9:00 per mile"},
      {EASY_PER_MILE, UNDER_9_MIN_BELOW_59_94_S, "Easy/Long:  9:00 per mile"},
      {EASY_PER_MILE, UNDER_9_MIN_AT_59_94_S, "Easy/Long:  9:00 per mile"},
      {EASY_PER_MILE, UNDER_AN_HOUR_BELOW_59_5_S, "Easy/Long: 59:59 per mile"},
      {EASY_PER_MILE, UNDER_AN_HOUR_AT_59_5_S, "Easy/Long: 60:00 per mile"},
      {EASY_PER_MILE, 60, "Easy/Long: 60:00 per mile"},
      {EASY_PER_MILE, 71.43, "Easy/Long: 71:26 per mile"},
      {EASY_PER_MILE, 125.5, "Easy/Long: 125:30 per mile"},
      {EASY_PER_KM, 44.39, " or               44:23 per km"},
      {EASY_PER_KM, UNDER_AN_HOUR_AT_59_5_S, " or               60:00 per km"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(training_pace_text(c.format, c.pace_min).text), c.text) << c.pace_min;
  }
}

TEST(TimeTexts, TargetTimesCarryWholeSecondsIntoMinutesAndHours) {
  const struct {
    double predicted_min;
    const char* text;
  } cases[] = {
      {0, " "},
      {41.47, "Target time: 41:28"},
      {UNDER_42_MIN_BELOW_59_5_S, "Target time: 41:59"},
      {UNDER_42_MIN_AT_59_5_S, "Target time: 42:00"},
      {UNDER_9_MIN_BELOW_59_5_S, "Target time:  8:59"},
      {UNDER_9_MIN_AT_59_5_S, "Target time:  9:00"},
      {9 + 59.7 / 60, "Target time: 10:00"},
      {UNDER_AN_HOUR_BELOW_59_5_S, "Target time: 59:59"},
      {UNDER_AN_HOUR_AT_59_5_S, "Target time:  1:00:00"},
      {119.995, "Target time:  2:00:00"},  // 1:59:59.7
      {86.27, "Target time:  1:26:16"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(target_time_text(c.predicted_min).text), c.text) << c.predicted_min;
  }
}

TEST(TimeTexts, EquivalentLinesChooseTheirFormatAfterTheCarry) {
  const struct {
    const char* label;
    double predicted_min;
    const char* text;
  } cases[] = {
      {" 1500  ", 5.415, " 1500              5:24.9"},
      {" 1500  ", UNDER_9_MIN_AT_59_5_S, " 1500              8:59.5"},  // tenths: no second carry
      {" 1500  ", 9 + 59.7 / 60, " 1500              9:59.7"},
      {" 1500  ", 9 + 59.95 / 60, " 1500           10:00"},  // split carries, then whole seconds
      {"  5 km  ", 21.99, "  5 km           21:59"},
      {"  5 km  ", UNDER_42_MIN_BELOW_59_5_S, "  5 km           41:59"},
      {"  5 km  ", UNDER_42_MIN_AT_59_5_S, "  5 km           42:00"},
      {"15 km  ", UNDER_AN_HOUR_BELOW_59_5_S, "15 km           59:59"},
      {"15 km  ", UNDER_AN_HOUR_AT_59_5_S, "15 km       1:00:00"},  // into the hour format
      {"15 km  ", 59 + 59.6 / 60, "15 km       1:00:00"},
      {" Mar     ", 119.995, " Mar          2:00:00"},
      {" Mar     ", 191.28, " Mar          3:11:17"},
      {" H Mar ", 0, " H Mar          --:--"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(equivalent_line(c.label, c.predicted_min).text), c.text) << c.predicted_min;
  }
}

TEST(TimeTexts, SplitLinesAlignTheirTimesInEightCharacters) {
  const struct {
    double minutes;
    const char* text;
  } cases[] = {
      {1.57, "  400 m   1:34.2"},
      {UNDER_9_MIN_AT_59_5_S, "  400 m   8:59.5"},
      {UNDER_42_MIN_AT_59_5_S, "  400 m    42:00"},
      {UNDER_AN_HOUR_AT_59_5_S, "  400 m  1:00:00"},
      {0, "  400 m    --:--"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(split_line("  400 m ", c.minutes).text), c.text) << c.minutes;
}

}  // namespace
}  // namespace tavo
