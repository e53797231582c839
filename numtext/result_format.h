// A result text's format string read once, for the lines the program writes
// again and again: its plain runs and its conversions, so that filling it in
// copies each run whole and reads no format character twice.
//
// format_result(const ResultFormat&, args) writes exactly the bytes that
// format_result(const char*, args) of the same format string writes
// (result_text.h), in a fraction of the work. The format string must outlive
// the ResultFormat (a string literal does); one longer than
// MAX_FORMAT_LENGTH, with more conversions than a ResultFormat holds or with
// "%%" is filled in by the string's own path.
//
//   format_result(ResultFormat("TAVO = %3.1f"), {49.83})                -> "TAVO = 49.8"
//   format_result(ResultFormat("%s         %2.0f:%02.0f"), {"10 km  ", 41.0, 28.4})
//                                                                        -> "10 km           41:28"
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "numtext/fixed_notation.h"
#include "numtext/result_text.h"

namespace tavo {

class ResultFormat {
 public:
  explicit ResultFormat(const char* format);

  // A plain run, then what follows it: a conversion that takes the next
  // argument, or the end.
  enum class Kind : std::uint8_t { number, text, other, end };
  struct Piece {
    std::uint16_t plain_start;  // in plain_text()
    std::uint16_t plain_length;
    Kind kind;
    FixedConversion conversion;  // of a number
  };
  static constexpr int MAX_PIECES = 8;
  // The format's own copy, followed by COPY_STEP bytes of slack: a run of
  // up to 32 bytes is copied in two moves of 16, whatever its length.
  static constexpr std::size_t MAX_FORMAT_LENGTH = 120;
  static constexpr std::size_t COPY_STEP = 32;

  const char* format() const { return format_; }
  // Zero when the format did not fit: it is then filled in from format().
  int piece_count() const { return piece_count_; }
  const Piece& piece(int i) const { return pieces_[i]; }
  const char* plain_text() const { return plain_text_; }

 private:
  const char* format_;
  Piece pieces_[MAX_PIECES];
  int piece_count_ = 0;
  char plain_text_[MAX_FORMAT_LENGTH + 1 + COPY_STEP];
};

ResultText format_result(const ResultFormat& format, std::initializer_list<FormatArg> args);

}  // namespace tavo
