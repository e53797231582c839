// A race time said back as the results write a time, the typed words beside
// it only where that clock does not say them exactly.
#include "request/time_echo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tavo {
namespace {

TEST(TimeEcho, TheClockAndTheTypedWordsWhereTheyDiffer) {
  struct Case {
    double hours, minutes, seconds;
    const char* typed;
    const char* said;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      // Said exactly by the clock: the clock alone, whatever was typed.
      {0, 5, 59.4, "5:59.4", "5:59.4"},
      {0, 20, 0, "20 min", "20:00"},
      {0, 45, 0, "45 min", "45:00"},
      {1, 39, 44, "1:39:44", "1:39:44"},
      {0, 0, 21090, "2.109e+04 s", "5:51:30"},
      {0, 90, 75, "90 min 75 s", "1:31:15"},
      {0.5, 0, 0, "0.5 h", "30:00"},
      {0, 4, 5.5, "4:05.5", "4:05.5"},
      {1, -10, 0, "1 h -10 min", "50:00"},
      {0, -20, 0, "-20 min", "-20:00"},
      // Rounded by the clock: the typed words beside it.
      {0, 8, 17.86, "8 min 17.86 s", "8:17.9 (typed 8 min 17.86 s)"},
      {1, 5, 3.5, "1:05:03.5", "1:05:04 (typed 1:05:03.5)"},
      // (1200.5 s are 20.008333 min, whose seconds round down.)
      {0, 0, 1200.5, "1200.5 s", "20:00 (typed 1200.5 s)"},
      {0, 20.123456789012, 0, "20.123456789012 min", "20:07 (typed 20.123456789012 min)"},
      {0, 5, 59.95, "5 min 59.95 s", "6:00.0 (typed 5 min 59.95 s)"},
      {0, 0, 0.0004, "0.0004 s", "0:00.0 (typed 0.0004 s)"},
      // Long typed words are cut: the clock says the time.
      {0, 3.14159265358979, 0, "3.14159265358979323846264338327950288419716939937510 min",
       "3:08.5 (typed 3.14159265358979323846264338327950288...)"},
      // No time, or no clock: the typed words.
      {0, 0, 0, "", "no time"},
      {1, -60, 0, "1 h -60 min", "no time (typed 1 h -60 min)"},
      {100, 0, 0, "100 h", "100 h"},
      {1e20, 0, 0, "1e20 h", "1e20 h"},
      {infinity, 0, 0, "1e400 h", "1e400 h"},
      {infinity, -infinity, 0, "1e400 h -1e400 min", "1e400 h -1e400 min"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(time_echo(c.hours, c.minutes, c.seconds, c.typed), c.said) << c.typed;
  }
}

}  // namespace
}  // namespace tavo
