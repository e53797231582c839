#include "cli/roster.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/distance_text.h"
#include "cli/csv_records.h"
#include "cli/result_cells.h"
#include "request/band_options.h"
#include "request/extra_results.h"
#include "request/record_times.h"
#include "request/short_form.h"

namespace tavo::cli {

namespace {

constexpr char WARNING_SEPARATOR[] = "; ";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

bool same_name(std::string_view cell, std::string_view name) {
  const std::string_view trimmed_cell = trimmed(cell);
  if (trimmed_cell.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = trimmed_cell[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != name[i]) return false;
  }
  return true;
}

// Where the request's columns are in the header.
struct RequestColumns {
  std::size_t distance;
  std::size_t time;
  std::optional<std::size_t> target;
};

std::vector<ResultColumn> all_columns(const ExtraRequest& extras) {
  std::vector<ResultColumn> columns = standard_result_columns();
  for (ResultColumn& column : extra_result_columns(extras)) columns.push_back(std::move(column));
  return columns;
}

std::vector<std::string> column_names(const std::vector<ResultColumn>& columns) {
  std::vector<std::string> names;
  for (const ResultColumn& column : columns) names.push_back(column.name);
  return names;
}

// Whether the cells from `at` on are named `names` in order; `at` moves past them.
bool names_follow(const CsvRecord& record, std::size_t& at, const std::vector<std::string>& names) {
  if (record.count - at < names.size()) return false;
  for (std::size_t n = 0; n < names.size(); ++n) {
    if (!same_name(record.cells[at + n], names[n])) return false;
  }
  at += names.size();
  return true;
}

// Where the result columns of an earlier run begin, when the header ends
// with them as a run writes them: the standard ones, then those of any
// extras (the splits' columns, one column a chosen distance, the band),
// then `warnings`; the header's size when it does not.
std::size_t earlier_results_start(const CsvRecord& record) {
  if (record.count == 0 || !same_name(record.cells[record.count - 1], "warnings")) return record.count;
  static const std::vector<std::string> standard = column_names(standard_result_columns());
  static const std::vector<std::string> splits = [] {
    ExtraRequest with_splits;
    with_splits.splits = true;
    return column_names(extra_result_columns(with_splits));
  }();
  for (std::size_t start = 0; start < record.count; ++start) {
    std::size_t at = start;
    if (!names_follow(record, at, standard)) continue;
    names_follow(record, at, splits);
    // A chosen distance's column is named by its word, as --distances reads it.
    std::vector<ChosenDistance> distance;
    std::string error;
    while (at + 1 < record.count && !same_name(record.cells[at], "band") &&
           parse_distance_list(std::string(trimmed(record.cells[at])), distance, error) &&
           distance.size() == 1)
      ++at;
    if (at + 1 < record.count && same_name(record.cells[at], "band")) ++at;
    if (at + 1 < record.count && same_name(record.cells[at], "course")) ++at;
    if (at + 1 == record.count) return start;
  }
  return record.count;
}

class Roster {
 public:
  Roster(ByteOutput& out, ByteOutput& errors, RowProgress* progress, const ExtraRequest& extras)
      : out_(out),
        errors_(errors),
        progress_(progress),
        extras_(extras),
        result_columns_(all_columns(extras)),
        cell_texts_(result_columns_.size()) {}

  bool on_record(const CsvRecord& record) {
    if (record.number == 1) return read_header(record);
    if (!fits_the_header(record)) return false;
    answer_row(record);
    if (progress_ != nullptr) progress_->update(static_cast<std::size_t>(record.number - 1));
    return true;
  }

  int finish(const CsvReading& reading) {
    if (progress_ != nullptr) progress_->finish();
    if (!reading.ok) return fail(reading.error);
    if (status_ == 2) return 2;
    if (header_size_ == 0)
      return fail("the CSV is empty: give a header row naming the columns distance and time");
    return status_;
  }

 private:
  int fail(const std::string& message) {
    errors_.write("tavo: " + message + '\n');
    status_ = 2;
    return 2;
  }

  std::vector<std::string> result_names() const {
    std::vector<std::string> names;
    for (const ResultColumn& column : result_columns_) names.push_back(column.name);
    names.emplace_back("warnings");
    return names;
  }

  bool read_header(const CsvRecord& record) {
    // A header of one cell has none of the separators: said, naming it.
    if (record.count == 1 && !same_name(record.cells[0], "distance") && !same_name(record.cells[0], "time")) {
      fail("the CSV header " + quoted_word(record.cells[0]) +
           " is one column: give the column names distance and time (and target), parted by commas, "
           "semicolons or tabs");
      return false;
    }
    // A roster answered before is answered again: its old results are
    // left out, and the new ones written in their place.
    const std::size_t own_count = earlier_results_start(record);
    std::optional<std::size_t> found[3];
    static constexpr const char* NAMES[] = {"distance", "time", "target"};
    for (std::size_t i = 0; i < own_count; ++i) {
      for (std::size_t n = 0; n < 3; ++n) {
        if (!same_name(record.cells[i], NAMES[n])) continue;
        if (found[n]) {
          fail(std::string("the CSV header names the column \"") + NAMES[n] + "\" twice");
          return false;
        }
        found[n] = i;
      }
    }
    for (std::size_t n = 0; n < 2; ++n) {
      if (!found[n]) {
        fail(std::string("the CSV header has no \"") + NAMES[n] + "\" column");
        return false;
      }
    }
    for (std::size_t c = 0; c < result_columns_.size(); ++c) {
      for (std::size_t d = 0; d < c; ++d) {
        if (same_name(result_columns_[c].name, result_columns_[d].name)) {
          fail("--distances: the roster's results have a column named " + result_columns_[c].name +
               " already");
          return false;
        }
      }
    }
    for (const std::string& name : result_names()) {
      for (std::size_t i = 0; i < own_count; ++i) {
        if (same_name(record.cells[i], name)) {
          fail("the CSV header has a column named \"" + name +
               "\", a name the results use too: rename it, so that each column has its own name");
          return false;
        }
      }
    }
    if (own_count < record.count) {
      errors_.write("tavo: note: the columns \"" + std::string(trimmed(record.cells[own_count])) +
                    "\" to \"" + std::string(trimmed(record.cells[record.count - 1])) +
                    "\" hold the results of an earlier run: they are answered again\n");
    }
    columns_ = {*found[0], *found[1], found[2]};
    header_size_ = record.count;
    own_size_ = own_count;
    line_end_ = record.ends_with_crlf ? "\r\n" : "\n";
    separator_ = record.separator;

    cells_.clear();
    for (std::size_t i = 0; i < own_count; ++i) cells_.push_back({record.cells[i]});
    for (const ResultColumn& column : result_columns_) cells_.push_back({column.name});
    cells_.push_back({"warnings"});
    line_.clear();
    if (record.after_byte_order_mark) line_ += "\xEF\xBB\xBF";
    write_line();
    return true;
  }

  // A row with more cells than the header could not keep them all in their
  // columns: it ends the run, named, rather than losing any (empty cells
  // beyond the header, as spreadsheets write them, are no cells).
  bool fits_the_header(const CsvRecord& record) {
    std::size_t cell_count = record.count;
    while (cell_count > header_size_ && record.cells[cell_count - 1].empty()) --cell_count;
    if (cell_count <= header_size_) return true;
    fail("line " + std::to_string(record.line) + ": the row has " + std::to_string(cell_count) +
         " cells, the header " + std::to_string(header_size_) + " columns; a cell with " +
         (separator_ == ','   ? "a comma in it is quoted whole: \"Smith, Ann\""
          : separator_ == ';' ? "a semicolon in it is quoted whole: \"Smith; Ann\""
                              : "a tab in it is quoted whole"));
    return false;
  }

  void answer_row(const CsvRecord& record) {
    messages_.clear();
    const auto cell = [&](std::size_t i) -> std::string_view {
      return i < record.count ? std::string_view(record.cells[i]) : std::string_view();
    };
    bool readable = true;
    ShortDistance distance;
    ShortTimeParts time;
    ShortDistance target{"", true};
    std::string error;
    const std::string_view distance_text = trimmed(cell(columns_.distance));
    if (distance_text.empty()) {
      add_message("no distance");
      readable = false;
    } else if (!parse_short_distance(distance_text, distance, error)) {
      add_message(error);
      readable = false;
    }
    const std::string_view time_text = trimmed(cell(columns_.time));
    if (time_text.empty()) {
      add_message("no time");
      readable = false;
    } else if (!parse_short_time(time_text, time, error)) {
      add_message(error);
      readable = false;
    }
    const std::string_view target_text =
        columns_.target ? trimmed(cell(*columns_.target)) : std::string_view();
    if (!target_text.empty() && !parse_short_distance(target_text, target, error, "target")) {
      add_message(error);
      readable = false;
    }
    if (readable && !is_a_time_runners_run(distance, time_text, time)) readable = false;
    if (readable && !extras_.band_goal_text.empty()) {
      const FormEntries entries{distance.text, distance.in_miles, "", "", "", target.text, target.in_miles};
      if (!check_goal_for_request(extras_.band_goal_text, entries, error, "--goal")) {
        add_message(error);
        readable = false;
      }
    }

    // The row's answer; null when the row has no results.
    const Answer* answer = nullptr;
    if (readable) {
      answer_ = run_request(FormEntries{std::string(distance.text), distance.in_miles,
                                        std::string(time.hours), std::string(time.minutes),
                                        std::string(time.seconds), std::string(target.text), target.in_miles},
                            nullptr, extras_);
      answer = &answer_;
      for (const std::string& warning : answer_.warnings) add_message(warning);
      for (const std::string& warning : answer_.extras.distance_warnings) add_message(warning);
      if (answer_.stopped) answer = nullptr;
      // A race the course does not fit has no band to show.
      if (!answer_.extras.course_error.empty()) {
        add_message("course: " + answer_.extras.course_error);
        answer = nullptr;
      }
    }
    if (answer == nullptr) status_ = 1;

    // The row's cells, as many as the header line's (sized there), set in
    // place.
    // Their bytes counted as they are set, for the room the row needs.
    CsvCell* at = cells_.data();
    std::size_t text_bytes = 0;
    for (std::size_t i = 0; i < own_size_; ++i, ++at) {
      *at = {cell(i)};
      text_bytes += at->text.size();
    }
    for (std::size_t c = 0; c < result_columns_.size(); ++c, ++at) {
      if (answer == nullptr) {
        *at = {};
        continue;
      }
      std::string& text = cell_texts_[c];
      text.clear();
      result_columns_[c].write(*answer, text);
      *at = {text};
      text_bytes += text.size();
    }
    *at = {messages_};
    text_bytes += messages_.size();
    // Into a buffer that only grows: no string resized for each row.
    const std::size_t most_size = csv_row_room(text_bytes, cells_.size(), line_end_);
    if (row_bytes_.size() < most_size) row_bytes_.resize(most_size);
    const char* const end = write_csv_row(row_bytes_.data(), cells_, line_end_, separator_);
    out_.write(std::string_view(row_bytes_.data(), static_cast<std::size_t>(end - row_bytes_.data())));
  }

  // A time no runner could run over the row's distance is a misreading:
  // the row is refused, saying so.
  bool is_a_time_runners_run(const ShortDistance& distance, std::string_view typed,
                             const ShortTimeParts& time) {
    const ShortTime read{std::string(time.hours), std::string(time.minutes), std::string(time.seconds)};
    const double km =
        distance_text_km(distance.text.c_str(), distance.in_miles ? DistanceUnit::miles : DistanceUnit::km);
    if (!is_faster_than_records(time_total_min(read), km)) return true;
    add_message(too_fast_message(typed, read, short_distance_words(distance), km));
    return false;
  }

  void add_message(std::string_view message) {
    if (!messages_.empty()) messages_ += WARNING_SEPARATOR;
    messages_ += message;
  }

  // Writes the cells after what `line_` holds already.
  void write_line() {
    append_csv_row(line_, cells_, line_end_, separator_);
    out_.write(line_);
  }

  ByteOutput& out_;
  ByteOutput& errors_;
  RowProgress* progress_;
  const ExtraRequest& extras_;
  const std::vector<ResultColumn> result_columns_;
  RequestColumns columns_{};
  std::size_t header_size_ = 0;
  std::size_t own_size_ = 0;  // the columns before an earlier run's results
  const char* line_end_ = "\n";
  char separator_ = ',';  // the header's, for every row written
  int status_ = 0;
  // Reused from row to row.
  std::string line_;
  std::vector<char> row_bytes_;
  std::vector<CsvCell> cells_;
  std::string messages_;
  Answer answer_;
  // Each result column's text: a row's cells point into them.
  std::vector<std::string> cell_texts_;
};

}  // namespace

int run_roster(ByteInput& in, ByteOutput& out, ByteOutput& errors, RowProgress* progress,
               const ExtraRequest& extras) {
  Roster roster(out, errors, progress, extras);
  const CsvReading reading = read_csv(in, [&](const CsvRecord& record) { return roster.on_record(record); });
  out.flush();
  return roster.finish(reading);
}

}  // namespace tavo::cli
