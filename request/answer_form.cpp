#include "request/answer_form.h"

#include <cstring>
#include <utility>

#include "calculator/form_texts.h"

namespace tavo {

void AnswerForm::start(const Request& request) {
  request_ = &request;
  answer_.stopped = false;
  recycle(answer_.warnings);
  answer_.index_line = INITIAL_INDEX_LINE;
  answer_.pace_per_mile = INITIAL_PACE_PER_MILE;
  answer_.pace_per_km = INITIAL_PACE_PER_KM;
  answer_.target_time = INITIAL_TARGET_TIME;
  recycle(answer_.training_paces);
  list_append(List::training_paces, TRAINING_PACES_HEADING);
  recycle(answer_.equivalents);
  list_append(List::equivalents, EQUIVALENTS_HEADING);
  answer_.extras = {};
  change_count_ = 0;
}

const Answer& AnswerForm::answer() {
  // Every request that passes its checks writes the index line; one that
  // stops writes nothing at all.
  answer_.stopped = change_count_ == 0;
  return answer_;
}

void AnswerForm::set_extras(ExtraResults extras) { answer_.extras = std::move(extras); }

Answer AnswerForm::take_answer() && {
  answer();
  return std::move(answer_);
}

void AnswerForm::read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) {
  const std::string* typed = nullptr;
  switch (field) {
    case TextField::distance:
      typed = &request_->distance;
      break;
    case TextField::hours:
      typed = &request_->hours;
      break;
    case TextField::minutes:
      typed = &request_->minutes;
      break;
    case TextField::seconds:
      typed = &request_->seconds;
      break;
    case TextField::target:
      typed = &request_->target;
      break;
  }
  // c_str() stops a copy at an embedded NUL, as the edit control's text does.
  std::strncpy(text, typed->c_str(), FIELD_TEXT_CAPACITY - 1);
  text[FIELD_TEXT_CAPACITY - 1] = '\0';
}

bool AnswerForm::is_checked(Option option) {
  return option == Option::distance_miles ? request_->distance_in_miles : request_->target_in_miles;
}

void AnswerForm::set_text(ResultField field, const char* text) {
  switch (field) {
    case ResultField::index_line:
      answer_.index_line = text;
      break;
    case ResultField::pace_per_mile:
      answer_.pace_per_mile = text;
      break;
    case ResultField::pace_per_km:
      answer_.pace_per_km = text;
      break;
    case ResultField::target_time:
      answer_.target_time = text;
      break;
  }
  ++change_count_;
}

void AnswerForm::list_reset(List list) {
  recycle(lines(list));
  ++change_count_;
}

void AnswerForm::list_append(List list, const char* line) {
  append(lines(list), line);
  ++change_count_;
}

void AnswerForm::list_select_prefix(List, const char*) {}

void AnswerForm::focus(TextField) {}

void AnswerForm::warn(const char* text) {
  append(answer_.warnings, text);
  if (on_warning) on_warning(text);
}

std::vector<std::string>& AnswerForm::lines(List list) {
  return list == List::training_paces ? answer_.training_paces : answer_.equivalents;
}

void AnswerForm::append(std::vector<std::string>& texts, const char* text) {
  if (spare_texts_.empty()) {
    texts.emplace_back(text);
    return;
  }
  texts.push_back(std::move(spare_texts_.back()));
  spare_texts_.pop_back();
  texts.back() = text;
}

void AnswerForm::recycle(std::vector<std::string>& lines) {
  for (std::string& line : lines) spare_texts_.push_back(std::move(line));
  lines.clear();
}

}  // namespace tavo
