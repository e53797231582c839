// The doubles on which the fast rounding path of the result texts is checked
// against the exact digit path: value number i of a run, reproducible from
// the run's seed.
//
// Eight families take turns: any bit pattern; random values in and around the
// fast path's range (2^-34 to 2^56); decimal ties of 0 to 9 places and the
// doubles a few units in the last place either side; doubles nearest to a
// tie at the 17th significant digit and their neighbours; the edges where a
// text gains a digit (10^j less half a unit of the last place shown, for
// every place count the program uses) and their neighbours; the edges of the
// fast path (2^-30, 2^53, powers of ten) and their neighbours; whole numbers
// of every size and their neighbours; and the runner's range (0 to 10,000
// with every significand). Each value comes with
// the precision to check besides 0 and 1 (those the program prints).
//
//   FixedPathValues(7).next() -> the same first value on every machine
#pragma once

#include <cstdint>
#include <random>

namespace tavo::reference {

struct CheckedValue {
  double value;
  int extra_precision;  // 2 to 9
};

class FixedPathValues {
 public:
  explicit FixedPathValues(std::uint64_t seed) : random_(seed) {}
  CheckedValue next();

 private:
  double any_bits();
  double in_fast_range();
  double near_decimal_tie();
  double near_17_digit_tie();
  double near_text_width_edge();
  double near_fast_path_edge();
  double whole_number();
  double runner_range();
  double neighbour(double value);  // a few units in the last place away, or the value
  std::uint64_t below(std::uint64_t bound) { return random_() % bound; }

  std::mt19937_64 random_;
  std::uint64_t count_ = 0;
};

}  // namespace tavo::reference
