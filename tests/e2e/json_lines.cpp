/*
 * Reads request lines and writes answer lines of the batch schema. JsonReader walks one line by
 * position, skipping JSON whitespace before each token. parse_request accepts only a flat object
 * whose values are all strings, decodes each value to code points and narrows it to bytes, one
 * byte per code point up to U+00FF. Answers go the other way through json_string, with json_list
 * for arrays and a fixed key order in answer_json.
 */
#include "tests/e2e/json_lines.h"

#include "tests/e2e/text_codec.h"

namespace tavo_e2e {

namespace {

class JsonReader {
 public:
  // Holds a reference, so the text must outlive the reader, as parse_request's line does.
  explicit JsonReader(const std::string& text) : text_(text) {}

  void skip_space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' ||
                                   text_[pos_] == '\n')) {
      ++pos_;
    }
  }
  // Trailing whitespace counts as the end.
  bool at_end() { skip_space(); return pos_ >= text_.size(); }
  bool take(char c) {
    skip_space();
    if (pos_ < text_.size() && text_[pos_] == c) { ++pos_; return true; }
    return false;
  }

  // A JSON string as code points; false if malformed.
  bool string(std::u32string& out) {
    skip_space();
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size()) {
      unsigned char c = static_cast<unsigned char>(text_[pos_++]);
      // The closing quote ends the string; a line that runs out first falls through to return
      // false.
      if (c == '"') return true;
      // JSON requires control characters to be escaped, so a literal tab inside the quotes is
      // rejected.
      if (c < 0x20) return false;
      if (c == '\\') {
        if (pos_ >= text_.size()) return false;
        char e = text_[pos_++];
        switch (e) {
          case '"': out += U'"'; break;
          case '\\': out += U'\\'; break;
          case '/': out += U'/'; break;
          case 'b': out += U'\b'; break;
          case 'f': out += U'\f'; break;
          case 'n': out += U'\n'; break;
          case 'r': out += U'\r'; break;
          case 't': out += U'\t'; break;
          case 'u': {
            char32_t unit;
            if (!hex4(unit)) return false;
            if (unit >= 0xD800 && unit <= 0xDBFF && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
                text_[pos_ + 1] == 'u') {
              pos_ += 2;
              char32_t low;
              if (!hex4(low)) return false;
              if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
              } else {
                out += unit;
                unit = low;
              }
            }
            out += unit;
            break;
          }
          default: return false;
        }
      } else if (c < 0x80) {
        out += static_cast<char32_t>(c);
      } else {
        // UTF-8 sequence.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        // The lead byte sets the number of continuation bytes: 0xC0-0xDF one, 0xE0-0xEF two, 0xF0
        // and up three; a lone continuation byte 0x80-0xBF gets -1 and is rejected.
        if (extra < 0 || pos_ + extra > text_.size()) return false;
        // Keeps the lead byte's payload bits: with two continuation bytes the mask is 0x3F >> 2 =
        // 0x0F, so 0xE2 contributes 0x2.
        char32_t cp = c & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
          unsigned char cont = static_cast<unsigned char>(text_[pos_++]);
          if ((cont & 0xC0) != 0x80) return false;
          cp = (cp << 6) | (cont & 0x3F);
        }
        out += cp;
      }
    }
    return false;
  }

 private:
  // Reads exactly four hex digits of either case, advancing past each; false when fewer than four
  // remain or one is not hex.
  bool hex4(char32_t& value) {
    if (pos_ + 4 > text_.size()) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[pos_++];
      value <<= 4;
      if (h >= '0' && h <= '9') value |= static_cast<char32_t>(h - '0');
      else if (h >= 'a' && h <= 'f') value |= static_cast<char32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') value |= static_cast<char32_t>(h - 'A' + 10);
      else return false;
    }
    return true;
  }

  const std::string& text_;
  size_t pos_ = 0;
};

// Narrows to ASCII for key matching and messages; any code point from 0x80 up becomes '?', so a
// non-ASCII key never matches a known name.
std::string ascii(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

std::string json_list(const std::vector<std::string>& lines) {
  std::string out = "[";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += ", ";
    out += json_string(lines[i]);
  }
  return out + "]";
}

}  // namespace

bool parse_request(const std::string& line, Request& request, std::string& error) {
  // Reset first, so every key left out keeps its default: empty text, or miles for a unit.
  request = Request();
  JsonReader reader(line);
  if (!reader.take('{')) { error = "not a JSON object"; return false; }
  bool first = true;
  while (!reader.take('}')) {
    // Every entry after the first needs a comma; an empty object {} is accepted and gives the
    // default request.
    if (!first && !reader.take(',')) { error = "expected , or } in the object"; return false; }
    first = false;
    std::u32string key, value;
    if (!reader.string(key)) { error = "expected a key"; return false; }
    if (!reader.take(':')) { error = "expected : after a key"; return false; }
    if (!reader.string(value)) { error = "value of \"" + ascii(key) + "\" is not a string"; return false; }
    const std::string name = ascii(key);
    // The unit keys set a flag, true for "miles" and false for "km"; any other unit text is an
    // error.
    if (name == "distance_unit" || name == "target_unit") {
      const std::string unit = ascii(value);
      if (unit != "miles" && unit != "km") { error = name + " must be \"miles\" or \"km\""; return false; }
      (name == "distance_unit" ? request.distance_in_miles : request.target_in_miles) = unit == "miles";
      continue;
    }
    // Maps the key to its text field; any other key is an error.
    std::string* field = name == "distance" ? &request.distance
                         : name == "hours"  ? &request.hours
                         : name == "minutes" ? &request.minutes
                         : name == "seconds" ? &request.seconds
                         : name == "target"  ? &request.target
                                             : nullptr;
    if (!field) { error = "unknown key \"" + name + "\""; return false; }
    for (char32_t c : value) {
      if (c > 0xFF) { error = name + " holds a character above U+00FF"; return false; }
      *field += static_cast<char>(c);
    }
  }
  // Only whitespace may follow the closing brace.
  if (!reader.at_end()) { error = "text after the object"; return false; }
  return true;
}

// Written by hand in a fixed key order with ", " and ": " between items.
std::string answer_json(const Answer& answer) {
  std::string out = "{\"stopped\": ";
  out += answer.stopped ? "true" : "false";
  out += ", \"warnings\": " + json_list(answer.warnings);
  out += ", \"index_line\": " + json_string(answer.index_line);
  out += ", \"pace_per_mile\": " + json_string(answer.pace_per_mile);
  out += ", \"pace_per_km\": " + json_string(answer.pace_per_km);
  out += ", \"target_time\": " + json_string(answer.target_time);
  out += ", \"training_paces\": " + json_list(answer.training_paces);
  out += ", \"equivalents\": " + json_list(answer.equivalents);
  return out + "}";
}

std::string error_json(const std::string& error) { return "{\"error\": " + json_string(error) + "}"; }

}  // namespace tavo_e2e
