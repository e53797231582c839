// Program entry: runs the calculator dialog until Close, then exits with 0.
// The command line and the show state are not used; the dialog has no owner.
#include <windows.h>

#include "ui/calculator_dialog.h"
#include "ui/resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_CALCULATOR), nullptr,
                  tavo_ui::calculator_dialog_procedure, 0);
  return 0;
}
