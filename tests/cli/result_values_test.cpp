// Cutting each value out of its result text, and the columns' order and
// names, against a whole answer.
#include "cli/result_values.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo::cli {
namespace {

TEST(ResultValues, TheNumberPartOfEachText) {
  struct Case {
    const char* text;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {"TAVO = 49.8", "TAVO =", "49.8"},
      {" 6:26.2 per mile", "", "6:26.2"},
      {"386242:33.6 per mile", "", "386242:33.6"},
      {"Easy/Long:  8:15 per mile", "Easy/Long:", "8:15"},
      {" or                5:08 per km", " or", "5:08"},
      {"Intervals:   94.2 secs per 400 m", "Intervals:", "94.2"},
      {"Reps:        -6.0 secs per 400 m", "Reps:", "-6.0"},
      {"Target time:  1:26:16", "Target time:", "1:26:16"},
      {" ", "Target time:", ""},
      {" 1500              5:24.9", " 1500  ", "5:24.9"},
      {"15 km       1:03:46", "15 km  ", "1:03:46"},
      {"10 km         --:--", "10 km  ", "--:--"},
      {"Resultant TAVO", "TAVO =", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(value_after_label(c.text, c.label), c.value) << c.text;
}

TEST(ResultValues, ColumnsOfAWholeAnswer) {
  const Answer answer = run_request({"5", false, "", "20", "", "10", false});
  std::string names;
  std::string values;
  for (const ResultColumn& column : standard_result_columns()) {
    names += column.name + ",";
    values += std::string(column.value(answer)) + ",";
  }
  EXPECT_EQ(names,
            "tavo,pace_per_mile,pace_per_km,easy_per_mile,easy_per_km,threshold_per_mile,threshold_per_km,"
            "interval_per_400m,reps_per_400m,target_time,1500m,1mi,5km,8km,10km,15km,half,marathon,");
  EXPECT_EQ(values,
            "49.8,6:26.2,4:00.0,8:15,5:08,6:53,4:17,94.2,88.2,41:28,5:24.9,5:51.0,20:00,32:47,41:28,"
            "1:03:46,1:31:50,3:11:17,");
}

// The roster's times with their hour: the same digits, never a number
// formatted again.
TEST(ResultValues, TimesWithTheirHour) {
  const struct {
    const char* value;
    const char* with_hour;
  } cases[] = {
      {"8:15", "0:08:15"},    {"6:26.2", "0:06:26.2"},
      {"41:28", "0:41:28"},   {"0:47.1", "0:00:47.1"},
      {"71:26", "0:71:26"},   {"386242:33.6", "0:386242:33.6"},
      {"1:39:44", "1:39:44"}, {"20000:00:00", "20000:00:00"},
      {"--:--", "--:--"},     {"", ""},
      {"49.8", "49.8"},       {"5:1", "5:1"},
      {"5:100", "5:100"},     {":15", ":15"},
      {"5:15.", "5:15."},     {"41:28.55", "0:41:28.55"},
      {"41:2x.5", "41:2x.5"}, {"4x:28.5", "4x:28.5"},
  };
  for (const auto& c : cases) {
    std::string scratch;
    EXPECT_EQ(with_hours(c.value, scratch), c.with_hour) << c.value;
  }
}

// The values' readers go byte by byte; their rules, written with the
// library's searches, must give the same on every short text of the bytes
// that matter.
std::string_view value_by_search(std::string_view text, std::string_view label) {
  if (text.substr(0, label.size()) != label) return {};
  const std::size_t start = text.find_first_not_of(' ', label.size());
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find(' ', start) - start);
}

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string with_hours_by_search(std::string_view value) {
  const std::size_t colon = value.find(':');
  if (colon == std::string_view::npos || value.find(':', colon + 1) != std::string_view::npos)
    return std::string(value);
  const std::string_view minutes = value.substr(0, colon);
  const std::string_view seconds = value.substr(colon + 1);
  const bool is_seconds = seconds.size() >= 2 && all_digits(seconds.substr(0, 2)) &&
                          (seconds.size() == 2 || (seconds[2] == '.' && all_digits(seconds.substr(3))));
  if (!all_digits(minutes) || !is_seconds) return std::string(value);
  return (minutes.size() == 1 ? "0:0" : "0:") + std::string(value);
}

TEST(ResultValues, ReadersAgreeWithTheirRulesOnEveryShortText) {
  static constexpr char BYTES[] = "05:. x\xa0";
  const std::string_view labels[] = {"", " ", "x", "x ", "0:", "x x x x x", "0:0 x 5 0 ", "Target time:"};
  std::string text;
  for (std::size_t size = 0; size <= 6; ++size) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < size; ++i) count *= sizeof BYTES - 1;
    for (std::size_t n = 0; n < count; ++n) {
      text.clear();
      for (std::size_t i = 0, rest = n; i < size; ++i, rest /= sizeof BYTES - 1)
        text += BYTES[rest % (sizeof BYTES - 1)];
      std::string scratch;
      ASSERT_EQ(with_hours(text, scratch), with_hours_by_search(text)) << "\"" << text << "\"";
      ASSERT_EQ(hours_prefix(text), hours_prefix_by_scan(text)) << "\"" << text << "\"";
      for (const std::string_view label : labels) {
        ASSERT_EQ(value_after_label(text, label), value_by_search(text, label)) << "\"" << text << "\"";
      }
      if (size > 5) continue;
      // Texts that begin with a label, or with all of it but its last byte.
      for (const std::string_view label : labels) {
        if (label.empty()) continue;
        const std::string starts[] = {std::string(label) + text,
                                      std::string(label.substr(0, label.size() - 1)) + text};
        for (const std::string& line : starts) {
          ASSERT_EQ(value_after_label(line, label), value_by_search(line, label)) << "\"" << line << "\"";
        }
      }
      // Runs of spaces as long as the training lines', around the text.
      for (const std::size_t spaces : {7, 8, 9, 15, 16, 17, 25}) {
        const std::string padded[] = {std::string(spaces, ' ') + text,
                                      text + std::string(spaces, ' ') + "5:00",
                                      "x" + std::string(spaces, ' ') + text + " 0"};
        for (const std::string& line : padded) {
          for (const std::string_view label : labels) {
            ASSERT_EQ(value_after_label(line, label), value_by_search(line, label)) << "\"" << line << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavo::cli
