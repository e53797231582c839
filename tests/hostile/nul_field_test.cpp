// A field text holding a NUL byte ends at the NUL, as a Windows edit
// control's text does; and a field is read as at most its first 79 bytes.
// What follows a NUL never reaches a calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "calculator/calculate.h"
#include "calculator/memory_form.h"

namespace tavo {
namespace {

// A text as typed, each | standing for a NUL byte.
std::string typed(const char* text) {
  // Keeps the full length: "5|0" becomes three bytes, 5, NUL and 0.
  std::string bytes = text;
  std::replace(bytes.begin(), bytes.end(), '|', '\0');
  return bytes;
}

std::string read(InMemoryForm& form, TextField field) {
  char text[FIELD_TEXT_CAPACITY];
  // Filling with '#' first makes a missing terminator show: if read_text wrote no NUL, the search
  // below reaches the end of the array.
  std::fill(std::begin(text), std::end(text), '#');
  form.read_text(field, text);
  EXPECT_NE(std::find(std::begin(text), std::end(text), '\0'), std::end(text)) << "not terminated";
  // Building the string from the array stops at the first NUL, so the result is exactly the text
  // that was read.
  return text;
}

TEST(NulInField, AReadEndsAtTheFirstNul) {
  struct Case {
    std::string typed;
    std::string read;
  };
  // The cases straddle the 79-byte limit. 78 or 79 ones before a NUL are read in full, 100 ones
  // are cut to 79, and with 85 twos the NUL after them is never reached.
  const Case cases[] = {
      {typed("5|0"), "5"},
      {typed("|5"), ""},
      {typed("12||3"), "12"},
      {std::string(78, '1') + typed("|99"), std::string(78, '1')},
      {std::string(79, '1') + typed("|99"), std::string(79, '1')},
      {std::string(100, '1'), std::string(79, '1')},               // the 80th byte is never read
      {std::string(85, '2') + typed("|9"), std::string(79, '2')},  // nor a NUL past it
  };
  for (const Case& c : cases) {
    // Each case is checked on every one of the five text fields, each time on a fresh form.
    for (const TextField field :
         {TextField::distance, TextField::hours, TextField::minutes, TextField::seconds, TextField::target}) {
      InMemoryForm form;
      form.type_text(field, c.typed);
      EXPECT_EQ(read(form, field), c.read) << c.typed.size() << " bytes typed";
    }
  }
}

struct Fields {
  std::string distance, hours, minutes, seconds, target;
};

InMemoryForm calculated(const Fields& fields) {
  InMemoryForm form;
  form.enter({fields.distance, false, fields.hours, fields.minutes, fields.seconds, fields.target, false});
  calculate(form);
  return form;
}

// Only warnings, result fields and lists are compared, not the field texts, which differ on
// purpose in the bytes after the NUL.
void expect_same_results(const InMemoryForm& got, const InMemoryForm& expected, const std::string& what) {
  EXPECT_EQ(got.warnings(), expected.warnings()) << what;
  for (const ResultField field : {ResultField::index_line, ResultField::pace_per_mile,
                                  ResultField::pace_per_km, ResultField::target_time}) {
    EXPECT_EQ(got.result(field), expected.result(field)) << what;
  }
  EXPECT_EQ(got.lines(List::training_paces), expected.lines(List::training_paces)) << what;
  EXPECT_EQ(got.lines(List::equivalents), expected.lines(List::equivalents)) << what;
}

TEST(NulInField, TheCalculationSeesOnlyTheTextBeforeTheNul) {
  struct Case {
    Fields with_nul;
    Fields as_read;
    const char* what;
  };
  // Each pair differs only in what follows a NUL, so equal results show that those bytes never
  // reached the calculation. For example, distance "5|0" must give the results for 5 km, not 50
  // km.
  const Case cases[] = {
      {{typed("5|0"), "", "20", "", "10"}, {"5", "", "20", "", "10"}, "distance 5, not 50"},
      {{"5", typed("|1"), "20", "", "10"}, {"5", "", "20", "", "10"}, "hours empty, not 1"},
      {{"5", "", typed("2|0"), "", "10"}, {"5", "", "2", "", "10"}, "minutes 2, not 20"},
      {{"5", "", "20", typed("3|0"), "10"}, {"5", "", "20", "3", "10"}, "seconds 3, not 30"},
      {{"5", "", "20", "", typed("1|5")}, {"5", "", "20", "", "1"}, "target 1: too short"},
      {{typed("|m"), "3", "", "", ""}, {"", "3", "", "", ""}, "no marathon shortcut after a NUL"},
      {{typed("h|x"), "1", "30", "", ""}, {"h", "1", "30", "", ""}, "the shortcut before a NUL counts"},
      {{"5", "", typed("|20"), "", ""}, {"5", "", "", "", ""}, "time empty: stopped"},
  };
  // Both forms are calculated from scratch, so any difference can only come from the bytes after
  // the NUL.
  for (const Case& c : cases) {
    expect_same_results(calculated(c.with_nul), calculated(c.as_read), c.what);
  }
}

}  // namespace
}  // namespace tavo
