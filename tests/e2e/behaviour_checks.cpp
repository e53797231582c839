#include "tests/e2e/behaviour_checks.h"

#include "calculator/calculate.h"
#include "calculator/form_texts.h"
#include "tests/e2e/calculator_window.h"
#include "tests/e2e/check_log.h"
#include "tests/e2e/dialog_template_check.h"
#include "tests/e2e/gui_program.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/wait.h"
#include "ui/about_text.h"
#include "ui/resource.h"

namespace tavo_e2e {

namespace {

std::string exe_file_name(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The badge in the dialog's corner shows the program file's icon 104.
void check_badge(CheckLog& log, const CalculatorWindow& window, const std::string& exe_path) {
  HMODULE module = LoadLibraryExA(exe_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) fail("cannot open " + exe_path + " to read its icons");
  HICON badge = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_BADGE), IMAGE_ICON, 32, 32, 0));
  log.expect(badge != nullptr, "the program file has icon 104 in 32 x 32");
  double difference = 1.0;
  if (badge) {
    HWND badge_control = window.control(IDC_BADGE);
    try {
      wait_for(
          [&] {
            RedrawWindow(badge_control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            RECT rect;
            GetWindowRect(badge_control, &rect);
            difference = icon_mismatch(capture_screen(rect), badge);
            return difference < 0.03;
          },
          5000, "the badge to show icon 104");
    } catch (const Failure&) {
    }
    DestroyIcon(badge);
  }
  FreeLibrary(module);
  log.expect(difference < 0.03, "the badge shows icon 104 (" + std::to_string(difference) + " of it differs)");
}

void check_fresh_dialog(CheckLog& log, const GuiProgram& program, const std::string& exe_path) {
  const CalculatorWindow window(program.dialog(), program.thread_id());
  const FormState state = window.state();
  log.expect(state.distance_miles && !state.distance_km, "distance unit starts as Miles");
  log.expect(state.target_miles && !state.target_km, "target unit starts as Miles");
  for (const auto& field : state.fields) log.expect_equal(field, "", "a text field at start");
  log.expect_equal(state.index_line, tavo::INITIAL_INDEX_LINE, "index line at start");
  log.expect_equal(state.pace_per_mile, tavo::INITIAL_PACE_PER_MILE, "pace per mile at start");
  log.expect_equal(state.pace_per_km, tavo::INITIAL_PACE_PER_KM, "pace per km at start");
  log.expect_equal(state.target_time, tavo::INITIAL_TARGET_TIME, "target time at start");
  log.expect(state.training_paces == std::vector<std::string>{tavo::TRAINING_PACES_HEADING},
             "training list holds only its heading");
  log.expect(state.equivalents == std::vector<std::string>{tavo::EQUIVALENTS_HEADING},
             "equivalents list holds only its heading");
  log.expect(state.training_selection == 0 && state.equivalents_selection == 0, "each heading is selected");
  log.expect_equal(state.training_shown, tavo::TRAINING_PACES_HEADING, "training list shows");
  log.expect_equal(state.equivalents_shown, tavo::EQUIVALENTS_HEADING, "equivalents list shows");
  log.expect(window.focused() == window.control(IDC_DISTANCE), "the focus is in the distance field");
  log.expect(window.caret_owner() == window.control(IDC_DISTANCE), "the caret is in the distance field");
  char caption[256] = "";
  GetWindowTextA(program.dialog(), caption, sizeof caption);
  log.expect(std::string(caption).rfind("TAVO Calculator, ", 0) == 0, "caption starts \"TAVO Calculator, \"");
  log.expect((GetWindowLongW(program.dialog(), GWL_STYLE) & WS_SYSMENU) == 0,
             "the dialog has no system menu and so no close box");
  check_live_controls(log, window);
  check_badge(log, window, exe_path);
}

void check_about(CheckLog& log, const GuiProgram& program) {
  const CalculatorWindow window(program.dialog(), program.thread_id());
  window.type(IDC_DISTANCE, "5");
  const FormState before = window.state();
  const std::vector<MessageBoxSeen> boxes = press_and_answer_boxes(window, IDC_ABOUT);
  log.expect(boxes.size() == 1, "About opens one box");
  if (boxes.size() == 1) {
    log.expect(boxes[0].is_program_box(IconKind::information),
               "About is an information box captioned VAZAde with OK only: " + boxes[0].describe());
    log.expect_equal(boxes[0].text, tavo_ui::ABOUT_TEXT, "About text");
  }
  log.expect(window.state() == before, "About changes nothing in the dialog");
}

void check_escape_then_enter(CheckLog& log, const GuiProgram& program) {
  const CalculatorWindow window(program.dialog(), program.thread_id());
  window.type(IDC_DISTANCE, "5");
  window.press_key(IDC_DISTANCE, VK_ESCAPE);
  // Keystrokes are handled in order: once the next one shows, Escape is done.
  window.type(IDC_DISTANCE, "0");
  log.expect(!program.has_exited() && IsWindowVisible(program.dialog()), "Escape leaves the dialog open");
  log.expect_equal(window.text(IDC_DISTANCE), "50", "distance field after Escape");
  window.type(IDC_HOURS, "3");
  window.press_key(IDC_HOURS, VK_RETURN);
}

void check_nested_calculation(CheckLog& log, const GuiProgram& program) {
  const CalculatorWindow window(program.dialog(), program.thread_id());
  // The first request warns about its short target, then goes on.
  window.click(IDC_DISTANCE_KM);
  window.click(IDC_TARGET_KM);
  window.type(IDC_DISTANCE, "5");
  window.type(IDC_MINUTES, "20");
  window.type(IDC_TARGET, "1");
  ButtonPress first(window, IDC_CALCULATE);
  const HWND first_box = wait_for_new_message_box(window, {});
  const MessageBoxSeen first_seen = read_message_box(first_box);
  log.expect(first_seen.is_program_box(IconKind::warning), "first warning: " + first_seen.describe());
  log.expect_equal(first_seen.text, tavo::TARGET_TOO_SHORT, "first warning text");

  // While it is open: another race, and Calculate again.
  window.paste(IDC_DISTANCE, "10");
  window.paste(IDC_MINUTES, "40");
  window.paste(IDC_TARGET, "");
  {
    ButtonPress second(window, IDC_CALCULATE);
    wait_for([&] { return second.finished(); }, 30000, "the second calculation to finish");
  }
  log.expect(!first.finished(), "the first calculation still waits for its box");
  log.expect(IsWindowVisible(first_box) != FALSE, "the first warning is still open");
  log.expect_equal(window.text(IDC_RESULT_TAVO), "TAVO = 51.9", "index line of the second request");
  log.expect_equal(window.text(IDC_TARGET_TIME), " ", "target time of the second request");

  press_ok(first_box);
  wait_for([&] { return first.finished(); }, 30000, "the first calculation to finish");
  log.expect(open_message_boxes(window).empty(), "no box is left open");
  log.expect_equal(window.text(IDC_RESULT_TAVO), "TAVO = 49.8", "index line once the first request is done");
  log.expect_equal(window.text(IDC_PACE_MILE), " 6:26.2 per mile", "pace per mile of the first request");
  log.expect_equal(window.text(IDC_TARGET_TIME), " ", "the first request dropped its target");
  const std::vector<std::string> equivalents = window.lines(IDC_EQUIVALENTS);
  log.expect(equivalents.size() == 9 && equivalents[3] == "  5 km           20:00",
             "equivalents list of the first request");
  log.expect(window.focused() == window.control(IDC_DISTANCE), "focus back in the distance field");
}

void check_list_typing(CheckLog& log, const GuiProgram& program) {
  const CalculatorWindow window(program.dialog(), program.thread_id());
  for (int list : {IDC_TRAINING, IDC_EQUIVALENTS}) {
    HWND list_edit = GetWindow(window.control(list), GW_CHILD);
    if (!list_edit) fail("list " + std::to_string(list) + " has no edit area");
    DWORD_PTR limit = 0;
    SendMessageTimeoutW(list_edit, EM_GETLIMITTEXT, 0, 0, SMTO_NORMAL, time_limit(20000), &limit);
    log.expect(limit == 79, "list edit area takes at most 79 characters (limit " + std::to_string(limit) + ")");
    for (int i = 0; i < 85; ++i) PostMessageW(list_edit, WM_CHAR, 'x', 1);
    // Keystrokes are handled in order: once the next one shows, these are done.
    window.type(IDC_SECONDS, "0");
    const std::string typed = window.text(list);
    log.expect(typed.size() <= 79 && typed.find('x') != std::string::npos,
               "list edit area after typing 85 characters: " + typed);
    window.paste(IDC_SECONDS, "");
  }
  window.click(IDC_DISTANCE_KM);
  window.type(IDC_DISTANCE, "10");
  window.type(IDC_MINUTES, "40");
  log.expect(press_and_answer_boxes(window, IDC_CALCULATE).empty(), "10 km in 40:00 warns of nothing");
  log.expect_equal(window.text(IDC_RESULT_TAVO), "TAVO = 51.9", "index line despite the typing");
  log.expect_equal(window.text(IDC_TRAINING), tavo::TRAINING_PACES_HEADING, "training list rebuilt");
  log.expect_equal(window.text(IDC_EQUIVALENTS), tavo::EQUIVALENTS_HEADING, "equivalents list rebuilt");
  log.expect(window.lines(IDC_TRAINING).size() == 9 && window.lines(IDC_EQUIVALENTS).size() == 9,
             "nine lines in each list");
}

}  // namespace

void run_behaviour_checks(CheckLog& log, const std::string& exe_path) {
  const std::string exe_name = exe_file_name(exe_path);
  log.run("dialog template and icons in the program file", [&] { check_dialog_resources(log, exe_path); });
  log.run("fresh dialog", [&] {
    GuiProgram program(exe_path);
    check_fresh_dialog(log, program, exe_path);
  });
  log.run("About box", [&] {
    GuiProgram program(exe_path);
    check_about(log, program);
  });
  log.run("typing into a list's edit area", [&] {
    GuiProgram program(exe_path);
    check_list_typing(log, program);
  });
  log.run("Escape does nothing, Enter closes", [&] {
    GuiProgram program(exe_path);
    check_escape_then_enter(log, program);
    log.expect(program.wait_for_exit("Enter in the hours field") == 0, "exit code 0 after Enter");
  });
  log.run("Close ends the program", [&] {
    const int running_before = count_processes_named(exe_name);
    {
      GuiProgram program(exe_path);
      const CalculatorWindow window(program.dialog(), program.thread_id());
      log.expect(press_and_answer_boxes(window, IDC_CLOSE).empty(), "Close opens no box");
      log.expect(program.wait_for_exit("Close") == 0, "exit code 0 after Close");
    }
    wait_for([&] { return count_processes_named(exe_name) == running_before; }, 10000,
             "no process of the program left running");
  });
  log.run("Calculate inside an open warning", [&] {
    GuiProgram program(exe_path);
    check_nested_calculation(log, program);
  });
}

}  // namespace tavo_e2e
