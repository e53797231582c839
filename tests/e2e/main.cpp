// End-to-end driver of the calculator program, run under Wine (or Windows).
//
//   tavo_e2e_driver checks PROGRAM.exe
//       the dialog template, the fresh dialog, About, Escape, Enter, Close,
//       and a calculation inside another one's warning box
//   tavo_e2e_driver replay PROGRAM.exe REQUESTS.jsonl ANSWERS.jsonl [--restart-each]
//       one answer line per request line, from the real window
//   tavo_e2e_driver screenshot PROGRAM.exe PICTURE.bmp
//       the dialog after a calculation of 5 km in 20:00 with a 10 km target
//
// Exit status 0 when everything passed, 1 when a check failed, 2 on a usage
// error.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "tests/e2e/behaviour_checks.h"
#include "tests/e2e/calculator_window.h"
#include "tests/e2e/check_log.h"
#include "tests/e2e/gui_program.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/replay.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/wait.h"
#include "ui/resource.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: tavo_e2e_driver checks PROGRAM.exe\n"
               "       tavo_e2e_driver replay PROGRAM.exe REQUESTS.jsonl ANSWERS.jsonl [--restart-each]\n"
               "       tavo_e2e_driver screenshot PROGRAM.exe PICTURE.bmp\n");
  return 2;
}

void take_screenshot(const std::string& exe_path, const std::string& picture_path) {
  using namespace tavo_e2e;
  GuiProgram program(exe_path);
  const CalculatorWindow window(program.dialog(), program.thread_id());
  window.click(IDC_DISTANCE_KM);
  window.click(IDC_TARGET_KM);
  window.type(IDC_DISTANCE, "5");
  window.type(IDC_MINUTES, "20");
  window.type(IDC_TARGET, "10");
  if (!press_and_answer_boxes(window, IDC_CALCULATE).empty()) fail("the calculation warned");
  RedrawWindow(program.dialog(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT rect;
  GetWindowRect(program.dialog(), &rect);
  // The screen shows what the program painted once the picture holds still.
  Pixels picture = capture_screen(rect);
  wait_for(
      [&] {
        Pixels again = capture_screen(rect);
        const bool still = again.rgb == picture.rgb;
        picture = std::move(again);
        return still;
      },
      10000, "the dialog's picture to hold still");
  save_bmp(picture, picture_path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const std::string exe_path = argv[2];
  try {
    if (command == "checks" && argc == 3) {
      tavo_e2e::CheckLog log;
      tavo_e2e::run_behaviour_checks(log, exe_path);
      log.print_summary();
      return log.failed() == 0 ? 0 : 1;
    }
    if (command == "replay" && (argc == 5 || (argc == 6 && std::strcmp(argv[5], "--restart-each") == 0))) {
      tavo_e2e::ReplayOptions options{exe_path, argv[3], argv[4], argc == 6};
      const int bad_boxes = tavo_e2e::replay_requests(options);
      if (bad_boxes) std::fprintf(stderr, "%d message boxes were not the program's warnings\n", bad_boxes);
      return bad_boxes == 0 ? 0 : 1;
    }
    if (command == "screenshot" && argc == 4) {
      take_screenshot(exe_path, argv[3]);
      return 0;
    }
  } catch (const tavo_e2e::Failure& failure) {
    std::fprintf(stderr, "failure: %s\n", failure.what());
    return 1;
  }
  return usage();
}
