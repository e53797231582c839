// The page's fields read as runners type them: the texts the calculator is
// given, the sentence saying how they were read, and the refusals.
#include "request/typed_request.h"

#include <gtest/gtest.h>

#include "request/typed_answer.h"

namespace tavo {
namespace {

// Builds a FormEntries from positional texts and options; the target defaults to empty text with
// its miles option checked, so cases without a target can leave both out.
FormEntries typed(const char* distance, bool distance_in_miles, const char* hours, const char* minutes,
                  const char* seconds, const char* target = "", bool target_in_miles = true) {
  return {distance, distance_in_miles, hours, minutes, seconds, target, target_in_miles};
}

// Each case pairs what was typed with the entries the reading should pass on and the sentence it
// should say. Units in the word replace the chosen option: "1500m" with miles checked reads as
// "1.5" with km, and "mile" becomes "1" in miles, while race words such as "half" stay as words,
// trimmed of spaces.
TEST(TypedRequest, ReadsWhatRunnersType) {
  struct Case {
    FormEntries typed;
    FormEntries read;
    const char* read_as;
  };
  // The first group sees units in words win, the second sees plain numbers go through untouched
  // (even " 1d1"), and the third sees times split into hours, minutes and seconds, with the typed
  // words kept only where the clock rounds them.
  const Case cases[] = {
      // A unit in the word wins over the unit chosen.
      {typed("10k", true, "", "45:00", ""), typed("10", false, "", "45", "00"), "10 km in 45:00"},
      {typed("10K", true, "", "", "45 min"), typed("10", false, "", "45", ""), "10 km in 45:00"},
      {typed("10 km", true, "", "", "45min"), typed("10", false, "", "45", ""), "10 km in 45:00"},
      {typed("1500m", true, "", "4:05.5", ""), typed("1.5", false, "", "4", "05.5"), "1500 m in 4:05.5"},
      {typed("3.1mi", false, "1:39:44", "", ""), typed("3.1", true, "1", "39", "44"), "3.1 miles in 1:39:44"},
      // "mile" is a mile, not the marathon that its m would make it.
      {typed("5", false, "", "20", "", "mile", false), typed("5", false, "", "20", "", "1", true),
       "5 km in 20:00, target 1 mile"},
      {typed(" half ", false, "1", "39", "44", "Marathon"), typed("half", false, "1", "39", "44", "Marathon"),
       "the half-marathon in 1:39:44, target the marathon"},
      {typed("m", true, "3", "", "", "h", false), typed("m", true, "3", "", "", "h", false),
       "the marathon in 3:00:00, target the half-marathon"},
      // Plain numbers go to the calculator exactly as typed.
      {typed("10", true, "", "4", "30"), typed("10", true, "", "4", "30"), "10 miles in 4:30.0"},
      {typed(" 1d1", false, "", "40", "", "0", false), typed(" 1d1", false, "", "40", "", "0", false),
       "10 km in 40:00"},
      {typed("5", false, "", "", "1200.5"), typed("5", false, "", "", "1200.5"),
       "5 km in 20:00 (typed 1200.5 s)"},
      {typed("5", false, "", "90", "75"), typed("5", false, "", "90", "75"), "5 km in 1:31:15"},
      {typed("5", false, "", "-20", "", "-3", false), typed("5", false, "", "-20", "", "-3", false),
       "5 km in -20:00, target -3 km"},
      {typed("5", false, "0.5", "", ""), typed("5", false, "0.5", "", ""), "5 km in 30:00"},
      {typed("", true, "", "", ""), typed("", true, "", "", ""), "no distance in no time"},
      // A time is said one way, as the results write times; what was typed
      // beside it only where that clock rounds it.
      {typed("mile", false, "", "5:59.4", ""), typed("1", true, "", "5", "59.4"), "1 mile in 5:59.4"},
      {typed("10", false, "1:05:03.5", "", ""), typed("10", false, "1", "05", "03.5"),
       "10 km in 1:05:04 (typed 1:05:03.5)"},
      {typed("mile", false, "", "8", "17.86"), typed("1", true, "", "8", "17.86"),
       "1 mile in 8:17.9 (typed 8 min 17.86 s)"},
      {typed("m", false, "", "", "2.109e+04"), typed("m", false, "", "", "2.109e+04"),
       "the marathon in 5:51:30"},
      {typed("5", false, "", "20.00000000000000000000000001", ""),
       typed("5", false, "", "20.00000000000000000000000001", ""), "5 km in 20:00"},
  };
  for (const Case& c : cases) {
    const TypedReading reading = read_typed_request(c.typed);
    // The streamed text is built only when the check fails, that is when refusals hold at least
    // one entry, so front() always has an element to read.
    EXPECT_TRUE(reading.refusals.empty()) << c.read_as << ": " << reading.refusals.front().message;
    // Each entry is compared on its own, so a failure names the field that differs and the case's
    // sentence.
    EXPECT_EQ(reading.entries.distance, c.read.distance) << c.read_as;
    EXPECT_EQ(reading.entries.distance_in_miles, c.read.distance_in_miles) << c.read_as;
    EXPECT_EQ(reading.entries.hours, c.read.hours) << c.read_as;
    EXPECT_EQ(reading.entries.minutes, c.read.minutes) << c.read_as;
    EXPECT_EQ(reading.entries.seconds, c.read.seconds) << c.read_as;
    EXPECT_EQ(reading.entries.target, c.read.target) << c.read_as;
    EXPECT_EQ(reading.entries.target_in_miles, c.read.target_in_miles) << c.read_as;
    EXPECT_EQ(reading.read_as, c.read_as);
  }
}

// Each typed form here must produce exactly one refusal, naming the field at fault and carrying
// the whole message shown to the runner.
TEST(TypedRequest, RefusesAndNamesTheField) {
  struct Case {
    FormEntries typed;
    TypedField field;
    std::string message;
  };
  // Eighty digits, one more than the 79 characters the refusal message says the calculator reads.
  const std::string long_text(80, '5');
  // Messages escape control bytes as \xNN but keep a single page byte such as \xe9 as it is;
  // "1:30" for the half-marathon reads as 1 min 30 s and is refused as faster than the world
  // record.
  const Case cases[] = {
      {typed("5,5", false, "", "25", ""), TypedField::distance,
       "Distance: cannot read \"5,5\". Use a point for decimals, as in 5.5."},
      {typed("10 furlongs", false, "", "25", ""), TypedField::distance,
       "Distance: cannot read \"10 furlongs\". Type a number (in the unit chosen beside it), a number with "
       "its "
       "unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon)."},
      {typed("5", false, "", "12abc", ""), TypedField::minutes,
       "Minutes: cannot read \"12abc\". Type a number, or the whole time as 45:00, 1:39:44 or 45 min."},
      {typed("5", false, "1", "4:30", ""), TypedField::minutes,
       "Minutes: \"4:30\" is a whole time; clear the other time boxes, or give each part in its own box."},
      {typed("5", false, "", "", "\x01"), TypedField::seconds,
       "Seconds: cannot read \"\\x01\". Type a number, or the whole time as 45:00, 1:39:44 or 45 min."},
      // Controls are escaped, a character of the page's single bytes is not.
      {typed("\x1b[31m5\xe9\x85", false, "", "20", ""), TypedField::distance,
       "Distance: cannot read \"\\x1b[31m5\xe9\\x85\". Type a number (in the unit chosen beside it), a "
       "number "
       "with its unit (10k, 10 km, 3.1 mi) or a race (mile, half, marathon)."},
      {typed("5", false, "", "20", "", "inf"), TypedField::target,
       "Target: cannot read \"inf\". Type a number (in the unit chosen beside it), a number with its unit "
       "(10k, "
       "10 km, 3.1 mi) or a race (mile, half, marathon)."},
      {typed(long_text.c_str(), false, "", "20", ""), TypedField::distance,
       "Distance: the text is longer than the 79 characters the calculator reads."},
      // Seconds of 60 or more under the minutes are a typo.
      {typed("5", false, "", "40:60", ""), TypedField::minutes,
       "Minutes: cannot read the time \"40:60\": its seconds \"60\" are 60 or more; under the minutes they "
       "go from 0 to 59."},
      {typed("half", false, "1h99m", "", ""), TypedField::hours,
       "Hours: cannot read the time \"1h99m\": its minutes \"99\" are 60 or more; under the hours they go "
       "from 0 to 59."},
      // A whole time faster than the world records is a misreading.
      {typed("half", false, "", "1:30", ""), TypedField::minutes,
       "Minutes: the time \"1:30\" for the half-marathon reads as 1 min 30 s, faster than the world record "
       "(57:30): for 1 h 30 min write 1:30:00."},
      {typed("10", false, "2:00", "", ""), TypedField::hours,
       "Hours: the time \"2:00\" for 10 km reads as 2 min, faster than the world record (26:11): for 2 h "
       "write 2:00:00."},
  };
  for (const Case& c : cases) {
    const TypedReading reading = read_typed_request(c.typed);
    // ASSERT rather than EXPECT, so the indexing of refusals[0] below runs only when there is
    // exactly one refusal.
    ASSERT_EQ(reading.refusals.size(), 1u) << c.message;
    EXPECT_EQ(reading.refusals[0].field, c.field) << c.message;
    EXPECT_EQ(reading.refusals[0].message, c.message);
    // A refused reading says nothing: read_as stays empty.
    EXPECT_EQ(reading.read_as, "");
  }
}

// Texts given to the calculator unchanged are said as the calculator reads
// them, which is not always as a runner would.
TEST(TypedRequest, FormTextsReadAsTheCalculatorReadsThem) {
  // form_read_as says the texts as the calculator itself reads them, and also reports the target's
  // words through its pointer argument.
  struct Case {
    FormEntries form;
    const char* read_as;
    const char* target_words;
  };
  // 78 spaces and "20" make 80 bytes; only 79 are read, leaving 78 spaces and "2", so the minutes
  // read as 2 and the sentence says "2:00.0".
  const std::string minutes_past_79_bytes = std::string(78, ' ') + "20";
  // Unlike read_typed_request, this reading ignores units in words: "10k" with miles checked is 10
  // miles, and "mile" with its leading m is the marathon.
  const Case cases[] = {
      {typed("5", false, "", "20", "00", "10", false), "5 km in 20:00, target 10 km", "10 km"},
      {typed("10k", true, "", "45", ""), "10 miles in 45:00", ""},
      {typed("mile", true, "3", "", ""), "the marathon in 3:00:00", ""},
      {typed("Half", false, "1", "39", "44", "0", false), "the half-marathon in 1:39:44", ""},
      {typed("marathon", false, "", "190", "", "h", true),
       "the marathon in 3:10:00, target the half-marathon", "the half-marathon"},
      // White space before a race name leaves no race, and no number.
      {typed(" half", false, "", "20", ""), "no distance in 20:00", ""},
      {typed("3.1", true, "", "20min", "", "1", true), "3.1 miles in 20:00, target 1 mile", "1 mile"},
      {typed("5", false, "", minutes_past_79_bytes.c_str(), ""), "5 km in 2:00.0", ""},
      {typed("5", false, "", "", ""), "5 km in no time", ""},
      // Only the number read is said, never what follows it (a control code, say).
      {typed("5\x1b[31m", false, "1e20\x1b[31m", "", "", " 10 \x01", false), "5 km in 1e20 h, target 10 km",
       "10 km"},
  };
  for (const Case& c : cases) {
    // Starts as "unset" so the check below shows that form_read_as wrote the words, even where the
    // expected words are empty.
    std::string target_words = "unset";
    EXPECT_EQ(form_read_as(c.form, &target_words), c.read_as);
    EXPECT_EQ(target_words, c.target_words) << c.read_as;
  }
}

TEST(TypedAnswer, RefusalsAndFaultsAsJson) {
  EXPECT_EQ(
      typed_answer_json(typed("5,5", false, "", "25", "", "\xe9", true)),
      "{\"refused\": [{\"field\": \"distance\", \"message\": \"Distance: cannot read \\\"5,5\\\". Use a "
      "point "
      "for decimals, as in 5.5.\"}, {\"field\": \"target\", \"message\": \"Target: cannot read "
      "\\\"\\u00e9\\\". "
      "Type a number (in the unit chosen beside it), a number with its unit (10k, 10 km, 3.1 mi) or a race "
      "(mile, half, marathon).\"}]}");
  // Each expected text is looked for with find, so only its presence matters, not the keys around
  // it; each request names the one fault it expects, or none.
  const std::pair<FormEntries, const char*> faults[] = {
      {typed("5", false, "", "", ""), "\"faults\": [\"time\"]"},
      {typed("1", false, "", "20", ""), "\"faults\": [\"distance\"]"},
      {typed("60", false, "", "200", ""), "\"faults\": [\"distance\"]"},
      {typed("5", false, "", "20", "", "60", false), "\"faults\": [\"target\"]"},
      {typed("5", false, "", "20", "", "1", false), "\"faults\": [\"target\"]"},
      {typed("5", false, "", "20", "", "10", false), "\"faults\": []"},
  };
  for (const auto& [request, expected] : faults) {
    const std::string json = typed_answer_json(request);
    EXPECT_NE(json.find(expected), std::string::npos) << json;
  }
  // "10k" with miles checked is given on as "10" in km, "45:00" is split into minutes "45" and
  // seconds "00", and the target "mile" is given as "1" in miles.
  const std::string ten_k = typed_answer_json(typed("10k", true, "", "45:00", "", "mile", false));
  // Each part must appear as one contiguous run of the JSON, in whatever place it falls.
  for (const char* part : {
           "{\"read_as\": \"10 km in 45:00, target 1 mile\", \"faults\": [], ",
           "\"given\": {\"distance\": \"10\", \"hours\": \"\", \"minutes\": \"45\", \"seconds\": \"00\", "
           "\"target\": \"1\", \"distance_unit\": \"km\", \"target_unit\": \"miles\"}, ",
           "\"answer\": {\"stopped\": false, \"warnings\": [], \"index_line\": \"TAVO = 45.3\"",
           "\"target\": [\"Target, 1 mile\", \"6:22\", \"6:22.4\", \"3:57.6\", \"Target\"]",
       }) {
    // On failure, prints the missing part and then the whole JSON.
    EXPECT_NE(ten_k.find(part), std::string::npos) << part << "\n" << ten_k;
  }
  // With distance but no time the calculation stops, and the JSON then ends with a null "tables"
  // value.
  const std::string stopped = typed_answer_json(typed("5", false, "", "", ""));
  // 15 is the length of "tables": null} with its quotes, colon, space and closing brace, so the
  // JSON must be at least that long.
  EXPECT_EQ(stopped.substr(stopped.size() - 15), "\"tables\": null}");
}

}  // namespace
}  // namespace tavo
