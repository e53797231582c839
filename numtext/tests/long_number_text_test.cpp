// Number texts far longer than a field holds: text_to_number itself takes
// any C string, and its counts of digits and of the exponent must not give
// up before the text does. Each value is the reference's reading of the
// same text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numtext/text_to_number.h"
#include "support/reference_numbers.h"

namespace tavo {
namespace {

TEST(LongNumberText, ManyZerosAreBalancedByTheExponent) {
  struct Case {
    std::string text;
    double value;
    const char* what;
  };
  const Case cases[] = {
      {"0." + std::string(100000, '0') + "1e100050", 1e49, "a hundred thousand leading fraction zeros"},
      {"-0." + std::string(100000, '0') + "5e100001", -5, "the same, negative"},
      {"1" + std::string(200000, '0') + "e-200000", 1, "two hundred thousand integer digits dropped"},
      {"0." + std::string(99990, '0') + "1e99999", 1e8, "zeros just under a hundred thousand"},
      {"0." + std::string(300000, '0') + "1", 0, "a true underflow"},
      {"1" + std::string(300000, '0'), HUGE_VAL, "a true overflow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_to_number(c.text.c_str()), c.value) << c.what;
    EXPECT_EQ(reference::reference_text_to_number(c.text.c_str()), c.value) << c.what;
  }
}

}  // namespace
}  // namespace tavo
