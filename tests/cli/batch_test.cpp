// The batch mode: one answer line for every input line, whatever the input,
// errors that say what is wrong, and an exit status that tells.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace tavo::cli {
namespace {

struct BatchRun {
  int status;
  std::vector<std::string> lines;
};

BatchRun run(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  BatchRun result{run_batch(in, out), {}};
  std::istringstream written(out.str());
  for (std::string line; std::getline(written, line);) result.lines.push_back(line);
  return result;
}

TEST(Batch, BadLinesGetAnErrorAndTheRunGoesOn) {
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {"not json", "line 1: line is not valid JSON"},
      {"", "line 1: empty line: expected a request object"},
      {"[1, 2]", "line 1: a request must be a JSON object"},
      {R"({"distance": 5})", "line 1: \"distance\" must be a string"},
      {R"({"distance_unit": "metres"})", "line 1: \"distance_unit\" must be \"miles\" or \"km\""},
      {R"({"target_unit": null})", "line 1: \"target_unit\" must be \"miles\" or \"km\""},
      {R"({"distnce": "5"})", "line 1: unknown key \"distnce\""},
      {R"({"minutes": "\u0100"})",
       "line 1: \"minutes\" holds a character above U+00FF; field texts are single bytes"},
      {"{\"minutes\": \"\xff\"}", "line 1: line is not valid JSON"},   // not UTF-8
      {R"({"minutes": "\ud800"})", "line 1: line is not valid JSON"},  // a lone surrogate
      {std::string(100000, '['), "line 1: line is not valid JSON"},
  };
  for (const Case& c : cases) {
    const BatchRun result =
        run(c.line + "\n" + R"({"distance": "5", "distance_unit": "km", "minutes": "20"})" + "\n");
    ASSERT_EQ(result.lines.size(), 2u) << c.line.substr(0, 40);
    EXPECT_EQ(result.lines[0].rfind("{\"error\": \"", 0), 0u);
    EXPECT_EQ(nlohmann::json::parse(result.lines[0]).at("error"), c.error) << c.line.substr(0, 40);
    EXPECT_NE(result.lines[1].find("\"index_line\": \"TAVO = 49.8\""), std::string::npos);
    EXPECT_EQ(result.status, 1);
  }
}

TEST(Batch, StoppedRequestsAreNoErrors) {
  const BatchRun result = run(R"({"distance": "5", "distance_unit": "km"})");  // no line feed at the end
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(
      result.lines[0],
      R"({"stopped": true, "warnings": ["Time cannot be zero."], "index_line": "Resultant TAVO", )"
      R"("pace_per_mile": "Pace per mile", "pace_per_km": "Pace per km", "target_time": "Target Finish Time", )"
      R"("training_paces": ["Training Paces"], "equivalents": ["Common Equivalents"]})");
}

TEST(Batch, FieldTextsAreSingleBytes) {
  // U+00B5 is the byte 0xB5, which is no white space: no number. A NUL ends
  // the field, as in an edit control. Defaults: empty texts, miles.
  const BatchRun result = run(R"({"distance": "\u00b55", "minutes": "20"})"
                              "\n"
                              R"({"distance": "3.1", "minutes": "20\u00001"})"
                              "\n");
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_NE(result.lines[0].find("Source distance must be at least 1500 m"), std::string::npos);
  EXPECT_NE(result.lines[1].find("\"index_line\": \"TAVO = 49.7\""), std::string::npos);
}

TEST(Batch, OverlongLinesAreRefusedWithoutBeingKept) {
  const std::string huge = R"({"distance": ")" + std::string(MAX_REQUEST_BYTES, '5') + R"("})";
  const BatchRun result = run(huge + "\n" + huge.substr(0, 100) + "\"}\n");
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_EQ(result.lines[0], R"({"error": "line 1: line longer than 1048576 bytes"})");
  EXPECT_NE(result.lines[1].find("Time cannot be zero."), std::string::npos);
}

// The reader takes a line in chunks: lines at every length around a chunk's
// and at the longest kept, with and without a last line feed.
TEST(Batch, LinesAroundTheReadersChunksAndTheLimitAreReadWhole) {
  const std::string request = R"({"distance": "5", "distance_unit": "km", "minutes": "20"})";
  const std::size_t sizes[] = {4094, 4095, 4096, 4097, 8190, 8191, 8192, 8193, MAX_REQUEST_BYTES};
  for (const std::size_t size : sizes) {
    const std::string line = request + std::string(size - request.size(), ' ');
    // A carriage return is part of the line: at the limit it would make the
    // line too long.
    for (const std::string last_end : {"", "\n", "\r\n"}) {
      if (size == MAX_REQUEST_BYTES && last_end == "\r\n") continue;
      const BatchRun result = run(line + "\n" + line + last_end);
      ASSERT_EQ(result.lines.size(), 2u) << size;
      for (const std::string& answer : result.lines) {
        EXPECT_NE(answer.find("\"index_line\": \"TAVO = 49.8\""), std::string::npos) << size;
      }
      EXPECT_EQ(result.status, 0) << size;
    }
  }
  const BatchRun over = run(request + std::string(MAX_REQUEST_BYTES + 1 - request.size(), ' '));
  ASSERT_EQ(over.lines.size(), 1u);
  EXPECT_EQ(over.lines[0], R"({"error": "line 1: line longer than 1048576 bytes"})");
}

TEST(Batch, EveryInputLineGetsOneAnswerLine) {
  const BatchRun result = run("\n\n{}\r\n{\"minutes\": \"5\"}\n\x01\x02\n");
  EXPECT_EQ(result.lines.size(), 5u);
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace tavo::cli
