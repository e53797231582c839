// Round paces for a chart's axis: the step chosen for the range, the texts,
// and no values for a range that is none.
#include "request/pace_axis.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavo {
namespace {

TEST(PaceAxis, StepsAndTexts) {
  using Ticks = std::vector<std::string>;
  EXPECT_EQ(pace_axis_ticks(5.8, 8.3, 6), (Ticks{"6:00", "6:30", "7:00", "7:30", "8:00"}));
  EXPECT_EQ(pace_axis_ticks(3.6, 4.3, 6), (Ticks{"3:40", "3:50", "4:00", "4:10"}));
  EXPECT_EQ(pace_axis_ticks(4, 4.25, 4), (Ticks{"4:00", "4:05", "4:10", "4:15"}));
  // The ends are included; an hour or more per mile stays in minutes.
  EXPECT_EQ(pace_axis_ticks(60, 80, 3), (Ticks{"60:00", "70:00", "80:00"}));
  EXPECT_EQ(pace_axis_ticks(1, 500, 6), (Ticks{"120:00", "240:00", "360:00", "480:00"}));
}

TEST(PaceAxis, NoValuesForNoRange) {
  struct Case {
    double fastest_min;
    double slowest_min;
    int most_ticks;
  };
  const Case cases[] = {{8.3, 5.8, 6},
                        {0, 5, 6},
                        {-1, 5, 6},
                        {5, std::numeric_limits<double>::infinity(), 6},
                        {std::numeric_limits<double>::quiet_NaN(), 5, 6},
                        {5, 6, 1}};
  for (const Case& c : cases) {
    EXPECT_TRUE(pace_axis_ticks(c.fastest_min, c.slowest_min, c.most_ticks).empty())
        << c.fastest_min << " " << c.slowest_min << " " << c.most_ticks;
  }
}

}  // namespace
}  // namespace tavo
