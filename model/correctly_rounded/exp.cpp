/*
 * Handles the exp arguments the inline path leaves: NaN, overflow and underflow tests first, then
 * the fast path's second step, with the slow path as fallback.
 */
#include "model/correctly_rounded/exp.h"

#include <limits>

#include "model/correctly_rounded/multiprecision.h"

namespace tavo::cr::detail {

double exp_outside_main_range(double x) {
  if (x != x) return x + x;  // NaN, quieted
  if (x >= 710) return std::numeric_limits<double>::infinity();
  if (x <= -746) return 0;
  double result;
  // Only 708 <= |x| < 710 or -746 < x <= -708 reach here, so fast_exp skips its first step and
  // goes straight to accurate_exp.
  if (fast_exp(x, 0, 0, &result)) return result;
  return slow_exp(x);
}

double exp_after_first_step(double x) {
  double result;
  if (accurate_exp(x, 0, 0, &result)) return result;
  return slow_exp(x);
}

}  // namespace tavo::cr::detail
