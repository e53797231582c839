#include "model/correctly_rounded/fast_paths.h"

#include <cstdint>
#include <cstring>

#include "model/correctly_rounded/multiprecision.h"
#include "model/correctly_rounded/tables.h"

namespace tavo::cr::detail {

namespace {
// ln 2 = LN2_HI + LN2_LO; LN2_HI has 42 significant bits, so e LN2_HI is
// exact for |e| < 2^11.
constexpr double LN2_HI = 0x1.62e42fefa38p-1;
constexpr double LN2_LO = 0x1.ef35793c7673p-45;

constexpr double ONE_THIRD = 0x1.5555555555555p-2;
constexpr double ONE_FIFTH = 0x1.999999999999ap-3;
constexpr double ONE_SIXTH = 0x1.5555555555555p-3;
constexpr double ONE_SEVENTH = 0x1.2492492492492p-3;
}  // namespace

// The error count of the first step, in plain doubles, in absolute terms on
// the table value's scale [1, 2) (T.hi < 2, |T.lo| <= 2^-53): |r| < 2^-9.5
// (r as below), s = r + p5 and T.hi s are under 2^-9.5 and 2^-8.5, so
//   the roundings of r and of s (each under 2^-63, times T.hi), of T.hi s and
//     of its sum with T.lo (each under 2^-62), and the term T.lo s left out
//     (under 2^-62.5) come to under 4.71 * 2^-62;
//   the term in r^6 left out is under 2^-65.7; p5's roundings, its error
//     from the rounded r, r's own (2^-76) and T.lo's are under 2^-70;
// in all under 4.81 * 2^-62 (2^-59.7). The rounding test's sums tail - bound
// and tail + bound each round by under 2^-62 too, which the bound covers as
// well: 5.81 * 2^-62 (2^-59.5) in all; QUICK_EXP_ERROR allows 2^-59.
// Putting e into the rounded value's exponent is exact: for |zh| < 708 the
// result is a normal double.
//
// The error count of the second step, in double-double:
//   r = rh + rl: rh = zh - k STEP_HI is exact (Sterbenz: both have the
//     same sign and are within a factor of 2, or k = 0); rl = zl - k
//     STEP_LO, |rl| < 2^-24, is off by under 2^-77 from its rounding and
//     STEP_LO's own error (2^19 * 2^-97), so r is within 2^-76.
//   p = e^r - 1 - r from the double r' = rh + rl (|r'| < 2^-9.5,
//     |r' - r| < 2^-63.5): under 2^-73 from r' for r, under 2^-70 from
//     roundings, under 2^-79 from the terms left out.
//   T (1 + r + p) = th + th rh + [T.lo + th (rl + p) + T.lo rh] + T.lo (rl + p):
//     th rh is exact as a double-double, th + its high part exact as a
//     double-double; the bracket's roundings are under 2^-72 each (three
//     that matter), the last term left out is under 2^-73.
//   Times th < 2: under 2^-69 in all; FAST_EXP_ERROR allows 4 times that.
bool accurate_exp(const ExpReduction& z, double z_error, double* result) {
  const double rh = z.rh;
  const double rl = z.rl;
  const double r2 = z.r * z.r;
  const double p = z.p5 + (r2 * r2) * (r2 * INVERSE_FACTORIAL_6);
  const int k = static_cast<int>(z.k);
  const int j = k & (EXP_TABLE_SIZE - 1);
  const int exponent = (k - j) / EXP_TABLE_SIZE;
  const DoubleDouble& table = EXP2_TABLE[j];
  const double z_bound = 2 * z_error;
  const DoubleDouble product = two_product(table.hi, rh);
  const DoubleDouble head = fast_two_sum(table.hi, product.hi);
  const double tail = (((table.lo + product.lo) + head.lo) + table.lo * rh) + table.hi * (rl + p);
  const double bound = FAST_EXP_ERROR + z_bound;

  const double low = head.hi + (tail - bound);
  if (exponent > -1022 || (exponent == -1022 && low >= 1)) {
    if (low != head.hi + (tail + bound)) return false;
    *result = times_power_of_two(low, exponent);
    return true;
  }
  // A subnormal result (or 0): its last bit is 2^-1074, 2^-(1074 + exponent)
  // on the scale of [1, 2). Scaled so that this bit is 1, the value is below
  // 2^52; adding 2^52 puts its units in the last place, where the one
  // rounding happens.
  const double scale = times_power_of_two(1, exponent + 1074);
  const DoubleDouble shifted = fast_two_sum(0x1p52, head.hi * scale);
  const double scaled_tail = shifted.lo + tail * scale;
  const double scaled_bound = bound * scale;
  const double units_low = shifted.hi + (scaled_tail - scaled_bound);
  if (units_low != shifted.hi + (scaled_tail + scaled_bound)) return false;
  *result = times_power_of_two(units_low - 0x1p52, -1074);
  return true;
}

bool accurate_exp(double zh, double zl, double z_error, double* result) {
  std::uint64_t unused;
  return accurate_exp(reduce_exp_argument(zh, zl, &unused), z_error, result);
}

// The error count, absolute:
//   r = rh + rl = m c - 1 within 2^-74: m_hi c is exact and within 2^-8 of
//     1, so that subtracting 1 is exact; (m - m_hi) c < 2^-20 loses under
//     2^-74 to its rounding. |r| < 2^-9.
//   q = ln(1 + r) - r from the double r' (|r' - r| < 2^-62): under 2^-71 from
//     r' for r, under 2^-70.4 from the roundings, under 2^-75 from the terms
//     left out.
//   -ln c to 2^-106; e LN2_HI exact, e LN2_LO and LN2_LO's error under 2^-85.
//   The high parts are summed exactly; the low parts, under 2^-32 before q,
//     lose under 2^-84 each, and under 2^-72 with q.
//   In all under 2^-69.2; FAST_LN_ERROR allows more than 2^-68.
DoubleDouble fast_ln(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  int exponent = static_cast<int>(bits >> 52) - 1023;
  if (exponent == -1023) {  // subnormal: scale it into the normal range
    const double scaled = x * 0x1p54;
    std::memcpy(&bits, &scaled, sizeof bits);
    exponent = static_cast<int>(bits >> 52) - 1023 - 54;
  }
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t one_bits = std::uint64_t{1023} << 52;
  const std::uint64_t m_bits = fraction | one_bits;
  double m;
  std::memcpy(&m, &m_bits, sizeof m);
  const LogTableEntry& entry = LOG_TABLE[fraction >> 44];

  // m = m_hi + m_lo, m_hi its first 21 significant bits: m_hi c is exact.
  const std::uint64_t m_hi_bits = m_bits & ~((std::uint64_t{1} << 32) - 1);
  double m_hi;
  std::memcpy(&m_hi, &m_hi_bits, sizeof m_hi);
  const double rh = m_hi * entry.reciprocal - 1;
  const double rl = (m - m_hi) * entry.reciprocal;
  const double r = rh + rl;
  const double r2 = r * r;
  // Estrin's scheme, as in fast_exp.
  const double q = r2 * (-0.5 + r * ONE_THIRD) +
                   (r2 * r2) * ((-0.25 + r * ONE_FIFTH) + r2 * (-ONE_SIXTH + r * ONE_SEVENTH));
  const double e = exponent;
  // |e ln 2| > 0.69 > |-ln c| unless e = 0: the sum is exact either way.
  const DoubleDouble head = fast_two_sum(e * LN2_HI, entry.minus_ln_reciprocal.hi);
  const DoubleDouble sum = two_sum(head.hi, rh);
  const double low = ((((entry.minus_ln_reciprocal.lo + e * LN2_LO) + rl) + head.lo) + sum.lo) + q;
  return two_sum(sum.hi, low);
}

}  // namespace tavo::cr::detail
