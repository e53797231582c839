// The published examples, request by request through the batch mode: every
// answer byte for byte. An example's null stands for a line whose text is
// ours to choose (an equivalent with no prediction); there any text will do.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/batch.h"

namespace tavo::cli {
namespace {

// The text of the value of "out" in an example line, as written there.
std::string written_answer(const std::string& example_line) {
  const std::string key = "\"out\": ";
  const std::size_t start = example_line.find(key) + key.size();
  return example_line.substr(start, example_line.rfind('}') - start);
}

bool matches(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (expected.is_null()) return actual.is_string();
  if (expected.is_array() || expected.is_object()) {
    if (actual.type() != expected.type() || actual.size() != expected.size()) return false;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      const auto found =
          expected.is_array() ? actual.begin() + std::distance(expected.begin(), it) : actual.find(it.key());
      if (found == actual.end() || !matches(*found, *it)) return false;
    }
    return true;
  }
  return actual == expected;
}

TEST(PublishedExamples, EveryAnswerMatches) {
  std::ifstream examples(TAVO_TEST_DATA_DIR "/examples.jsonl");
  ASSERT_TRUE(examples.good());
  std::string line;
  int checked = 0;
  while (std::getline(examples, line)) {
    const nlohmann::json example = nlohmann::json::parse(line);
    std::istringstream in(example["in"].dump() + "\n");
    std::ostringstream out;
    ASSERT_EQ(run_batch(in, out), 0) << line;
    std::string answer = out.str();
    ASSERT_EQ(answer.back(), '\n');
    answer.pop_back();

    const std::string expected = written_answer(line);
    if (expected.find("null") == std::string::npos) {
      EXPECT_EQ(answer, expected);
    } else {
      EXPECT_TRUE(matches(nlohmann::json::parse(answer), example["out"])) << answer;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tavo::cli
