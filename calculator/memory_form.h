// A form held in memory, behaving as the dialog's controls do: the one
// in-memory form, for the tests that play the dialog and for every answer
// of the command line and the page.
//
// A new InMemoryForm is a fresh dialog: empty text fields, both "Miles"
// options checked, the result fields showing their initial texts, each list
// holding only its heading, selected. start(entries) makes it a fresh dialog
// again with those entries typed in. Field reads return at most 79 characters and end at a NUL byte, as an
// edit control would; lists keep the order lines were appended in; selecting by prefix ignores case and picks
// the first match. Warnings are recorded in the order shown, and each is also passed to `on_warning` (when
// set) before warn returns, which is where a front end reports it, or a test starts a nested request.
//
//   start(5 km in 20:00), calculate -> shown().index_line "TAVO = 49.8", stopped false
//   start(no time), calculate       -> shown().index_line "Resultant TAVO", stopped true
#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// Everything the form shows once a request is over: its warnings in the
// order raised, the four result fields and both lists. `stopped` is true
// when the request wrote none of them: a check stopped it.
struct ShownResults {
  bool stopped = false;
  std::vector<std::string> warnings;
  std::string index_line;
  std::string pace_per_mile;
  std::string pace_per_km;
  std::string target_time;
  std::vector<std::string> training_paces;
  std::vector<std::string> equivalents;
};

// The same entries as views of texts held elsewhere, for a caller that has
// them in pieces: they are copied once, into the form's fields.
struct FormEntryViews {
  std::string_view distance;
  bool distance_in_miles = true;
  std::string_view hours;
  std::string_view minutes;
  std::string_view seconds;
  std::string_view target;
  bool target_in_miles = true;
};

class InMemoryForm : public Form {
 public:
  InMemoryForm();
  // A fresh dialog with `entries` typed in: as start(entries) on a new form,
  // with its fresh results shown once rather than twice.
  explicit InMemoryForm(const FormEntries& entries);

  // A fresh dialog with `entries` typed in, as if newly opened.
  void start(const FormEntries& entries);
  void start(const FormEntryViews& entries);
  // The fresh dialog's results shown again: the initial texts, each list
  // only its heading, selected, and the focus on the distance; the entries
  // and the warnings stay, and no change is counted.
  void show_fresh_results();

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
  const std::vector<std::string>& warnings() const { return shown_.warnings; }
  // How many times a result field or a list has been written to since the
  // form was opened or started: a request that leaves it unchanged was
  // stopped by a check.
  std::size_t change_count() const { return change_count_; }
  // Everything shown, `stopped` as change_count() tells it.
  const ShownResults& shown();
  // Everything shown, moved out: the form is spent afterwards.
  ShownResults take_shown() &&;

  // Hears each warning as it is shown: a plain function, as every caller's
  // listener keeps nothing (a std::function's machinery cost the web page's
  // module bytes for nothing).
  using WarningListener = void (*)(const char* text);
  WarningListener on_warning = nullptr;

  // Form
  void read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) override;
  bool is_checked(Option option) override;
  void set_text(ResultField field, const char* text) override;
  void list_reset(List list) override;
  void list_append(List list, const char* line) override;
  void list_select_prefix(List list, const char* prefix) override;
  void focus(TextField field) override;
  void warn(const char* text) override;
  void set_text_of_length(ResultField field, const char* text, std::size_t length) override;
  void list_append_of_length(List list, const char* line, std::size_t length) override;

 private:
  std::vector<std::string>& list_lines(List list);
  int& selection(List list);
  void show_fresh_dialog();
  void type_entries(const FormEntryViews& entries);

  std::string texts_[5];
  bool checked_[2] = {true, true};
  ShownResults shown_;
  int selected_[2] = {0, 0};
  int focused_field_ = -1;
  std::size_t change_count_ = 0;
};

}  // namespace tavo
