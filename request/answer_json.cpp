#include "request/answer_json.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace tavo {

namespace {

// Bytes from space to tilde, but for the quote and the backslash, stand for
// themselves; runs of them are appended whole, as nearly every result text is
// one such run.
struct PlainBytes {
  bool is_plain[256] = {};
  constexpr PlainBytes() {
    for (int byte = 0x20; byte < 0x7F; ++byte) is_plain[byte] = byte != '"' && byte != '\\';
  }
};
constexpr PlainBytes PLAIN_BYTES;

bool is_plain(unsigned char byte) { return PLAIN_BYTES.is_plain[byte]; }

// Whether eight bytes are all plain, tested at once: the bit tricks flag any
// byte under 0x20, any over 0x7E, and any equal to the quote or the
// backslash. A flag may spill into a later byte only from a byte that is
// flagged itself, so "all plain" is never wrong.
bool all_plain(const char* bytes) {
  constexpr std::uint64_t ONES = 0x0101010101010101;
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  const auto has_zero = [](std::uint64_t x) { return (x - ONES) & ~x & HIGH_BITS; };
  const std::uint64_t below_space = (word - ONES * 0x20) & ~word & HIGH_BITS;
  const std::uint64_t above_tilde = ((word + ONES) | word) & HIGH_BITS;
  return (below_space | above_tilde | has_zero(word ^ (ONES * '"')) | has_zero(word ^ (ONES * '\\'))) == 0;
}

void append_quoted(std::string& out, const std::string& text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  const char* const end = text.data() + text.size();
  for (const char* run = text.data(); run != end;) {
    const char* plain_end = run;
    while (end - plain_end >= 8 && all_plain(plain_end)) plain_end += 8;
    while (plain_end != end && is_plain(static_cast<unsigned char>(*plain_end))) ++plain_end;
    out.append(run, plain_end);
    if (plain_end == end) break;
    const char c = *plain_end;
    run = plain_end + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default: {
        const auto byte = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'u', '0', '0', HEX[byte >> 4], HEX[byte & 0x0F]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out += '"';
}

}  // namespace

void append_json_string(std::string& out, const std::string& text) { append_quoted(out, text); }

void append_json_list(std::string& out, const std::vector<std::string>& lines) {
  out += '[';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ", ";
    append_quoted(out, lines[i]);
  }
  out += ']';
}

std::string answer_json(const Answer& answer) {
  std::string out;
  // An answer of the usual texts is some 800 bytes: one allocation.
  out.reserve(1024);
  append_answer_json(out, answer);
  return out;
}

void append_answer_json(std::string& out, const Answer& answer) {
  out += "{\"stopped\": ";
  out += answer.stopped ? "true" : "false";
  out += ", \"warnings\": ";
  append_json_list(out, answer.warnings);
  const std::pair<const char*, const std::string*> fields[] = {
      {"index_line", &answer.index_line},
      {"pace_per_mile", &answer.pace_per_mile},
      {"pace_per_km", &answer.pace_per_km},
      {"target_time", &answer.target_time},
  };
  for (const auto& [key, text] : fields) {
    out += ", \"";
    out += key;
    out += "\": ";
    append_quoted(out, *text);
  }
  out += ", \"training_paces\": ";
  append_json_list(out, answer.training_paces);
  out += ", \"equivalents\": ";
  append_json_list(out, answer.equivalents);
  out += '}';
}

std::string error_json(const std::string& message) {
  std::string out = "{\"error\": ";
  append_quoted(out, message);
  out += '}';
  return out;
}

}  // namespace tavo
