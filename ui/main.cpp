// Program entry: runs the calculator dialog until Close, then exits with 0.
// The command line and the show state are not used; the dialog has no owner.
// The standard controls come from common controls 6 (the manifest asks for
// that version), which draws them in the system's visual style.
#include <windows.h>
#include <commctrl.h>

#include "ui/calculator_dialog.h"
#include "ui/resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_CALCULATOR), nullptr,
                  tavo_ui::calculator_dialog_procedure, 0);
  return 0;
}
