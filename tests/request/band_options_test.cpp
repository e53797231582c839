// The band's options read from their texts: what each reads as, and the
// error, naming the option and the text, for each kind of wrong text.
#include "request/band_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

TEST(BandOptions, GoalTimes) {
  const struct {
    const char* text;
    double goal_min;
  } goals[] = {{"3:00:00", 180},
               {"39:00", 39},
               {"49:59.5", 49 + 59.5 * 0.016666666666666666},
               {"0:0.1", 0.1 * 0.016666666666666666}};
  for (const auto& g : goals) {
    double goal_min = 0;
    std::string error;
    EXPECT_TRUE(parse_goal_time(g.text, goal_min, error, "--goal")) << g.text << ": " << error;
    EXPECT_EQ(goal_min, g.goal_min) << g.text;
  }
  const struct {
    const char* text;
    const char* error;
  } errors[] = {
      {"0:00", "--goal: the goal time \"0:00\" must be more than zero"},
      {"0:00:00", "--goal: the goal time \"0:00:00\" must be more than zero"},
      {"3h", "--goal: cannot read the time \"3h\": give it as [h:]m:s, for example 20:00 or 3:10:00"},
      {"-1:00", "--goal: cannot read the time \"-1:00\": give it as [h:]m:s, for example 20:00 or 3:10:00"},
  };
  for (const auto& e : errors) {
    double goal_min = 7;
    std::string error;
    EXPECT_FALSE(parse_goal_time(e.text, goal_min, error, "--goal")) << e.text;
    EXPECT_EQ(error, e.error);
    EXPECT_EQ(goal_min, 7) << "unchanged on failure";
  }
}

TEST(BandOptions, Spacings) {
  const struct {
    const char* text;
    double every;
    bool in_miles;
  } spacings[] = {{"1km", 1, false},   {"5km", 5, false}, {"5k", 5, false},    {"2mi", 2, true},
                  {"1mile", 1, true},  {"mile", 1, true}, {"50KM", 50, false}, {"03miles", 3, true},
                  {"1000m", 1, false}, {"2 km", 2, false}};
  for (const auto& s : spacings) {
    BandSpacing spacing;
    std::string error;
    EXPECT_TRUE(parse_band_spacing(s.text, spacing, error, "--band-every")) << s.text << ": " << error;
    EXPECT_EQ(spacing.every, s.every) << s.text;
    EXPECT_EQ(spacing.in_miles, s.in_miles) << s.text;
  }
  for (const char* text : {"1.5km", "0km", "51km", "1", "km", "marathon", "half", "400m", "1500m", ""}) {
    BandSpacing spacing;
    std::string error;
    EXPECT_FALSE(parse_band_spacing(text, spacing, error, "\"band_every\"")) << text;
    EXPECT_EQ(error, std::string("\"band_every\": cannot read the spacing \"") + text +
                         "\": give a whole number from 1 to 50 with km or mi (1km, 5km, 1mi)");
  }
}

TEST(BandOptions, SplitPercents) {
  const struct {
    const char* text;
    double split_percent;
  } splits[] = {{"-2", -2},  {"-2%", -2},  {"+1.5%", 1.5}, {"3", 3},    {"0", 0},
                {"even", 0}, {"-50", -50}, {"50.0", 50},   {"EVEN", 0}, {"Even", 0}};
  for (const auto& s : splits) {
    double split_percent = 99;
    std::string error;
    EXPECT_TRUE(parse_split_percent(s.text, split_percent, error, "--band-split")) << s.text << ": " << error;
    EXPECT_EQ(split_percent, s.split_percent) << s.text;
  }
  for (const char* text : {"2.25", "50.1", "-51", "2%%", "--2", "two", "", "%", "1e1", " 2"}) {
    double split_percent = 0;
    std::string error;
    EXPECT_FALSE(parse_split_percent(text, split_percent, error, "--band-split")) << text;
    EXPECT_EQ(error, std::string("--band-split: cannot read the split \"") + text +
                         "\": give a per cent from -50 to 50 with at most one decimal, negative for a "
                         "negative split (-2%), or even");
  }
}

}  // namespace
}  // namespace tavo
