// The answer in a terminal: the tables as a runner reads them, exact to the
// byte, plain or styled; the dialog's texts as the dialog lists them; and
// the column layout under them.
#include "cli/human_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/text_columns.h"
#include "request/typed_request.h"

namespace tavo::cli {
namespace {

const Request FIVE_KM_TARGET_HALF{"5", false, "", "20", "00", "half", false};

std::string tables_text(const Request& request, const ExtraRequest& extras, bool styled) {
  const Answer answer = run_request(request, nullptr, extras);
  std::string target_words;
  const std::string read_as = form_read_as(request, &target_words);
  ResultTables tables = result_tables(answer.values);
  if (!target_words.empty()) tables.target.name = "Target, " + target_words;
  std::ostringstream out;
  print_tables(answer, tables, read_as, extras, styled, out);
  return out.str();
}

TEST(HumanOutput, TablesAsARunnerReadsThem) {
  ExtraRequest splits;
  splits.splits = true;
  const std::string expected =
      "Read as: 5 km in 20:00, target the half-marathon.\n"
      "\n"
      "TAVO = 49.8   Your race: 6:26.2 per mile, 4:00.0 per km.\n"
      "TAVO is your fitness index from this race, an estimate of your aerobic\n"
      "capacity: the higher, the fitter. Every prediction and training pace below\n"
      "follows from it.\n"
      "\n"
      "Predicted races\n"
      "  Race                          Time  per mile  per km\n"
      "  Target, the half-marathon  1:31:50    7:00.3  4:21.2\n"
      "  1500 m                      5:24.9    5:48.6  3:36.6\n"
      "  Mile                        5:51.0    5:51.0  3:38.1\n"
      "  5 km                         20:00    6:26.2  4:00.0\n"
      "  8 km                         32:47    6:35.6  4:05.8\n"
      "  10 km                        41:28    6:40.4  4:08.8\n"
      "  15 km                      1:03:46    6:50.5  4:15.1\n"
      "  Half-marathon              1:31:50    7:00.3  4:21.2\n"
      "  Marathon                   3:11:17    7:17.7  4:32.0\n"
      "\n"
      "Training paces\n"
      "  Pace       per mile  per km  per 400 m  What for\n"
      "  Easy/Long      8:15    5:08          -  Easy runs, long runs and recovery:\n"
      "                                          most of your running.\n"
      "  Threshold      6:53    4:17          -  Comfortably hard: a steady tempo run\n"
      "                                          of about 20 minutes, or longer in\n"
      "                                          repeats.\n"
      "  Intervals      6:19    3:56     94.2 s  Hard repeats of 3 to 5 minutes, with\n"
      "                                          a jog between.\n"
      "  Reps           5:55    3:41     88.2 s  Fast short repeats of 200 to 400 m\n"
      "                                          with full recovery, for speed and\n"
      "                                          form.\n"
      "\n"
      "Splits\n"
      "Strides\n"
      "  100 m   0:22.1\n"
      "  150 m   0:33.1\n"
      "Reps\n"
      "  200 m   0:44.1\n"
      "  300 m   1:06.2\n"
      "  400 m   1:28.2\n"
      "  600 m   2:12.3\n"
      "  800 m   2:56.5\n"
      "Intervals\n"
      "  400 m   1:34.2\n"
      "  600 m   2:21.3\n"
      "  800 m   3:08.5\n"
      " 1000 m   3:55.6\n"
      " 1200 m   4:42.7\n"
      " 1600 m   6:16.9\n"
      "Threshold\n"
      "  400 m   1:42.6\n"
      "  1 km    4:16.5\n"
      "  1 mi    6:52.8\n"
      " 20 min     4.68 km\n"
      " 20 min     2.91 mi\n"
      "Marathon pace\n"
      "  1 mi    7:17.7\n"
      "  1 km    4:32.0\n";
  const std::string shown = tables_text(FIVE_KM_TARGET_HALF, splits, false);
  EXPECT_EQ(shown, expected);
  // Within a terminal's 80 columns, and nothing a pipe would not show.
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LT(line.size(), 80u) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  }
}

TEST(HumanOutput, StyledHeadingsOnATerminal) {
  const std::string shown = tables_text(FIVE_KM_TARGET_HALF, {}, true);
  for (const char* part : {
           "\n\x1b[1mTAVO = 49.8\x1b[0m   Your race: 6:26.2 per mile, 4:00.0 per km.\n",
           "\n\x1b[1mPredicted races\x1b[0m\n\x1b[2m  Race                          Time  per mile  per "
           "km\x1b[0m\n"
           "  Target, the half-marathon  1:31:50    7:00.3  4:21.2\n",
           "\n\x1b[1mTraining paces\x1b[0m\n\x1b[2m  Pace       per mile  per km  per 400 m  What "
           "for\x1b[0m\n",
       }) {
    EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
  }
  // Styling adds codes and nothing else.
  std::string without_codes = shown;
  for (const char* code : {"\x1b[1m", "\x1b[2m", "\x1b[0m"}) {
    for (auto at = without_codes.find(code); at != std::string::npos; at = without_codes.find(code))
      without_codes.erase(at, std::string(code).size());
  }
  EXPECT_EQ(without_codes, tables_text(FIVE_KM_TARGET_HALF, {}, false));
}

TEST(HumanOutput, NoTargetAndTheExtrasAsTheCalculatorWritesThem) {
  ExtraRequest extras;
  extras.distances = {{3, "3000m"}};
  extras.band = true;
  const std::string shown = tables_text({"10", true, "1", "05", "00", "", true}, extras, false);
  EXPECT_EQ(shown.substr(0, 73),
            "Read as: 10 miles in 1:05:00.\n\nTAVO = 53.1   Your race: 6:30.0 per mile, ");
  EXPECT_EQ(shown.find("Target"), std::string::npos);
  EXPECT_NE(shown.find(
                "\n  Race              Time  per mile  per km\n  1500 m          5:06.6    5:29.0  3:24.4\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("\n\nOther Distances\n3000m      10:57\n\nPace band, every 1 km, even\n"),
            std::string::npos)
      << shown;
}

TEST(HumanOutput, DialogTextsAsTheDialogListsThem) {
  std::ostringstream out;
  print_dialog_texts(run_request(FIVE_KM_TARGET_HALF), out);
  EXPECT_EQ(
      out.str(),
      "TAVO = 49.8\n 6:26.2 per mile\n  4:00.0 per km\nTarget time:  1:31:50\n\nTraining Paces\n"
      "Easy/Long:  8:15 per mile\n or                5:08 per km\n\nThreshold:    6:53 per mile\n"
      " or                 4:17 per km\n\nIntervals:   94.2 secs per 400 m\nReps:        88.2 secs per 400 "
      "m\n"
      "\nCommon Equivalents\n 1500              5:24.9\n  1 mi               5:51.0\n  5 km           20:00\n"
      "  8 km           32:47\n10 km           41:28\n15 km       1:03:46\n H Mar      1:31:50\n"
      " Mar          3:11:17\n");
}

TEST(HumanOutput, StyledOnlyWhereColourIsWelcome) {
  struct Case {
    const char* no_color;
    const char* term;
    bool styled;
  };
  const Case cases[] = {
      {nullptr, "xterm-256color", true},
      {"", "screen", true},
      {"1", "xterm", false},
      {"0", "xterm", false},
      {nullptr, "dumb", false},
      {nullptr, nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(may_style(c.no_color, c.term), c.styled)
        << (c.no_color ? c.no_color : "unset") << " " << (c.term ? c.term : "unset");
}

TEST(TextColumns, AlignsAndWrapsTheLastColumn) {
  EXPECT_EQ(wrap_words("Hard repeats of 3 to 5 minutes, with a jog between.", 20),
            (std::vector<std::string>{"Hard repeats of 3 to", "5 minutes, with a", "jog between."}));
  EXPECT_EQ(
      lay_out_columns({{"Race", false}, {"Time", true}}, {{"5 km", "20:00"}, {"Marathon", "3:11:17"}}, 2, 79),
      (std::vector<std::string>{"  Race         Time", "  5 km        20:00", "  Marathon  3:11:17"}));
  // A wrapped column goes on under itself; a row short of cells leaves them empty.
  EXPECT_EQ(
      lay_out_columns({{"Pace", false}, {"per km", true}, {"What for", false}},
                      {{"Easy", "5:08", "easy runs and long runs"}, {"Reps"}}, 0, 30),
      (std::vector<std::string>{"Pace  per km  What for", "Easy    5:08  easy runs and long runs", "Reps"}));
  EXPECT_EQ(
      lay_out_columns({{"Pace", false}, {"What for", false}}, {{"Easy", "easy runs and long runs"}}, 0, 20),
      (std::vector<std::string>{"Pace  What for", "Easy  easy runs and long runs"}));
  // Never narrower than WRAP_AT_LEAST: a wide first column pushes the line past the width.
  const std::string wide(70, '9');
  EXPECT_EQ(
      lay_out_columns({{"Race", false}, {"What for", false}}, {{wide, "one two three four five six seven"}},
                      0, 79),
      (std::vector<std::string>{"Race" + std::string(68, ' ') + "What for",
                                wide + "  one two three four five", std::string(72, ' ') + "six seven"}));
}

}  // namespace
}  // namespace tavo::cli
