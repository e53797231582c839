#include "cli/batch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/field_notes.h"
#include "cli/json_lines.h"
#include "request/answer_json.h"
#include "request/extra_results.h"
#include "request/request.h"

namespace tavo::cli {

namespace {

enum class LineRead { line, too_long, end };

// Reads up to the next line feed, keeping at most `max_bytes` of the line.
// The stream's getline finds the line feed in its buffer a chunk at a time
// (reading byte by byte cost more than answering the line's JSON).
LineRead read_line(std::istream& in, std::string& line, std::size_t max_bytes) {
  line.clear();
  bool any = false;
  bool too_long = false;
  char chunk[4096];
  for (;;) {
    in.getline(chunk, sizeof chunk);
    const auto count = static_cast<std::size_t>(in.gcount());
    // Full without a line feed: the line goes on. At the end of the input:
    // no line feed was read. Else the count includes the line feed.
    const bool chunk_full = in.fail() && !in.eof() && count == sizeof chunk - 1;
    const bool at_end = in.eof();
    const std::size_t stored = chunk_full || at_end ? count : count - 1;
    if (count > 0) any = true;
    const std::size_t kept = std::min(stored, max_bytes - line.size());
    line.append(chunk, kept);
    if (kept < stored) too_long = true;
    if (!chunk_full) break;
    in.clear();
  }
  if (!any) return LineRead::end;
  return too_long ? LineRead::too_long : LineRead::line;
}

}  // namespace

int run_batch(std::istream& in, std::ostream& out, Progress* progress, std::ostream* notes_out) {
  int status = 0;
  std::string line;
  std::string error;
  Request request;
  ExtraRequest extras;
  std::string answer_line;
  std::vector<std::string> notes;
  for (long line_number = 1;; ++line_number) {
    LineRead read;
    try {
      read = read_line(in, line, MAX_REQUEST_BYTES);
    } catch (...) {
      // A failing read (input_file.h): the lines answered so far stay written.
      if (progress != nullptr) progress->finish();
      out.flush();
      throw;
    }
    if (read == LineRead::end) break;
    bool answered = false;
    Answer answer;
    if (read == LineRead::too_long) {
      error = "line longer than " + std::to_string(MAX_REQUEST_BYTES) + " bytes";
    } else if (parse_request(line, request, extras, error)) {
      answered = true;
      answer = run_request(request, nullptr, extras);
      // A course that does not fit the race: no answer, but why.
      if (!answer.extras.course_error.empty()) {
        answered = false;
        error = "the course does not fit the race: " + answer.extras.course_error;
      }
    }
    if (answered) {
      answer_line.clear();
      append_answer_json_with_extras(answer_line, answer, answer.extras, extras);
      // What the fields' texts leave unread, as the long form says it: on
      // standard error, and in the answer when the line asks for it.
      batch_notes(request, notes);
      if (notes_out != nullptr) {
        for (const std::string& note : notes)
          *notes_out << "tavo: line " << line_number << ": note: " << note << '\n';
      }
      if (extras.notes && !notes.empty()) {
        answer_line.pop_back();  // the object's closing brace
        answer_line += ", \"notes\": ";
        append_json_list(answer_line, notes);
        answer_line += '}';
      }
      answer_line += '\n';
      out.write(answer_line.data(), static_cast<std::streamsize>(answer_line.size()));
    }
    if (!answered) {
      out << error_json("line " + std::to_string(line_number) + ": " + error) << '\n';
      status = 1;
    }
    if (progress != nullptr) progress->update(static_cast<std::size_t>(line_number));
  }
  if (progress != nullptr) progress->finish();
  out.flush();
  return status;
}

}  // namespace tavo::cli
