#include "ui/window_icon.h"

#include "ui/resource.h"

namespace tavo_ui {

namespace {

void set_icon(HWND dialog, WPARAM which, int width_metric, int height_metric) {
  // Shared: the system keeps the icon for as long as the program runs.
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                           GetSystemMetrics(width_metric), GetSystemMetrics(height_metric), LR_SHARED);
  if (icon) SendMessageW(dialog, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

void set_program_icon(HWND dialog) {
  set_icon(dialog, ICON_BIG, SM_CXICON, SM_CYICON);
  set_icon(dialog, ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
}

}  // namespace tavo_ui
