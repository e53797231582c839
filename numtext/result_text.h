// Result texts: a printf-style format string with "%s" and "%W.Pf"
// conversions (flag 0 only) and "%%", filled in from a list of arguments.
//
// Numbers follow the rounding of fixed_notation.h, not the C library's. The
// text lives in a fixed buffer and is cut, never overrun, at
// RESULT_TEXT_CAPACITY - 1 characters (a line of three conversions of the
// largest doubles still fits). A conversion without an argument of its kind
// prints nothing.
//
//   ("TAVO = %3.1f", {49.83})                        -> "TAVO = 49.8"
//   ("Target time: %2.0f:%02.0f", {41.0, 28.4})      -> "Target time: 41:28"
//   ("%s         %2.0f:%02.0f", {"10 km  ", 41.0, 28.4}) -> "10 km           41:28"
#pragma once

#include <cstddef>
#include <initializer_list>

namespace tavo {

class FormatArg {
 public:
  FormatArg(double number) : number_(number), text_(nullptr) {}  // NOLINT: as printf's arguments
  FormatArg(const char* text) : number_(0), text_(text) {}       // NOLINT: as printf's arguments
  bool is_text() const { return text_ != nullptr; }
  double number() const { return number_; }
  const char* text() const { return text_; }

 private:
  double number_;
  const char* text_;
};

inline constexpr std::size_t RESULT_TEXT_CAPACITY = 1100;

struct ResultText {
  char text[RESULT_TEXT_CAPACITY];
  std::size_t length;
};

ResultText format_result(const char* format, std::initializer_list<FormatArg> args);

// The same text written into `result`, for callers that return a ResultText
// of their own (one whole copy of the buffer fewer).
void write_result(ResultText& result, const char* format, std::initializer_list<FormatArg> args);

}  // namespace tavo
