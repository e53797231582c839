#include "calculator/memory_form.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "calculator/form_texts.h"
#include "calculator/short_copy.h"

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
// Resized and copied into rather than assigned: a line takes the storage
// of the same line of the request before, mostly of the same length, so
// there is nothing to resize and the copy, inline, is all the work.
void replace_text(std::string& stored, const char* text, std::size_t length) {
  if (stored.size() != length) stored.resize(length);
  copy_short(stored.data(), text, length);
}
void replace_text(std::string& stored, const char* text) { replace_text(stored, text, std::strlen(text)); }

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

void InMemoryForm::start(const FormEntries& entries) {
  enter(entries);
  show_fresh_dialog();
}

void InMemoryForm::start(const FormEntryViews& entries) {
  type_entries(entries);
  show_fresh_dialog();
}

void InMemoryForm::start_next(const FormEntries& entries) {
  enter(entries);
  warning_storage_.restart(shown_.warnings);
  change_count_ = 0;
}

void InMemoryForm::start_next(const FormEntryViews& entries) {
  type_entries(entries);
  warning_storage_.restart(shown_.warnings);
  change_count_ = 0;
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
  warning_storage_.restart(shown_.warnings);
  change_count_ = 0;
  show_fresh_results();
}

void InMemoryForm::show_fresh_results() {
  replace_text(shown_.index_line, INITIAL_INDEX_LINE);
  replace_text(shown_.pace_per_mile, INITIAL_PACE_PER_MILE);
  replace_text(shown_.pace_per_km, INITIAL_PACE_PER_KM);
  replace_text(shown_.target_time, INITIAL_TARGET_TIME);
  TextStorage& training_paces = list_storage_[index_of(List::training_paces)];
  training_paces.restart(shown_.training_paces);
  training_paces.append(shown_.training_paces, TRAINING_PACES_HEADING);
  TextStorage& equivalents = list_storage_[index_of(List::equivalents)];
  equivalents.restart(shown_.equivalents);
  equivalents.append(shown_.equivalents, EQUIVALENTS_HEADING);
  selected_[0] = selected_[1] = 0;
  focused_field_ = index_of(TextField::distance);
}

void InMemoryForm::type_text(TextField field, std::string text) { texts_[index_of(field)] = std::move(text); }

void InMemoryForm::set_checked(Option option, bool checked) { checked_[index_of(option)] = checked; }

void InMemoryForm::enter(const FormEntries& entries) {
  // Assigned, not moved in: the fields keep their storage from request to
  // request.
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

void InMemoryForm::swap_shown(ShownResults& results) {
  shown();
  std::swap(shown_, results);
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
  replace_text(result_of(shown_, field), text, length);
  ++change_count_;
}

void InMemoryForm::list_reset(List list) {
  list_storage_[index_of(list)].restart(list_lines(list));
  selection(list) = -1;
  ++change_count_;
}

void InMemoryForm::list_append(List list, const char* line) {
  list_append_of_length(list, line, std::strlen(line));
}

void InMemoryForm::list_append_of_length(List list, const char* line, std::size_t length) {
  list_storage_[index_of(list)].append(list_lines(list), line, length);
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
  warning_storage_.append(shown_.warnings, text);
  if (on_warning) on_warning(text);
}

std::vector<std::string>& InMemoryForm::list_lines(List list) {
  return list == List::training_paces ? shown_.training_paces : shown_.equivalents;
}

int& InMemoryForm::selection(List list) { return selected_[index_of(list)]; }

std::size_t InMemoryForm::held_text_count() const {
  return shown_.warnings.size() + shown_.training_paces.size() + shown_.equivalents.size() +
         warning_storage_.spare_count() + list_storage_[0].spare_count() + list_storage_[1].spare_count();
}

void InMemoryForm::TextStorage::restart(std::vector<std::string>& texts) {
  const std::size_t untaken = spares_.size() - next_spare_;
  if (texts.size() == next_spare_ && next_spare_ <= untaken) {
    // As many texts as spares were taken, and fewer than are left, as after
    // a fresh dialog's heading: each goes back to a place a spare was taken
    // from, which leaves no place emptied among the spares.
    for (std::size_t i = 0; i < texts.size(); ++i) spares_[i] = std::move(texts[i]);
  } else {
    // (The places emptied go with the texts' old vector.)
    // The texts become the spares, with the spares not taken yet.
    for (std::size_t i = next_spare_; i < spares_.size(); ++i) texts.push_back(std::move(spares_[i]));
    spares_.swap(texts);
  }
  texts.clear();
  next_spare_ = 0;
}

void InMemoryForm::TextStorage::append(std::vector<std::string>& texts, const char* text,
                                       std::size_t length) {
  if (next_spare_ == spares_.size()) {
    texts.emplace_back(text, length);
    return;
  }
  texts.push_back(std::move(spares_[next_spare_++]));
  replace_text(texts.back(), text, length);
}

}  // namespace tavo
