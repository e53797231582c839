// The JSON writer's strings: each byte escaped as json.dumps escapes it,
// wherever it stands in a text (the writer checks plain runs many bytes at
// a time, so position and length matter).
#include "request/answer_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavo {
namespace {

// One byte as json.dumps (ensure_ascii) writes a byte of Latin-1 text.
std::string escaped_byte(unsigned char byte) {
  switch (byte) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
  }
  if (byte >= 0x20 && byte <= 0x7E) return std::string(1, static_cast<char>(byte));
  static constexpr char HEX[] = "0123456789abcdef";
  return std::string("\\u00") + HEX[byte >> 4] + HEX[byte & 0x0F];
}

TEST(AnswerJson, StringsAsJsonDumpsWritesThem) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"TAVO = 49.8", R"("TAVO = 49.8")"},
      {"say \"hi\"\\", R"("say \"hi\"\\")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\x7f\x80\xe9\xff", R"("\u007f\u0080\u00e9\u00ff")"},
      {"\b\f\n\r\t\x1f", R"("\b\f\n\r\t\u001f")"},
      {"15 km       1:03:46 and more than sixteen bytes\n",
       R"("15 km       1:03:46 and more than sixteen bytes\n")"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    append_json_string(out, c.text);
    EXPECT_EQ(out, "x" + c.json) << c.json;
  }
}

TEST(AnswerJson, EveryByteAtEveryPlaceInTextsUpTo40Bytes) {
  for (std::size_t size = 1; size <= 40; ++size) {
    for (std::size_t place = 0; place < size; ++place) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(size, 'a');
        text[place] = static_cast<char>(byte);
        const std::string expected = "\"" + std::string(place, 'a') +
                                     escaped_byte(static_cast<unsigned char>(byte)) +
                                     std::string(size - place - 1, 'a') + "\"";
        std::string out;
        append_json_string(out, text);
        ASSERT_EQ(out, expected) << "size " << size << ", place " << place << ", byte " << byte;
      }
    }
  }
}

TEST(AnswerJson, ListsAndErrors) {
  std::string out;
  append_json_list(out, {});
  append_json_list(out, {"a", "b\"", ""});
  EXPECT_EQ(out, R"([]["a", "b\"", ""])");
  EXPECT_EQ(error_json("line 2: line is not valid JSON"), R"({"error": "line 2: line is not valid JSON"})");
}

TEST(AnswerJson, AnAnswerWithEscapesInEveryPart) {
  Answer answer;
  answer.stopped = true;
  answer.warnings = {"Time cannot be zero.", "\"x\""};
  answer.index_line = "\xe9";
  answer.pace_per_mile = "\t";
  answer.pace_per_km = "";
  answer.target_time = " ";
  answer.training_paces = {"a\\b"};
  answer.equivalents = {std::string(300, '\x01')};
  std::string escaped_run;
  for (int i = 0; i < 300; ++i) escaped_run += "\\u0001";
  const std::string expected = R"({"stopped": true, "warnings": ["Time cannot be zero.", "\"x\""], )"
                               R"("index_line": "\u00e9", "pace_per_mile": "\t", "pace_per_km": "", )"
                               R"("target_time": " ", "training_paces": ["a\\b"], "equivalents": [")" +
                               escaped_run + "\"]}";
  EXPECT_EQ(answer_json(answer), expected);
  std::string appended = "{}\n";
  append_answer_json(appended, answer);
  EXPECT_EQ(appended, "{}\n" + expected);
}

}  // namespace
}  // namespace tavo
