// The command handler: what each button of the calculator dialog does.
//
// About shows the About text in an information box, Close ends the dialog
// with result 0, Calculate runs one calculation request on the dialog's
// controls. Returns 1 for those three, whatever the notification code, and 0
// for any other command (Escape's cancel command included), which is thereby
// ignored. Calculate keeps its request in its own locals, so it may run again
// inside one of its own warning boxes.
#pragma once

#include <windows.h>

namespace tavo_ui {

int handle_command(HWND dialog, int control_id);

}  // namespace tavo_ui
