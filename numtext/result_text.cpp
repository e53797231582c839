#include "numtext/result_text.h"

#include "numtext/fixed_notation.h"

namespace tavo {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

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
  std::size_t length = 0;
  const auto room = [&]() { return length < RESULT_TEXT_CAPACITY ? RESULT_TEXT_CAPACITY - length : 0; };
  const auto put = [&](char c) {
    if (length + 1 < RESULT_TEXT_CAPACITY) result.text[length++] = c;
  };

  const FormatArg* next_arg = args.begin();
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      put(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      put('%');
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
    const FormatArg* arg = next_arg != args.end() ? next_arg++ : nullptr;
    if (*p == 'f' && arg != nullptr && !arg->is_text()) {
      const std::size_t written = format_fixed(arg->number(), conversion, result.text + length, room());
      length += written < room() ? written : room() - 1;
    } else if (*p == 's' && arg != nullptr && arg->is_text()) {
      for (const char* t = arg->text(); *t != '\0'; ++t) put(*t);
    } else if (*p == '\0') {
      break;
    }
  }
  result.text[length] = '\0';
  result.length = length;
  return result;
}

}  // namespace tavo
