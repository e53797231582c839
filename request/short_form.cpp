#include "request/short_form.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "numtext/text_to_number.h"
#include "request/race_names.h"

namespace tavo {

bool is_plain_number(std::string_view text, bool fraction_allowed) {
  // The runner's narrowing; the number itself is the field reading's.
  if (text.find_first_not_of(fraction_allowed ? "0123456789." : "0123456789") != std::string_view::npos)
    return false;
  return is_field_number(std::string(text));
}

namespace {

// The length of the valid UTF-8 character at `at` (1 to 4), or 0 for a byte
// that does not start one: a stray continuation, an overlong form, a
// surrogate, beyond U+10FFFF or cut short.
std::size_t utf8_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

void append_escaped_byte(std::string& out, unsigned char c) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += "\\x";
  out += HEX[c >> 4];
  out += HEX[c & 0xF];
}

}  // namespace

std::string escaped_text(std::string_view text, bool latin1) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // On the page the no-break space looks like a space and the soft hyphen
    // like nothing: written as bytes, they show.
    const bool invisible = latin1 && (c == 0xA0 || c == 0xAD);
    const bool control = c < 0x20 || c == 0x7F || (latin1 && c >= 0x80 && c <= 0x9F) || invisible;
    if (c == '\\') {
      out += "\\\\";
      ++i;
      continue;
    }
    const std::size_t length = control ? 0 : latin1 ? 1 : utf8_length(text, i);
    if (length == 0) {
      append_escaped_byte(out, c);
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string quoted_word(std::string_view word, bool latin1) {
  constexpr std::size_t SHOWN_BYTES = 40;
  if (word.size() <= SHOWN_BYTES) return "\"" + escaped_text(word, latin1) + "\"";
  std::size_t end = SHOWN_BYTES;
  // Back off over UTF-8 continuation bytes to the start of a character.
  if (!latin1) {
    while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
    if (end == 0) end = SHOWN_BYTES;
  }
  return "\"" + escaped_text(word.substr(0, end), latin1) + "...\" (" + std::to_string(word.size()) +
         " bytes)";
}

bool fit_form_field(std::string_view& plain_number) {
  constexpr std::size_t FIELD_BYTES = 79;
  if (plain_number.size() <= FIELD_BYTES) return true;
  const std::size_t point = plain_number.find('.');
  std::string_view number = plain_number;
  while (number.size() > 1 && number[0] == '0' && number[1] != '.') number.remove_prefix(1);
  if (point != std::string_view::npos) {
    while (number.back() == '0') number.remove_suffix(1);
  }
  if (number.size() > FIELD_BYTES) return false;
  plain_number = number;
  return true;
}

bool is_under_sixty(std::string_view plain_number) {
  const std::size_t point = std::min(plain_number.find('.'), plain_number.size());
  std::size_t start = 0;
  while (start < point && plain_number[start] == '0') ++start;
  const std::size_t whole_digits = point - start;
  return whole_digits < 2 || (whole_digits == 2 && plain_number[start] < '6');
}

std::string sixty_or_more_message(std::string_view word, const char* part, std::string_view part_text,
                                  const char* larger_part) {
  return "cannot read the time " + quoted_word(word) + ": its " + part + " " + quoted_word(part_text) +
         " are 60 or more; under the " + larger_part + " they go from 0 to 59";
}

namespace {

// "3000" metres -> "3" km, "1609.344" -> "1.609344", ".5" -> "0.0005": the
// same digits, the point three places to the left.
std::string metres_as_km_text(const std::string& metres) {
  const auto point = metres.find('.');
  const std::string whole = metres.substr(0, point);
  const std::string digits = whole + (point == std::string::npos ? "" : metres.substr(point + 1));
  const long point_at = static_cast<long>(whole.size()) - 3;
  std::string km = point_at <= 0 ? "0." + std::string(static_cast<std::size_t>(-point_at), '0') + digits
                                 : digits.substr(0, static_cast<std::size_t>(point_at)) + "." +
                                       digits.substr(static_cast<std::size_t>(point_at));
  const auto first_kept = std::min(km.find_first_not_of('0'), km.find('.') - 1);
  km.erase(0, first_kept);
  while (km.back() == '0') km.pop_back();
  if (km.back() == '.') km.pop_back();
  return km;
}

}  // namespace

namespace {

bool too_long(std::string_view word, const char* what, std::string& error) {
  error = std::string("cannot read the ") + what + " " + quoted_word(word) +
          ": its number is longer than the 79 characters the calculator reads, even without leading zeros";
  return false;
}

}  // namespace

bool parse_short_distance(std::string_view word, ShortDistance& distance, std::string& error,
                          const char* what) {
  // The word's letters compared in lower case, in place: no lower-case copy.
  const auto ends_with = [&word](std::string_view lower_name) {
    if (word.size() < lower_name.size()) return false;
    const std::size_t start = word.size() - lower_name.size();
    for (std::size_t i = 0; i < lower_name.size(); ++i) {
      char c = word[start + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != lower_name[i]) return false;
    }
    return true;
  };
  const auto is = [&](std::string_view lower_name) {
    return word.size() == lower_name.size() && ends_with(lower_name);
  };
  const auto set = [&distance](std::string_view text, bool in_miles) {
    distance.text.assign(text);
    distance.in_miles = in_miles;
    distance.metres.clear();
  };
  switch (race_named(word, RaceLetters::refused)) {
    case NamedRace::marathon:
      set("marathon", false);
      return true;
    case NamedRace::half:
      set("half", false);
      return true;
    case NamedRace::none:
      break;
  }
  if (is("mile")) {
    set("1", true);
    return true;
  }
  enum class Unit { km, miles, metres };
  struct Suffix {
    std::string_view text;
    Unit unit;
  };
  // Longer suffixes first, so "miles" is not read as "mi" + "les", nor "km" as "k" + "m".
  static constexpr Suffix SUFFIXES[] = {{"miles", Unit::miles}, {"mile", Unit::miles}, {"mi", Unit::miles},
                                        {"km", Unit::km},       {"k", Unit::km},       {"m", Unit::metres}};
  for (const Suffix& suffix : SUFFIXES) {
    if (word.size() <= suffix.text.size() || !ends_with(suffix.text)) continue;
    std::string_view number = word.substr(0, word.size() - suffix.text.size());
    // One space may part the number from its unit.
    if (number.size() > 1 && number.back() == ' ') number.remove_suffix(1);
    if (!is_plain_number(number, true)) break;
    if (suffix.unit == Unit::metres) {
      const std::string metres(number);
      std::string km = metres_as_km_text(metres);
      std::string_view km_text = km;
      if (!fit_form_field(km_text)) return too_long(word, what, error);
      set(km_text, false);
      distance.metres = metres;
    } else {
      if (!fit_form_field(number)) return too_long(word, what, error);
      set(number, suffix.unit == Unit::miles);
    }
    return true;
  }
  error = std::string("cannot read the ") + what + " " + quoted_word(word) +
          ": give a number with its unit (5km, 10k, 3.1mi, 3000m, or 10 km with one space) or "
          "marathon, half or mile";
  return false;
}

bool parse_short_time(std::string_view word, ShortTimeParts& time, std::string& error) {
  // Two or three parts parted by colons; a fourth makes the word unreadable.
  std::string_view parts[3];
  std::size_t part_count = 0;
  bool readable = true;
  const std::string_view whole = word;
  for (std::string_view::size_type start = 0;;) {
    if (part_count == std::size(parts)) {
      readable = false;
      break;
    }
    const auto colon = whole.find(':', start);
    parts[part_count++] = whole.substr(start, colon - start);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  readable = readable && part_count >= 2;
  for (std::size_t i = 0; readable && i < part_count; ++i) {
    readable = is_plain_number(parts[i], i + 1 == part_count);
  }
  if (!readable) {
    error =
        "cannot read the time " + quoted_word(word) + ": give it as [h:]m:s, for example 20:00 or 3:10:00";
    return false;
  }
  for (std::size_t i = 0; i < part_count; ++i) {
    if (!fit_form_field(parts[i])) return too_long(word, "time", error);
  }
  // A part under a larger one at 60 or more is a typo ("40:60", "1:75:00"),
  // not a carry: refused, named.
  static const char* const NAMES[] = {"minutes", "seconds"};
  for (std::size_t i = 1; i < part_count; ++i) {
    if (!is_under_sixty(parts[i])) {
      error = sixty_or_more_message(word, NAMES[i + 2 - part_count], parts[i],
                                    i + 2 - part_count == 0 ? "hours" : "minutes");
      return false;
    }
  }
  if (part_count == 3) {
    time = {parts[0], parts[1], parts[2]};
  } else {
    time = {{}, parts[0], parts[1]};
  }
  return true;
}

bool parse_short_time(std::string_view word, ShortTime& time, std::string& error) {
  ShortTimeParts parts;
  if (!parse_short_time(word, parts, error)) return false;
  // Field by field: a reused time keeps its strings' room.
  time.hours.assign(parts.hours);
  time.minutes.assign(parts.minutes);
  time.seconds.assign(parts.seconds);
  return true;
}

}  // namespace tavo
