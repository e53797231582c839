// x^y, correctly rounded (the double nearest the exact value, the same bits
// on every platform) for the exponents a model can have: y with a binary
// digit at or below 2^-12 and 2^-10 <= |y| < 2^10, as the race prediction's
// 1.055 and -1.055. For such y the only x with a rational x^y is 1 (any
// other would be a 4096th power), so no result is exact or halfway except
// pow(1, y) = 1.
//
// Domain and special values, as C's pow for a y that is not an integer:
//   y = 0 gives 1 and x = 1 gives 1, even with NaN for the other;
//   otherwise a NaN x or y gives NaN; x < 0 (-inf too) gives NaN, except
//   -inf (like +inf) and +-0: x^y = +inf for (x = +-0, y < 0) and
//   (x = +-inf, y > 0), +0 for (x = +-0, y > 0) and (x = +-inf, y < 0);
//   y = +-inf: 1 for x = -1, +inf for |x| > 1 and y > 0 or |x| < 1 and
//   y < 0, +0 for the other two.
//   A finite y outside the exponents above (an integer, a y such as 0.5
//   with no digit below 2^-12, |y| < 2^-10 or |y| >= 2^10) gives NaN: it is
//   outside what this function rounds correctly.
// Overflow gives +inf and underflow +0 or a subnormal rounded once.
//
// Ziv's strategy: ln x as a double-double within 2^-68, y ln x with an exact
// product (Dekker's splitting, or one fused multiply-add where the 64-bit
// Linux build finds the instruction: the same pair of doubles, so the same
// bits), and e^(y ln x) by exp's fast path (fast_paths.h), its two steps
// with error bounds of 2^-59 and 2^-67 (each plus 2 |y| 2^-68) before the
// one rounding, each with a rounding test; where neither decides, about 1
// call in 10,000 for |y| = 1.055, the slow path in binary fixed point
// (multiprecision.h), which decides every case. No C library function is
// called.
//
//   pow(10, 1.055)    -> 0x1.6b341605660a6p+3
//   pow(42.195, -1.055) -> 0x1.3c0f5eea8ce58p-6
//   pow(0, -1.055)    -> +inf
//   pow(2, 0.5)       -> NaN (outside the exponents above)
#pragma once

#include "model/correctly_rounded/double_double.h"  // TAVO_CR_FMA_VERSIONS

namespace tavo::cr {

double pow(double x, double y);

namespace detail {
// The fast path alone, for finite x > 0, x != 1, and y in the domain above:
// false where its rounding test cannot decide.
bool fast_pow(double x, double y, double* result);

// The fast path with its one exact product y * ln x by Dekker's splitting,
// and (in the 64-bit x86 builds for Linux, on a processor that has it) by a
// fused multiply-add, which fast_pow takes where it can: the product is
// exact either way, the same pair of doubles, so the two give the same
// bits (the tests run both on every argument). Nothing else fuses.
bool fast_pow_by_splitting(double x, double y, double* result);
#if TAVO_CR_FMA_VERSIONS
bool fast_pow_by_fma(double x, double y, double* result);  // only where processor_has_fma()
bool processor_has_fma();
#endif
}  // namespace detail

}  // namespace tavo::cr
