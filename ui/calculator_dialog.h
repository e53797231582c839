// The calculator dialog: its dialog procedure and its opening state.
//
// The procedure sets the program's icon on the window and prepares the
// controls on WM_INITDIALOG, passes every
// WM_COMMAND to the command handler, and returns FALSE for every message so
// the dialog manager does the rest (keeping the focus set at start-up, and
// doing nothing on Escape's cancel command, which the handler ignores).
#pragma once

#include <windows.h>

namespace tavo_ui {

INT_PTR CALLBACK calculator_dialog_procedure(HWND dialog, UINT message, WPARAM wparam,
                                             LPARAM lparam);

// Both "Miles" options checked, each list holding only its heading,
// selected, with typing limited to 79 characters; the caret in the distance
// field.
void prepare_fresh_dialog(HWND dialog);

}  // namespace tavo_ui
