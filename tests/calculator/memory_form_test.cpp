// The in-memory form behaves as the dialog's controls do.
#include "calculator/memory_form.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "calculator/calculate.h"

namespace tavo {
namespace {

// Reads a field as the calculator does, into a buffer of FIELD_TEXT_CAPACITY. The string is cut at
// the first nul.
std::string read(InMemoryForm& form, TextField field) {
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(field, text);
  return text;
}

// A form never calculated shows the dialog's labels in place of results, and only a heading in
// each list.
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
  // 100 characters typed, 79 read back, as the calculator reads at most 79 bytes.
  form.type_text(TextField::hours, std::string(100, '7'));
  EXPECT_EQ(read(form, TextField::hours), std::string(79, '7'));
  // The embedded nul ends the read at "12", though five bytes were typed.
  form.type_text(TextField::minutes, std::string("12\0"
                                                 "34",
                                                 5));
  EXPECT_EQ(read(form, TextField::minutes), "12");
  // Bytes above 0x7f and inner spaces are handed over unchanged.
  form.type_text(TextField::seconds, "\xff\x80 5");
  EXPECT_EQ(read(form, TextField::seconds), "\xff\x80 5");
}

TEST(InMemoryForm, ListsKeepAppendOrderAndSelectByPrefixIgnoringCase) {
  InMemoryForm form;
  // After a reset the list is empty and nothing is selected, shown as -1.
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

// Four requests on one form, alternating answered and stopped. A stopped request shows only the
// training paces heading and one equivalents line; an answered one shows nine of each.
TEST(InMemoryForm, StartsEachRequestAsAFreshDialogAndHandsOverWhatItShows) {
  InMemoryForm form;
  // A stopped request after an answered one, an answered one after a stopped
  // one: each shows what it would on a dialog of its own.
  const struct {
    FormEntries entries;
    bool stopped;
    std::vector<std::string> warnings;
    const char* index_line;
    std::size_t equivalents;
  } requests[] = {
      {{"5", false, "", "20", "", "10", false}, false, {}, "TAVO = 49.8", 9},
      {{"5", false, "", "", "", "", false}, true, {"Time cannot be zero."}, "Resultant TAVO", 1},
      {{"5", false, "", "20", "", "0.5", false},
       false,
       {"Target distance must be at least 1500 m for best accuracy."},
       "TAVO = 49.8",
       9},
      {{"10", false, "", "40", "", "", false}, false, {}, "TAVO = 51.9", 9},
  };
  for (const auto& request : requests) {
    // Every other request from views of its texts: the same request.
    const FormEntries& entries = request.entries;
    // Even requests start from owning entries, odd ones from views of the same strings; both must
    // read back identical texts.
    if ((&request - requests) % 2 == 0) {
      form.start(entries);
    } else {
      form.start(FormEntryViews{entries.distance, entries.distance_in_miles, entries.hours, entries.minutes,
                                entries.seconds, entries.target, entries.target_in_miles});
    }
    EXPECT_EQ(read(form, TextField::distance), request.entries.distance);
    EXPECT_EQ(read(form, TextField::minutes), request.entries.minutes);
    EXPECT_EQ(read(form, TextField::target), request.entries.target);
    calculate(form);
    const ShownResults& shown = form.shown();
    EXPECT_EQ(shown.stopped, request.stopped) << request.entries.minutes;
    EXPECT_EQ(shown.warnings, request.warnings);
    EXPECT_EQ(shown.index_line, request.index_line);
    EXPECT_EQ(shown.training_paces.size(), request.stopped ? 1u : 9u);
    EXPECT_EQ(shown.equivalents.size(), request.equivalents);
    EXPECT_EQ(form.selected_line(List::equivalents), 0);
    EXPECT_TRUE(form.has_focus(TextField::distance));

    // Taken whole; start() makes the form a fresh dialog again.
    const ShownResults taken = std::move(form).take_shown();
    EXPECT_EQ(taken.index_line, request.index_line);
    EXPECT_EQ(taken.stopped, request.stopped);
    EXPECT_EQ(taken.warnings, request.warnings);
  }
}

// A form made with its entries is the fresh dialog that start() makes of a
// new form with them: the same fields, options, results and lists, before
// a request and after it.
TEST(InMemoryForm, MadeWithEntriesAsStartedWithThem) {
  // A distance with an embedded nul and a 90-character hours field make the whole stored text and
  // the calculator's read differ. This checks that a form made with entries stores both the same
  // way as start().
  const FormEntries requests[] = {
      {"5", false, "", "20", "", "10", false},
      {"3.1", true, "", "19", "59", "26.2", true},
      {"5", false, "", "", "", "", false},  // stopped: no time
      {std::string("1\0"
                   "0",
                   3),
       false, std::string(90, '1'), "", "", "m", true},
  };
  for (const FormEntries& entries : requests) {
    InMemoryForm made(entries);
    InMemoryForm started;
    started.start(entries);
    // Pass 0 compares the fresh forms. Pass 1 compares them after each has run one calculate.
    for (int pass = 0; pass < 2; ++pass) {
      for (const TextField field : {TextField::distance, TextField::hours, TextField::minutes,
                                    TextField::seconds, TextField::target}) {
        // text() gives what is stored and read() what the calculator sees; both must match between
        // the two forms.
        EXPECT_EQ(made.text(field), started.text(field));
        EXPECT_EQ(read(made, field), read(started, field));
      }
      EXPECT_EQ(made.is_checked(Option::distance_miles), entries.distance_in_miles);
      EXPECT_EQ(made.is_checked(Option::target_miles), entries.target_in_miles);
      EXPECT_EQ(made.change_count(), started.change_count());
      const ShownResults& shown = made.shown();
      const ShownResults& expected = started.shown();
      EXPECT_EQ(shown.stopped, expected.stopped);
      EXPECT_EQ(shown.warnings, expected.warnings);
      EXPECT_EQ(shown.index_line, expected.index_line);
      EXPECT_EQ(shown.pace_per_mile, expected.pace_per_mile);
      EXPECT_EQ(shown.pace_per_km, expected.pace_per_km);
      EXPECT_EQ(shown.target_time, expected.target_time);
      EXPECT_EQ(shown.training_paces, expected.training_paces);
      EXPECT_EQ(shown.equivalents, expected.equivalents) << entries.distance << " pass " << pass;
      EXPECT_EQ(made.selected_line(List::equivalents), started.selected_line(List::equivalents));
      EXPECT_EQ(made.has_focus(TextField::distance), started.has_focus(TextField::distance));
      calculate(made);
      calculate(started);
    }
  }
}

}  // namespace
}  // namespace tavo
