// Fuzz target: the number in a field text, from any bytes.
//
// The bytes up to the first NUL are the text (a field ends at a NUL); it is
// copied into a heap block of exactly its size, so a read past the
// terminator is caught. The result must have the same bits as the slow
// reference (which cuts the numeric prefix out by hand and lets strtod in
// the "C" locale convert its first 24 significant digits): infinities and
// the sign of a zero included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "numtext/text_to_number.h"
#include "support/reference_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - data) : size;
  std::unique_ptr<char[]> text(new char[length + 1]);
  std::memcpy(text.get(), data, length);
  text[length] = '\0';

  const double fast = tavo::text_to_number(text.get());
  const double reference = tavo::reference::reference_text_to_number(text.get());
  if (std::memcmp(&fast, &reference, sizeof fast) != 0) {
    std::fprintf(stderr, "text_to_number(\"%s\") = %a, reference %a\n", text.get(), fast, reference);
    std::abort();
  }
  return 0;
}
