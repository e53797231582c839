// The plain-object reader against the JSON library: what it reads, the
// library reads as the same members in the same order; what it declines,
// the library decides. Random lines from a grammar of request-like objects,
// then mutated byte by byte, compare the two.
#include "cli/plain_json.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/cli/plain_json_events.h"

namespace tavo::cli {
namespace {

using test_support::library_events;

// The plain reader's events, with room for 32 members.
std::vector<std::string> plain_events(const std::string& line) {
  return test_support::plain_events(line, 32);
}

TEST(PlainJson, ReadsPlainObjectsAndDeclinesTheRest) {
  struct Case {
    std::string line;
    std::vector<std::string> events;  // empty: declined
  };
  const Case cases[] = {
      {R"({"distance": "5", "splits": true})", {"{", "key distance", "string 5", "key splits", "true", "}"}},
      {" \t{}\r\n", {"{", "}"}},
      {R"({"a":"","a":false})", {"{", "key a", "string ", "key a", "false", "}"}},
      {R"({"distance": "5\u0030"})", {}},
      {R"({"distance": 5})", {}},
      {R"({"distance": null})", {}},
      {R"({"distance": "5",})", {}},
      {R"({"distance": "5"} x)", {}},
      {R"({"splits": truex})", {}},
      {R"({"splits": tru})", {}},
      {"{\"minutes\": \"\xe9\"}", {}},
      {"\f{}", {}},
      {R"([])", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_events(c.line), c.events) << c.line;
}

TEST(PlainJson, OverCapacityIsDeclined) {
  std::string line = "{";
  for (int i = 0; i < 33; ++i) line += std::string(i > 0 ? "," : "") + "\"k\": \"v\"";
  line += "}";
  EXPECT_TRUE(plain_events(line).empty());
  EXPECT_EQ(library_events(line).size(), 2u + 2 * 33);
}

class LineMaker {
 public:
  explicit LineMaker(unsigned seed) : random_(seed) {}

  // A plain object: members of known keys or random plain strings, and
  // strings, true or false, between random JSON spaces.
  std::string plain_line() {
    std::string line = spaces() + "{" + spaces();
    const int members = pick(5);
    for (int i = 0; i < members; ++i) {
      if (i > 0) line += "," + spaces();
      line += plain_string() + spaces() + ":" + spaces() + plain_value() + spaces();
    }
    return line + "}" + spaces();
  }

  // A plain line with a few bytes or tokens inserted, replaced or removed.
  std::string mutated_line() {
    std::string line = plain_line();
    static const std::vector<std::string> PIECES = {"\"",
                                                    "\\",
                                                    ",",
                                                    ":",
                                                    "{",
                                                    "}",
                                                    "[",
                                                    "]",
                                                    "t",
                                                    "f",
                                                    "n",
                                                    "0",
                                                    "-",
                                                    " ",
                                                    "u",
                                                    "e",
                                                    std::string(1, '\0'),
                                                    "\x80",
                                                    "\xc3\xa9",
                                                    "\xff",
                                                    "\x1f",
                                                    "\x7f",
                                                    "\f",
                                                    "\v",
                                                    "\xef\xbb\xbf",
                                                    "null",
                                                    "1",
                                                    "1.5e3",
                                                    "[]",
                                                    "{}",
                                                    "\\u0041",
                                                    "\\\"",
                                                    "\\n",
                                                    "true",
                                                    "fals",
                                                    "\"\"",
                                                    ",}"};
    const int mutations = 1 + pick(3);
    for (int m = 0; m < mutations; ++m) {
      const std::size_t at =
          line.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(line.size()) + 1));
      switch (pick(4)) {
        case 0:
          line.insert(at, PIECES[static_cast<std::size_t>(pick(static_cast<int>(PIECES.size())))]);
          break;
        case 1:
          if (at < line.size()) line.erase(at, 1);
          break;
        case 2:
          if (at < line.size()) line[at] = static_cast<char>(pick(256));
          break;
        default:
          line.resize(at);
      }
    }
    return line;
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  std::string spaces() {
    static const char* const SPACES[] = {"", "", "", " ", "\t", "\n", "\r", "  \r\n"};
    return SPACES[pick(8)];
  }

  std::string plain_string() {
    static const char* const KEYS[] = {"distance", "distance_unit", "hours",  "minutes", "seconds",
                                       "target",   "target_unit",   "splits", "band",    "goal"};
    if (pick(2) == 0) return std::string("\"") + KEYS[pick(10)] + "\"";
    static const char PLAIN[] = "azAZ09 .:,{}[]~/!'#";
    std::string text = "\"";
    const int size = pick(9);
    for (int i = 0; i < size; ++i) text += PLAIN[pick(sizeof PLAIN - 1)];
    return text + "\"";
  }

  std::string plain_value() {
    switch (pick(4)) {
      case 0:
        return "true";
      case 1:
        return "false";
      default:
        return plain_string();
    }
  }

  std::mt19937 random_;
};

TEST(PlainJson, PlainLinesAreReadAsTheLibraryReadsThem) {
  LineMaker maker(16);
  for (int i = 0; i < 20000; ++i) {
    const std::string line = maker.plain_line();
    const std::vector<std::string> events = plain_events(line);
    ASSERT_FALSE(events.empty()) << line;
    ASSERT_EQ(events, library_events(line)) << line;
  }
}

TEST(PlainJson, WhatItReadsOfMutatedLinesTheLibraryReadsAlike) {
  LineMaker maker(61);
  for (int i = 0; i < 200000; ++i) {
    const std::string line = maker.mutated_line();
    const std::vector<std::string> events = plain_events(line);
    if (!events.empty()) {
      ASSERT_EQ(events, library_events(line)) << line;
    }
  }
}

}  // namespace
}  // namespace tavo::cli
