#include "request/answer_json.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace tavo {

namespace {

// Bytes from space to tilde, but for the quote and the backslash, stand for
// themselves.
struct PlainBytes {
  bool is_plain[256] = {};
  constexpr PlainBytes() {
    for (int byte = 0x20; byte < 0x7F; ++byte) is_plain[byte] = byte != '"' && byte != '\\';
  }
};
constexpr PlainBytes PLAIN_BYTES;

bool is_plain(unsigned char byte) { return PLAIN_BYTES.is_plain[byte]; }

// How many bytes from the start are plain; nearly every result text is one
// such run, which is then copied whole.
std::size_t plain_run(const char* bytes, std::size_t size) {
  std::size_t run = 0;
  while (run != size && is_plain(static_cast<unsigned char>(bytes[run]))) ++run;
  return run;
}

// Writes `text` quoted at `out`, which has room for quoted_size(text) bytes;
// gives back the end of what it wrote.
char* write_quoted(char* out, const std::string& text) {
  static constexpr char HEX[] = "0123456789abcdef";
  *out++ = '"';
  const char* run = text.data();
  const char* const end = run + text.size();
  for (;;) {
    const std::size_t plain = plain_run(run, static_cast<std::size_t>(end - run));
    std::memcpy(out, run, plain);
    out += plain;
    run += plain;
    if (run == end) break;
    const char c = *run++;
    *out++ = '\\';
    switch (c) {
      case '"':
      case '\\':
        *out++ = c;
        break;
      case '\n':
        *out++ = 'n';
        break;
      case '\r':
        *out++ = 'r';
        break;
      case '\t':
        *out++ = 't';
        break;
      case '\b':
        *out++ = 'b';
        break;
      case '\f':
        *out++ = 'f';
        break;
      default: {
        const auto byte = static_cast<unsigned char>(c);
        const char escape[] = {'u', '0', '0', HEX[byte >> 4], HEX[byte & 0x0F]};
        std::memcpy(out, escape, sizeof escape);
        out += sizeof escape;
      }
    }
  }
  *out++ = '"';
  return out;
}

// Writes `text` quoted when it is all plain, as nearly every text is; else
// writes nothing and gives back null.
char* write_plain_quoted(char* out, const std::string& text) {
  if (plain_run(text.data(), text.size()) != text.size()) return nullptr;
  *out++ = '"';
  std::memcpy(out, text.data(), text.size());
  out += text.size();
  *out++ = '"';
  return out;
}

// The size of `text` written quoted: a first pass, so that the string grows
// once by exactly that (growing it by a bound instead costs more in clearing
// the bytes than the pass).
std::size_t quoted_size(const std::string& text) {
  std::size_t size = 2 + text.size();
  for (std::size_t at = plain_run(text.data(), text.size()); at != text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (is_plain(byte)) continue;
    switch (byte) {
      case '"':
      case '\\':
      case '\n':
      case '\r':
      case '\t':
      case '\b':
      case '\f':
        size += 1;
        break;
      default:
        size += 5;
    }
  }
  return size;
}

std::size_t list_size(const std::vector<std::string>& lines) {
  std::size_t size = 2;
  for (std::size_t i = 0; i < lines.size(); ++i) size += (i > 0 ? 2 : 0) + quoted_size(lines[i]);
  return size;
}

template <std::size_t N>
char* write_literal(char* out, const char (&literal)[N]) {
  std::memcpy(out, literal, N - 1);
  return out + N - 1;
}

std::size_t plain_list_size(const std::vector<std::string>& lines) {
  std::size_t size = 2;
  for (std::size_t i = 0; i < lines.size(); ++i) size += (i > 0 ? 2 : 0) + 2 + lines[i].size();
  return size;
}

// Each writer below gives back the end of what it wrote, or null when its
// `write_text` gave null.
template <typename WriteText>
char* write_list(char* out, const std::vector<std::string>& lines, WriteText write_text) {
  *out++ = '[';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out = write_literal(out, ", ");
    out = write_text(out, lines[i]);
    if (out == nullptr) return nullptr;
  }
  *out++ = ']';
  return out;
}

char* write_list(char* out, const std::vector<std::string>& lines) {
  return write_list(out, lines, write_quoted);
}

// Appends to `out` the `size` bytes that `write` writes.
template <typename Write>
void append_written(std::string& out, std::size_t size, Write write) {
  const std::size_t start = out.size();
  out.resize(start + size);
  write(&out[start]);
}

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
  append_written(out, quoted_size(text), [&](char* at) { return write_quoted(at, text); });
}

void append_json_list(std::string& out, const std::vector<std::string>& lines) {
  append_written(out, list_size(lines), [&](char* at) { return write_list(at, lines); });
}

std::string answer_json(const ShownResults& answer) {
  std::string out;
  append_answer_json(out, answer);
  return out;
}

namespace {

// The answer's keys and separators, as written below.
constexpr char ANSWER_KEYS[] =
    "{\"stopped\": , \"warnings\": , \"index_line\": , \"pace_per_mile\": , \"pace_per_km\": , "
    "\"target_time\": , \"training_paces\": , \"equivalents\": }";

template <typename WriteText>
char* write_answer(char* at, const ShownResults& answer, WriteText write_text) {
  at = write_literal(at, "{\"stopped\": ");
  at = answer.stopped ? write_literal(at, "true") : write_literal(at, "false");
  at = write_literal(at, ", \"warnings\": ");
  if ((at = write_list(at, answer.warnings, write_text)) == nullptr) return nullptr;
  at = write_literal(at, ", \"index_line\": ");
  if ((at = write_text(at, answer.index_line)) == nullptr) return nullptr;
  at = write_literal(at, ", \"pace_per_mile\": ");
  if ((at = write_text(at, answer.pace_per_mile)) == nullptr) return nullptr;
  at = write_literal(at, ", \"pace_per_km\": ");
  if ((at = write_text(at, answer.pace_per_km)) == nullptr) return nullptr;
  at = write_literal(at, ", \"target_time\": ");
  if ((at = write_text(at, answer.target_time)) == nullptr) return nullptr;
  at = write_literal(at, ", \"training_paces\": ");
  if ((at = write_list(at, answer.training_paces, write_text)) == nullptr) return nullptr;
  at = write_literal(at, ", \"equivalents\": ");
  if ((at = write_list(at, answer.equivalents, write_text)) == nullptr) return nullptr;
  *at++ = '}';
  return at;
}

}  // namespace

void append_answer_json(std::string& out, const ShownResults& answer) {
  const std::size_t start = out.size();
  const std::size_t fixed_size = sizeof ANSWER_KEYS - 1 + (answer.stopped ? 4 : 5);
  // First as if every text were plain, which takes one check of each; when
  // one is not, again with each text's size found first.
  std::size_t size = fixed_size + plain_list_size(answer.warnings) + plain_list_size(answer.training_paces) +
                     plain_list_size(answer.equivalents) + answer.index_line.size() +
                     answer.pace_per_mile.size() + answer.pace_per_km.size() + answer.target_time.size() +
                     4 * 2;
  out.resize(start + size);
  if (write_answer(&out[start], answer, write_plain_quoted) != nullptr) return;
  size = fixed_size + list_size(answer.warnings) + list_size(answer.training_paces) +
         list_size(answer.equivalents) + quoted_size(answer.index_line) + quoted_size(answer.pace_per_mile) +
         quoted_size(answer.pace_per_km) + quoted_size(answer.target_time);
  out.resize(start + size);
  write_answer(&out[start], answer, write_quoted);
}

std::string error_json(const std::string& message) {
  std::string out = "{\"error\": ";
  append_json_string(out, message);
  out += '}';
  return out;
}

}  // namespace tavo
