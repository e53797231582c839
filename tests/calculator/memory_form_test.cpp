// The in-memory form behaves as the dialog's controls do.
#include "calculator/memory_form.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

std::string read(InMemoryForm& form, TextField field) {
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(field, text);
  return text;
}

TEST(InMemoryForm, StartsAsAFreshDialog) {
  const InMemoryForm form;
  EXPECT_EQ(form.result(ResultField::index_line), "Resultant TAVO");
  EXPECT_EQ(form.result(ResultField::pace_per_mile), "Pace per mile");
  EXPECT_EQ(form.result(ResultField::pace_per_km), "Pace per km");
  EXPECT_EQ(form.result(ResultField::target_time), "Target Finish Time");
  EXPECT_EQ(form.lines(List::training_paces), std::vector<std::string>{"Training Paces"});
  EXPECT_EQ(form.lines(List::equivalents), std::vector<std::string>{"Common Equivalents"});
  EXPECT_EQ(form.selected_line(List::equivalents), 0);
  EXPECT_TRUE(form.has_focus(TextField::distance));
}

TEST(InMemoryForm, FieldReadsStopAt79CharactersAndAtANul) {
  InMemoryForm form;
  form.type_text(TextField::hours, std::string(100, '7'));
  EXPECT_EQ(read(form, TextField::hours), std::string(79, '7'));
  form.type_text(TextField::minutes, std::string("12\0"
                                                 "34",
                                                 5));
  EXPECT_EQ(read(form, TextField::minutes), "12");
  form.type_text(TextField::seconds, "\xff\x80 5");
  EXPECT_EQ(read(form, TextField::seconds), "\xff\x80 5");
}

TEST(InMemoryForm, ListsKeepAppendOrderAndSelectByPrefixIgnoringCase) {
  InMemoryForm form;
  form.list_reset(List::training_paces);
  EXPECT_EQ(form.selected_line(List::training_paces), -1);
  for (const char* line : {"beta", "Alpha", "alpha two", "TRaining"})
    form.list_append(List::training_paces, line);
  EXPECT_EQ(form.lines(List::training_paces),
            (std::vector<std::string>{"beta", "Alpha", "alpha two", "TRaining"}));
  form.list_select_prefix(List::training_paces, "aL");
  EXPECT_EQ(form.selected_line(List::training_paces), 1);  // the first match
  form.list_select_prefix(List::training_paces, "tr");
  EXPECT_EQ(form.selected_line(List::training_paces), 3);
  form.list_select_prefix(List::training_paces, "zeta");
  EXPECT_EQ(form.selected_line(List::training_paces), 3);  // no match keeps the selection
}

}  // namespace
}  // namespace tavo
