#include "cli/help_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WrapCase {
  const char* text;
  std::size_t width;
  std::size_t indent;
  const char* expected;
};

TEST(WrapText, BreaksAtWordsWithinTheWidth) {
  const WrapCase cases[] = {
      {"a bb ccc", 4, 0, "a bb\nccc"},
      {"one two three", 9, 2, "one two\n  three"},
      {"", 10, 2, ""},
      // Exactly the width fits; one more moves the word down.
      {"abcd efgh", 9, 0, "abcd efgh"},
      {"abcd efghi", 9, 0, "abcd\nefghi"},
      // A word longer than a line stays whole on its own line.
      {"a 0123456789 b", 5, 1, "a\n 0123456789\n b"},
      // Line feeds in the text are kept, the next line indented; a
      // paragraph's leading spaces too.
      {"first\n  second line", 40, 4, "first\n      second line"},
      // Runs of spaces between words become one.
      {"x   y", 10, 0, "x y"},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(tavo::cli::wrap_text(c.text, c.width, c.indent), c.expected)
        << "\"" << c.text << "\" in " << c.width << " columns, indent " << c.indent;
  }
}

}  // namespace
