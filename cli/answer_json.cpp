#include "cli/answer_json.h"

#include <utility>

namespace tavo::cli {

namespace {

void append_quoted(std::string& out, const std::string& text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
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
      default:
        if (byte >= 0x20 && byte < 0x7F) {
          out += c;
        } else {
          out += "\\u00";
          out += HEX[byte >> 4];
          out += HEX[byte & 0x0F];
        }
    }
  }
  out += '"';
}

void append_list(std::string& out, const std::vector<std::string>& lines) {
  out += '[';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ", ";
    append_quoted(out, lines[i]);
  }
  out += ']';
}

}  // namespace

std::string answer_json(const Answer& answer) {
  std::string out = "{\"stopped\": ";
  out += answer.stopped ? "true" : "false";
  out += ", \"warnings\": ";
  append_list(out, answer.warnings);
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
  append_list(out, answer.training_paces);
  out += ", \"equivalents\": ";
  append_list(out, answer.equivalents);
  out += '}';
  return out;
}

std::string error_json(const std::string& message) {
  std::string out = "{\"error\": ";
  append_quoted(out, message);
  out += '}';
  return out;
}

}  // namespace tavo::cli
