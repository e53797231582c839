// A form that holds exactly what an answer shows, for running many requests
// one after another without the cost of a new form each time.
//
// To the calculator each start() is a fresh dialog: the request's field
// texts and options, the result fields' initial texts, each list holding only
// its heading. Field reads behave as InMemoryForm's (at most 79 bytes,
// ending at a NUL byte). Selection and focus are not kept: an answer does
// not show them. The texts of one request are reused as storage for the
// next, so a run of requests allocates next to nothing after its first.
//
//   start(5 km in 20:00), calculate -> answer().index_line "TAVO = 49.8", stopped false
//   start(no time), calculate       -> answer().index_line "Resultant TAVO", stopped true
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calculator/form.h"
#include "request/request.h"

namespace tavo {

class AnswerForm final : public Form {
 public:
  // `request` must outlive the calculation.
  void start(const Request& request);
  // What the form shows once the calculation is over.
  const Answer& answer();
  Answer take_answer() &&;
  // The extra results of the request, computed after it.
  void set_extras(ExtraResults extras);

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
  std::vector<std::string>& lines(List list);
  void append(std::vector<std::string>& texts, const char* text);
  void recycle(std::vector<std::string>& texts);

  const Request* request_ = nullptr;
  Answer answer_;
  std::size_t change_count_ = 0;
  // Texts of earlier lines, kept for their storage.
  std::vector<std::string> spare_texts_;
};

}  // namespace tavo
