// --splits, --distances and the band: reading the list, the JSON keys that
// appear only when asked for, the roster's extra columns, with a chosen
// distance's warning among the row's messages, and the batch schema's keys.
#include "request/extra_results.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "calculator/calculate.h"
#include "calculator/distance_text.h"
#include "calculator/memory_form.h"
#include "cli/batch.h"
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

// Splits, the chosen distances and a band every 5 km.
ExtraRequest splits_and(const char* list) {
  ExtraRequest extras;
  extras.splits = true;
  extras.band = true;
  extras.band_spacing = {5, false};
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
  EXPECT_EQ(extra_keys.rfind(", \"splits\": [\"Splits\", \"Strides\", \"  100 m   0:22.1\"", 0), 0u)
      << extra_keys;
  EXPECT_NE(
      extra_keys.find("\"  1 km    4:32.0\"], \"distances\": [\"Other Distances\", \"3000m      11:35\"], "
                      "\"distance_warnings\": [], \"band\": [\"Pace band, every 5 km, even\", "
                      "\"Halfway    10:00   4:00.0/km\", \"Finish     20:00   4:00.0/km\"]}"),
      std::string::npos)
      << extra_keys;

  // A stopped request computes no extras.
  const Request no_time{"5", false, "", "", "", "", true};
  const std::string stopped = answer_json_with_extras(run_request(no_time, nullptr, extras), extras);
  const std::string stopped_ending =
      "[\"Common Equivalents\"], \"splits\": [], \"distances\": [], \"distance_warnings\": [], \"band\": []}";
  EXPECT_EQ(stopped.substr(stopped.size() - stopped_ending.size()), stopped_ending);
}

// Race-day heat: under "heat", before the band, whose goal it slows; the
// request's own keys as without it; nothing for a stopped request.
TEST(ExtraJson, HeatBeforeTheBandItSlows) {
  const Request marathon_in_3_10{"marathon", false, "3", "10", "", "", true};
  ExtraTexts texts;
  texts.band_every = "10km";
  texts.temperature = "64F";
  texts.dew_point = "50F";
  ExtraRequest extras;
  std::string error;
  ASSERT_TRUE(read_extra_texts(texts, extras, error)) << error;
  const std::string plain = answer_json(run_request(marathon_in_3_10));
  const std::string with_heat =
      answer_json_with_extras(run_request(marathon_in_3_10, nullptr, extras), extras);
  ASSERT_EQ(with_heat.rfind(plain.substr(0, plain.size() - 1), 0), 0u) << "own keys first, unchanged";
  EXPECT_EQ(
      with_heat.substr(plain.size() - 1),
      ", \"heat\": [\"Race day heat\", \"  Read as: air 64 F (17.8 C), dew point 50 F (10.0 C)\", "
      "\"  WBGT about 18.8 C, estimated for sun and a light wind\", "
      "\"  About 1.9% slower: 3:13:38 instead of 3:10:00\", "
      "\"  Estimated from top marathoners (Ely et al. 2007); slower runners lose more\"], "
      "\"band\": [\"Pace band, every 10 km, even, goal 3:13:38 for the heat\", "
      "\" 10 km     45:53   4:35.3/km\", \" 20 km   1:31:47   4:35.3/km\", \"Halfway  1:36:49   4:35.3/km\", "
      "\" 30 km   2:17:40   4:35.3/km\", \" 40 km   3:03:33   4:35.3/km\", \"Finish   3:13:38   "
      "4:35.3/km\"]}");

  const Request no_time{"marathon", false, "", "", "", "", true};
  const std::string stopped = answer_json_with_extras(run_request(no_time, nullptr, extras), extras);
  const std::string stopped_ending = "\"heat\": [], \"band\": []}";
  EXPECT_EQ(stopped.substr(stopped.size() - stopped_ending.size()), stopped_ending);
}

TEST(ExtraResults, WrittenOverAnEarlierRequestsAsAnswersOfTheirOwn) {
  // A front end keeps one ExtraResults from request to request: each answer
  // written over the one before equals a fresh one, with the lists not asked
  // for and the warnings of the request before gone.
  const auto accepted_request = [](const FormEntries& typed) {
    InMemoryForm form;
    form.enter(typed);
    AcceptedRequest accepted;
    calculate(form, &accepted);
    return accepted;
  };
  const AcceptedRequest fast = accepted_request({"5", false, "", "20", "", "10", false});
  const AcceptedRequest slow = accepted_request({"5", false, "", "1e6", ""});  // predictions warn
  const ExtraRequest everything = splits_and("3000m,marathon");
  ExtraRequest distances_only;
  distances_only.distances = everything.distances;
  ExtraRequest band_only;
  band_only.band = true;
  band_only.band_spacing = {1, true};
  band_only.band_split_percent = -1.5;
  const struct {
    const ExtraRequest* request;
    const AcceptedRequest* accepted;
  } answers[] = {
      {&everything, &fast},   {&distances_only, &slow}, {&band_only, &fast},
      {&everything, nullptr}, {&everything, &slow},     {&band_only, &slow},
  };
  ASSERT_FALSE(extra_results(distances_only, &slow).distance_warnings.empty()) << "the slow request warns";
  ExtraResults kept;
  int answer = 0;
  // The listener is a plain function: it hears into the list of this round.
  static std::vector<std::string>* hearing = nullptr;
  for (const auto& a : answers) {
    std::vector<std::string> heard;
    hearing = &heard;
    extra_results(*a.request, a.accepted, kept, [](const char* text) { hearing->emplace_back(text); });
    const ExtraResults fresh = extra_results(*a.request, a.accepted);
    EXPECT_EQ(kept.splits, fresh.splits) << answer;
    EXPECT_EQ(kept.distances, fresh.distances) << answer;
    EXPECT_EQ(kept.distance_warnings, fresh.distance_warnings) << answer;
    EXPECT_EQ(kept.band, fresh.band) << answer;
    EXPECT_EQ(heard, fresh.distance_warnings) << answer;
    ++answer;
  }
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
      ",marathon,strides_100m,strides_150m,reps_200m,reps_300m,reps_400m,reps_600m,reps_800m,interval_400m,"
      "interval_600m,interval_800m,interval_1000m,interval_1200m,interval_1600m,threshold_400m,threshold_1km,"
      "threshold_1mi,threshold_20min_km,threshold_20min_mi,marathon_per_mile,marathon_per_km,3000m,30km,band,"
      "warnings");
  EXPECT_EQ(
      ann.substr(ann.find(",3:11:17,")),
      ",3:11:17,0:00:22.1,0:00:33.1,0:00:44.1,0:01:06.2,0:01:28.2,0:02:12.3,0:02:56.5,0:01:34.2,0:02:21.3,"
      "0:03:08.5,0:03:55.6,0:04:42.7,0:06:16.9,0:01:42.6,0:04:16.5,0:06:52.8,4.68,2.91,0:07:17.7,0:04:32.0,"
      "0:11:35,2:13:38,Halfway 10:00 4:00.0/km; Finish 20:00 4:00.0/km,");
  // Index 0.1: every prediction but the race's own distance runs out of
  // steps, the chosen ones too, and their warnings follow the request's own.
  const std::string slow_warnings = slow.substr(slow.rfind(',') + 1);
  std::string expected_warnings;
  for (int i = 0; i < 7 + 2; ++i)
    expected_warnings += i == 0 ? "Convergence failure" : "; Convergence failure";
  EXPECT_EQ(slow_warnings, expected_warnings);
}

TEST(ExtraBatchKeys, AskForTheExtrasAndLeaveOtherAnswersAlone) {
  const std::string request = R"("distance": "10", "distance_unit": "km", "minutes": "40")";
  std::istringstream in("{" + request + "}\n" +                                          //
                        "{" + request + R"(, "splits": false, "band": false})" + "\n" +  //
                        "{" + request + R"(, "goal": "39:00", "band_every": "5km", "band_split": "-1"})" +
                        "\n" + "{" + request + R"(, "band": true, "distances": "3000m"})" + "\n" +  //
                        "{" + request + R"(, "splits": true})" + "\n");
  std::ostringstream out;
  EXPECT_EQ(run_batch(in, out), 0);
  std::istringstream lines(out.str());
  std::string plain, unasked, goal, band_and_distances, splits;
  std::getline(lines, plain);
  std::getline(lines, unasked);
  std::getline(lines, goal);
  std::getline(lines, band_and_distances);
  std::getline(lines, splits);
  EXPECT_EQ(unasked, plain);
  const std::string own_keys = plain.substr(0, plain.size() - 1);
  EXPECT_EQ(
      goal,
      own_keys +
          ", \"band\": [\"Pace band, every 5 km, 1.0% negative split\", \"Halfway    19:42   3:56.3/km\", "
          "\"Finish     39:00   3:51.7/km\"]}");
  EXPECT_EQ(band_and_distances, own_keys +
                                    ", \"distances\": [\"Other Distances\", \"3000m      11:10\"], "
                                    "\"distance_warnings\": [], \"band\": "
                                    "[\"Pace band, every 1 km, even\", \"  1 km    4:00.0   4:00.0/km\", \"  "
                                    "2 km    8:00.0   4:00.0/km\", "
                                    "\"  3 km     12:00   4:00.0/km\", \"  4 km     16:00   4:00.0/km\", "
                                    "\"Halfway    20:00   4:00.0/km\", "
                                    "\"  6 km     24:00   4:00.0/km\", \"  7 km     28:00   4:00.0/km\", \"  "
                                    "8 km     32:00   4:00.0/km\", "
                                    "\"  9 km     36:00   4:00.0/km\", \"Finish     40:00   4:00.0/km\"]}");
  EXPECT_EQ(splits.rfind(own_keys + ", \"splits\": [\"Splits\", \"Strides\", ", 0), 0u) << splits;
}

TEST(ExtraBatchKeys, WrongValuesAreLineErrors) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"splits": "yes"})", "\"splits\" must be true or false"},
      {R"({"band": 1})", "\"band\" must be true or false"},
      {R"({"goal": 39})", "\"goal\" must be a string"},
      {R"({"band": false, "band_split": "-2"})", "\"band\" is false, but a band option asks for the band"},
      {R"({"goal": "0:00"})", "\"goal\": the goal time \"0:00\" must be more than zero"},
      {R"({"band_every": "400m"})",
       "\"band_every\": cannot read the spacing \"400m\": give a whole number from 1 to 50 with km or mi "
       "(1km, "
       "5km, 1mi)"},
      {R"({"distances": "60km"})", "\"distances\": 60km is not between 1.5 and 50 km"},
      // Of several wrong keys, the first in byte order.
      {R"({"splits": 1, "goal": 1, "band": 1})", "\"band\" must be true or false"},
      {R"({"goal": "x", "band_every": "x"})",
       "\"band_every\": cannot read the spacing \"x\": give a whole number from 1 to 50 with km or mi (1km, "
       "5km, "
       "1mi)"},
  };
  for (const auto& c : cases) {
    std::istringstream in(std::string(c.line) + "\n");
    std::ostringstream out;
    EXPECT_EQ(run_batch(in, out), 1) << c.line;
    EXPECT_EQ(out.str(), "{\"error\": " + nlohmann::json("line 1: " + std::string(c.error)).dump() + "}\n");
  }
}

}  // namespace
}  // namespace tavo::cli
