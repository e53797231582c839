// Lines written over an earlier list: the list ends with this answer's
// lines, and a line of the same length keeps its storage.
#include "calculator/reused_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavo {
namespace {

TEST(ReusedLines, EndsWithThisAnswersLinesAndKeepsTheirStorage) {
  std::vector<std::string> lines = {"a", "b", "c"};
  {
    ReusedLines rows(lines);
    rows.next() = "x";
    rows.next() = "y";
    rows.finish();
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"x", "y"}));

  // Longer than an earlier list: it grows; a line of a known length is
  // written over the one it replaces, in place when as long.
  lines = {"a line long enough for the heap, one", "a line long enough for the heap, two"};
  const char* const second_storage = lines[1].data();
  {
    ReusedLines rows(lines);
    rows.next() += "first";
    std::string& second = rows.next_of_length(36);
    second.replace(0, 36, "written over the second line, in pla");
    rows.next_of_length(3).replace(0, 3, "new");
    rows.finish();
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "written over the second line, in pla", "new"}));
  EXPECT_EQ(lines[1].data(), second_storage);
}

}  // namespace
}  // namespace tavo
