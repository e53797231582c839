// Result texts from format strings: the program's own lines, texts, and
// lines too long for the buffer.
#include "numtext/result_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

TEST(ResultText, FillsFormatsInOrder) {
  EXPECT_STREQ(format_result("TAVO = %3.1f", {49.83}).text, "TAVO = 49.8");
  EXPECT_STREQ(format_result("Target time: %2.0f:%02.0f", {41.0, 28.4}).text, "Target time: 41:28");
  EXPECT_STREQ(format_result("Target time: %2.0f:%02.0f:%02.0f", {1.0, 26.0, 16.2}).text,
               "Target time:  1:26:16");
  EXPECT_STREQ(format_result("%s         %2.0f:%02.0f", {"10 km  ", 41.0, 28.4}).text,
               "10 km           41:28");
  EXPECT_STREQ(format_result(" or %16.0f:%02.0f per km", {5.0, 8.0}).text, " or                5:08 per km");
  EXPECT_STREQ(format_result("%2.0f:%04.1f per mile", {6.0, 26.2}).text, " 6:26.2 per mile");
  EXPECT_STREQ(format_result("100%% %s", {"sure"}).text, "100% sure");
  EXPECT_STREQ(format_result(" ", {}).text, " ");
}

TEST(ResultText, CutsRatherThanOverruns) {
  // Three conversions of the largest doubles still fit.
  const ResultText widest = format_result("%s %2.0f:%04.1f:%16.0f", {"label", 1.7e308, -1.7e308, 1.7e308});
  EXPECT_EQ(widest.length, std::string(widest.text).size());
  EXPECT_LT(widest.length, RESULT_TEXT_CAPACITY);
  EXPECT_EQ(std::string(widest.text).substr(0, 10), "label 1699");

  // A conversion that no longer fits is cut at the end of the buffer.
  const ResultText cut = format_result("%2.0f %2.0f %2.0f %2.0f", {1.7e308, 1.7e308, 1.7e308, 1.7e308});
  EXPECT_EQ(cut.length, RESULT_TEXT_CAPACITY - 1);
  EXPECT_EQ(std::string(cut.text).size(), RESULT_TEXT_CAPACITY - 1);
}

}  // namespace
}  // namespace tavo
