#include "calculator/memory_form.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "calculator/form_texts.h"

namespace tavo {

namespace {
int index_of(TextField field) { return static_cast<int>(field); }
int index_of(Option option) { return static_cast<int>(option); }
int index_of(List list) { return static_cast<int>(list); }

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

// A list holding only its heading, with room for a whole list: each list
// is written anew for every request, and growing it line by line moved its
// strings four times. The heading is made in place (assign(1, heading)
// would make it twice, once as a temporary).
void show_only_heading(std::vector<std::string>& lines, const char* heading) {
  constexpr std::size_t LINES_OF_A_LIST = 16;
  lines.clear();
  lines.reserve(LINES_OF_A_LIST);
  lines.emplace_back(heading);
}

// The result field's text, in a const or a writable ShownResults.
template <class Results>
auto& result_of(Results& shown, ResultField field) {
  switch (field) {
    case ResultField::index_line:
      return shown.index_line;
    case ResultField::pace_per_mile:
      return shown.pace_per_mile;
    case ResultField::pace_per_km:
      return shown.pace_per_km;
    case ResultField::target_time:
      break;
  }
  return shown.target_time;
}
}  // namespace

InMemoryForm::InMemoryForm() { show_fresh_dialog(); }

InMemoryForm::InMemoryForm(const FormEntries& entries) {
  enter(entries);
  show_fresh_dialog();
}

void InMemoryForm::start(const FormEntries& entries) {
  enter(entries);
  show_fresh_dialog();
}

void InMemoryForm::start(const FormEntryViews& entries) {
  type_entries(entries);
  show_fresh_dialog();
}

void InMemoryForm::type_entries(const FormEntryViews& entries) {
  texts_[index_of(TextField::distance)].assign(entries.distance);
  texts_[index_of(TextField::hours)].assign(entries.hours);
  texts_[index_of(TextField::minutes)].assign(entries.minutes);
  texts_[index_of(TextField::seconds)].assign(entries.seconds);
  texts_[index_of(TextField::target)].assign(entries.target);
  set_checked(Option::distance_miles, entries.distance_in_miles);
  set_checked(Option::target_miles, entries.target_in_miles);
}

void InMemoryForm::show_fresh_dialog() {
  shown_.warnings.clear();
  change_count_ = 0;
  show_fresh_results();
}

void InMemoryForm::show_fresh_results() {
  shown_.index_line = INITIAL_INDEX_LINE;
  shown_.pace_per_mile = INITIAL_PACE_PER_MILE;
  shown_.pace_per_km = INITIAL_PACE_PER_KM;
  shown_.target_time = INITIAL_TARGET_TIME;
  show_only_heading(shown_.training_paces, TRAINING_PACES_HEADING);
  show_only_heading(shown_.equivalents, EQUIVALENTS_HEADING);
  selected_[0] = selected_[1] = 0;
  focused_field_ = index_of(TextField::distance);
}

void InMemoryForm::type_text(TextField field, std::string text) { texts_[index_of(field)] = std::move(text); }

void InMemoryForm::set_checked(Option option, bool checked) { checked_[index_of(option)] = checked; }

void InMemoryForm::enter(const FormEntries& entries) {
  texts_[index_of(TextField::distance)] = entries.distance;
  texts_[index_of(TextField::hours)] = entries.hours;
  texts_[index_of(TextField::minutes)] = entries.minutes;
  texts_[index_of(TextField::seconds)] = entries.seconds;
  texts_[index_of(TextField::target)] = entries.target;
  set_checked(Option::distance_miles, entries.distance_in_miles);
  set_checked(Option::target_miles, entries.target_in_miles);
}

const std::string& InMemoryForm::text(TextField field) const { return texts_[index_of(field)]; }

const std::string& InMemoryForm::result(ResultField field) const { return result_of(shown_, field); }

const std::vector<std::string>& InMemoryForm::lines(List list) const {
  return list == List::training_paces ? shown_.training_paces : shown_.equivalents;
}

int InMemoryForm::selected_line(List list) const { return selected_[index_of(list)]; }

bool InMemoryForm::has_focus(TextField field) const { return focused_field_ == index_of(field); }

const ShownResults& InMemoryForm::shown() {
  shown_.stopped = change_count_ == 0;
  return shown_;
}

ShownResults InMemoryForm::take_shown() && {
  shown();
  return std::move(shown_);
}

void InMemoryForm::read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) {
  const std::string& typed = texts_[index_of(field)];
  // Up to an embedded NUL, as the edit control's text ends there; copied
  // without strncpy's zero fill of the whole field.
  const std::size_t length = std::min({typed.find('\0'), typed.size(), FIELD_TEXT_CAPACITY - 1});
  std::memcpy(text, typed.data(), length);
  text[length] = '\0';
}

bool InMemoryForm::is_checked(Option option) { return checked_[index_of(option)]; }

void InMemoryForm::set_text(ResultField field, const char* text) {
  set_text_of_length(field, text, std::strlen(text));
}

void InMemoryForm::set_text_of_length(ResultField field, const char* text, std::size_t length) {
  result_of(shown_, field).assign(text, length);
  ++change_count_;
}

void InMemoryForm::list_reset(List list) {
  list_lines(list).clear();
  selection(list) = -1;
  ++change_count_;
}

void InMemoryForm::list_append(List list, const char* line) {
  list_append_of_length(list, line, std::strlen(line));
}

void InMemoryForm::list_append_of_length(List list, const char* line, std::size_t length) {
  list_lines(list).emplace_back(line, length);
  ++change_count_;
}

void InMemoryForm::list_select_prefix(List list, const char* prefix) {
  const std::vector<std::string>& list_texts = list_lines(list);
  for (std::size_t i = 0; i < list_texts.size(); ++i) {
    if (starts_with_ignoring_case(list_texts[i], prefix)) {
      selection(list) = static_cast<int>(i);
      return;
    }
  }
  // No match leaves the selection as it was, as the combo box does.
}

void InMemoryForm::focus(TextField field) { focused_field_ = index_of(field); }

void InMemoryForm::warn(const char* text) {
  shown_.warnings.emplace_back(text);
  if (on_warning) on_warning(text);
}

std::vector<std::string>& InMemoryForm::list_lines(List list) {
  return list == List::training_paces ? shown_.training_paces : shown_.equivalents;
}

int& InMemoryForm::selection(List list) { return selected_[index_of(list)]; }

}  // namespace tavo
