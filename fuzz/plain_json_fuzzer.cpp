// Fuzz target: the --batch reader of plain request objects
// (cli/plain_json.h) against the JSON library, from arbitrary bytes.
//
// Whatever line the plain reader reads, the library reads too, and its
// events are the plain reader's members in the same order: the same keys,
// the same string bytes, the same true and false. Lines the plain reader
// declines are the library's alone, so they are not compared.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/plain_json.h"

namespace {

using nlohmann::json;

class EventRecorder final : public json::json_sax_t {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  // Few members, so that a full reader is reached too.
  tavo::cli::PlainMember members[6];
  std::size_t count = 0;
  if (!tavo::cli::read_plain_object(line, members, 6, count)) return 0;
  std::vector<std::string> plain = {"{"};
  for (std::size_t i = 0; i < count; ++i) {
    plain.push_back("key " + std::string(members[i].key));
    if (members[i].boolean >= 0) {
      plain.emplace_back(members[i].boolean == 1 ? "true" : "false");
    } else {
      plain.push_back("string " + std::string(members[i].text));
    }
  }
  plain.emplace_back("}");

  EventRecorder library;
  // The library stops at a NUL byte as at the end of a C string: a line the
  // plain reader reads never holds one.
  if (line.find('\0') != std::string::npos || !json::sax_parse(line, &library)) {
    std::fprintf(stderr, "plain json fuzzer: read a line the library refuses\n");
    std::abort();
  }
  if (library.events != plain) {
    std::fprintf(stderr, "plain json fuzzer: read a line otherwise than the library\n");
    std::abort();
  }
  return 0;
}
