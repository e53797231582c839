// --splits and --distances on the command line: reading the list, the JSON
// keys that appear only when asked for, and the roster's extra columns, with
// a chosen distance's warning among the row's messages.
#include "request/extra_results.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calculator/distance_text.h"
#include "cli/roster.h"
#include "request/answer_json.h"
#include "request/short_form.h"

namespace tavo::cli {
namespace {

TEST(DistanceList, ReadsShortFormsAndMetresWithinTheRange) {
  const struct {
    const char* list;
    std::vector<double> km;
  } cases[] = {
      {"3000m,2mi,10mi,25km,30km", {3, 2 * 1.609344, 10 * 1.609344, 25, 30}},
      {"1500m", {1.5}},
      {"50km,marathon,half", {50, 42.194988, 21.097494}},
      {"10k,6.2miles", {10, 6.2 * 1.609344}},
      {"10 km,3000 m,3.1 mi", {10, 3, 3.1 * 1.609344}},
  };
  for (const auto& c : cases) {
    std::vector<ChosenDistance> distances;
    std::string error;
    ASSERT_TRUE(parse_distance_list(c.list, distances, error)) << c.list << ": " << error;
    ASSERT_EQ(distances.size(), c.km.size()) << c.list;
    for (std::size_t i = 0; i < distances.size(); ++i) EXPECT_EQ(distances[i].km, c.km[i]) << c.list;
  }
  EXPECT_EQ(std::vector<ChosenDistance>({}).size(), 0u);

  const struct {
    const char* list;
    const char* error;
  } errors[] = {
      {"60km", "--distances: 60km is not between 1.5 and 50 km"},
      {"1499m", "--distances: 1499m is not between 1.5 and 50 km"},
      {"1km", "--distances: 1km is not between 1.5 and 50 km"},
      {"3000m,,5km",
       "--distances: an empty distance in \"3000m,,5km\"; separate distances with single commas"},
      {"", "--distances: an empty distance in \"\"; separate distances with single commas"},
      {"3e3m",
       "--distances: cannot read the distance \"3e3m\": give a number with its unit (5km, 10k, 3.1mi, "
       "3000m, or 10 km with one space) or marathon, half or mile"},
  };
  for (const auto& e : errors) {
    std::vector<ChosenDistance> distances;
    std::string error;
    EXPECT_FALSE(parse_distance_list(e.list, distances, error)) << e.list;
    EXPECT_EQ(error, e.error);
  }
  std::vector<ChosenDistance> distances;
  std::string error;
  EXPECT_FALSE(parse_distance_list("5", distances, error));
  EXPECT_EQ(error.rfind("--distances: cannot read the distance \"5\"", 0), 0u) << error;
}

// A race or target in whole metres, read by the form as its kilometre text,
// is the very distance --distances reads for the same word.
TEST(DistanceList, WholeMetresReadAlikeInTheShortFormAndTheList) {
  for (int metres = 1500; metres <= 50000; ++metres) {
    const std::string word = std::to_string(metres) + "m";
    std::vector<ChosenDistance> distances;
    std::string error;
    ASSERT_TRUE(parse_distance_list(word, distances, error)) << word;
    ShortDistance race;
    ASSERT_TRUE(parse_short_distance(word, race, error)) << word;
    ASSERT_FALSE(race.in_miles);
    ASSERT_EQ(distance_text_km(race.text.c_str(), DistanceUnit::km), distances[0].km) << word;
  }
}

ExtraRequest splits_and(const char* list) {
  ExtraRequest extras;
  extras.splits = true;
  std::string error;
  EXPECT_TRUE(parse_distance_list(list, extras.distances, error)) << error;
  return extras;
}

TEST(ExtraJson, KeysOnlyWhenAskedAndTheAnswerOtherwiseUnchanged) {
  const Request five_km_in_20_min{"5", false, "", "20", "", "", true};
  const std::string plain = answer_json(run_request(five_km_in_20_min));
  EXPECT_EQ(answer_json_with_extras(run_request(five_km_in_20_min), ExtraRequest{}), plain);

  const ExtraRequest extras = splits_and("3000m");
  const std::string with_extras =
      answer_json_with_extras(run_request(five_km_in_20_min, nullptr, extras), extras);
  ASSERT_EQ(with_extras.rfind(plain.substr(0, plain.size() - 1), 0), 0u) << "own keys first, unchanged";
  const std::string extra_keys = with_extras.substr(plain.size() - 1);
  EXPECT_EQ(extra_keys.rfind(", \"splits\": [\"Splits\", \"Intervals\", \"  200 m   0:47.1\"", 0), 0u)
      << extra_keys;
  EXPECT_NE(
      extra_keys.find("\"Finish     20:00\"], \"distances\": [\"Other Distances\", \"3000m      11:35\"], "
                      "\"distance_warnings\": []}"),
      std::string::npos)
      << extra_keys;

  // A stopped request computes no extras.
  const Request no_time{"5", false, "", "", "", "", true};
  const std::string stopped = answer_json_with_extras(run_request(no_time, nullptr, extras), extras);
  const std::string stopped_ending =
      "[\"Common Equivalents\"], \"splits\": [], \"distances\": [], \"distance_warnings\": []}";
  EXPECT_EQ(stopped.substr(stopped.size() - stopped_ending.size()), stopped_ending);
}

TEST(ExtraColumns, TheRosterAddsThemBeforeItsWarnings) {
  std::istringstream in(
      "name,distance,time\n"
      "Ann,5km,20:00\n"
      "Slow,5km,16666:40:00\n");
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(run_roster(in, out, errors, nullptr, splits_and("3000m,30km")), 0);
  std::istringstream lines(out.str());
  std::string header, ann, slow;
  std::getline(lines, header);
  std::getline(lines, ann);
  std::getline(lines, slow);
  EXPECT_EQ(
      header.substr(header.find(",marathon,")),
      ",marathon,interval_200m,interval_300m,interval_400m,interval_600m,interval_800m,interval_1000m,"
      "interval_1200m,interval_1mi,reps_200m,reps_300m,reps_400m,reps_600m,reps_800m,reps_1000m,reps_1200m,"
      "reps_1mi,threshold_400m,threshold_1km,threshold_1mi,even_pace,3000m,30km,warnings");
  EXPECT_EQ(
      ann.substr(ann.find(",3:11:17,")),
      ",3:11:17,0:00:47.1,0:01:10.7,0:01:34.2,0:02:21.3,0:03:08.5,0:03:55.6,0:04:42.7,0:06:19.1,0:00:44.1,0:01:06.2,0:01:28.2,0:02:12.3,0:02:56.5,"
      "0:03:40.6,0:04:24.7,0:05:55.0,0:01:42.6,0:04:16.5,0:06:52.8,"
      "1 km 4:00.0; 1 mi 6:26.2; 2 km 8:00.0; 3 km 12:00; 2 mi 12:52; 4 km 16:00; 3 mi 19:19; Finish 20:00,"
      "0:11:35,2:13:38,");
  // Index 0.1: every prediction but the race's own distance runs out of
  // steps, the chosen ones too, and their warnings follow the request's own.
  const std::string slow_warnings = slow.substr(slow.rfind(',') + 1);
  std::string expected_warnings;
  for (int i = 0; i < 7 + 2; ++i)
    expected_warnings += i == 0 ? "Convergence failure" : "; Convergence failure";
  EXPECT_EQ(slow_warnings, expected_warnings);
}

}  // namespace
}  // namespace tavo::cli
