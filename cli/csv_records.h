// CSV in and out, by libcsv: records read from a stream (libcsv, in its
// strict mode, reads every byte), fields written with quotes where a reader
// needs them.
//
// Reading: cells are parted by the header's separator (a comma, a
// semicolon or a tab: header_separator), fields may be quoted (separators,
// quotes doubled, line breaks inside), records end with CRLF, LF or CR, a UTF-8 byte-order mark at the
// start is skipped, and an empty line is no record. Cells are kept exactly
// as written, spaces included. The reading is strict: a quote in a cell
// that does not begin with one, anything but a comma or a line end after a
// closing quote, and a quote never closed stop it with an error naming the
// line and the byte, since any guess at what was meant could move cells
// between records. A record longer than MAX_RECORD_BYTES (its cells and
// their separators) stops the reading with an error rather than being held
// in memory.
//
//   "a,\"b\"x\n"  -> error "line 1, byte 6: text after the closing quote of a cell; ..."
//   "a\n\"b\n"     -> error "the row starting on line 2 has a quote that is never closed (in its cell 1);
//   ..."
//
// Writing, with the separator given (a comma by default): a field is quoted
// when it holds the separator, a quote, a line break, or
// begins or ends with a space or a tab (which some readers would trim);
// otherwise it is written as it is.
//
//   append_csv_field(out, "Smith, Ann") -> "\"Smith, Ann\""
//   append_csv_field(out, "say \"hi\"") -> "\"say \"\"hi\"\"\""
//   append_csv_field(out, "49.8")       -> "49.8"
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/byte_stream.h"
#include "cli/stream_bytes.h"

namespace tavo::cli {

inline constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

struct CsvRecord {
  // The first `count` are this record's, valid while `on_record` runs.
  const std::vector<std::string_view>& cells;
  std::size_t count;
  long number;                 // 1 for the first record
  long line;                   // the line it starts on, 1 for the first
  bool ends_with_crlf;         // ended by a carriage return (CRLF or CR), not a line feed alone
  bool after_byte_order_mark;  // the input began with one
  char separator;              // the header's: ',', ';' or '\t'
};

// The separator of a roster's header: the first of a comma, a semicolon and
// a tab that parts its first line, outside quotes, into cells named
// distance and time (spaces and case aside); a comma when none does.
//   "name;distance;time" -> ';'    "a;b,distance,time" -> ','    "name" -> ','
char header_separator(std::string_view text);

struct CsvReading {
  bool ok = true;  // false: `error` says why the reading stopped
  std::string error;
};

// Whatever read_csv calls for each record: a reference to the caller's
// callable and a function that calls it, which read_csv never keeps beyond
// its run (a std::function's copy and its machinery cost the web page's
// module bytes for nothing).
class OnCsvRecord {
 public:
  template <typename Callable,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, OnCsvRecord>>>
  OnCsvRecord(Callable&& callable)  // implicit: callers pass a lambda as it is
      : callable_(const_cast<void*>(static_cast<const void*>(&callable))),
        call_([](void* callable, const CsvRecord& record) -> bool {
          return (*static_cast<std::remove_reference_t<Callable>*>(callable))(record);
        }) {}

  bool operator()(const CsvRecord& record) const { return call_(callable_, record); }

 private:
  void* callable_;
  bool (*call_)(void* callable, const CsvRecord& record);
};

// Calls `on_record` for each record in order, until the input ends, an error
// stops the reading, or `on_record` returns false.
CsvReading read_csv(ByteInput& in, OnCsvRecord on_record);
inline CsvReading read_csv(std::istream& in, OnCsvRecord on_record) {
  IstreamBytes bytes(in);
  return read_csv(bytes, on_record);
}

void append_csv_field(std::string& out, std::string_view field, char separator = ',');

// A row's cell: `prefix` then `text`, where the prefix is plain (digits,
// colons) and goes before a text that needs no quotes when it is given.
struct CsvCell {
  std::string_view text;
  std::string_view prefix = {};
};

// The cells as one record, comma-parted, each quoted as append_csv_field
// quotes it, then `line_end`: the string grows once.
void append_csv_row(std::string& out, const std::vector<CsvCell>& cells, std::string_view line_end,
                    char separator = ',');
// The same row written at `at`, which has room for csv_row_most_size bytes
// (every cell quoted, its quotes doubled); gives where it ends.
std::size_t csv_row_most_size(const std::vector<CsvCell>& cells, std::string_view line_end);
// The same, from the bytes of all the cells' texts and prefixes.
inline std::size_t csv_row_room(std::size_t text_bytes, std::size_t cell_count, std::string_view line_end) {
  // Each text's bytes doubled (as quotes are), its quotes and a comma.
  return 2 * text_bytes + 3 * cell_count + line_end.size();
}
char* write_csv_row(char* at, const std::vector<CsvCell>& cells, std::string_view line_end,
                    char separator = ',');

}  // namespace tavo::cli
