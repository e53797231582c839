#include "cli/csv_records.h"

#include <csv.h>

#include <cstdlib>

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
  const std::function<bool(const CsvRecord&)>& on_record;
  std::vector<std::string> cells;
  std::size_t count = 0;
  std::size_t record_bytes = 0;
  long number = 0;
  bool after_byte_order_mark = false;
  bool stopped = false;
  std::string error;

  void end_cell(const void* data, std::size_t length) {
    if (stopped) return;
    record_bytes += length + 1;
    if (record_bytes > MAX_RECORD_BYTES) {
      fail_too_long();
      return;
    }
    if (count == cells.size()) cells.emplace_back();
    cells[count++].assign(static_cast<const char*>(data), length);
  }

  void end_record(int terminator) {
    if (stopped) return;
    ++number;
    const CsvRecord record{cells, count, number, terminator == CSV_CR, after_byte_order_mark};
    count = 0;
    record_bytes = 0;
    if (!on_record(record)) stopped = true;
  }

  void fail_too_long() {
    error = "row " + std::to_string(number + 1) + " is longer than " + std::to_string(MAX_RECORD_BYTES) +
            " bytes";
    stopped = true;
  }
};

void end_cell(void* data, std::size_t length, void* reader) {
  static_cast<Reader*>(reader)->end_cell(data, length);
}

void end_record(int terminator, void* reader) { static_cast<Reader*>(reader)->end_record(terminator); }

}  // namespace

CsvReading read_csv(std::istream& in, const std::function<bool(const CsvRecord& record)>& on_record) {
  CsvReading reading;
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) {
    reading.ok = false;
    reading.error = "cannot start the CSV reader";
    return reading;
  }
  // Cells are kept as written: no trimming of spaces or tabs.
  csv_set_space_func(&parser, is_no_space);
  csv_set_realloc_func(&parser, realloc_within_limit);

  Reader reader{on_record, {}, 0, 0, 0, false, false, {}};
  char chunk[1 << 16];
  bool first_chunk = true;
  while (!reader.stopped) {
    in.read(chunk, sizeof chunk);
    std::size_t length = static_cast<std::size_t>(in.gcount());
    if (length == 0) break;
    const char* start = chunk;
    if (first_chunk && length >= 3 && std::string_view(chunk, 3) == BYTE_ORDER_MARK) {
      reader.after_byte_order_mark = true;
      start += 3;
      length -= 3;
    }
    first_chunk = false;
    if (csv_parse(&parser, start, length, end_cell, end_record, &reader) != length && !reader.stopped) {
      if (csv_error(&parser) == CSV_ENOMEM) {
        reader.fail_too_long();
      } else {
        reader.error = csv_strerror(csv_error(&parser));
        reader.stopped = true;
      }
    }
  }
  if (!reader.stopped) csv_fini(&parser, end_cell, end_record, &reader);
  csv_free(&parser);
  if (in.bad()) {
    reading.ok = false;
    reading.error = "cannot read the input";
  } else if (!reader.error.empty()) {
    reading.ok = false;
    reading.error = reader.error;
  }
  return reading;
}

void append_csv_field(std::string& out, std::string_view field) {
  const bool needs_quotes = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                            (!field.empty() && (field.front() == ' ' || field.front() == '\t' ||
                                                field.back() == ' ' || field.back() == '\t'));
  if (!needs_quotes) {
    out += field;
    return;
  }
  const std::size_t start = out.size();
  const std::size_t quoted_size = csv_write(nullptr, 0, field.data(), field.size());
  out.resize(start + quoted_size);
  csv_write(&out[start], quoted_size, field.data(), field.size());
}

}  // namespace tavo::cli
