/*
 * Checks shortest_fixed_text on fixed doubles: each gives the fewest decimals that read back as
 * the same double, or an empty text, as for thirds, 1e15, 1e-13 and non-finite values.
 */
#include "numtext/shortest_fixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace tavo {
namespace {

TEST(ShortestFixed, LeastDecimalsThatReadBackTheSameDouble) {
  const std::pair<double, const char*> cases[] = {
      {10, "10"},
      {3.1, "3.1"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {26.21875, "26.21875"},
      {1.0 / 3, ""},  // no twelve decimals read back as a third
      {0x1.5555555555555p-2, ""},
      {999999999999999.0, "999999999999999"},
      {1e15, ""},
      {1e-13, ""},
      {std::numeric_limits<double>::infinity(), ""},
      {std::nan(""), ""},
  };
  // The value goes into the failure message, so a mismatch names its input.
  for (const auto& [value, text] : cases) EXPECT_EQ(shortest_fixed_text(value), text) << value;
}

}  // namespace
}  // namespace tavo
