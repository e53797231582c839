#include "request/race_names.h"

namespace tavo {

namespace {

struct RaceSpelling {
  std::string_view lower;
  NamedRace race;
  bool is_letter;  // the calculator's own single letter
};

constexpr RaceSpelling RACE_SPELLINGS[] = {
    {"marathon", NamedRace::marathon, false},
    {"mar", NamedRace::marathon, false},
    {"m", NamedRace::marathon, true},
    {"half", NamedRace::half, false},
    {"half marathon", NamedRace::half, false},
    {"half-marathon", NamedRace::half, false},
    {"halfmarathon", NamedRace::half, false},
    {"h mar", NamedRace::half, false},
    {"h", NamedRace::half, true},
};

bool same_in_lower_case(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

NamedRace race_named(std::string_view word, RaceLetters letters) {
  for (const RaceSpelling& spelling : RACE_SPELLINGS) {
    if (spelling.is_letter && letters == RaceLetters::refused) continue;
    if (same_in_lower_case(word, spelling.lower)) return spelling.race;
  }
  return NamedRace::none;
}

}  // namespace tavo
