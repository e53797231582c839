#include "request/short_form.h"

#include <vector>

namespace tavo {

namespace {

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

bool is_plain_number(const std::string& text, bool fraction_allowed) {
  bool any_digit = false;
  bool seen_point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      any_digit = true;
    } else if (c == '.' && fraction_allowed && !seen_point) {
      seen_point = true;
    } else {
      return false;
    }
  }
  return any_digit;
}

bool parse_short_distance(const std::string& word, ShortDistance& distance, std::string& error,
                          const char* what) {
  const std::string lower = lower_case(word);
  if (lower == "marathon") {
    distance = {"marathon", false};
    return true;
  }
  if (lower == "half" || lower == "half-marathon" || lower == "halfmarathon") {
    distance = {"half", false};
    return true;
  }
  if (lower == "mile") {
    distance = {"1", true};
    return true;
  }
  struct Unit {
    const char* suffix;
    bool in_miles;
  };
  // Longer suffixes first, so "miles" is not read as "mi" + "les".
  static constexpr Unit UNITS[] = {
      {"miles", true}, {"mile", true}, {"mi", true}, {"km", false}, {"k", false}};
  for (const Unit& unit : UNITS) {
    const std::string suffix = unit.suffix;
    if (lower.size() > suffix.size() &&
        lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0) {
      const std::string number = word.substr(0, word.size() - suffix.size());
      if (!is_plain_number(number, true)) break;
      distance = {number, unit.in_miles};
      return true;
    }
  }
  error = std::string("cannot read the ") + what + " \"" + word +
          "\": give a number with its unit (5km, 10k, 3.1mi) or marathon, half or mile";
  return false;
}

bool parse_short_time(const std::string& word, ShortTime& time, std::string& error) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto colon = word.find(':', start);
    parts.push_back(word.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  bool readable = parts.size() == 2 || parts.size() == 3;
  for (std::size_t i = 0; readable && i < parts.size(); ++i) {
    readable = is_plain_number(parts[i], i + 1 == parts.size());
  }
  if (!readable) {
    error = "cannot read the time \"" + word + "\": give it as [h:]m:s, for example 20:00 or 3:10:00";
    return false;
  }
  time = parts.size() == 3 ? ShortTime{parts[0], parts[1], parts[2]} : ShortTime{"", parts[0], parts[1]};
  return true;
}

}  // namespace tavo
