#include "numtext/result_format.h"

#include <cstring>

namespace tavo {

namespace {

int read_count(const char*& p) {
  int count = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (count < 1000) count = count * 10 + (*p - '0');
  }
  return count;
}

// Widths the short path below pads, in one move of this many bytes.
constexpr int SMALL_WHOLE_MAX_WIDTH = 16;

// "%W.0f" or "%0W.0f" of 0 <= value < 99.5 with W up to 16: the minutes,
// seconds and hours of nearly every line, written straight in with the
// rounding of round_twice_fast's path without decimals (fixed_rounding.h),
// which the fraction alone decides. Returns how many characters it wrote,
// or 0 when the conversion or the value is not one it takes; may write up
// to 16 bytes in all.
std::size_t write_small_whole_number(double value, const FixedConversion& conversion, char* out) {
  if (conversion.precision != 0 || conversion.width > SMALL_WHOLE_MAX_WIDTH ||
      !(value >= 0 && value < 99.5)) {
    return 0;
  }
  const auto whole = static_cast<unsigned>(value);
  const double fraction = value - static_cast<double>(whole);  // exact
  const unsigned units = whole + (fraction >= 0.5 ? 1 : 0);
  const int digit_count = units >= 10 ? 2 : 1;
  const int length = conversion.width > digit_count ? conversion.width : digit_count;
  std::memset(out, conversion.zero_pad ? '0' : ' ', SMALL_WHOLE_MAX_WIDTH);
  if (units >= 10) out[length - 2] = static_cast<char>('0' + units / 10);
  out[length - 1] = static_cast<char>('0' + units % 10);
  return static_cast<std::size_t>(length);
}

}  // namespace

// The same reading as format_result's of a format string; "%%" is left to
// that path.
ResultFormat::ResultFormat(const char* format) : format_(format), pieces_(), plain_text_() {
  const std::size_t format_length = std::strlen(format);
  if (format_length > MAX_FORMAT_LENGTH) return;
  std::memcpy(plain_text_, format, format_length);
  const char* p = format;
  for (int count = 0; count < MAX_PIECES; ++count) {
    Piece& piece = pieces_[count];
    const char* const plain = p;
    while (*p != '\0' && *p != '%') ++p;
    piece.plain_start = static_cast<std::uint16_t>(plain - format);
    piece.plain_length = static_cast<std::uint16_t>(p - plain);
    piece.kind = Kind::end;
    if (*p == '%') {
      ++p;
      if (*p == '%') return;
      if (*p == '0') {
        piece.conversion.zero_pad = true;
        ++p;
      }
      piece.conversion.width = read_count(p);
      if (*p == '.') {
        ++p;
        piece.conversion.precision = read_count(p);
      }
      if (*p != '\0') {
        piece.kind = *p == 'f' ? Kind::number : *p == 's' ? Kind::text : Kind::other;
        ++p;
      }
    }
    if (piece.kind == Kind::end) {
      piece_count_ = count + 1;
      return;
    }
  }
}

ResultText format_result(const ResultFormat& format, std::initializer_list<FormatArg> args) {
  ResultText result;
  if (format.piece_count() == 0) {
    write_result(result, format.format(), args);
    return result;
  }
  char* const text = result.text;
  std::size_t length = 0;
  constexpr std::size_t LAST = RESULT_TEXT_CAPACITY - 1;  // the NUL's place

  const FormatArg* next_arg = args.begin();
  for (int i = 0; i < format.piece_count(); ++i) {
    const ResultFormat::Piece& piece = format.piece(i);
    const char* const plain = format.plain_text() + piece.plain_start;
    if (piece.plain_length <= ResultFormat::COPY_STEP && length + ResultFormat::COPY_STEP < LAST) {
      // Two moves of a fixed size, each a single instruction or two; the
      // slack after the format's copy and the room left in the text take
      // what is copied past the run.
      std::memcpy(text + length, plain, ResultFormat::COPY_STEP / 2);
      std::memcpy(text + length + ResultFormat::COPY_STEP / 2, plain + ResultFormat::COPY_STEP / 2,
                  ResultFormat::COPY_STEP / 2);
      length += piece.plain_length;
    } else {
      const std::size_t plain_length =
          piece.plain_length < LAST - length ? piece.plain_length : LAST - length;
      std::memcpy(text + length, plain, plain_length);
      length += plain_length;
    }
    if (piece.kind == ResultFormat::Kind::end) break;
    const FormatArg* arg = next_arg != args.end() ? next_arg++ : nullptr;
    if (arg == nullptr) continue;
    if (piece.kind == ResultFormat::Kind::number && !arg->is_text()) {
      if (length + SMALL_WHOLE_MAX_WIDTH < LAST) {
        const std::size_t written = write_small_whole_number(arg->number(), piece.conversion, text + length);
        length += written;
        if (written != 0) continue;
      }
      const std::size_t room = RESULT_TEXT_CAPACITY - length;
      const std::size_t written = format_fixed(arg->number(), piece.conversion, text + length, room);
      length += written < room ? written : room - 1;
    } else if (piece.kind == ResultFormat::Kind::text && arg->is_text()) {
      const std::size_t text_length = std::strlen(arg->text());
      const std::size_t kept = text_length < LAST - length ? text_length : LAST - length;
      std::memcpy(text + length, arg->text(), kept);
      length += kept;
    }
  }
  text[length] = '\0';
  result.length = length;
  return result;
}

}  // namespace tavo
