// Training paces from the index, and the index beyond which they are zero.
#include "model/training_paces.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(TrainingPaces, FollowTheSpeedAtTheIndex) {
  double easy = 0, threshold = 0, interval = 0;
  training_paces(49.8, easy, threshold, interval);
  EXPECT_NEAR(easy, 8.26, 0.005);
  EXPECT_NEAR(threshold, 6.88, 0.005);
  EXPECT_NEAR(interval, 94.2, 0.05);

  training_paces(0.1, easy, threshold, interval);
  EXPECT_NEAR(easy, 71.4, 0.05);
}

TEST(TrainingPaces, NoneOnceTheSpeedIsNotPositive) {
  // The speed polynomial crosses zero a little below 669; 0x1.4e45e4ba63248p+9
  // (668.546...) is the least index where it is no longer positive.
  for (const double index : {0x1.4e45e4ba63248p+9, 669.0, 700.0, 1e6, 1e300}) {
    double easy = -1, threshold = -1, interval = -1;
    EXPECT_FALSE(training_paces(index, easy, threshold, interval)) << index;
    EXPECT_EQ(easy, 0.0) << index;
    EXPECT_EQ(threshold, 0.0) << index;
    EXPECT_EQ(interval, 0.0) << index;
  }
  double easy = 0, threshold = 0, interval = 0;
  EXPECT_TRUE(training_paces(0x1.4e45e4ba63247p+9, easy, threshold, interval));
  EXPECT_GT(easy, 0);
  EXPECT_GT(interval, 0);
}

}  // namespace
}  // namespace tavo
