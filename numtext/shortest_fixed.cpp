#include "numtext/shortest_fixed.h"

#include <cmath>

#include "numtext/result_format.h"
#include "numtext/text_to_number.h"

namespace tavo {

std::string shortest_fixed_text(double value) {
  // From 1e15 on a double has no fraction left to write, and "%.0f" already
  // shows every digit it has; past twelve decimals a field's text is longer
  // than anyone types.
  constexpr double LEAST_MAGNITUDE_WITHOUT_FRACTION = 1e15;
  if (!std::isfinite(value) || std::fabs(value) >= LEAST_MAGNITUDE_WITHOUT_FRACTION) return "";
  static const char* const FORMATS[] = {"%.0f", "%.1f", "%.2f", "%.3f",  "%.4f",  "%.5f", "%.6f",
                                        "%.7f", "%.8f", "%.9f", "%.10f", "%.11f", "%.12f"};
  for (const char* format : FORMATS) {
    const ResultText text = format_result(format, {value});
    if (text_to_number(text.text) == value) return text.text;
  }
  return "";
}

}  // namespace tavo
