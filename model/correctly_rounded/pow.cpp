#include "model/correctly_rounded/pow.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "model/correctly_rounded/double_double.h"
#include "model/correctly_rounded/fast_paths.h"
#include "model/correctly_rounded/multiprecision.h"

namespace tavo::cr {

namespace detail {

namespace {
// The fast path after ln x and z = y * ln_x.hi (z.hi its rounding, z.lo the
// rest, exact): e^(y ln x), where y * ln_x.hi alone shows overflow and
// underflow (|y ln x - y * ln_x.hi| is far below the margins: e^710
// overflows, e^-746 is below half the least subnormal).
inline bool exp_of_product(double y, const DoubleDouble& ln_x, const DoubleDouble& z, double* result) {
  if (z.hi >= 710) {
    *result = std::numeric_limits<double>::infinity();
    return true;
  }
  if (z.hi <= -746) {
    *result = 0;
    return true;
  }
  const double z_lo = z.lo + y * ln_x.lo;
  // ln_x's error times |y|, and the roundings of z_lo (under 2^-85).
  const double z_error = (y < 0 ? -y : y) * FAST_LN_ERROR + 0x1p-80;
  return fast_exp(z.hi, z_lo, z_error, result);
}
}  // namespace

bool fast_pow_by_splitting(double x, double y, double* result) {
  const DoubleDouble ln_x = fast_ln(x);
  return exp_of_product(y, ln_x, two_product(y, ln_x.hi), result);
}

#if TAVO_CR_FMA_VERSIONS
__attribute__((target("fma"))) bool fast_pow_by_fma(double x, double y, double* result) {
  const DoubleDouble ln_x = fast_ln(x);
  return exp_of_product(y, ln_x, two_product_by_fma(y, ln_x.hi), result);
}

// Read once as the program starts (before that, and on any other processor,
// the splitting version runs, with the same results).
const bool PROCESSOR_HAS_FMA = (__builtin_cpu_init(), __builtin_cpu_supports("fma"));

bool processor_has_fma() { return PROCESSOR_HAS_FMA; }
#endif

bool fast_pow(double x, double y, double* result) {
#if TAVO_CR_FMA_VERSIONS
  if (PROCESSOR_HAS_FMA) return fast_pow_by_fma(x, y, result);
#endif
  return fast_pow_by_splitting(x, y, result);
}

}  // namespace detail

namespace {
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// A finite y with a binary digit at or below 2^-12 and 2^-10 <= |y| < 2^10:
// with y's biased exponent b, the fraction's bit i weighs 2^(b - 1075 + i),
// at most 2^-12 for i <= 1063 - b (31 to 50 here; the leading 1 weighs more).
bool exponent_in_domain(double y) {
  std::uint64_t bits;
  std::memcpy(&bits, &y, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased < 1023 - 10 || biased >= 1023 + 10) return false;
  const std::uint64_t digits_at_or_below_2_to_minus_12 = (std::uint64_t{2} << (1063 - biased)) - 1;
  return (bits & digits_at_or_below_2_to_minus_12) != 0;
}

// Every argument but the common case, in C's order of special values.
double pow_of_special_values(double x, double y) {
  if (y == 0 || x == 1) return 1;
  if (x != x || y != y) return x + y;
  const double y_size = y < 0 ? -y : y;
  if (y_size == INFINITE) {
    const double x_size = x < 0 ? -x : x;
    if (x_size == 1) return 1;
    return (x_size > 1) == (y > 0) ? INFINITE : 0;
  }
  if (!exponent_in_domain(y)) return NOT_A_NUMBER;
  if (x == 0) return y > 0 ? 0 : INFINITE;  // +0 and -0 alike
  if (x == INFINITE || x == -INFINITE) return y > 0 ? INFINITE : 0;
  if (x < 0) return NOT_A_NUMBER;
  // Not reached (pow takes every finite x > 0 other than 1 with such a y),
  // but computed as pow would.
  double result;
  return detail::fast_pow(x, y, &result) ? result : detail::slow_pow(x, y);
}
}  // namespace

double pow(double x, double y) {
  std::uint64_t x_bits;
  std::memcpy(&x_bits, &x, sizeof x_bits);
  constexpr std::uint64_t INFINITY_BITS = 0x7ff0000000000000;
  // The common case first, in few tests: x finite and above 0 (its bits
  // from 1 to below infinity's), x not 1, y an exponent of the domain.
  if (x_bits - 1 < INFINITY_BITS - 1 && x != 1 && exponent_in_domain(y)) {
    double result;
    if (detail::fast_pow(x, y, &result)) return result;
    return detail::slow_pow(x, y);
  }
  return pow_of_special_values(x, y);
}

}  // namespace tavo::cr
