// Every spelling of the two races, and words that are none, with and
// without the calculator's single letters.
#include "request/race_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavo {
namespace {

TEST(RaceNames, EverySpellingAndNone) {
  struct Case {
    const char* word;
    NamedRace without_letters;
    NamedRace with_letters;
  };
  constexpr NamedRace none = NamedRace::none;
  constexpr NamedRace marathon = NamedRace::marathon;
  constexpr NamedRace half = NamedRace::half;
  const Case cases[] = {
      {"marathon", marathon, marathon},
      {"Marathon", marathon, marathon},
      {"MARATHON", marathon, marathon},
      {"mar", marathon, marathon},
      {"Mar", marathon, marathon},
      {"m", none, marathon},
      {"M", none, marathon},
      {"half", half, half},
      {"Half", half, half},
      {"half marathon", half, half},
      {"Half-Marathon", half, half},
      {"halfmarathon", half, half},
      {"h mar", half, half},
      {"H MAR", half, half},
      {"h", none, half},
      {"H", none, half},
      // Nothing around a spelling, nothing between its letters but its own.
      {" half", none, none},
      {"half ", none, none},
      {"half  marathon", none, none},
      {"h-mar", none, none},
      {"hmar", none, none},
      {"marathons", none, none},
      {"mara", none, none},
      {"ma", none, none},
      {"mile", none, none},
      {"mi", none, none},
      {"", none, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(race_named(c.word, RaceLetters::refused), c.without_letters) << "\"" << c.word << "\"";
    EXPECT_EQ(race_named(c.word, RaceLetters::read), c.with_letters) << "\"" << c.word << "\"";
  }
  // A NUL inside the word is a byte like any other.
  EXPECT_EQ(race_named(std::string_view("mar\0", 4), RaceLetters::read), none);
}

}  // namespace
}  // namespace tavo
