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

TEST(TrainingPaces, ZeroOnceTheSpeedIsNotPositive) {
  // The speed polynomial crosses zero a little below 669.
  for (const double index : {669.0, 700.0, 1e6}) {
    double easy = -1, threshold = -1, interval = -1;
    training_paces(index, easy, threshold, interval);
    EXPECT_EQ(easy, 0.0) << index;
    EXPECT_EQ(threshold, 0.0) << index;
    EXPECT_EQ(interval, 0.0) << index;
  }
  double easy = 0, threshold = 0, interval = 0;
  training_paces(668, easy, threshold, interval);
  EXPECT_GT(easy, 0);
}

}  // namespace
}  // namespace tavo
