#include "model/correctly_rounded/exp.h"

#include <limits>

#include "model/correctly_rounded/multiprecision.h"

namespace tavo::cr::detail {

double exp_outside_main_range(double x) {
  if (x != x) return x + x;  // NaN, quieted
  if (x >= 710) return std::numeric_limits<double>::infinity();
  if (x <= -746) return 0;
  // e^x = 1 + x + x^2/2 + ..., within 2^-60 of 1: nearest to 1.
  if (x < 0x1p-60 && x > -0x1p-60) return 1;
  double result;
  if (fast_exp(x, 0, 0, &result)) return result;
  return slow_exp(x);
}

double exp_after_first_step(double x) {
  double result;
  if (accurate_exp(x, 0, 0, &result)) return result;
  return slow_exp(x);
}

}  // namespace tavo::cr::detail
