#include "cli/plain_json.h"

namespace tavo::cli {

namespace {

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from space to tilde but for the quote and the backslash.
struct PlainBytes {
  bool is_plain[256] = {};
  constexpr PlainBytes() {
    for (int byte = 0x20; byte < 0x7F; ++byte) is_plain[byte] = byte != '"' && byte != '\\';
  }
};
constexpr PlainBytes PLAIN_BYTES;

bool is_plain(char c) { return PLAIN_BYTES.is_plain[static_cast<unsigned char>(c)]; }

class Scanner {
 public:
  explicit Scanner(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

  void skip_spaces() {
    while (at_ != end_ && is_json_space(*at_)) ++at_;
  }

  bool take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool take_word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
      return false;
    at_ += word.size();
    return true;
  }

  bool take_string(std::string_view& text) {
    if (!take('"')) return false;
    const char* const start = at_;
    while (at_ != end_ && is_plain(*at_)) ++at_;
    if (at_ == end_ || *at_ != '"') return false;
    text = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
  }

  bool take_value(PlainMember& member) {
    member.boolean = -1;
    if (take_word("true")) {
      member.boolean = 1;
      return true;
    }
    if (take_word("false")) {
      member.boolean = 0;
      return true;
    }
    return take_string(member.text);
  }

  bool at_end() const { return at_ == end_; }

 private:
  const char* at_;
  const char* const end_;
};

}  // namespace

bool read_plain_object(std::string_view line, PlainMember* members, std::size_t capacity,
                       std::size_t& count) {
  count = 0;
  Scanner scanner(line);
  scanner.skip_spaces();
  if (!scanner.take('{')) return false;
  scanner.skip_spaces();
  if (!scanner.take('}')) {
    for (;;) {
      if (count == capacity) return false;
      PlainMember& member = members[count++];
      member.text = {};
      if (!scanner.take_string(member.key)) return false;
      scanner.skip_spaces();
      if (!scanner.take(':')) return false;
      scanner.skip_spaces();
      if (!scanner.take_value(member)) return false;
      scanner.skip_spaces();
      if (scanner.take('}')) break;
      if (!scanner.take(',')) return false;
      scanner.skip_spaces();
    }
  }
  scanner.skip_spaces();
  return scanner.at_end();
}

}  // namespace tavo::cli
