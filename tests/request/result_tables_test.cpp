// The runner's tables: the same times and paces as the calculator's own
// texts, the paces of every race and of the target, and dashes where there
// is no time.
#include "request/result_tables.h"

#include <gtest/gtest.h>

#include "calculator/time_texts.h"
#include "request/request.h"

namespace tavo {
namespace {

struct Calculated {
  Answer answer;
};

Calculated run(const FormEntries& entries) { return {run_request(entries)}; }

std::vector<std::string> row(const RaceRow& race) {
  return {race.name, race.time, race.per_mile, race.per_km, race.short_name};
}
std::vector<std::string> row(const TrainingRow& training) {
  return {training.name, training.per_mile, training.per_km, training.per_400m};
}

TEST(ResultTables, FiveKmInTwentyMinutesWithATarget) {
  const FormEntries entries{"5", false, "", "20", "", "10", false};
  const Calculated five_km = run(entries);
  const ResultTables tables = result_tables(five_km.answer.values);
  using Rows = std::vector<std::vector<std::string>>;
  Rows races;
  for (const RaceRow& race : tables.races) races.push_back(row(race));
  EXPECT_EQ(races, (Rows{
                       {"1500 m", "5:24.9", "5:48.6", "3:36.6", "1500"},
                       {"Mile", "5:51.0", "5:51.0", "3:38.1", "Mile"},
                       {"5 km", "20:00", "6:26.2", "4:00.0", "5K"},
                       {"8 km", "32:47", "6:35.6", "4:05.8", "8K"},
                       {"10 km", "41:28", "6:40.4", "4:08.8", "10K"},
                       {"15 km", "1:03:46", "6:50.5", "4:15.1", "15K"},
                       {"Half-marathon", "1:31:50", "7:00.3", "4:21.2", "Half"},
                       {"Marathon", "3:11:17", "7:17.7", "4:32.0", "Mar"},
                   }));
  ASSERT_TRUE(tables.has_target);
  EXPECT_EQ(row(tables.target), (std::vector<std::string>{"Target", "41:28", "6:40.4", "4:08.8", "Target"}));
  Rows training;
  for (const TrainingRow& pace : tables.training) training.push_back(row(pace));
  EXPECT_EQ(training, (Rows{
                          {"Easy/Long", "8:15", "5:08", ""},
                          {"Threshold", "6:53", "4:17", ""},
                          {"Intervals", "6:19", "3:56", "94.2 s"},
                          {"Reps", "5:55", "3:41", "88.2 s"},
                      }));
  // The race's own row and its pace are the calculator's texts.
  EXPECT_EQ(" " + tables.races[2].per_mile + " per mile", five_km.answer.pace_per_mile);
  EXPECT_EQ("  " + tables.races[2].per_km + " per km", five_km.answer.pace_per_km);
}

TEST(ResultTables, DashesWithoutATimeOrATrainingSpeed) {
  const Calculated fast = run({"5", false, "", "", "20", "", true});
  const ResultTables tables = result_tables(fast.answer.values);
  EXPECT_FALSE(tables.has_target);
  for (const TrainingRow& pace : tables.training) {
    EXPECT_EQ(pace.per_mile, "--:--") << pace.name;
    EXPECT_EQ(pace.per_km, "--:--") << pace.name;
  }
  EXPECT_EQ(tables.training[2].per_400m, "--.-");
  // No prediction: no pace.
  EXPECT_STREQ(race_pace_text(RacePace{}).text, "--:--");
}

}  // namespace
}  // namespace tavo
