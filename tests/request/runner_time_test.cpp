// Race times as runners write them, into the three time fields, and the
// words refused.
#include "request/runner_time.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(RunnerTime, ReadsClocksAndUnits) {
  struct Case {
    const char* word;
    const char* hours;
    const char* minutes;
    const char* seconds;
  };
  const Case cases[] = {
      {"45:00", "", "45", "00"},
      {"1:39:44", "1", "39", "44"},
      {"4:30", "", "4", "30"},
      {"18:30.5", "", "18", "30.5"},
      {"45 min", "", "45", ""},
      {"45min", "", "45", ""},
      {"45 Minutes", "", "45", ""},
      {"2 hours", "2", "", ""},
      {"1.5h", "1.5", "", ""},
      {"1h39m44s", "1", "39", "44"},
      {"1 h 39 min 44.5 s", "1", "39", "44.5"},
      {"3 hrs 15 mins", "3", "15", ""},
      {"90 sec", "", "", "90"},
  };
  for (const Case& c : cases) {
    ShortTime time;
    std::string error;
    ASSERT_TRUE(read_runner_time(c.word, time, error)) << c.word << ": " << error;
    EXPECT_EQ(time.hours, c.hours) << c.word;
    EXPECT_EQ(time.minutes, c.minutes) << c.word;
    EXPECT_EQ(time.seconds, c.seconds) << c.word;
  }
}

TEST(RunnerTime, RefusesWhatItCannotRead) {
  // A bare number has no unit; units out of order, repeated, or a fraction
  // before the last part would be guesses.
  for (const char* word : {"45", "", " ", "45 km", "min", "44s 1h", "1h 1h", "1.5h 20m", "45:", "a:b",
                           "1:2:3:4", "-5 min", "5 min x"}) {
    ShortTime time;
    std::string error;
    EXPECT_FALSE(read_runner_time(word, time, error)) << word;
    EXPECT_EQ(error,
              std::string("cannot read the time \"") + word + "\": give it as 45:00, 1:39:44 or 45 min")
        << word;
  }
}

}  // namespace
}  // namespace tavo
