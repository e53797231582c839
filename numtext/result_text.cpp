/*
 * Fills a printf-style format into a ResultText in one left-to-right pass: plain characters are
 * copied, "%%" gives one percent sign, and every other conversion reads its flag, width and
 * precision, then takes the next argument. Each write stops at capacity - 1, so the closing NUL
 * always fits.
 */
#include "numtext/result_text.h"

#include "numtext/fixed_notation.h"

namespace tavo {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Once the count reaches 1000, further digits are skipped but not added, so the int cannot
// overflow; "12345" reads as 1234.
int read_count(const char*& p) {
  int count = 0;
  for (; is_digit(*p); ++p) {
    if (count < 1000) count = count * 10 + (*p - '0');
  }
  return count;
}

}  // namespace

ResultText format_result(const char* format, std::initializer_list<FormatArg> args) {
  ResultText result;
  write_result(result, format, args);
  return result;
}

void write_result(ResultText& result, const char* format, std::initializer_list<FormatArg> args) {
  char* const text = result.text;
  std::size_t length = 0;
  constexpr std::size_t LAST = RESULT_TEXT_CAPACITY - 1;  // the NUL's place

  const FormatArg* next_arg = args.begin();
  const char* p = format;
  for (;;) {
    // Plain characters up to the next conversion.
    char c = *p;
    while (c != '%' && c != '\0') {
      if (length < LAST) text[length++] = c;
      c = *++p;
    }
    if (c == '\0') break;
    ++p;
    if (*p == '%') {
      if (length < LAST) text[length++] = '%';
      ++p;
      continue;
    }
    FixedConversion conversion;
    if (*p == '0') {
      conversion.zero_pad = true;
      ++p;
    }
    conversion.width = read_count(p);
    if (*p == '.') {
      ++p;
      conversion.precision = read_count(p);
    }
    // Every conversion consumes an argument, even one of the wrong kind, which then prints
    // nothing.
    const FormatArg* arg = next_arg != args.end() ? next_arg++ : nullptr;
    if (*p == 'f' && arg != nullptr && !arg->is_text()) {
      const std::size_t room = RESULT_TEXT_CAPACITY - length;
      const std::size_t written = format_fixed(arg->number(), conversion, text + length, room);
      // format_fixed returns the whole text's length, which may exceed the room; clamping to room
      // - 1 leaves length on the NUL it wrote.
      length += written < room ? written : room - 1;
    } else if (*p == 's' && arg != nullptr && arg->is_text()) {
      for (const char* t = arg->text(); *t != '\0' && length < LAST; ++t) text[length++] = *t;
    } else if (*p == '\0') {
      break;
    }
    ++p;
  }
  text[length] = '\0';
  result.length = length;
}

}  // namespace tavo
