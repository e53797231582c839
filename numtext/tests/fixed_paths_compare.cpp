// fixed_paths_compare COUNT [SEED]: the result texts of COUNT doubles
// (support/fixed_path_values.h) through format_fixed, which takes the fast
// rounding path wherever it can, and through format_fixed_by_digits, the
// exact digit path alone; every text must be the same, byte for byte.
//
// Each value is written with a conversion of no decimals and one of one
// decimal that the program uses (taking turns over widths and zero padding),
// and with 2 to 9 decimals. Prints how many values and texts were compared,
// how many took the fast path, and the time; exits 1 at the first
// difference, naming the value and the conversion.
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numtext/fixed_notation.h"
#include "numtext/fixed_rounding.h"
#include "support/fixed_path_values.h"

namespace {

using tavo::FixedConversion;

constexpr FixedConversion WHOLE_CONVERSIONS[] = {{2, 0, false}, {2, 0, true}, {16, 0, false}};
constexpr FixedConversion TENTHS_CONVERSIONS[] = {{4, 1, true}, {3, 1, false}, {5, 1, false}};

// True when both paths write the same text.
bool same_text(double value, const FixedConversion& conversion) {
  char fast[tavo::FIXED_TEXT_CAPACITY];
  char exact[tavo::FIXED_TEXT_CAPACITY];
  const std::size_t fast_length = tavo::format_fixed(value, conversion, fast, sizeof fast);
  const std::size_t exact_length = tavo::format_fixed_by_digits(value, conversion, exact, sizeof exact);
  if (fast_length == exact_length && std::strcmp(fast, exact) == 0) return true;
  std::printf("DIFFERENT: %a (%.17g) with \"%%%s%d.%df\": \"%s\", the exact digits give \"%s\"\n", value,
              value, conversion.zero_pad ? "0" : "", conversion.width, conversion.precision, fast, exact);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: fixed_paths_compare COUNT [SEED]\n");
    return 2;
  }
  const std::uint64_t count = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261212;
  tavo::reference::FixedPathValues values(seed);

  const auto start = std::chrono::steady_clock::now();
  std::uint64_t texts = 0;
  std::uint64_t fast_texts = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const tavo::reference::CheckedValue checked = values.next();
    const FixedConversion conversions[] = {
        WHOLE_CONVERSIONS[i % 3], TENTHS_CONVERSIONS[i % 3], {0, checked.extra_precision, false}};
    for (const FixedConversion& conversion : conversions) {
      if (!same_text(checked.value, conversion)) return 1;
      std::uint64_t units = 0;
      const double magnitude = checked.value < 0 ? -checked.value : checked.value;
      if (tavo::round_twice_fast(magnitude, conversion.precision, units)) ++fast_texts;
      ++texts;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%" PRIu64 " values, %" PRIu64 " texts (%" PRIu64
              " by the fast path) the same by both paths, seed %" PRIu64 ", %.1f s\n",
              count, texts, fast_texts, seed, seconds);
  return 0;
}
