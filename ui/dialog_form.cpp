#include "ui/dialog_form.h"

#include "ui/message_boxes.h"
#include "ui/resource.h"

namespace tavo_ui {

int control_id(tavo::TextField field) {
  switch (field) {
    case tavo::TextField::distance: return IDC_DISTANCE;
    case tavo::TextField::hours: return IDC_HOURS;
    case tavo::TextField::minutes: return IDC_MINUTES;
    case tavo::TextField::seconds: return IDC_SECONDS;
    case tavo::TextField::target: return IDC_TARGET;
  }
  return 0;
}

int control_id(tavo::Option option) {
  switch (option) {
    case tavo::Option::distance_miles: return IDC_DISTANCE_MILES;
    case tavo::Option::target_miles: return IDC_TARGET_MILES;
  }
  return 0;
}

int control_id(tavo::ResultField field) {
  switch (field) {
    case tavo::ResultField::index_line: return IDC_RESULT_TAVO;
    case tavo::ResultField::pace_per_mile: return IDC_PACE_MILE;
    case tavo::ResultField::pace_per_km: return IDC_PACE_KM;
    case tavo::ResultField::target_time: return IDC_TARGET_TIME;
  }
  return 0;
}

int control_id(tavo::List list) {
  switch (list) {
    case tavo::List::training_paces: return IDC_TRAINING;
    case tavo::List::equivalents: return IDC_EQUIVALENTS;
  }
  return 0;
}

void DialogForm::read_text(tavo::TextField field, char (&text)[tavo::FIELD_TEXT_CAPACITY]) {
  // A failed read leaves the buffer untouched on some systems: start empty.
  text[0] = '\0';
  GetDlgItemTextA(dialog_, control_id(field), text, static_cast<int>(tavo::FIELD_TEXT_CAPACITY));
}

bool DialogForm::is_checked(tavo::Option option) {
  return IsDlgButtonChecked(dialog_, control_id(option)) == BST_CHECKED;
}

void DialogForm::set_text(tavo::ResultField field, const char* text) {
  SetDlgItemTextA(dialog_, control_id(field), text);
}

void DialogForm::list_reset(tavo::List list) {
  SendDlgItemMessageA(dialog_, control_id(list), CB_RESETCONTENT, 0, 0);
}

void DialogForm::list_append(tavo::List list, const char* line) {
  // The lists are unsorted, so adding puts the line at the end.
  SendDlgItemMessageA(dialog_, control_id(list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
}

void DialogForm::list_select_prefix(tavo::List list, const char* prefix) {
  // Searching from -1 starts at the first line, so the first match wins even
  // if a later line shares the prefix.
  SendDlgItemMessageA(dialog_, control_id(list), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(prefix));
}

void DialogForm::focus(tavo::TextField field) {
  SetFocus(GetDlgItem(dialog_, control_id(field)));
}

void DialogForm::warn(const char* text) { show_warning(text); }

}  // namespace tavo_ui
