// A format read once writes the same bytes as the format string itself, for
// the program's own lines and for formats at the edges of the reading.
#include "numtext/result_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numtext/result_text.h"

namespace tavo {
namespace {

void expect_same(const char* format, std::initializer_list<FormatArg> args) {
  const ResultText expected = format_result(format, args);
  const ResultText got = format_result(ResultFormat(format), args);
  EXPECT_EQ(std::string(got.text), std::string(expected.text)) << format;
  EXPECT_EQ(got.length, expected.length) << format;
}

// Longer than a ResultFormat copies.
constexpr char LONG_FORMAT[] =
    "a long plain run of text that goes on well past the length of any line the program writes, and on "
    "and on, longer than any format the program has or will have: %3.1f";

TEST(ResultFormat, WritesWhatTheFormatStringWrites) {
  EXPECT_STREQ(format_result(ResultFormat("TAVO = %3.1f"), {49.83}).text, "TAVO = 49.8");
  EXPECT_STREQ(format_result(ResultFormat("%s         %2.0f:%02.0f"), {"10 km  ", 41.0, 28.4}).text,
               "10 km           41:28");

  const char* const formats[] = {"TAVO = %3.1f", "%2.0f:%04.1f per mile", " or %16.0f:%02.0f per km",
                                 "Intervals:  %5.1f secs per 400 m", "Target time: %2.0f:%02.0f:%02.0f",
                                 "%s    %2.0f:%02.0f:%02.0f", "%s           %2.0f:%04.1f", "%s   --:--", " ",
                                 "",
                                 // The edges: "%%", a missing or a wrong argument, a conversion cut
                                 // off, an unknown one, more conversions than a ResultFormat holds, a
                                 // format longer than it copies.
                                 "100%% %s", "%2.0f %2.0f %2.0f %2.0f", "%s and %5.1f", "%5.1", "%",
                                 "%d%2.0f", "%2.0f%2.0f%2.0f%2.0f%2.0f%2.0f%2.0f%2.0f%2.0f", LONG_FORMAT};
  const double values[] = {0.0, -0.0, 0.05, 59.95, -1.45, 1e300, std::numeric_limits<double>::quiet_NaN()};
  for (const char* format : formats) {
    for (const double value : values) {
      expect_same(format, {value, value, value, value, value, value, value, value, value, value});
      expect_same(format, {"label", value, value, value});
      expect_same(format, {value});
      expect_same(format, {});
    }
  }
}

// Minutes, seconds and hours take a short path of their own: the same texts
// as the format string's, at every tenth of a second's neighbours and
// around each half.
TEST(ResultFormat, WritesMinutesAndSecondsAsTheFormatStringDoes) {
  const char* const formats[] = {"%s         %2.0f:%02.0f",  "%2.0f:%02.0f:%02.0f",   "%1.0f|%.0f|%0.0f",
                                 " or %16.0f:%02.0f per km", "%016.0f|%15.0f|%17.0f", "%05.0f|%3.0f"};
  for (const char* format : formats) {
    const ResultFormat read_once(format);
    for (int tenths = 0; tenths <= 1010; ++tenths) {
      const double at = tenths / 10.0;
      for (const double value : {std::nextafter(at, 0.0), at, std::nextafter(at, 200.0), -at}) {
        const ResultText expected = format_result(format, {"label", value, value, value});
        EXPECT_STREQ(format_result(read_once, {"label", value, value, value}).text, expected.text)
            << std::hexfloat << value;
        EXPECT_EQ(format_result(read_once, {value, value, value}).length,
                  format_result(format, {value, value, value}).length);
      }
    }
  }
}

TEST(ResultFormat, CutsAtTheBufferAsTheFormatStringDoes) {
  expect_same("%s %2.0f:%04.1f:%16.0f", {"label", 1.7e308, -1.7e308, 1.7e308});
  expect_same("%2.0f %2.0f %2.0f %2.0f", {1.7e308, 1.7e308, 1.7e308, 1.7e308});
  expect_same("%2.0f %2.0f %2.0f x", {1.7e308, 1.7e308, 1.7e308});
  const std::string long_label(2000, 'x');
  expect_same("%s %3.1f", {long_label.c_str(), 1.0});
}

}  // namespace
}  // namespace tavo
