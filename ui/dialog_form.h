// The calculator's form on the controls of a live calculator dialog.
//
// A DialogForm holds nothing but the dialog's window: every read goes to the
// controls and every write lands in them at once, so the controls are the
// only state between requests, and a request started inside another one's
// warning box (a second DialogForm on the same dialog) sees what the first
// has written so far. Field reads take at most 79 bytes, as the edit control
// hands them out. Warnings are warning message boxes without an owner.
#pragma once

#include <windows.h>

#include "calculator/form.h"

namespace tavo_ui {

class DialogForm final : public tavo::Form {
 public:
  explicit DialogForm(HWND dialog) : dialog_(dialog) {}

  void read_text(tavo::TextField field, char (&text)[tavo::FIELD_TEXT_CAPACITY]) override;
  bool is_checked(tavo::Option option) override;
  void set_text(tavo::ResultField field, const char* text) override;
  void list_reset(tavo::List list) override;
  void list_append(tavo::List list, const char* line) override;
  void list_select_prefix(tavo::List list, const char* prefix) override;
  void focus(tavo::TextField field) override;
  void warn(const char* text) override;

 private:
  HWND dialog_;
};

// Control identifiers behind the form's names.
int control_id(tavo::TextField field);
int control_id(tavo::Option option);
int control_id(tavo::ResultField field);
int control_id(tavo::List list);

}  // namespace tavo_ui
