// A line as the JSON library reads it and as the plain-object reader reads
// it, each written as the same list of events ("{", "key distance",
// "string 5", "true", "}"), so that a test and a fuzzer compare the two
// readings as lists.
//
//   library_events("{\"a\": true}") -> {"{", "key a", "true", "}"}
//   plain_events("{\"a\": true}", 32) -> {"{", "key a", "true", "}"}
//   plain_events("[1]", 32)         -> {} (not a plain object)
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli/plain_json.h"

namespace tavo::cli::test_support {

// The library's events, as texts.
class EventRecorder final : public nlohmann::json::json_sax_t {
 public:
  std::vector<std::string> events;

  bool null() override { return add("null"); }
  bool boolean(bool value) override { return add(value ? "true" : "false"); }
  bool number_integer(number_integer_t) override { return add("number"); }
  bool number_unsigned(number_unsigned_t) override { return add("number"); }
  bool number_float(number_float_t, const string_t&) override { return add("number"); }
  bool string(string_t& text) override { return add("string " + text); }
  bool binary(binary_t&) override { return add("binary"); }
  bool start_object(std::size_t) override { return add("{"); }
  bool key(string_t& key) override { return add("key " + key); }
  bool end_object() override { return add("}"); }
  bool start_array(std::size_t) override { return add("["); }
  bool end_array() override { return add("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

// Empty when the library refuses the line.
inline std::vector<std::string> library_events(const std::string& line) {
  EventRecorder recorder;
  // The library stops at a NUL byte as at the end of a C string.
  if (line.find('\0') != std::string::npos || !nlohmann::json::sax_parse(line, &recorder)) return {};
  return recorder.events;
}

// The plain reader's members, up to `member_capacity` of them, as the same
// events; empty when it declines the line.
inline std::vector<std::string> plain_events(const std::string& line, std::size_t member_capacity) {
  std::vector<PlainMember> members(member_capacity);
  std::size_t count = 0;
  if (!read_plain_object(line, members.data(), member_capacity, count)) return {};
  std::vector<std::string> events = {"{"};
  for (std::size_t i = 0; i < count; ++i) {
    events.push_back("key " + std::string(members[i].key));
    if (members[i].boolean >= 0) {
      events.emplace_back(members[i].boolean == 1 ? "true" : "false");
    } else {
      events.push_back("string " + std::string(members[i].text));
    }
  }
  events.emplace_back("}");
  return events;
}

}  // namespace tavo::cli::test_support
