#include "cli/json_lines.h"

#include <nlohmann/json.hpp>

namespace tavo::cli {

namespace {

using nlohmann::json;

// Decodes the UTF-8 that the JSON parser produced into single bytes.
bool to_single_bytes(const std::string& utf8, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes.push_back(static_cast<char>(lead));
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      // U+0080 to U+00FF: two bytes, 110000xx 10xxxxxx.
      const auto continuation = static_cast<unsigned char>(utf8[++i]);
      bytes.push_back(static_cast<char>(((lead & 0x03) << 6) | (continuation & 0x3F)));
    } else {
      return false;
    }
  }
  return true;
}

bool read_field(const json& value, const char* key, std::string& text, std::string& error) {
  if (!value.is_string()) {
    error = std::string("\"") + key + "\" must be a string";
    return false;
  }
  if (!to_single_bytes(value.get_ref<const std::string&>(), text)) {
    error = std::string("\"") + key + "\" holds a character above U+00FF; field texts are single bytes";
    return false;
  }
  return true;
}

bool read_unit(const json& value, const char* key, bool& in_miles, std::string& error) {
  if (value == "miles" || value == "km") {
    in_miles = value == "miles";
    return true;
  }
  error = std::string("\"") + key + "\" must be \"miles\" or \"km\"";
  return false;
}

// The request's keys: the five field texts, then the two unit options.
struct TextKey {
  const char* key;
  std::string Request::*text;
};
constexpr TextKey TEXT_KEYS[] = {
    {"distance", &Request::distance}, {"hours", &Request::hours},   {"minutes", &Request::minutes},
    {"seconds", &Request::seconds},   {"target", &Request::target},
};
struct UnitKey {
  const char* key;
  bool Request::*in_miles;
};
constexpr UnitKey UNIT_KEYS[] = {
    {"distance_unit", &Request::distance_in_miles},
    {"target_unit", &Request::target_in_miles},
};

bool read_key(const std::string& key, const json& value, Request& request, std::string& error) {
  for (const TextKey& text_key : TEXT_KEYS) {
    if (key == text_key.key) return read_field(value, text_key.key, request.*text_key.text, error);
  }
  for (const UnitKey& unit_key : UNIT_KEYS) {
    if (key == unit_key.key) return read_unit(value, unit_key.key, request.*unit_key.in_miles, error);
  }
  std::string shown_key;
  to_single_bytes(key, shown_key);
  error = "unknown key \"" + shown_key + "\"";
  return false;
}

}  // namespace

bool parse_request(const std::string& line, Request& request, std::string& error) {
  request = Request{};
  // The parser takes a NUL byte for the end of the text, as in a C string,
  // and would ignore what follows it; a raw NUL is never valid JSON.
  const bool holds_nul = line.find('\0') != std::string::npos;
  const json value =
      holds_nul ? json(json::value_t::discarded) : json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    error = line.find_first_not_of(" \t\r\n") == std::string::npos ? "empty line: expected a request object"
                                                                   : "line is not valid JSON";
    return false;
  }
  if (!value.is_object()) {
    error = "a request must be a JSON object";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    if (!read_key(key, field, request, error)) return false;
  }
  return true;
}

}  // namespace tavo::cli
