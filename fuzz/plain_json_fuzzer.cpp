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
#include <string>
#include <vector>

#include "tests/cli/plain_json_events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  // Few members, so that a full reader is reached too.
  const std::vector<std::string> plain = tavo::cli::test_support::plain_events(line, 6);
  if (plain.empty()) return 0;
  // A line the plain reader reads never holds a NUL byte, where the library
  // would stop.
  const std::vector<std::string> library = tavo::cli::test_support::library_events(line);
  if (library.empty()) {
    std::fprintf(stderr, "plain json fuzzer: read a line the library refuses\n");
    std::abort();
  }
  if (library != plain) {
    std::fprintf(stderr, "plain json fuzzer: read a line otherwise than the library\n");
    std::abort();
  }
  return 0;
}
