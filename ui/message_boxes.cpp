/*
 * The two boxes differ only in their icon; each call blocks until OK is pressed.
 */
#include "ui/message_boxes.h"

#include <windows.h>

namespace tavo_ui {

void show_warning(const char* text) {
  MessageBoxA(nullptr, text, MESSAGE_BOX_CAPTION, MB_ICONWARNING | MB_OK);
}

void show_information(const char* text) {
  MessageBoxA(nullptr, text, MESSAGE_BOX_CAPTION, MB_ICONINFORMATION | MB_OK);
}

}  // namespace tavo_ui
