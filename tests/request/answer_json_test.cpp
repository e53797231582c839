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

// The answer is written first as if all its texts were plain: an escape in
// any one text, first or last, must still give the escaped answer.
TEST(AnswerJson, AnEscapeInAnyOneTextOfAnAnswer) {
  Answer plain;
  plain.warnings = {"w1", "w2"};
  plain.index_line = "TAVO = 49.8";
  plain.pace_per_mile = " 6:26.2 per mile";
  plain.pace_per_km = " 4:00.0 per km";
  plain.target_time = "Target time: 41:28";
  plain.training_paces = {"Training paces:", "Easy/Long:  8:15 per mile"};
  plain.equivalents = {"Equivalent times:", "15 km       1:03:46"};
  const auto written = [](const Answer& answer) {
    std::string out =
        std::string("{\"stopped\": ") + (answer.stopped ? "true" : "false") + ", \"warnings\": ";
    append_json_list(out, answer.warnings);
    const std::pair<const char*, const std::string*> fields[] = {{"index_line", &answer.index_line},
                                                                 {"pace_per_mile", &answer.pace_per_mile},
                                                                 {"pace_per_km", &answer.pace_per_km},
                                                                 {"target_time", &answer.target_time}};
    for (const auto& [key, text] : fields) {
      out += std::string(", \"") + key + "\": ";
      append_json_string(out, *text);
    }
    out += ", \"training_paces\": ";
    append_json_list(out, answer.training_paces);
    out += ", \"equivalents\": ";
    append_json_list(out, answer.equivalents);
    return out + "}";
  };
  std::vector<std::string*> texts;
  Answer answer = plain;
  EXPECT_EQ(answer_json(answer), written(answer));
  for (std::size_t which = 0;; ++which) {
    answer = plain;
    texts = {&answer.warnings[0],       &answer.warnings[1],       &answer.index_line,
             &answer.pace_per_mile,     &answer.pace_per_km,       &answer.target_time,
             &answer.training_paces[0], &answer.training_paces[1], &answer.equivalents[0],
             &answer.equivalents[1]};
    if (which == texts.size()) break;
    *texts[which] += "\t\xe9\"";
    answer.stopped = which % 2 == 0;
    EXPECT_EQ(answer_json(answer), written(answer)) << which;
  }
}

}  // namespace
}  // namespace tavo
