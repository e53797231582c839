#include "model/fitness_index.h"

#include <gtest/gtest.h>

TEST(FitnessIndex, Placeholder) { EXPECT_EQ(tavo::tavo_from_race(0, 5), 0.0); }
