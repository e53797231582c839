/*
 * Streams the request file into the answer file one line at a time, with at most one GuiProgram
 * alive at once. The program is started on the first valid request, and again before every valid
 * request when restart_for_each_request is set; otherwise the running dialog is put back with
 * restore_fresh_state. A line that fails to parse gets its error line and never starts or touches
 * the program.
 */
#include "tests/e2e/replay.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "tests/e2e/calculator_window.h"
#include "tests/e2e/gui_program.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/wait.h"
#include "ui/resource.h"

namespace tavo_e2e {

int replay_requests(const ReplayOptions& options) {
  std::ifstream requests(options.requests_path, std::ios::binary);
  if (!requests) fail("cannot read " + options.requests_path);
  std::ofstream answers(options.answers_path, std::ios::binary);
  if (!answers) fail("cannot write " + options.answers_path);

  std::unique_ptr<GuiProgram> program;
  int bad_boxes = 0;
  int line_number = 0;
  std::string line;
  while (std::getline(requests, line)) {
    ++line_number;
    // Drops a trailing CR so that a CR LF request file parses the same as an LF one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Request request;
    std::string error;
    if (!parse_request(line, request, error)) {
      answers << error_json(error) << '\n';
      continue;
    }
    if (!program || options.restart_for_each_request) {
      // Destroys the old GuiProgram before the new one is constructed, so two instances never
      // exist together.
      program.reset();
      program = std::make_unique<GuiProgram>(options.exe_path);
    }
    const CalculatorWindow window(program->dialog(), program->thread_id());
    if (!options.restart_for_each_request) window.restore_fresh_state();
    window.enter_request(request);
    std::vector<std::string> warnings;
    // A box that fails the check still has its text kept as a warning; it only raises the count
    // that is returned.
    for (const MessageBoxSeen& box : press_and_answer_boxes(window, IDC_CALCULATE)) {
      if (!box.is_program_box(IconKind::warning)) {
        ++bad_boxes;
        std::fprintf(stderr, "request %d: not a warning of the program: %s\n", line_number, box.describe().c_str());
      }
      warnings.push_back(box.text);
    }
    answers << answer_json(window.answer(warnings)) << '\n';
    // Progress counts every input line, invalid ones included, not just the requests replayed.
    if (line_number % 50 == 0) {
      std::fprintf(stderr, "replayed %d requests\n", line_number);
    }
  }
  // Write errors are checked only here, once every line has been written.
  if (!answers.flush()) fail("cannot write " + options.answers_path);
  return bad_boxes;
}

}  // namespace tavo_e2e
