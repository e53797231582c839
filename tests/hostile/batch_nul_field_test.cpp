// In a batch request a field text holding U+0000 ends there, as the
// dialog's edit control would end it: the answer is the one for the text
// before the NUL.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/batch.h"

namespace tavo::cli {
namespace {

std::string answer(const std::string& line) {
  std::istringstream in(line + "\n");
  std::ostringstream out;
  run_batch(in, out);
  return out.str();
}

TEST(BatchNulInField, AFieldEndsAtTheNul) {
  struct Case {
    const char* with_nul;
    const char* as_read;
  };
  const Case cases[] = {
      {R"({"distance": "5\u00000", "distance_unit": "km", "minutes": "20"})",
       R"({"distance": "5", "distance_unit": "km", "minutes": "20"})"},
      {R"({"distance": "5", "distance_unit": "km", "minutes": "\u000020"})",
       R"({"distance": "5", "distance_unit": "km", "minutes": ""})"},
      {R"({"distance": "\u0000marathon", "hours": "3"})", R"({"distance": "", "hours": "3"})"},
      {R"({"distance": "10", "distance_unit": "km", "minutes": "40", "target": "1\u00005", "target_unit": "km"})",
       R"({"distance": "10", "distance_unit": "km", "minutes": "40", "target": "1", "target_unit": "km"})"},
  };
  for (const Case& c : cases) {
    const std::string expected = answer(c.as_read);
    ASSERT_EQ(expected.rfind("{\"stopped\"", 0), 0u) << c.as_read;
    EXPECT_EQ(answer(c.with_nul), expected) << c.with_nul;
  }
}

}  // namespace
}  // namespace tavo::cli
