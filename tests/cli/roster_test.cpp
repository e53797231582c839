// The roster: exact CSV out for each kind of row, the file-level errors and
// their exit statuses, and CSV's own forms (quotes, CRLF, a byte-order mark,
// columns in any case and order).
#include "cli/roster.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tavo::cli {
namespace {

struct RosterRun {
  int status;
  std::string out;
  std::string errors;
};

RosterRun run(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = run_roster(in, out, errors);
  return {status, out.str(), errors.str()};
}

constexpr char RESULT_NAMES[] =
    "tavo,pace_per_mile,pace_per_km,easy_per_mile,easy_per_km,threshold_per_mile,threshold_per_km,"
    "interval_per_400m,reps_per_400m,target_time,1500m,1mi,5km,8km,10km,15km,half,marathon,warnings";
// The eighteen empty result cells of a row with no results, each after its
// comma, and the comma before its warnings.
constexpr char NO_RESULTS[] = ",,,,,,,,,,,,,,,,,,,";

TEST(Roster, EachKindOfRowKeepsItsPlace) {
  struct Case {
    std::string row;
    std::string answer;
  };
  const Case cases[] = {
      {R"("Smith, Ann",5km,20:00,10km,A)",
       R"("Smith, Ann",5km,20:00,10km,A,49.8,6:26.2,4:00.0,8:15,5:08,6:53,4:17,94.2,88.2,41:28,)"
       "5:24.9,5:51.0,20:00,32:47,41:28,1:03:46,1:31:50,3:11:17,"},
      {R"("Lee ""Quick"" Jo",3.1mi,18:30,,B)",
       R"("Lee ""Quick"" Jo",3.1mi,18:30,,B,54.4,5:58.1,3:42.5,7:41,4:46,6:24,3:59,87.7,81.7,,)"
       "5:00.3,5:24.5,18:33,30:24,38:27,59:06,1:25:04,2:57:33,"},
      {"Gus,MARATHON,3:00:00,half,C",
       "Gus,MARATHON,3:00:00,half,C,53.5,6:51.9,4:16.0,7:47,4:50,6:29,4:02,88.9,82.9,1:26:16,"
       "5:04.6,5:29.1,18:48,30:50,38:59,59:56,1:26:16,3:00:00,"},
      // Spaces around a request's cell do not count; the cell is written back as it was.
      {"Ivy, 10k ,40:00,,D", R"(Ivy," 10k ",40:00,,D,51.9,6:26.2,4:00.0,7:59,4:57,6:39,4:08,91.1,85.1,,)"
                             "5:12.9,5:38.1,19:18,31:38,40:00,1:01:30,1:28:33,3:04:38,"},
      {"Bob,5km,,,E", std::string("Bob,5km,,,E") + NO_RESULTS + "no time"},
      {"Bo2,,,,E", std::string("Bo2,,,,E") + NO_RESULTS + "no distance; no time"},
      {"Cid,5 furlongs,20:00,,F",
       std::string("Cid,5 furlongs,20:00,,F") + NO_RESULTS +
           R"("cannot read the distance ""5 furlongs"": give a number with its unit (5km, 10k, 3.1mi, )"
           R"(3000m, or 10 km with one space) )"
           R"(or marathon, half or mile")"},
      {"Cy,5km,20,10,F",
       std::string("Cy,5km,20,10,F") + NO_RESULTS +
           R"("cannot read the time ""20"": give it as [h:]m:s, for example 20:00 or 3:10:00; )"
           R"(cannot read the target ""10"": give a number with its unit (5km, 10k, 3.1mi, )"
           R"(3000m, or 10 km with one space) )"
           R"(or marathon, half or mile")"},
      {"Dee,1km,5:00,,G", std::string("Dee,1km,5:00,,G") + NO_RESULTS +
                              "Source distance must be at least 1500 m for best accuracy."},
      {"Dan,5km,0:00,,G", std::string("Dan,5km,0:00,,G") + NO_RESULTS + "Time cannot be zero."},
      {"Eve,5km,20:00,1km,H",
       "Eve,5km,20:00,1km,H,49.8,6:26.2,4:00.0,8:15,5:08,6:53,4:17,94.2,88.2,,"
       "5:24.9,5:51.0,20:00,32:47,41:28,1:03:46,1:31:50,3:11:17,"
       "Target distance must be at least 1500 m for best accuracy."},
      {"Fay,5km,20000:00:00,10km,I",
       "Fay,5km,20000:00:00,10km,I,0.1,386242:33.6,240000:00.0,71:26,44:23,59:32,36:59,815.2,809.2,"
       "40000:00:00,1800:00:00,2071:59:26,20000:00:00,32000:00:00,40000:00:00,60000:00:00,84389:58:34,"
       "168779:57:09,Convergence failure; Convergence failure; Convergence failure; Convergence failure; "
       "Convergence failure; Convergence failure; Convergence failure; Convergence failure"},
      {"Hal,10k,40:00,,J,surplus",
       std::string("Hal,10k,40:00,,J") + NO_RESULTS + "the row has more cells than the header has columns"},
      // Empty cells beyond the header are no cells; missing ones are empty.
      {"Ian,10k,40:00,,K,,",
       "Ian,10k,40:00,,K,51.9,6:26.2,4:00.0,7:59,4:57,6:39,4:08,91.1,85.1,,"
       "5:12.9,5:38.1,19:18,31:38,40:00,1:01:30,1:28:33,3:04:38,"},
      {"Jo,5km", std::string("Jo,5km,,,") + NO_RESULTS + "no time"},
  };
  const std::string header = "name,Distance,TIME,target,club";
  for (const Case& c : cases) {
    const RosterRun result = run(header + "\n" + c.row + "\n");
    EXPECT_EQ(result.out, header + "," + RESULT_NAMES + "\n" + c.answer + "\n") << c.row;
    EXPECT_EQ(result.errors, "");
  }
}

TEST(Roster, ExitStatusOneWhenAnyRowIsUnreadOrStopped) {
  const std::string good = "distance,time\n5km,20:00\n10k,40:00\n";
  EXPECT_EQ(run(good).status, 0);
  EXPECT_EQ(run(good + "1km,5:00\n").status, 1);  // stopped
  EXPECT_EQ(run(good + "5km,\n").status, 1);      // no time
  EXPECT_EQ(run(good + "5km,20:00,x\n").status, 1);
  // Warnings alone do not count.
  EXPECT_EQ(run("distance,time,target\n5km,20:00,1km\n5km,20000:00:00,\n").status, 0);
}

TEST(Roster, FileLevelErrorsWriteNothingAndExitTwo) {
  struct Case {
    std::string input;
    std::string error;
  };
  const Case cases[] = {
      {"", "tavo: the CSV is empty: give a header row naming the columns distance and time\n"},
      {"\n\n", "tavo: the CSV is empty: give a header row naming the columns distance and time\n"},
      {"name,distance,target\nAnn,5km,10km\n", "tavo: the CSV header has no \"time\" column\n"},
      {"name,time\nAnn,20:00\n", "tavo: the CSV header has no \"distance\" column\n"},
      {"distance,time,Distance\n5km,20:00,10km\n",
       "tavo: the CSV header names the column \"distance\" twice\n"},
  };
  for (const Case& c : cases) {
    const RosterRun result = run(c.input);
    EXPECT_EQ(result.status, 2) << c.input;
    EXPECT_EQ(result.out, "") << c.input;
    EXPECT_EQ(result.errors, c.error) << c.input;
  }
}

TEST(Roster, CsvFormsAreReadAndKept) {
  struct Case {
    std::string input;
    std::string output;
  };
  const std::string five_km =
      "49.8,6:26.2,4:00.0,8:15,5:08,6:53,4:17,94.2,88.2,,5:24.9,5:51.0,20:00,32:47,"
      "41:28,1:03:46,1:31:50,3:11:17,";
  const Case cases[] = {
      // A byte-order mark and CRLF come back as they came; columns in any order.
      {"\xEF\xBB\xBFTime,Distance\r\n20:00,5km\r\n",
       "\xEF\xBB\xBFTime,Distance," + std::string(RESULT_NAMES) + "\r\n20:00,5km," + five_km + "\r\n"},
      // No line feed at the end; blank lines are no rows.
      {"distance,time\n\n5km,20:00\n\n\n5km,20:00", "distance,time," + std::string(RESULT_NAMES) +
                                                        "\n5km,20:00," + five_km + "\n5km,20:00," + five_km +
                                                        "\n"},
      // A quoted cell with a line break, and spaces kept around a name.
      {"name,distance,time\n\"Ann\nB.\",5km,20:00\n Cy ,5km,20:00\n",
       "name,distance,time," + std::string(RESULT_NAMES) + "\n\"Ann\nB.\",5km,20:00," + five_km +
           "\n\" Cy \",5km,20:00," + five_km + "\n"},
      // Header names with spaces around them; quoted request cells.
      {" distance ,\"time\"\n\"5km\",\"20:00\"\n",
       "\" distance \",time," + std::string(RESULT_NAMES) + "\n5km,20:00," + five_km + "\n"},
      // A header alone is a roster of no one.
      {"distance,time\n", "distance,time," + std::string(RESULT_NAMES) + "\n"},
  };
  for (const Case& c : cases) {
    const RosterRun result = run(c.input);
    EXPECT_EQ(result.status, 0) << c.input;
    EXPECT_EQ(result.out, c.output) << c.input;
  }
}

TEST(Roster, AnOverlongRowStopsTheRunAfterTheRowsBefore) {
  const std::string huge_name(2 << 20, 'a');
  for (const std::string& row :
       {huge_name + ",5km,20:00", "\"" + huge_name + "\",5km,20:00", std::string(2 << 20, ',')}) {
    const RosterRun result = run("name,distance,time\nAnn,5km,20:00\n" + row + "\nBob,5km,20:00\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "tavo: row 3 is longer than 1048576 bytes\n");
    EXPECT_EQ(result.out.find("Bob"), std::string::npos);
    EXPECT_NE(result.out.find("\nAnn,5km,20:00,49.8,"), std::string::npos);
  }
}

}  // namespace
}  // namespace tavo::cli
