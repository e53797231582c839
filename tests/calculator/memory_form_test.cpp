// The in-memory form behaves as the dialog's controls do.
#include "calculator/memory_form.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "calculator/calculate.h"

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

TEST(InMemoryForm, StartsEachRequestAsAFreshDialogAndHandsOverWhatItShows) {
  InMemoryForm form;
  ShownResults taken;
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

    form.swap_shown(taken);
    EXPECT_EQ(taken.index_line, request.index_line);
    EXPECT_EQ(taken.stopped, request.stopped);
    EXPECT_EQ(taken.warnings, request.warnings);
  }
}

// Requests of each kind a run of them holds: stopped, warned, whole.
const FormEntries MIXED_REQUESTS[] = {
    {"5", false, "", "", "", "10", false},           // stopped: no time
    {"5", false, "", "20", "", "0.5", false},        // a warning, then the lists
    {"5", false, "", "20", "", "10", false},         // no warning
    {"5", false, "", "1e6", "", "marathon", false},  // warnings of its own
    {"10", true, "1", "5", "", "", false},           // no target
};

// The next request on the same form, as the roster and the batch ask them:
// a stopped request tells it (its results are the last request's until the
// fresh ones are asked for), its warnings are its own, and a whole request
// shows all that a fresh form would, whatever came before.
TEST(InMemoryForm, NextRequestOnTheSameFormIsItsOwn) {
  const auto& requests = MIXED_REQUESTS;
  const auto views = [](const FormEntries& entries) {
    return FormEntryViews{entries.distance,       entries.distance_in_miles, entries.hours,
                          entries.minutes,        entries.seconds,           entries.target,
                          entries.target_in_miles};
  };
  InMemoryForm next;
  for (const FormEntries& before : requests) {
    for (const FormEntries& request : requests) {
      next.start_next(before);
      calculate(next);
      next.start_next(views(request));
      calculate(next);
      InMemoryForm fresh;
      fresh.start(request);
      calculate(fresh);
      const ShownResults& shown = next.shown();
      const ShownResults& expected = fresh.shown();
      ASSERT_EQ(shown.stopped, expected.stopped) << request.minutes << " after " << before.minutes;
      EXPECT_EQ(shown.warnings, expected.warnings);
      if (shown.stopped) {
        // What a fresh form shows, when asked for.
        next.show_fresh_results();
        EXPECT_TRUE(next.shown().stopped);
        EXPECT_EQ(next.warnings(), expected.warnings);
        EXPECT_EQ(next.selected_line(List::training_paces), fresh.selected_line(List::training_paces));
        EXPECT_TRUE(next.has_focus(TextField::distance));
      }
      EXPECT_EQ(shown.index_line, expected.index_line);
      EXPECT_EQ(shown.pace_per_mile, expected.pace_per_mile);
      EXPECT_EQ(shown.pace_per_km, expected.pace_per_km);
      EXPECT_EQ(shown.target_time, expected.target_time);
      EXPECT_EQ(shown.training_paces, expected.training_paces);
      EXPECT_EQ(shown.equivalents, expected.equivalents);
    }
  }
}

// Requests that stop, warn or run whole, in every order, asked for in every
// way the front ends ask: the texts kept for reuse stay as few as one
// request needs, where a leak of emptied places made each request slower
// than the last.
TEST(InMemoryForm, HoldsNoMoreTextsThanOneRequestNeedsOverManyRequests) {
  const auto& requests = MIXED_REQUESTS;
  InMemoryForm form;
  ShownResults taken;
  std::size_t most_held = 0;
  std::mt19937 random(7);
  for (int i = 0; i < 4000; ++i) {
    const FormEntries& request = requests[random() % std::size(requests)];
    // Each way a front end asks: afresh, handing the results over; on the
    // same form, reading them in place; and the same, with a stopped
    // request's fresh texts shown.
    switch (random() % 3) {
      case 0:
        form.start(request);
        calculate(form);
        form.swap_shown(taken);
        break;
      case 1:
        form.start_next(request);
        calculate(form);
        break;
      default:
        form.start_next(request);
        calculate(form);
        if (form.shown().stopped) form.show_fresh_results();
        break;
    }
    if (i == 100) most_held = form.held_text_count() + taken.training_paces.size() + taken.equivalents.size();
    if (i > 100) {
      ASSERT_LE(form.held_text_count(), 2 * most_held + 16) << "after " << i << " requests";
    }
  }
}

}  // namespace
}  // namespace tavo
