#include "cli/json_lines.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/gpx_course.h"

namespace tavo::cli {

namespace {

using nlohmann::json;

bool all_ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Decodes the UTF-8 that the JSON parser produced into single bytes.
bool to_single_bytes(std::string_view utf8, std::string& bytes) {
  if (all_ascii(utf8)) {
    bytes.assign(utf8);
    return true;
  }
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

// What a request key's value turned out to be, as far as reading it goes.
struct KeyValue {
  bool is_text = false;  // a string, whose bytes are `text`
  std::string_view text;
  int boolean = -1;  // 0 or 1 for false or true, else -1
};

bool read_field(KeyValue value, std::string_view key, std::string& text, std::string& error) {
  if (!value.is_text) {
    error = "\"" + std::string(key) + "\" must be a string";
    return false;
  }
  if (!to_single_bytes(value.text, text)) {
    error = "\"" + std::string(key) + "\" holds a character above U+00FF; field texts are single bytes";
    return false;
  }
  return true;
}

bool read_unit(KeyValue value, std::string_view key, bool& in_miles, std::string& error) {
  if (value.is_text && (value.text == "miles" || value.text == "km")) {
    in_miles = value.text == "miles";
    return true;
  }
  error = "\"" + std::string(key) + "\" must be \"miles\" or \"km\"";
  return false;
}

// The request's keys: the five field texts, then the two unit options.
struct TextKey {
  std::string_view key;
  std::string Request::*text;
};
constexpr TextKey TEXT_KEYS[] = {
    {"distance", &Request::distance}, {"hours", &Request::hours},   {"minutes", &Request::minutes},
    {"seconds", &Request::seconds},   {"target", &Request::target},
};
struct UnitKey {
  std::string_view key;
  bool Request::*in_miles;
};
constexpr UnitKey UNIT_KEYS[] = {
    {"distance_unit", &Request::distance_in_miles},
    {"target_unit", &Request::target_in_miles},
};
// The extra results' keys: two booleans that ask for a list, and texts.
struct FlagKey {
  std::string_view key;
  std::optional<bool> ExtraTexts::*asked;
};
constexpr FlagKey FLAG_KEYS[] = {
    {"splits", &ExtraTexts::splits}, {"band", &ExtraTexts::band}, {"notes", &ExtraTexts::notes}};
struct ExtraTextKey {
  std::string_view key;
  std::optional<std::string> ExtraTexts::*text;
};
constexpr ExtraTextKey EXTRA_TEXT_KEYS[] = {
    {"distances", &ExtraTexts::distances},
    {"goal", &ExtraTexts::goal},
    {"band_every", &ExtraTexts::band_every},
    {"band_split", &ExtraTexts::band_split},
    {"course_points", &ExtraTexts::course_points},
    {"course_gpx", &ExtraTexts::course_gpx},
    // The race day's conditions, read together.
    {"temperature", &ExtraTexts::temperature},
    {"dew_point", &ExtraTexts::dew_point},
    {"humidity", &ExtraTexts::humidity},
};
constexpr std::size_t FIRST_UNIT_KEY = std::size(TEXT_KEYS);
constexpr std::size_t FIRST_FLAG_KEY = FIRST_UNIT_KEY + std::size(UNIT_KEYS);
constexpr std::size_t FIRST_EXTRA_TEXT_KEY = FIRST_FLAG_KEY + std::size(FLAG_KEYS);
constexpr std::size_t KEY_COUNT = FIRST_EXTRA_TEXT_KEY + std::size(EXTRA_TEXT_KEYS);

constexpr std::string_view key_name(std::size_t key_index) {
  if (key_index < FIRST_UNIT_KEY) return TEXT_KEYS[key_index].key;
  if (key_index < FIRST_FLAG_KEY) return UNIT_KEYS[key_index - FIRST_UNIT_KEY].key;
  if (key_index < FIRST_EXTRA_TEXT_KEY) return FLAG_KEYS[key_index - FIRST_FLAG_KEY].key;
  return EXTRA_TEXT_KEYS[key_index - FIRST_EXTRA_TEXT_KEY].key;
}

struct KeyNames {
  std::string_view names[KEY_COUNT];
  constexpr KeyNames() {
    for (std::size_t i = 0; i < KEY_COUNT; ++i) names[i] = key_name(i);
  }
};
constexpr KeyNames KEY_NAMES;

bool read_flag(KeyValue value, std::string_view key, std::optional<bool>& asked, std::string& error) {
  if (value.boolean < 0) {
    error = "\"" + std::string(key) + "\" must be true or false";
    return false;
  }
  asked = value.boolean == 1;
  return true;
}

// Reads a request straight from the parser's events, with no document built
// in between (that took as long as the calculation's texts). It answers as
// reading the whole object would: when a key comes twice its last value
// counts, and of several bad keys the one first in byte order is the one
// reported.
class RequestReader final : public json::json_sax_t {
 public:
  RequestReader(Request& request, ExtraTexts& extras) : request_(request), extras_(extras) {}

  bool is_object() const { return is_object_; }

  // The error of the bad key first in byte order, if any: a known key whose
  // last value is wrong, or an unknown key.
  bool finish(std::string& error) const {
    const std::string* first_error = nullptr;
    std::string first_key;
    for (std::size_t i = 0; i < KEY_COUNT; ++i) {
      if (key_errors_[i].empty()) continue;
      const std::string key(key_name(i));
      if (first_error == nullptr || key < first_key) {
        first_key = key;
        first_error = &key_errors_[i];
      }
    }
    if (has_unknown_key_ && (first_error == nullptr || first_unknown_key_ < first_key)) {
      std::string shown_key;
      to_single_bytes(first_unknown_key_, shown_key);
      error = "unknown key \"" + shown_key + "\"";
      return false;
    }
    if (first_error == nullptr) return true;
    error = *first_error;
    return false;
  }

  bool null() override { return value({}); }
  bool boolean(bool is_true) override { return value({false, {}, is_true ? 1 : 0}); }
  bool number_integer(number_integer_t) override { return value({}); }
  bool number_unsigned(number_unsigned_t) override { return value({}); }
  bool number_float(number_float_t, const string_t&) override { return value({}); }
  bool string(string_t& text) override { return value({true, text}); }
  bool binary(binary_t&) override { return value({}); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) is_object_ = true;
    value({});
    ++depth_;
    return true;
  }
  bool key(string_t& key) override {
    read_key(key);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    value({});
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  void read_key(std::string_view key) {
    if (depth_ != 1 || !is_object_) return;
    current_key_ = KEY_COUNT;
    for (std::size_t i = 0; i < KEY_COUNT; ++i) {
      // Compares lengths before any byte.
      if (key == KEY_NAMES.names[i]) {
        current_key_ = i;
        break;
      }
    }
    if (current_key_ == KEY_COUNT && (!has_unknown_key_ || key < first_unknown_key_)) {
      first_unknown_key_ = key;
      has_unknown_key_ = true;
    }
  }

  // A value at the top of the request object belongs to the key before it.
  bool value(KeyValue key_value) {
    if (depth_ != 1 || !is_object_ || current_key_ == KEY_COUNT) return true;
    std::string& error = key_errors_[current_key_];
    error.clear();
    if (current_key_ < FIRST_UNIT_KEY) {
      const TextKey& text_key = TEXT_KEYS[current_key_];
      read_field(key_value, text_key.key, request_.*text_key.text, error);
    } else if (current_key_ < FIRST_FLAG_KEY) {
      const UnitKey& unit_key = UNIT_KEYS[current_key_ - FIRST_UNIT_KEY];
      read_unit(key_value, unit_key.key, request_.*unit_key.in_miles, error);
    } else if (current_key_ < FIRST_EXTRA_TEXT_KEY) {
      const FlagKey& flag_key = FLAG_KEYS[current_key_ - FIRST_FLAG_KEY];
      read_flag(key_value, flag_key.key, extras_.*flag_key.asked, error);
    } else {
      const ExtraTextKey& text_key = EXTRA_TEXT_KEYS[current_key_ - FIRST_EXTRA_TEXT_KEY];
      std::string text;
      if (text_key.text == &ExtraTexts::course_gpx) {
        // A GPX file's text, in its own UTF-8, as a GPX reader takes it.
        if (!key_value.is_text) {
          error = "\"course_gpx\" must be a string";
        } else {
          extras_.course_gpx = std::string(key_value.text);
        }
      } else if (read_field(key_value, text_key.key, text, error)) {
        extras_.*text_key.text = std::move(text);
      }
    }
    return true;
  }

  Request& request_;
  ExtraTexts& extras_;
  std::size_t depth_ = 0;
  bool is_object_ = false;
  std::size_t current_key_ = KEY_COUNT;
  std::string key_errors_[KEY_COUNT];
  bool has_unknown_key_ = false;
  std::string first_unknown_key_;
};

}  // namespace

bool parse_request(const std::string& line, Request& request, std::string& error) {
  ExtraRequest extras;
  if (!parse_request(line, request, extras, error)) return false;
  if (extras.any()) {
    error = "this reader takes no extra results";
    return false;
  }
  return true;
}

bool parse_request(const std::string& line, Request& request, ExtraRequest& extras, std::string& error) {
  request = Request{};
  ExtraTexts extra_texts;
  extra_texts.read_gpx = read_gpx_points;
  RequestReader reader(request, extra_texts);
  // The parser takes a NUL byte for the end of the text, as in a C string,
  // and would ignore what follows it; a raw NUL is never valid JSON.
  const bool holds_nul = line.find('\0') != std::string::npos;
  if (holds_nul || !json::sax_parse(line, &reader)) {
    error = line.find_first_not_of(" \t\r\n") == std::string::npos ? "empty line: expected a request object"
                                                                   : "line is not valid JSON";
    return false;
  }
  if (!reader.is_object()) {
    error = "a request must be a JSON object";
    return false;
  }
  return reader.finish(error) && read_extra_texts(extra_texts, extras, error);
}

}  // namespace tavo::cli
