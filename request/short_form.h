// The short way of writing a request on the command line.
//
// A distance is a number with its unit, or a race name: "5km", "10k",
// "3.1mi", "6.2miles", "3000m", "mile", or a race by any of its spellings
// (request/race_names.h: "marathon", "mar", "half", "h mar", ...). A
// single space may stand between the number and its unit ("10 km",
// "3.1 mi"); nothing else may (no "10kms", "10.5.km", "1/2marathon").
// Units and names ignore case. A time is "[h:]m:s", each part a number,
// the seconds may have a fraction; minutes and seconds under a larger part
// are under 60 ("40:60" and "1:75:00" are refused, naming the part). Each
// fills the same form fields that the long options fill: "5km" is the
// distance text "5" with km chosen, "marathon" and "half" are distance
// texts the calculator reads as those races, and "20:00" is the minutes
// text "20" and the seconds text "00". Metres become the kilometre text
// with the same digits, the decimal point moved three places, so that the
// form reads the very number written.
//
//   "5km"     -> text "5", km        "3.1 mi" -> text "3.1", miles
//   "3000m"   -> text "3", km        "1609.344m" -> text "1.609344", km
//   "3:10:00" -> hours "3", minutes "10", seconds "00"
//   "5"       -> error: the unit is missing
#pragma once

#include <string>
#include <string_view>

namespace tavo {

struct ShortDistance {
  std::string text;  // the form's distance text
  bool in_miles = false;
  std::string metres{};  // the number as written when the word was in metres ("3000"), else empty
};

struct ShortTime {
  std::string hours;
  std::string minutes;
  std::string seconds;
};

// On failure, return false and say why in `error`, naming the word `what`
// ("cannot read the target \"5\": ..."); a long word is named by its start.
bool parse_short_distance(std::string_view word, ShortDistance& distance, std::string& error,
                          const char* what = "distance");
bool parse_short_time(std::string_view word, ShortTime& time, std::string& error);
// The same reading, each part a view of the word ("20:00" -> "", "20",
// "00"): for a caller that copies the parts where it keeps them.
struct ShortTimeParts {
  std::string_view hours;
  std::string_view minutes;
  std::string_view seconds;
};
bool parse_short_time(std::string_view word, ShortTimeParts& time, std::string& error);

// A plain number (is_plain_number) made to fit a form field, which holds
// 79 bytes: a longer one loses its leading zeros and the zeros that end its
// fraction, which leaves the number it is; false when it is still longer.
// The short form's readers read the whole text or refuse it, never a text
// the field cuts.
//   "000...0059" (92 bytes) -> "59"     "5.000...0" -> "5."     80 digits -> false
bool fit_form_field(std::string_view& plain_number);

// Whether a plain number (is_plain_number) is under 60: "59.9", "059" yes,
// "60", "75" no.
bool is_under_sixty(std::string_view plain_number);

// The message for a part of a time at 60 or more under a larger part:
//   ("40:60", "seconds", "60", "minutes") -> "cannot read the time \"40:60\": its seconds \"60\" are 60
//   or more; under the minutes they go from 0 to 59"
std::string sixty_or_more_message(std::string_view word, const char* part, std::string_view part_text,
                                  const char* larger_part);

// The runner's layer of the number grammar (numtext/text_to_number.h is the
// field layer below it): digits with at least one digit and, when
// `fraction_allowed`, at most one decimal point; no sign, exponent or white
// space. Every such text is a number the field reading reads whole, and
// it is the field reading that says so: the numbers of the short form's
// words, of a time with units, of the band's and race day's options.
//   ("5", false) -> true   ("5.", true) -> true   (".", true) -> false
//   ("5.5", false) -> false   ("1e3", true) -> false   ("5.5.5", true) -> false
bool is_plain_number(std::string_view text, bool fraction_allowed);

// A word quoted for a message: whole when at most 40 bytes, else its first
// 40 (never half a UTF-8 character) and how long it was. A control byte
// (under 0x20, 0x7F) and a byte that is no part of a valid UTF-8 character
// are written as \xHH, a backslash as two, so that no message carries a
// terminal's control sequence or a byte it cannot show. `latin1` reads
// the bytes as the page's single-byte characters (U+0000 to U+00FF):
// then only the controls, C1 included, and the two characters a page shows
// as a space or as nothing (U+00A0 no-break space, U+00AD soft hyphen) are
// escaped.
//   "10kms" -> "\"10kms\""     (a 128 KB word) -> "\"aaaa...\" (131072 bytes)"
//   "\x1b[31m5" -> "\"\\x1b[31m5\""
std::string quoted_word(std::string_view word, bool latin1 = false);
// The same escaping, without the quotes or the cut.
std::string escaped_text(std::string_view text, bool latin1 = false);

}  // namespace tavo
