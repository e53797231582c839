// Fuzz target: the model's own exp and pow against GNU MPFR, from any bytes.
//
// The first byte picks what the rest feeds (8 bytes a double's bits, short
// inputs padded with zeros):
//   0: exp(x) for any double x;
//   1: exp of the model's arguments, -0.1932605 t or -0.012778 t, t any double;
//   2: pow(x, 1.055) and pow(x, -1.055), x any double;
//   3: pow(x, y), both any doubles.
// Every result must have MPFR's correctly rounded bits (a NaN matches any
// NaN). A y outside the exponents pow rounds correctly (pow.h) must give
// NaN instead, except where C's pow has 1 (y = 0, x = 1). Where the
// processor has FMA, pow's fast path by FMA and by splitting must agree.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/correctly_rounded/exp.h"
#include "model/correctly_rounded/pow.h"
#include "mpfr_reference.h"

namespace {

double double_at(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  std::uint8_t bytes[8] = {};
  for (std::size_t i = 0; i < 8 && offset + i < size; ++i) bytes[i] = data[offset + i];
  double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

bool same(double ours, double expected) {
  if (expected != expected) return ours != ours;
  return std::memcmp(&ours, &expected, sizeof ours) == 0;
}

void check(bool ok, const char* what, double x, double y, double ours, double expected) {
  if (ok) return;
  std::fprintf(stderr, "%s(%a, %a) = %a, expected %a\n", what, x, y, ours, expected);
  std::abort();
}

// A finite y with a binary digit at or below 2^-12, 2^-10 <= |y| < 2^10.
bool in_domain(double y) {
  const double size = std::fabs(y);
  if (!(size >= 0x1p-10 && size < 0x1p10)) return false;
  const double scaled = y * 2048;  // exact
  return scaled != std::trunc(scaled);
}

void check_pow(double x, double y) {
  const double ours = tavo::cr::pow(x, y);
  if (std::isfinite(y) && y != 0 && x == x && x != 1 && !in_domain(y)) {
    check(ours != ours, "pow outside its exponents", x, y, ours, NAN);
    return;
  }
  check(same(ours, tavo::cr::testing::mpfr_pow(x, y)), "pow", x, y, ours, tavo::cr::testing::mpfr_pow(x, y));
#if TAVO_CR_FMA_VERSIONS
  // Both versions of the fast path, whichever pow took: the same decision,
  // the same bits.
  if (tavo::cr::detail::processor_has_fma() && std::isfinite(x) && x > 0 && x != 1 && in_domain(y)) {
    double by_fma = 0, by_splitting = 0;
    const bool fma_decided = tavo::cr::detail::fast_pow_by_fma(x, y, &by_fma);
    const bool splitting_decided = tavo::cr::detail::fast_pow_by_splitting(x, y, &by_splitting);
    check(fma_decided == splitting_decided && same(by_fma, by_splitting), "fast_pow_by_fma", x, y, by_fma,
          by_splitting);
  }
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const double a = double_at(data, size, 1);
  const double b = double_at(data, size, 9);
  switch (data[0] % 4) {
    case 0:
    case 1: {
      const double x = data[0] % 4 == 0 ? a : (data[0] & 4 ? -0.1932605 : -0.012778) * a;
      const double ours = tavo::cr::exp(x);
      check(same(ours, tavo::cr::testing::mpfr_exp(x)), "exp", x, 0, ours, tavo::cr::testing::mpfr_exp(x));
      break;
    }
    case 2:
      check_pow(a, 1.055);
      check_pow(a, -1.055);
      break;
    default:
      check_pow(a, b);
  }
  return 0;
}
