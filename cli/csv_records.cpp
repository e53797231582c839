#include "cli/csv_records.h"

#include <csv.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace tavo::cli {

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// libcsv grows a cell's buffer with this: a cell beyond the record limit
// fails there, before it can take all memory.
void* realloc_within_limit(void* buffer, std::size_t size) {
  if (size > MAX_RECORD_BYTES + 4096) return nullptr;
  return std::realloc(buffer, size);
}

int is_no_space(unsigned char) { return 0; }

struct Reader {
  explicit Reader(OnCsvRecord on_record) : on_record(on_record) {}

  OnCsvRecord on_record;
  // The record's cells: views of `owned`, libcsv's cells copied (a deque:
  // its strings stay where they are as it grows).
  std::vector<std::string_view> cells;
  std::deque<std::string> owned;
  std::size_t count = 0;
  std::size_t record_bytes = 0;
  long number = 0;
  bool after_byte_order_mark = false;
  bool stopped = false;
  std::string error;
  // Where the bytes fed to the parser have got to.
  long line = 1;
  std::size_t line_bytes = 0;  // bytes of `line` before the next one fed
  bool after_carriage_return = false;
  bool at_record_start = true;
  long record_line = 1;
  char separator = ',';

  void end_cell(const void* data, std::size_t length) {
    if (stopped) return;
    record_bytes += length + 1;
    if (record_bytes > MAX_RECORD_BYTES) {
      fail_too_long();
      return;
    }
    set_cell(count++, std::string_view(static_cast<const char*>(data), length));
  }

  // The cell's bytes copied, to outlive the buffer they are in.
  void set_cell(std::size_t index, std::string_view text) {
    while (owned.size() <= index) owned.emplace_back();
    owned[index].assign(text);
    if (index == cells.size()) cells.emplace_back();
    cells[index] = owned[index];
  }

  void end_record(int terminator) {
    if (stopped) return;
    ++number;
    const CsvRecord record{cells,    count, number, record_line, terminator == CSV_CR, after_byte_order_mark,
                           separator};
    count = 0;
    record_bytes = 0;
    at_record_start = true;
    if (!on_record(record)) stopped = true;
  }

  void fail_too_long() {
    error = "row " + std::to_string(number + 1) + " is longer than " + std::to_string(MAX_RECORD_BYTES) +
            " bytes";
    stopped = true;
  }

  void fail_at(const char* piece, std::size_t offset) {
    error = "line " + std::to_string(line) + ", byte " + std::to_string(line_bytes + offset + 1) + ": ";
    error += piece[offset] == '"' ? "a quote inside a cell that does not begin with one"
                                  : "text after the closing quote of a cell";
    error += "; a cell with quotes or commas is quoted whole, its quotes doubled: \"Ann \"\"A.\"\" Lee\"";
    stopped = true;
  }

  void fail_unclosed_quote() {
    error = "the row starting on line " + std::to_string(record_line) +
            " has a quote that is never closed (in its cell " + std::to_string(count + 1) +
            "); close it, or double a quote meant as part of the text";
    stopped = true;
  }

  // Counts the lines of a piece that ends at its first line-break byte, or
  // at the end of the chunk.
  void count_lines(const char* piece, std::size_t length) {
    const char last = piece[length - 1];
    if (last == '\r' || last == '\n') {
      if (!(last == '\n' && length == 1 && after_carriage_return)) ++line;
      line_bytes = 0;
    } else {
      line_bytes += length;
    }
    after_carriage_return = last == '\r';
  }
};

void end_cell(void* data, std::size_t length, void* reader) {
  static_cast<Reader*>(reader)->end_cell(data, length);
}

void end_record(int terminator, void* reader) { static_cast<Reader*>(reader)->end_record(terminator); }

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

// 0 for a comma, 1 for a semicolon, 2 for a tab.
std::size_t separator_index(char separator) { return separator == ',' ? 0 : separator == ';' ? 1 : 2; }

// Feeds one piece, which holds no line break but at its end.
void parse_piece(csv_parser& parser, Reader& reader, const char* piece, std::size_t length) {
  // A record starts with its first piece that is not an empty line.
  if (reader.at_record_start && !(length == 1 && is_line_break(piece[0]))) {
    reader.record_line = reader.line;
    reader.at_record_start = false;
  }
  const std::size_t parsed = csv_parse(&parser, piece, length, end_cell, end_record, &reader);
  if (reader.stopped) return;
  if (parsed != length) {
    if (csv_error(&parser) == CSV_ENOMEM) {
      reader.fail_too_long();
    } else if (csv_error(&parser) == CSV_EPARSE) {
      reader.fail_at(piece, parsed);
    } else {
      reader.error = csv_strerror(csv_error(&parser));
      reader.stopped = true;
    }
    return;
  }
  reader.count_lines(piece, length);
}

}  // namespace

namespace {

// Whether the header's first line, cut at `separator` outside quotes, has
// cells named distance and time (spaces, tabs and a cell's quotes aside,
// in any case).
bool names_distance_and_time(std::string_view text, char separator) {
  bool found[2] = {false, false};
  std::string cell;
  bool quoted = false;
  const auto end_cell = [&] {
    std::size_t first = 0;
    std::size_t last = cell.size();
    while (first < last && (cell[first] == ' ' || cell[first] == '\t') && cell[first] != separator) ++first;
    while (last > first && (cell[last - 1] == ' ' || cell[last - 1] == '\t') && cell[last - 1] != separator)
      --last;
    std::string name = cell.substr(first, last - first);
    for (char& c : name) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (name == "distance") found[0] = true;
    if (name == "time") found[1] = true;
    cell.clear();
  };
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == separator) {
      end_cell();
    } else if (!quoted && is_line_break(c)) {
      break;
    } else {
      cell += c;
    }
  }
  end_cell();
  return found[0] && found[1];
}

}  // namespace

char header_separator(std::string_view text) {
  for (const char separator : {';', '\t'}) {
    if (!names_distance_and_time(text, ',') && names_distance_and_time(text, separator)) return separator;
  }
  return ',';
}

CsvReading read_csv(ByteInput& in, OnCsvRecord on_record) {
  CsvReading reading;
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    reading.ok = false;
    reading.error = "cannot start the CSV reader";
    return reading;
  }
  // Cells are kept as written: no trimming of spaces or tabs.
  csv_set_space_func(&parser, is_no_space);
  csv_set_realloc_func(&parser, realloc_within_limit);

  Reader reader(on_record);
  char chunk[1 << 16];
  bool first_chunk = true;
  while (!reader.stopped) {
    std::size_t length = in.read(chunk, sizeof chunk);
    if (length == 0) break;
    const char* start = chunk;
    if (first_chunk && length >= 3 && std::string_view(chunk, 3) == BYTE_ORDER_MARK) {
      reader.after_byte_order_mark = true;
      start += 3;
      length -= 3;
    }
    if (first_chunk) {
      // The header's separator parts every record.
      std::size_t header = 0;
      while (header < length && is_line_break(start[header])) ++header;
      reader.separator = header_separator(std::string_view(start + header, length - header));
      csv_set_delim(&parser, static_cast<unsigned char>(reader.separator));
    }
    first_chunk = false;
    const char* const end = start + length;
    while (start < end && !reader.stopped) {
      const char* piece_end = start;
      while (piece_end < end && *piece_end != '\n' && *piece_end != '\r') ++piece_end;
      if (piece_end < end) ++piece_end;
      parse_piece(parser, reader, start, static_cast<std::size_t>(piece_end - start));
      start = piece_end;
    }
  }
  if (!reader.stopped && csv_fini(&parser, end_cell, end_record, &reader) != 0 && !reader.stopped) {
    if (csv_error(&parser) == CSV_EPARSE) {
      reader.fail_unclosed_quote();
    } else {
      reader.fail_too_long();
    }
  }
  csv_free(&parser);
  if (in.failed()) {
    reading.ok = false;
    reading.error = "cannot read the input";
  } else if (!reader.error.empty()) {
    reading.ok = false;
    reading.error = reader.error;
  }
  return reading;
}

namespace {

// The bytes that make a field quoted wherever they stand, by separator.
struct QuotedBytes {
  bool is_quoted[256] = {};
  constexpr QuotedBytes(char separator) {
    for (const char byte : {separator, '"', '\r', '\n'}) is_quoted[static_cast<unsigned char>(byte)] = true;
  }
};
constexpr QuotedBytes QUOTED_BYTES[] = {QuotedBytes(','), QuotedBytes(';'), QuotedBytes('\t')};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// One pass over the field (a search for each of the four bytes took four).
bool needs_quotes(std::string_view field, char separator) {
  if (field.empty()) return false;
  if (is_blank(field.front()) || is_blank(field.back())) return true;
  const QuotedBytes& quoted_bytes = QUOTED_BYTES[separator_index(separator)];
  for (const char c : field) {
    if (quoted_bytes.is_quoted[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

}  // namespace

void append_csv_field(std::string& out, std::string_view field, char separator) {
  if (!needs_quotes(field, separator)) {
    out += field;
    return;
  }
  const std::size_t start = out.size();
  const std::size_t quoted_size = csv_write(nullptr, 0, field.data(), field.size());
  out.resize(start + quoted_size);
  csv_write(&out[start], quoted_size, field.data(), field.size());
}

std::size_t csv_row_most_size(const std::vector<CsvCell>& cells, std::string_view line_end) {
  std::size_t text_bytes = 0;
  for (const CsvCell& cell : cells) text_bytes += cell.prefix.size() + cell.text.size();
  return csv_row_room(text_bytes, cells.size(), line_end);
}

char* write_csv_row(char* at, const std::vector<CsvCell>& cells, std::string_view line_end, char separator) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CsvCell& cell = cells[i];
    if (i > 0) *at++ = separator;
    if (!cell.prefix.empty()) {
      // A cell with a prefix needs no check: its text is plain.
      std::memcpy(at, cell.prefix.data(), cell.prefix.size());
      at += cell.prefix.size();
    } else if (needs_quotes(cell.text, separator)) {
      at += csv_write(at, 2 * cell.text.size() + 2, cell.text.data(), cell.text.size());
      continue;
    }
    // An empty cell (which may have no bytes at all to point to) copies none.
    if (!cell.text.empty()) std::memcpy(at, cell.text.data(), cell.text.size());
    at += cell.text.size();
  }
  std::memcpy(at, line_end.data(), line_end.size());
  return at + line_end.size();
}

void append_csv_row(std::string& out, const std::vector<CsvCell>& cells, std::string_view line_end,
                    char separator) {
  // Room for the most it can take, cut back to what was written.
  const std::size_t start = out.size();
  out.resize(start + csv_row_most_size(cells, line_end));
  char* const end = write_csv_row(&out[start], cells, line_end, separator);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace tavo::cli
