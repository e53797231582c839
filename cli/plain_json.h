// The plainest JSON objects, read without the JSON library: one object of
// string keys whose values are strings or true or false, every string of
// bytes from space to tilde but for the quote and the backslash (no escapes),
// JSON's four spaces (space, tab, line feed, carriage return) around the
// tokens, nothing after the object. That is every request line a program or
// a person usually writes, and the library took several times the
// calculation's own reading to read one.
//
// Anything else (escapes, other bytes, numbers, null, arrays, nested
// objects, a trailing comma, any syntax error) is declined, never refused:
// the caller then reads the line with the library, which decides. What this
// reads, the library reads too, as the same members in the same order (a
// differential test and fuzzer check this).
//
//   R"({"distance": "5", "splits": true})" -> true, {distance "5"}, {splits true}
//   R"({})"                                -> true, no members
//   R"({"distance": "5\u0030"})"           -> false (an escape: for the library)
//   R"({"distance": 5})"                   -> false (a number: for the library)
#pragma once

#include <cstddef>
#include <string_view>

namespace tavo::cli {

struct PlainMember {
  std::string_view key;
  std::string_view text;  // a string value's bytes, without its quotes
  int boolean;            // 0 or 1 for false or true; -1 for a string
};

// Reads `line` into `members`; false when the line is not such an object or
// has more than `capacity` members.
bool read_plain_object(std::string_view line, PlainMember* members, std::size_t capacity, std::size_t& count);

}  // namespace tavo::cli
