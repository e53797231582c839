// The calculator's dialog as a user meets it, worked from another process.
//
// Texts go in through the wide-character messages (Wine marshals those
// between processes; the program's ANSI reads get the same bytes back) and
// come out the same way, list lines included. `type` posts one keystroke
// per character, as a keyboard would; `paste` sets a field's whole text at
// once, which also carries tabs, control bytes and bytes above 127 that no
// keyboard types. Pressing a button that may open message boxes is left to
// ButtonPress and answer_message_boxes (message_boxes.h).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/json_lines.h"

namespace tavo_e2e {

// Everything the dialog shows that a calculation or a command may change.
struct FormState {
  std::string fields[5];
  bool distance_miles = false, distance_km = false, target_miles = false, target_km = false;
  std::string index_line, pace_per_mile, pace_per_km, target_time;
  std::vector<std::string> training_paces, equivalents;
  int training_selection = -1, equivalents_selection = -1;
  std::string training_shown, equivalents_shown;

  bool operator==(const FormState& other) const;
  std::string describe() const;
};

class CalculatorWindow {
 public:
  CalculatorWindow(HWND dialog, DWORD thread_id) : dialog_(dialog), thread_id_(thread_id) {}

  HWND dialog() const { return dialog_; }
  DWORD thread_id() const { return thread_id_; }
  HWND control(int id) const;

  void paste(int id, const std::string& bytes) const;
  void type(int id, const std::string& ascii) const;
  void press_key(int id, WORD virtual_key) const;  // posted: returns at once
  std::string text(int id) const;
  bool is_checked(int id) const;
  std::vector<std::string> lines(int id) const;
  int selected_line(int id) const;
  HWND focused() const;
  HWND caret_owner() const;
  void click(int id) const;  // for a button that opens no box

  FormState state() const;
  void enter_request(const Request& request) const;
  // Puts every field, option, result and list back as a fresh dialog has
  // them, then checks that it did.
  void restore_fresh_state() const;
  Answer answer(const std::vector<std::string>& warnings) const;

 private:
  HWND dialog_;
  DWORD thread_id_;
};

}  // namespace tavo_e2e
