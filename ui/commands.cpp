/*
 * Maps a button's control identifier to its action: About and Close act at once, and Calculate
 * wraps the dialog in a DialogForm and runs one calculation on its controls.
 */
#include "ui/commands.h"

#include "calculator/calculate.h"
#include "ui/about_text.h"
#include "ui/dialog_form.h"
#include "ui/message_boxes.h"
#include "ui/resource.h"

namespace tavo_ui {

int handle_command(HWND dialog, int control_id) {
  switch (control_id) {
    case IDC_ABOUT:
      show_information(ABOUT_TEXT);
      return 1;
    case IDC_CLOSE:
      EndDialog(dialog, 0);
      return 1;
    case IDC_CALCULATE: {
      DialogForm form(dialog);
      tavo::calculate(form);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace tavo_ui
