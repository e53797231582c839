// Fuzz target: result texts, for any double (every bit pattern, infinities
// and not-a-number included) in each line format the program prints.
//
// Input: 8 bytes of the double's bits, then one byte choosing the line format,
// one choosing how short a buffer to try and one choosing a number of
// decimals. Each "%W.Pf" of the line is checked on its own through
// format_fixed, once with a heap buffer of exactly the text's size plus its
// NUL and once with a shorter one (both must give the reference text, cut,
// and the full length; a write past either buffer is caught), then the whole
// line through format_result, whose text must be the reference line,
// terminated within its fixed buffer, and the same line from the format read
// once (ResultFormat). Last, format_fixed (its fast rounding
// path wherever that is exact) and format_fixed_by_digits (the exact digit
// path alone) must write the same bytes for the value with 0 to 19 decimals.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "numtext/fixed_notation.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"
#include "support/reference_numbers.h"

namespace {

// Every line format of the program that holds a number.
constexpr const char* LINE_FORMATS[] = {
    "TAVO = %3.1f",
    "%2.0f:%04.1f per mile",
    " %2.0f:%04.1f per km",
    "Easy/Long: %2.0f:%02.0f per mile",
    " or %16.0f:%02.0f per km",
    "Threshold:   %2.0f:%02.0f per mile",
    " or  %16.0f:%02.0f per km",
    "Intervals:  %5.1f secs per 400 m",
    "Reps:       %5.1f secs per 400 m",
    "Target time: %2.0f:%02.0f:%02.0f",
    "Target time: %2.0f:%02.0f",
    "%s    %2.0f:%02.0f:%02.0f",
    "%s         %2.0f:%02.0f",
    "%s           %2.0f:%04.1f",
};
constexpr int LINE_FORMAT_COUNT = sizeof LINE_FORMATS / sizeof LINE_FORMATS[0];
constexpr char LABEL[] = "  1 mi   ";

[[noreturn]] void fail(const char* what, double value, const char* format, const std::string& got,
                       const std::string& expected) {
  std::fprintf(stderr, "%s: %a with \"%s\"\n  got      \"%s\"\n  expected \"%s\"\n", what, value, format,
               got.c_str(), expected.c_str());
  std::abort();
}

// One conversion through format_fixed into a heap buffer of `capacity` bytes.
void check_fixed(double value, const tavo::FixedConversion& conversion, const std::string& expected,
                 std::size_t capacity, const char* format) {
  std::unique_ptr<char[]> buffer(new char[capacity]);
  const std::size_t length = tavo::format_fixed(value, conversion, buffer.get(), capacity);
  if (length != expected.size()) fail("format_fixed length", value, format, std::to_string(length), expected);
  if (capacity == 0) return;
  const std::string cut = expected.substr(0, capacity - 1);
  if (std::memchr(buffer.get(), '\0', capacity) == nullptr || buffer.get() != cut) {
    fail("format_fixed text", value, format, std::string(buffer.get(), strnlen(buffer.get(), capacity)), cut);
  }
}

// The line as the reference writes it, each conversion checked on the way.
std::string reference_line(const char* format, double value, std::uint8_t cut) {
  std::string line;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      line += *p;
      continue;
    }
    ++p;
    if (*p == 's') {
      line += LABEL;
      continue;
    }
    tavo::FixedConversion conversion;
    conversion.zero_pad = *p == '0';
    if (conversion.zero_pad) ++p;
    conversion.width = static_cast<int>(std::strtol(p, const_cast<char**>(&p), 10));
    conversion.precision = static_cast<int>(std::strtol(p + 1, const_cast<char**>(&p), 10));
    const std::string expected =
        tavo::reference::reference_fixed(value, conversion.width, conversion.precision, conversion.zero_pad);
    check_fixed(value, conversion, expected, expected.size() + 1, format);
    check_fixed(value, conversion, expected, cut % (expected.size() + 1), format);
    line += expected;
  }
  return line;
}

// The fast rounding path and the digit path give the same text.
void check_both_paths(double value, int precision) {
  const tavo::FixedConversion conversion{0, precision, false};
  char fast[tavo::FIXED_TEXT_CAPACITY];
  char exact[tavo::FIXED_TEXT_CAPACITY];
  const std::size_t fast_length = tavo::format_fixed(value, conversion, fast, sizeof fast);
  const std::size_t exact_length = tavo::format_fixed_by_digits(value, conversion, exact, sizeof exact);
  if (fast_length != exact_length || std::strcmp(fast, exact) != 0) {
    fail("format_fixed against format_fixed_by_digits", value, "%.Pf", fast, exact);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  const std::uint8_t choice = size > 8 ? data[8] : 0;
  const std::uint8_t cut = size > 9 ? data[9] : 0;
  const char* format = LINE_FORMATS[choice % LINE_FORMAT_COUNT];

  std::string expected = reference_line(format, value, cut);
  if (expected.size() > tavo::RESULT_TEXT_CAPACITY - 1) expected.resize(tavo::RESULT_TEXT_CAPACITY - 1);

  const tavo::ResultText result = format[0] == '%' && format[1] == 's'
                                      ? tavo::format_result(format, {LABEL, value, value, value})
                                      : tavo::format_result(format, {value, value, value});
  if (result.length >= tavo::RESULT_TEXT_CAPACITY || result.text[result.length] != '\0' ||
      std::strlen(result.text) != result.length) {
    fail("format_result termination", value, format, std::to_string(result.length), expected);
  }
  if (result.text != expected) fail("format_result text", value, format, result.text, expected);
  const tavo::ResultFormat read_once(format);
  const tavo::ResultText from_read_once = format[0] == '%' && format[1] == 's'
                                              ? tavo::format_result(read_once, {LABEL, value, value, value})
                                              : tavo::format_result(read_once, {value, value, value});
  if (from_read_once.length != result.length || std::strcmp(from_read_once.text, result.text) != 0) {
    fail("format_result of a ResultFormat", value, format, from_read_once.text, result.text);
  }

  check_both_paths(value, size > 10 ? data[10] % 20 : 1);
  return 0;
}
