#include "cli/batch.h"

#include <string>

#include "calculator/calculate.h"
#include "cli/json_lines.h"
#include "request/extra_results.h"
#include "request/request.h"

namespace tavo::cli {

namespace {

enum class LineRead { line, too_long, end };

// Reads up to the next line feed, keeping at most `max_bytes` of the line.
LineRead read_line(std::istream& in, std::string& line, std::size_t max_bytes) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  bool any = false;
  bool too_long = false;
  for (;;) {
    const int c = buffer.sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    any = true;
    if (c == '\n') break;
    if (line.size() < max_bytes) {
      line.push_back(static_cast<char>(c));
    } else {
      too_long = true;
    }
  }
  if (!any) return LineRead::end;
  return too_long ? LineRead::too_long : LineRead::line;
}

}  // namespace

int run_batch(std::istream& in, std::ostream& out, Progress* progress) {
  int status = 0;
  std::string line;
  std::string error;
  Request request;
  ExtraRequest extras;
  InMemoryForm form;
  Answer answer;
  AcceptedRequest accepted;
  std::string answer_line;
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
    if (read == LineRead::too_long) {
      error = "line longer than " + std::to_string(MAX_REQUEST_BYTES) + " bytes";
    } else if (parse_request(line, request, extras, error)) {
      answered = true;
      form.start(request);
      calculate(form, &accepted);
      answer_line.clear();
      form.swap_shown(answer);
      if (extras.any()) {
        answer.extras = extra_results(extras, answer.stopped ? nullptr : &accepted);
        answer_line += answer_json_with_extras(answer, extras);
      } else {
        append_answer_json(answer_line, answer);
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
