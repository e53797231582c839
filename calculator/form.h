// The form: the calculator's whole view of the dialog.
//
// The calculator reads five text fields and two options, writes four result
// fields and two lists, moves the focus and raises warnings, all through this
// interface and nothing else. The dialog implements it on its controls; the
// in-memory form implements it for the command line and the tests.
//
// Contract of each operation, as the dialog's controls behave:
// - read_text fills `text` with at most FIELD_TEXT_CAPACITY - 1 single-byte
//   characters and a terminating NUL (a field holding a NUL ends there);
// - list_append adds a line at the end, unsorted;
// - list_select_prefix selects the first line that begins with `prefix`,
//   compared without regard to case, and shows it in the list's edit area;
// - warn shows the text and returns once the user has dismissed it. It may
//   run a second calculation on the same form before it returns.
#pragma once

#include <cstddef>

#include "numtext/result_text.h"

namespace tavo {

inline constexpr std::size_t FIELD_TEXT_CAPACITY = 80;

enum class TextField { distance, hours, minutes, seconds, target };
enum class Option { distance_miles, target_miles };
enum class ResultField { index_line, pace_per_mile, pace_per_km, target_time };
enum class List { training_paces, equivalents };

class Form {
 public:
  virtual void read_text(TextField field, char (&text)[FIELD_TEXT_CAPACITY]) = 0;
  virtual bool is_checked(Option option) = 0;
  virtual void set_text(ResultField field, const char* text) = 0;
  virtual void list_reset(List list) = 0;
  virtual void list_append(List list, const char* line) = 0;
  virtual void list_select_prefix(List list, const char* prefix) = 0;
  virtual void focus(TextField field) = 0;
  virtual void warn(const char* text) = 0;

  // set_text and list_append of a text whose length the caller has (its NUL
  // at text[length]): the in-memory form stores it without measuring it
  // again; any other form takes it as set_text or list_append.
  virtual void set_text_of_length(ResultField field, const char* text, std::size_t length) {
    static_cast<void>(length);
    set_text(field, text);
  }
  virtual void list_append_of_length(List list, const char* line, std::size_t length) {
    static_cast<void>(length);
    list_append(list, line);
  }

 protected:
  Form() = default;
  Form(const Form&) = default;
  Form& operator=(const Form&) = default;
  ~Form() = default;
};

// A result text into a field or onto a list, with its length.
inline void set_result_text(Form& form, ResultField field, const ResultText& text) {
  form.set_text_of_length(field, text.text, text.length);
}
inline void append_result_line(Form& form, List list, const ResultText& line) {
  form.list_append_of_length(list, line.text, line.length);
}

}  // namespace tavo
