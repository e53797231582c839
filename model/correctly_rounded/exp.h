// e^x, correctly rounded: the double nearest the exact value (round to
// nearest, ties to even, though no double x other than 0 has an exact or
// halfway e^x), the same bits on every platform. The model's durations
// pass it their rates times minutes.
//
// Domain: every double. NaN gives NaN; x >= 710 and +inf give +inf
// (overflow: e^x > DBL_MAX + half an ulp from x > 709.78271289338400);
// x <= -746 and -inf give +0 (underflow: below half the least subnormal
// from x < -745.13321910194111); results between are subnormal, rounded
// once on their grid; |x| < 2^-60 gives exactly 1, as do 0 and -0.
//
// Ziv's strategy: a table-driven fast path (fast_paths.h) in two steps,
// with error bounds of 2^-59 and 2^-67 before the one rounding, each with a
// rounding test; where neither decides, about 1 argument in 10,000, a slow
// path in binary fixed point (multiprecision.h) that refines until it
// decides, which it does for every argument. No C library function is
// called.
//
//   exp(1)         -> 0x1.5bf0a8b145769p+1
//   exp(-0x1p-26)  -> 0x1.ffffff8000001p-1
//   exp(-745.1332191019411) -> 0x0.0000000000001p-1022 (4.9406564584124654e-324)
//   exp(709.782712893384)   -> 0x1.fffffffffff2ap+1023
#pragma once

#include <cmath>

#include "model/correctly_rounded/fast_paths.h"

namespace tavo::cr {

namespace detail {
// The arguments outside |x| < 708: NaN, infinities, overflow, underflow and
// subnormal results.
double exp_outside_main_range(double x);
// The arguments the first step of fast_exp leaves: its second step, then
// the slow path.
double exp_after_first_step(double x);
}  // namespace detail

// Inline, so that the model's two calls interleave and the common case
// costs no call.
inline double exp(double x) {
  // One test for |x| < 708, where nearly every argument lies (NaN fails it).
  if (!(std::fabs(x) < 708)) return detail::exp_outside_main_range(x);
  double result;
  if (detail::first_exp_step(x, 0, 0, &result)) return result;
  return detail::exp_after_first_step(x);
}

}  // namespace tavo::cr
