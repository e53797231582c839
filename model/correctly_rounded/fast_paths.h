// The fast paths of exp and pow, in double and double-double arithmetic:
// each returns false when its rounding test cannot decide, and the caller
// then takes the slow path (multiprecision.h). Exposed for the tests, which
// check each path alone.
//
// fast_exp: e^(zh + zl) for -746 < zh < 710 and |zl| <= 2^-30, where zh + zl
// is within z_error of the exact argument. z = (e + j/256) ln 2 + r with
// |r| <= ln 2 / 512; e^z = 2^e * 2^(j/256) * e^r, the table value T a
// double-double, e^r - 1 - r by its Taylor polynomial of degree 5, then 6.
// Two steps: first in plain doubles, for |zh| < 708, within 2^-59.7 of the
// exact value scaled to [1, 2) before its one rounding, tested with
// QUICK_EXP_ERROR = 2^-59 (plus 2 z_error); where that cannot decide (about
// 1 argument in 50, and every |zh| >= 708), again with T.hi * rh exact in
// double-double, within 2^-69, tested with FAST_EXP_ERROR = 2^-67 (plus 2
// z_error), which leaves about 1 argument in 10,000 undecided (see the
// counts in fast_paths.cpp and the measured shares in the tests). Subnormal
// results are rounded once, on their own grid.
//
// fast_ln: ln x for a finite x > 0, as a double-double within
// FAST_LN_ERROR = 2^-68 of ln x (absolute). x = 2^e m, 1 <= m < 2;
// ln x = e ln 2 - ln c + ln(1 + r), with c a table's reciprocal of m's
// interval of width 2^-8 (32 significant bits), r = m c - 1 as a
// double-double (m's first 21 bits times c exact, the rest times c
// rounded), and ln(1 + r) - r by its Taylor polynomial of degree 7.
//
//   fast_exp(1, 0, 0, &y)   -> true, y = 0x1.5bf0a8b145769p+1
//   fast_ln(2)              -> {0x1.62e42fefa39efp-1, 0x1.abcap-56} (ln 2 within 2^-71)
#pragma once

#include <cstdint>
#include <cstring>

#include "model/correctly_rounded/double_double.h"
#include "model/correctly_rounded/tables.h"

namespace tavo::cr::detail {

inline constexpr double QUICK_EXP_ERROR = 0x1p-59;
inline constexpr double FAST_EXP_ERROR = 0x1p-67;
inline constexpr double FAST_LN_ERROR = 0x1p-68;

inline constexpr double TABLE_STEPS_PER_LN2 = 0x1.71547652b82fep+8;  // 256 / ln 2
// Adding and subtracting it rounds a double below 2^51 to an integer.
inline constexpr double ROUNDING_SHIFTER = 0x1.8p52;
// ln 2 / 256 = STEP_HI + STEP_LO; STEP_HI has 34 significant bits, so k
// STEP_HI is exact for |k| < 2^19.
inline constexpr double STEP_HI = 0x1.62e42fef8p-9;
inline constexpr double STEP_LO = 0x1.1cf79abc9e3b4p-44;
// 1/n!, each the nearest double.
inline constexpr double INVERSE_FACTORIAL_3 = 0x1.5555555555555p-3;
inline constexpr double INVERSE_FACTORIAL_4 = 0x1.5555555555555p-5;
inline constexpr double INVERSE_FACTORIAL_5 = 0x1.1111111111111p-7;
inline constexpr double INVERSE_FACTORIAL_6 = 0x1.6c16c16c16c17p-10;

// z = k ln 2 / 256 + r, r = rh + rl (also as the double r), and p5 =
// e^r - 1 - r up to the term in r^5; k = 256 e + j, 0 <= j < 256.
struct ExpReduction {
  double rh;
  double rl;
  double r;
  double p5;
  double k;
};

// The second step of fast_exp, out of line: for any -746 < zh < 710.
bool accurate_exp(const ExpReduction& z, double z_error, double* result);

// The reduction, with the bits of k + 1.5 * 2^52 (whose lowest bits are
// k's in two's complement) for the first step's table index and exponent.
// rl = -(k STEP_LO - zl) has the bits of zl - k STEP_LO (rounding to nearest
// is symmetric), and where zl is 0 the compiler can drop it.
inline ExpReduction reduce_exp_argument(double zh, double zl, std::uint64_t* shifted_k_bits) {
  const double shifted_k = zh * TABLE_STEPS_PER_LN2 + ROUNDING_SHIFTER;
  std::memcpy(shifted_k_bits, &shifted_k, sizeof *shifted_k_bits);
  const double k = shifted_k - ROUNDING_SHIFTER;
  const double rh = zh - k * STEP_HI;
  const double rl = -(k * STEP_LO - zl);
  const double r = rh + rl;
  const double r2 = r * r;
  const double p5 =
      r2 * ((0.5 + r * INVERSE_FACTORIAL_3) + r2 * (INVERSE_FACTORIAL_4 + r * INVERSE_FACTORIAL_5));
  return {rh, rl, r, p5, k};
}

// The first step's sum before its one rounding: T.hi + tail, on the table
// value's scale [1, 2), within 2^-59.7 of e^(zh + zl) / 2^e (its error
// count is in fast_paths.cpp), and the bits of k + 1.5 * 2^52.
struct FirstExpSum {
  double hi;
  double tail;
  std::uint64_t shifted_k_bits;
};

inline FirstExpSum first_exp_sum(double zh, double zl) {
  std::uint64_t shifted_k_bits;
  const ExpReduction z = reduce_exp_argument(zh, zl, &shifted_k_bits);
  const DoubleDouble& table = EXP2_TABLE[shifted_k_bits & (EXP_TABLE_SIZE - 1)];
  return {table.hi, table.hi * (z.r + z.p5) + table.lo, shifted_k_bits};
}

// The first step, inline, for |zh| < 708, where every result is a normal
// double. It rounds on the table value's scale and multiplies the rounded
// value by 2^e, e = (k - j) / 256 (exact, the result being normal).
inline bool first_exp_step(double zh, double zl, double z_error, double* result) {
  const FirstExpSum sum = first_exp_sum(zh, zl);
  const double bound = QUICK_EXP_ERROR + 2 * z_error;
  const double low = sum.hi + (sum.tail - bound);
  // low <= high always (rounding is monotonic): one comparison.
  if (low < sum.hi + (sum.tail + bound)) return false;
  // The low 52 bits hold k + 2^51, so (k >> 8) << 52 modulo 2^64 steps the
  // exponent field by e, negative e included: added to 1's bits, they are
  // those of 2^e (-1022 <= e <= 1021 here). 2^e is built while the sum is
  // computed, so that the rounded value waits on one product rather than
  // on moves to and from the integer registers (about 2% of the model's
  // time).
  const std::uint64_t exponent_step = (sum.shifted_k_bits >> 8) << 52;
  const std::uint64_t scale_bits = (std::uint64_t{1023} << 52) + exponent_step;
  double scale;
  std::memcpy(&scale, &scale_bits, sizeof scale);
  *result = low * scale;
  return true;
}

// The second step alone, reducing the argument again (the first step keeps
// nothing, so that it holds nothing back from the common case).
bool accurate_exp(double zh, double zl, double z_error, double* result);

inline bool fast_exp(double zh, double zl, double z_error, double* result) {
  if (zh > -708 && zh < 708 && first_exp_step(zh, zl, z_error, result)) return true;
  return accurate_exp(zh, zl, z_error, result);
}

DoubleDouble fast_ln(double x);

}  // namespace tavo::cr::detail
