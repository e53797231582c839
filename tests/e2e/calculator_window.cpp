#include "tests/e2e/calculator_window.h"

#include "calculator/form_texts.h"
#include "tests/e2e/text_codec.h"
#include "tests/e2e/wait.h"
#include "ui/resource.h"

namespace tavo_e2e {

namespace {

constexpr int TEXT_FIELDS[5] = {IDC_DISTANCE, IDC_HOURS, IDC_MINUTES, IDC_SECONDS, IDC_TARGET};
constexpr DWORD MESSAGE_LIMIT_MS = 20000;

LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, time_limit(MESSAGE_LIMIT_MS),
                           &result)) {
    fail("the program did not answer message " + std::to_string(message));
  }
  return static_cast<LRESULT>(result);
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += " " + json_string(line);
  return out;
}

}  // namespace

bool FormState::operator==(const FormState& other) const { return describe() == other.describe(); }

std::string FormState::describe() const {
  std::string out = "fields:";
  for (const auto& field : fields) out += " " + json_string(field);
  out += "\noptions: " + std::to_string(distance_miles) + std::to_string(distance_km) +
         std::to_string(target_miles) + std::to_string(target_km);
  out += "\nresults: " + json_string(index_line) + " " + json_string(pace_per_mile) + " " +
         json_string(pace_per_km) + " " + json_string(target_time);
  out += "\ntraining (selected " + std::to_string(training_selection) + ", shows " +
         json_string(training_shown) + "):" + join(training_paces);
  out += "\nequivalents (selected " + std::to_string(equivalents_selection) + ", shows " +
         json_string(equivalents_shown) + "):" + join(equivalents);
  return out;
}

HWND CalculatorWindow::control(int id) const {
  HWND window = GetDlgItem(dialog_, id);
  if (!window) fail("the dialog has no control " + std::to_string(id));
  return window;
}

void CalculatorWindow::paste(int id, const std::string& bytes) const {
  const std::wstring wide = wide_from_bytes(bytes);
  send(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void CalculatorWindow::type(int id, const std::string& ascii) const {
  const std::string before = text(id);
  for (char c : ascii) PostMessageW(control(id), WM_CHAR, static_cast<WPARAM>(c), 1);
  wait_for([&] { return text(id) == before + ascii; }, 10000,
           "typed text " + json_string(ascii) + " to show in control " + std::to_string(id));
}

void CalculatorWindow::press_key(int id, WORD virtual_key) const {
  const UINT scan = MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
  PostMessageW(control(id), WM_KEYDOWN, virtual_key, 1 | (scan << 16));
  PostMessageW(control(id), WM_KEYUP, virtual_key, 1 | (scan << 16) | (3u << 30));
}

std::string CalculatorWindow::text(int id) const {
  HWND window = control(id);
  const LRESULT length = send(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = send(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(&wide[0]));
  wide.resize(static_cast<size_t>(copied));
  return bytes_from_wide(wide);
}

bool CalculatorWindow::is_checked(int id) const { return send(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::vector<std::string> CalculatorWindow::lines(int id) const {
  HWND list = control(id);
  const LRESULT count = send(list, CB_GETCOUNT, 0, 0);
  std::vector<std::string> out;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = send(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length < 0) fail("cannot read the length of line " + std::to_string(i) + " of list " + std::to_string(id));
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = send(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&wide[0]));
    if (copied < 0) fail("cannot read line " + std::to_string(i) + " of list " + std::to_string(id));
    wide.resize(static_cast<size_t>(copied));
    out.push_back(bytes_from_wide(wide));
  }
  return out;
}

int CalculatorWindow::selected_line(int id) const { return static_cast<int>(send(control(id), CB_GETCURSEL, 0, 0)); }

HWND CalculatorWindow::focused() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread_id_, &info)) fail("cannot read the program's focus");
  return info.hwndFocus;
}

HWND CalculatorWindow::caret_owner() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread_id_, &info)) fail("cannot read the program's caret");
  return info.hwndCaret;
}

void CalculatorWindow::click(int id) const { send(control(id), BM_CLICK, 0, 0); }

FormState CalculatorWindow::state() const {
  FormState state;
  for (int i = 0; i < 5; ++i) state.fields[i] = text(TEXT_FIELDS[i]);
  state.distance_miles = is_checked(IDC_DISTANCE_MILES);
  state.distance_km = is_checked(IDC_DISTANCE_KM);
  state.target_miles = is_checked(IDC_TARGET_MILES);
  state.target_km = is_checked(IDC_TARGET_KM);
  state.index_line = text(IDC_RESULT_TAVO);
  state.pace_per_mile = text(IDC_PACE_MILE);
  state.pace_per_km = text(IDC_PACE_KM);
  state.target_time = text(IDC_TARGET_TIME);
  state.training_paces = lines(IDC_TRAINING);
  state.equivalents = lines(IDC_EQUIVALENTS);
  state.training_selection = selected_line(IDC_TRAINING);
  state.equivalents_selection = selected_line(IDC_EQUIVALENTS);
  state.training_shown = text(IDC_TRAINING);
  state.equivalents_shown = text(IDC_EQUIVALENTS);
  return state;
}

void CalculatorWindow::enter_request(const Request& request) const {
  paste(IDC_DISTANCE, request.distance);
  paste(IDC_HOURS, request.hours);
  paste(IDC_MINUTES, request.minutes);
  paste(IDC_SECONDS, request.seconds);
  paste(IDC_TARGET, request.target);
  click(request.distance_in_miles ? IDC_DISTANCE_MILES : IDC_DISTANCE_KM);
  click(request.target_in_miles ? IDC_TARGET_MILES : IDC_TARGET_KM);
}

void CalculatorWindow::restore_fresh_state() const {
  for (int id : TEXT_FIELDS) paste(id, "");
  click(IDC_DISTANCE_MILES);
  click(IDC_TARGET_MILES);
  paste(IDC_RESULT_TAVO, tavo::INITIAL_INDEX_LINE);
  paste(IDC_PACE_MILE, tavo::INITIAL_PACE_PER_MILE);
  paste(IDC_PACE_KM, tavo::INITIAL_PACE_PER_KM);
  paste(IDC_TARGET_TIME, tavo::INITIAL_TARGET_TIME);
  const struct { int id; const char* heading; const char* prefix; } lists[] = {
      {IDC_TRAINING, tavo::TRAINING_PACES_HEADING, tavo::TRAINING_PACES_HEADING_PREFIX},
      {IDC_EQUIVALENTS, tavo::EQUIVALENTS_HEADING, tavo::EQUIVALENTS_HEADING_PREFIX}};
  for (const auto& list : lists) {
    const std::wstring heading = wide_from_bytes(list.heading);
    const std::wstring prefix = wide_from_bytes(list.prefix);
    send(control(list.id), CB_RESETCONTENT, 0, 0);
    send(control(list.id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(heading.c_str()));
    send(control(list.id), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix.c_str()));
  }
  const FormState now = state();
  if (!(now.fields[0].empty() && now.fields[4].empty() && now.distance_miles && now.target_miles &&
        now.index_line == tavo::INITIAL_INDEX_LINE && now.training_paces.size() == 1 &&
        now.equivalents.size() == 1 && now.training_selection == 0 && now.equivalents_selection == 0)) {
    fail("the dialog did not return to its fresh state:\n" + now.describe());
  }
}

Answer CalculatorWindow::answer(const std::vector<std::string>& warnings) const {
  Answer answer;
  answer.warnings = warnings;
  answer.index_line = text(IDC_RESULT_TAVO);
  answer.pace_per_mile = text(IDC_PACE_MILE);
  answer.pace_per_km = text(IDC_PACE_KM);
  answer.target_time = text(IDC_TARGET_TIME);
  answer.training_paces = lines(IDC_TRAINING);
  answer.equivalents = lines(IDC_EQUIVALENTS);
  // Every request starts from a fresh dialog, and only a request stopped by
  // a check leaves the index line as it was.
  answer.stopped = answer.index_line == tavo::INITIAL_INDEX_LINE;
  return answer;
}

}  // namespace tavo_e2e
