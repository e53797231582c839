// The batch reader against input built to exhaust it: lines far longer
// than a request may be, raw NUL bytes and carriage returns, JSON nested a
// million deep. Each input line still gets exactly one answer line, the
// lines after it are still answered, and memory stays bounded.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch.h"

namespace tavo::cli {
namespace {

using namespace std::string_literals;

const std::string GOOD_REQUEST = R"({"distance": "5", "distance_unit": "km", "minutes": "20"})";

std::vector<std::string> output_lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream written(output);
  for (std::string line; std::getline(written, line);) lines.push_back(line);
  return lines;
}

bool is_error(const std::string& line, const std::string& error) {
  return line == "{\"error\": \"" + error + "\"}";
}

bool is_good_answer(const std::string& line) {
  return line.rfind("{\"stopped\": false", 0) == 0 && line.find("\"TAVO = 49.8\"") != std::string::npos;
}

// A stream of `length` copies of `fill` and then `tail`, made as it is read,
// so the test itself holds none of it.
class GeneratedInput : public std::streambuf {
 public:
  GeneratedInput(char fill, std::size_t length, std::string tail)
      : block_(1 << 16, fill), left_(length), tail_(std::move(tail)) {}

 protected:
  int_type underflow() override {
    if (left_ > 0) {
      const std::size_t n = std::min(left_, block_.size());
      left_ -= n;
      setg(block_.data(), block_.data(), block_.data() + n);
      return traits_type::to_int_type(block_[0]);
    }
    if (!tail_done_ && !tail_.empty()) {
      tail_done_ = true;
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
      return traits_type::to_int_type(tail_[0]);
    }
    return traits_type::eof();
  }

 private:
  std::string block_;
  std::size_t left_;
  std::string tail_;
  bool tail_done_ = false;
};

long peak_resident_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(BatchLimits, ALineOverTheLimitIsAnsweredWithoutBeingKept) {
  // 256 MiB on one line: held in full, it would show in the peak memory.
  constexpr std::size_t LONG_LINE = std::size_t{256} << 20;
  const long peak_before = peak_resident_kib();
  GeneratedInput generated('7', LONG_LINE, "\n" + GOOD_REQUEST + "\n");
  std::istream in(&generated);
  std::ostringstream out;
  const int status = run_batch(in, out);
  const long growth_mib = (peak_resident_kib() - peak_before) / 1024;

  const std::vector<std::string> lines = output_lines(out.str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(is_error(lines[0], "line 1: line longer than 1048576 bytes")) << lines[0];
  EXPECT_TRUE(is_good_answer(lines[1])) << lines[1];
  EXPECT_EQ(status, 1);
  EXPECT_LT(growth_mib, 64) << "the long line was kept in memory";
}

TEST(BatchLimits, EveryLineGetsOneAnswerWhateverItHolds) {
  const std::size_t LIMIT = MAX_REQUEST_BYTES;
  struct Case {
    std::string line;
    const char* error;  // nullptr: the line is a good request
    const char* what;
  };
  const Case cases[] = {
      {std::string(LIMIT, ' '), "line 1: empty line: expected a request object", "spaces up to the limit"},
      {std::string(LIMIT + 1, ' '), "line 1: line longer than 1048576 bytes", "one byte over the limit"},
      {std::string(LIMIT / 2, '[') + std::string(LIMIT / 2, ']'), "line 1: a request must be a JSON object",
       "arrays nested half a million deep"},
      {"{\"a\": " + std::string(LIMIT / 2 - 8, '[') + std::string(LIMIT / 2 - 8, ']') + "}",
       "line 1: unknown key \\\"a\\\"", "deep nesting inside a request"},
      {std::string(LIMIT, '{'), "line 1: line is not valid JSON", "objects opened a million deep"},
      {"\0"s, "line 1: line is not valid JSON", "a NUL byte"},
      {GOOD_REQUEST + "\0"s, "line 1: line is not valid JSON", "a NUL after a request"},
      {"{\"distance\": \"5\0\"}"s, "line 1: line is not valid JSON", "a raw NUL inside a string"},
      {"\r", "line 1: empty line: expected a request object", "a carriage return alone"},
      {GOOD_REQUEST + "\r", nullptr, "a request ending in CR LF"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.line + "\n" + GOOD_REQUEST);  // the last line without a line feed
    std::ostringstream out;
    const int status = run_batch(in, out);
    const std::vector<std::string> lines = output_lines(out.str());
    ASSERT_EQ(lines.size(), 2u) << c.what;
    if (c.error != nullptr) {
      EXPECT_TRUE(is_error(lines[0], c.error)) << c.what << ": " << lines[0].substr(0, 200);
      EXPECT_EQ(status, 1) << c.what;
    } else {
      EXPECT_TRUE(is_good_answer(lines[0])) << c.what << ": " << lines[0].substr(0, 200);
      EXPECT_EQ(status, 0) << c.what;
    }
    EXPECT_TRUE(is_good_answer(lines[1])) << c.what;
  }
}

TEST(BatchLimits, ManyEmptyLinesGetAnAnswerEach) {
  std::istringstream in(std::string(10000, '\n'));
  std::ostringstream out;
  EXPECT_EQ(run_batch(in, out), 1);
  const std::vector<std::string> lines = output_lines(out.str());
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_TRUE(is_error(lines.back(), "line 10000: empty line: expected a request object")) << lines.back();
}

}  // namespace
}  // namespace tavo::cli
