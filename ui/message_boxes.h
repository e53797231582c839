// The program's two kinds of message box: a warning and an information.
//
// Both have the caption "VAZAde", an OK button only and no owner window, so
// the dialog stays usable while one is open: a command given meanwhile runs
// inside the box's own message loop, and the caller carries on once the box
// is dismissed. Each returns when the user has pressed OK.
#pragma once

namespace tavo_ui {

inline constexpr char MESSAGE_BOX_CAPTION[] = "VAZAde";

void show_warning(const char* text);
void show_information(const char* text);

}  // namespace tavo_ui
