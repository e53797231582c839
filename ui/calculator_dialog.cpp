#include "ui/calculator_dialog.h"

#include "calculator/form_texts.h"
#include "ui/commands.h"
#include "ui/dialog_form.h"
#include "ui/resource.h"
#include "ui/window_icon.h"

namespace tavo_ui {

namespace {

// The same steps as a calculation's rebuild of the list, plus the limit on
// what a user may type into the list's edit area, which lasts.
void prepare_list(HWND dialog, tavo::List list, const char* heading, const char* prefix) {
  DialogForm form(dialog);
  form.list_reset(list);
  SendDlgItemMessageA(dialog, control_id(list), CB_LIMITTEXT, tavo::LIST_EDIT_LIMIT, 0);
  form.list_append(list, heading);
  form.list_select_prefix(list, prefix);
}

}  // namespace

void prepare_fresh_dialog(HWND dialog) {
  CheckRadioButton(dialog, IDC_DISTANCE_MILES, IDC_DISTANCE_KM, IDC_DISTANCE_MILES);
  CheckRadioButton(dialog, IDC_TARGET_MILES, IDC_TARGET_KM, IDC_TARGET_MILES);
  prepare_list(dialog, tavo::List::training_paces, tavo::TRAINING_PACES_HEADING,
               tavo::TRAINING_PACES_HEADING_PREFIX);
  prepare_list(dialog, tavo::List::equivalents, tavo::EQUIVALENTS_HEADING,
               tavo::EQUIVALENTS_HEADING_PREFIX);
  DialogForm(dialog).focus(tavo::TextField::distance);
}

INT_PTR CALLBACK calculator_dialog_procedure(HWND dialog, UINT message, WPARAM wparam,
                                             LPARAM /*lparam*/) {
  switch (message) {
    case WM_INITDIALOG:
      set_program_icon(dialog);
      prepare_fresh_dialog(dialog);
      break;
    case WM_COMMAND:
      handle_command(dialog, LOWORD(wparam));
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace tavo_ui
