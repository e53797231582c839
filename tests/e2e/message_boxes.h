// Pressing a button of the dialog and dealing with the message boxes that
// appear, as a user would.
//
// A press runs on a thread of its own, because the program answers it only
// when the command is done, and a command may wait in a message box for the
// user; meanwhile this thread reads each box (caption, text, icon kind,
// buttons) and presses its OK. Boxes are the program's visible top-level
// dialog windows other than the calculator dialog.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/screen_capture.h"

namespace tavo_e2e {

class CalculatorWindow;

// A button press that runs until the program has handled it.
class ButtonPress {
 public:
  ButtonPress(const CalculatorWindow& window, int button_id);
  ~ButtonPress();
  ButtonPress(const ButtonPress&) = delete;
  ButtonPress& operator=(const ButtonPress&) = delete;

  // True once the program has finished handling the press; waits up to
  // `wait_ms` for that.
  bool finished(DWORD wait_ms = 0) const;

 private:
  HANDLE thread_ = nullptr;
};

struct MessageBoxSeen {
  std::string caption;
  std::string text;
  IconKind icon = IconKind::unknown;
  std::vector<std::string> buttons;  // texts, access-key ampersands removed

  // A box of the program: caption "VAZAde", one button, OK, and this icon.
  bool is_program_box(IconKind expected_icon) const;
  std::string describe() const;
};

// Open message boxes of the program, newest first.
std::vector<HWND> open_message_boxes(const CalculatorWindow& window);
// Waits for a box that is not in `known` to open.
HWND wait_for_new_message_box(const CalculatorWindow& window, const std::vector<HWND>& known);
MessageBoxSeen read_message_box(HWND box);
// Presses the box's OK button and waits until the box is gone.
void press_ok(HWND box);

// Presses the button and answers every box that opens until the program has
// handled the press; returns the boxes in the order they appeared.
std::vector<MessageBoxSeen> press_and_answer_boxes(const CalculatorWindow& window, int button_id);

}  // namespace tavo_e2e
