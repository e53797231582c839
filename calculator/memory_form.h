// A form held in memory, behaving as the dialog's controls do.
//
// A new InMemoryForm is a fresh dialog: empty text fields, both "Miles"
// options checked, the result fields showing their initial texts, each list
// holding only its heading, selected. Field reads return at most 79
// characters and end at a NUL byte, as an edit control would; lists keep the
// order lines were appended in; selecting by prefix ignores case and picks the
// first match. Warnings are recorded in the order shown, and each is also
// passed to `on_warning` (when set) before warn returns, which is where a
// front end reports it, or a test starts a nested request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calculator/form.h"

namespace tavo {

// Everything a user enters for one request: the five field texts exactly as
// typed (single bytes) and the two unit options.
struct FormEntries {
  std::string distance = {};
  bool distance_in_miles = true;
  std::string hours = {};
  std::string minutes = {};
  std::string seconds = {};
  std::string target = {};
  bool target_in_miles = true;
};

class InMemoryForm final : public Form {
 public:
  InMemoryForm();

  // What the user does.
  void type_text(TextField field, std::string text);
  void set_checked(Option option, bool checked);
  void enter(const FormEntries& entries);

  // What the user reads.
  const std::string& text(TextField field) const;
  const std::string& result(ResultField field) const;
  const std::vector<std::string>& lines(List list) const;
  // Index of the selected line, or -1 when none is.
  int selected_line(List list) const;
  bool has_focus(TextField field) const;
  const std::vector<std::string>& warnings() const { return warnings_; }
  // How many times a result field or a list has been written to: a request
  // that leaves it unchanged was stopped by a check.
  std::size_t change_count() const { return change_count_; }

  std::function<void(const char* text)> on_warning;

  // Form
  void read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) override;
  bool is_checked(Option option) override;
  void set_text(ResultField field, const char* text) override;
  void list_reset(List list) override;
  void list_append(List list, const char* line) override;
  void list_select_prefix(List list, const char* prefix) override;
  void focus(TextField field) override;
  void warn(const char* text) override;

 private:
  struct ListControl {
    std::vector<std::string> lines;
    int selected = -1;
  };
  ListControl& control(List list);
  const ListControl& control(List list) const;

  std::string texts_[5];
  bool checked_[2] = {true, true};
  std::string results_[4];
  ListControl training_paces_;
  ListControl equivalents_;
  int focused_field_ = -1;
  std::vector<std::string> warnings_;
  std::size_t change_count_ = 0;
};

}  // namespace tavo
