#include "calculator/memory_form.h"

#include <cstring>

#include "calculator/form_texts.h"

namespace tavo {

namespace {
int index_of(TextField field) { return static_cast<int>(field); }
int index_of(Option option) { return static_cast<int>(option); }
int index_of(ResultField field) { return static_cast<int>(field); }

bool starts_with_ignoring_case(const std::string& line, const char* prefix) {
  const std::size_t prefix_length = std::strlen(prefix);
  if (line.size() < prefix_length) return false;
  for (std::size_t i = 0; i < prefix_length; ++i) {
    const auto a = static_cast<unsigned char>(line[i]);
    const auto b = static_cast<unsigned char>(prefix[i]);
    // Case folding of ASCII letters only: no locale.
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (fold(a) != fold(b)) return false;
  }
  return true;
}
}  // namespace

InMemoryForm::InMemoryForm() {
  results_[index_of(ResultField::index_line)] = INITIAL_INDEX_LINE;
  results_[index_of(ResultField::pace_per_mile)] = INITIAL_PACE_PER_MILE;
  results_[index_of(ResultField::pace_per_km)] = INITIAL_PACE_PER_KM;
  results_[index_of(ResultField::target_time)] = INITIAL_TARGET_TIME;
  training_paces_.lines = {TRAINING_PACES_HEADING};
  training_paces_.selected = 0;
  equivalents_.lines = {EQUIVALENTS_HEADING};
  equivalents_.selected = 0;
  focused_field_ = index_of(TextField::distance);
}

void InMemoryForm::type_text(TextField field, std::string text) { texts_[index_of(field)] = std::move(text); }

void InMemoryForm::set_checked(Option option, bool checked) { checked_[index_of(option)] = checked; }

void InMemoryForm::enter(const FormEntries& entries) {
  type_text(TextField::distance, entries.distance);
  set_checked(Option::distance_miles, entries.distance_in_miles);
  type_text(TextField::hours, entries.hours);
  type_text(TextField::minutes, entries.minutes);
  type_text(TextField::seconds, entries.seconds);
  type_text(TextField::target, entries.target);
  set_checked(Option::target_miles, entries.target_in_miles);
}

const std::string& InMemoryForm::text(TextField field) const { return texts_[index_of(field)]; }

const std::string& InMemoryForm::result(ResultField field) const { return results_[index_of(field)]; }

const std::vector<std::string>& InMemoryForm::lines(List list) const { return control(list).lines; }

int InMemoryForm::selected_line(List list) const { return control(list).selected; }

bool InMemoryForm::has_focus(TextField field) const { return focused_field_ == index_of(field); }

void InMemoryForm::read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) {
  const std::string& typed = texts_[index_of(field)];
  // c_str() stops a copy at an embedded NUL, as the edit control's text does.
  std::strncpy(text, typed.c_str(), FIELD_TEXT_CAPACITY - 1);
  text[FIELD_TEXT_CAPACITY - 1] = '\0';
}

bool InMemoryForm::is_checked(Option option) { return checked_[index_of(option)]; }

void InMemoryForm::set_text(ResultField field, const char* text) {
  results_[index_of(field)] = text;
  ++change_count_;
}

void InMemoryForm::list_reset(List list) {
  control(list).lines.clear();
  control(list).selected = -1;
  ++change_count_;
}

void InMemoryForm::list_append(List list, const char* line) {
  control(list).lines.emplace_back(line);
  ++change_count_;
}

void InMemoryForm::list_select_prefix(List list, const char* prefix) {
  ListControl& list_control = control(list);
  for (std::size_t i = 0; i < list_control.lines.size(); ++i) {
    if (starts_with_ignoring_case(list_control.lines[i], prefix)) {
      list_control.selected = static_cast<int>(i);
      return;
    }
  }
  // No match leaves the selection as it was, as the combo box does.
}

void InMemoryForm::focus(TextField field) { focused_field_ = index_of(field); }

void InMemoryForm::warn(const char* text) {
  warnings_.emplace_back(text);
  if (on_warning) on_warning(text);
}

InMemoryForm::ListControl& InMemoryForm::control(List list) {
  return list == List::training_paces ? training_paces_ : equivalents_;
}

const InMemoryForm::ListControl& InMemoryForm::control(List list) const {
  return list == List::training_paces ? training_paces_ : equivalents_;
}

}  // namespace tavo
