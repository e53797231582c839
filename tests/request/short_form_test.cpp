// The short form's distances and times, and the messages for words it
// cannot read.
#include "request/short_form.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(ShortForm, Distances) {
  struct Case {
    const char* word;
    const char* text;
    bool in_miles;
  };
  const Case cases[] = {
      {"5km", "5", false},
      {"10K", "10", false},
      {"3.1mi", "3.1", true},
      {"6.2miles", "6.2", true},
      {"1mile", "1", true},
      {"mile", "1", true},
      {"marathon", "marathon", false},
      {"Marathon", "marathon", false},
      {"half", "half", false},
      {"half-marathon", "half", false},
      {".5km", ".5", false},
      {"10 km", "10", false},
      {"3.1 mi", "3.1", true},
      {"10 K", "10", false},
      {"half marathon", "half", false},
      {"halfmarathon", "half", false},
      {"mar", "marathon", false},
      {"MAR", "marathon", false},
      {"h mar", "half", false},
      {"H Mar", "half", false},
      {"3000m", "3", false},
      {"3000 M", "3", false},
      {"1500m", "1.5", false},
      {"1609.344m", "1.609344", false},
      {"800m", "0.8", false},
      {".5m", "0.0005", false},
      {"00042195m", "42.195", false},
      {"50000.m", "50", false},
  };
  for (const Case& c : cases) {
    ShortDistance distance;
    std::string error;
    ASSERT_TRUE(parse_short_distance(c.word, distance, error)) << c.word << ": " << error;
    EXPECT_EQ(distance.text, c.text) << c.word;
    EXPECT_EQ(distance.in_miles, c.in_miles) << c.word;
  }
  for (const char* word :
       {"5",       "km",      " km",   "5  km",   "5\tkm",       " 5km", "5km ", "5yards", "-5km",
        "1e3km",   "5.5.5km", "10kms", "10.5.km", "1/2marathon", "5mm",  "m",    "h",      "M",
        "3000 m ", "h  mar",  "hmar",  ""}) {
    ShortDistance distance;
    std::string error;
    EXPECT_FALSE(parse_short_distance(word, distance, error)) << word;
    EXPECT_NE(error.find("cannot read the distance " + quoted_word(word)), std::string::npos) << word;
  }
}

// The runner's numbers: digits and one point at most, each a number the
// field reading reads whole.
TEST(ShortForm, PlainNumbers) {
  struct Case {
    const char* text;
    bool with_fraction;
    bool without_fraction;
  };
  const Case cases[] = {
      {"5", true, true},     {"007", true, true},  {"5.", true, false},   {".5", true, false},
      {"5.25", true, false}, {".", false, false},  {"", false, false},    {"5.5.5", false, false},
      {"-5", false, false},  {"+5", false, false}, {"1e3", false, false}, {"1d3", false, false},
      {" 5", false, false},  {"5 ", false, false}, {"5,5", false, false}, {"0x10", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_plain_number(c.text, true), c.with_fraction) << '"' << c.text << '"';
    EXPECT_EQ(is_plain_number(c.text, false), c.without_fraction) << '"' << c.text << '"';
  }
  EXPECT_FALSE(is_plain_number(std::string_view("5\0", 2), true));
}

// Metres keep the digits written; the unit of the other words is theirs.
TEST(ShortForm, MetresKeepTheirNumber) {
  ShortDistance distance;
  std::string error;
  ASSERT_TRUE(parse_short_distance("1609.344m", distance, error));
  EXPECT_EQ(distance.metres, "1609.344");
  ASSERT_TRUE(parse_short_distance("5km", distance, error));
  EXPECT_EQ(distance.metres, "");
}

TEST(ShortForm, LongWordsAreNamedByTheirStart) {
  const std::string long_word(131072, 'a');
  ShortDistance distance;
  std::string error;
  EXPECT_FALSE(parse_short_distance(long_word, distance, error));
  EXPECT_EQ(error.substr(0, 85),
            "cannot read the distance \"" + std::string(40, 'a') + "...\" (131072 bytes)");
  EXPECT_EQ(quoted_word("10kms"), "\"10kms\"");
  // Never half of a two-byte character: the cut backs off to its start.
  const std::string accented = std::string(39, 'a') + "\xC3\xA9" + std::string(40, 'b');
  EXPECT_EQ(quoted_word(accented), "\"" + std::string(39, 'a') + "...\" (81 bytes)");
  // At most 40 bytes are quoted; control bytes and bytes of no valid UTF-8
  // character are escaped, so no message drives a terminal.
  const std::pair<std::string, std::string> quoted[] = {
      {std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
      {std::string(41, 'a'), "\"" + std::string(40, 'a') + "...\" (41 bytes)"},
      {"\x1b[31m20", "\"\\x1b[31m20\""},
      {std::string("5\0km", 4), "\"5\\x00km\""},
      {"a\tb\nc\x7f", "\"a\\x09b\\x0ac\\x7f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},                        // valid UTF-8 stays
      {"caf\xe9 \xff\xc0\x80", "\"caf\\xe9 \\xff\\xc0\\x80\""},  // invalid bytes do not
      {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},                   // a surrogate is no character
      {"\xf0\x9f\x8f\x83", "\"\xf0\x9f\x8f\x83\""},
      {"C:\\x1b", "\"C:\\\\x1b\""},  // a backslash is doubled
      {std::string(39, 'a') + "\x1b\x1b", "\"" + std::string(39, 'a') + "\\x1b...\" (41 bytes)"},
  };
  for (const auto& [word, expected] : quoted) EXPECT_EQ(quoted_word(word), expected) << word;
  // The page's single bytes: é is a character; C1 controls, the no-break
  // space and the soft hyphen would not show, and are written as bytes.
  const std::pair<std::string, std::string> page_texts[] = {
      {"caf\xe9\x85", "\"caf\xe9\\x85\""},
      {"\x80"
       "5",
       "\"\\x805\""},
      {"\xa0"
       "5",
       "\"\\xa05\""},
      {"5\xad"
       "0",
       "\"5\\xad0\""},
      {"\x9f\xa1\xac\xae\xff", "\"\\x9f\xa1\xac\xae\xff\""},
  };
  for (const auto& [word, expected] : page_texts) EXPECT_EQ(quoted_word(word, true), expected) << word;
}

TEST(ShortForm, Times) {
  struct Case {
    const char* word;
    const char* hours;
    const char* minutes;
    const char* seconds;
  };
  const Case cases[] = {
      {"20:00", "", "20", "00"},          {"3:10:00", "3", "10", "00"}, {"18:30.5", "", "18", "30.5"},
      {"75:00", "", "75", "00"},  // the first part may be as large as it likes
      {"0:59:59.99", "0", "59", "59.99"},
  };
  for (const Case& c : cases) {
    ShortTime time;
    std::string error;
    ASSERT_TRUE(parse_short_time(c.word, time, error)) << c.word << ": " << error;
    EXPECT_EQ(time.hours, c.hours);
    EXPECT_EQ(time.minutes, c.minutes);
    EXPECT_EQ(time.seconds, c.seconds);
    ShortTimeParts parts;
    ASSERT_TRUE(parse_short_time(c.word, parts, error)) << c.word << ": " << error;
    EXPECT_EQ(parts.hours, c.hours);
    EXPECT_EQ(parts.minutes, c.minutes);
    EXPECT_EQ(parts.seconds, c.seconds);
  }
  for (const char* word : {"20", "1:2:3:4", "20.5:00", "a:b", ":30", "20:", "-1:00", ""}) {
    ShortTime time;
    std::string error;
    EXPECT_FALSE(parse_short_time(word, time, error)) << word;
    EXPECT_NE(error.find("[h:]m:s"), std::string::npos) << word;
    ShortTimeParts parts;
    EXPECT_FALSE(parse_short_time(word, parts, error)) << word;
  }
  // A part of 60 or more under a larger one is a typo, not a carry.
  const std::pair<const char*, const char*> typos[] = {
      {"40:60", "its seconds \"60\" are 60 or more; under the minutes"},
      {"1:75:00", "its minutes \"75\" are 60 or more; under the hours"},
      {"0:0:1200", "its seconds \"1200\" are 60 or more; under the minutes"},
      {"2:60:00", "its minutes \"60\" are 60 or more; under the hours"},
      {"1:00:060.5", "its seconds \"060.5\" are 60 or more; under the minutes"},
  };
  for (const auto& [word, part] : typos) {
    ShortTimeParts parts;
    std::string error;
    EXPECT_FALSE(parse_short_time(word, parts, error)) << word;
    EXPECT_EQ(error, "cannot read the time \"" + std::string(word) + "\": " + part + " they go from 0 to 59");
  }
  // A number too long for the form's field is read whole or refused.
  const std::string zeros(90, '0');
  const std::pair<std::string, const char*> fitted[] = {
      {zeros + "59", "59"},
      {"5." + zeros, "5."},
      {zeros + ".5" + zeros, "0.5"},
      {zeros, "0"},
      {std::string(79, '1'), nullptr},
      {"20", "20"},
  };
  for (const auto& [text, expected] : fitted) {
    std::string_view number = text;
    EXPECT_TRUE(fit_form_field(number)) << text;
    EXPECT_EQ(number, expected == nullptr ? text : std::string(expected));
  }
  const std::string eighty(80, '1');
  std::string_view too_long = eighty;
  EXPECT_FALSE(fit_form_field(too_long));
  for (const char* under : {"0", "59", "059", "59.999", "00059", ".5", "5."})
    EXPECT_TRUE(is_under_sixty(under)) << under;
  for (const char* over : {"60", "060", "60.0", "99", "100", "1200"})
    EXPECT_FALSE(is_under_sixty(over)) << over;
}

}  // namespace
}  // namespace tavo
