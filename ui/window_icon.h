// The program's icon on the dialog's window, so that the taskbar and
// Alt+Tab show it: the large icon at the system's icon size, the small one
// at its small-icon size, each the image of icon group IDI_PROGRAM drawn
// for that size (at 96 DPI 32 and 16 pixels; 48 and 24 at 150 %). A
// missing image leaves the window's icon as it was.
#pragma once

#include <windows.h>

namespace tavo_ui {

void set_program_icon(HWND dialog);

}  // namespace tavo_ui
