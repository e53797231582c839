// Error-free transformations of doubles, for the fast paths of exp and pow.
//
// Each function returns a pair (hi, lo) whose exact sum is the exact result
// of the operation named: no rounding is lost. They hold in IEEE double with
// round-to-nearest and no contraction into fused multiply-adds (the build
// says -ffp-contract=off), as on every platform the program runs on.
//
//   two_sum(1, 0x1p-60)  -> {1, 0x1p-60}
//   two_product(1 + 0x1p-30, 1 + 0x1p-30) -> {1 + 0x1p-29, 0x1p-60}
#pragma once

namespace tavo::cr::detail {

struct DoubleDouble {
  double hi;
  double lo;
};

// Exact when |a| >= |b| or a is 0 (Dekker).
inline DoubleDouble fast_two_sum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// Exact for any finite a and b (Knuth).
inline DoubleDouble two_sum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  const double a_part = sum - b_part;
  return {sum, (a - a_part) + (b - b_part)};
}

// Splits a into two halves of at most 26 significant bits each (Veltkamp);
// |a| < 2^995 keeps the scaling finite.
inline DoubleDouble split(double a) {
  const double scaled = 134217729.0 * a;  // 2^27 + 1
  const double hi = scaled - (scaled - a);
  return {hi, a - hi};
}

// Exact product (Dekker) when neither factor nor the product's low part
// underflows and |a|, |b| < 2^995.
inline DoubleDouble two_product(double a, double b) {
  const double product = a * b;
  const DoubleDouble as = split(a);
  const DoubleDouble bs = split(b);
  const double error = ((as.hi * bs.hi - product) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {product, error};
}

// The 64-bit x86 builds for Linux also compile a fast path of pow with
// its exact product by one fused multiply-add, chosen at run time where the
// processor has it (pow.h); the 32-bit Windows program and the WebAssembly
// module keep two_product.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#define TAVO_CR_FMA_VERSIONS 1
// The same exact pair as two_product, the rest by one fused multiply-add
// (exact: a * b - product is a double). Only inside functions compiled for
// the instruction (target("fma")): anywhere else it does not compile.
__attribute__((target("fma"), always_inline)) inline DoubleDouble two_product_by_fma(double a, double b) {
  const double product = a * b;
  return {product, __builtin_fma(a, b, -product)};
}
#else
#define TAVO_CR_FMA_VERSIONS 0
#endif

}  // namespace tavo::cr::detail
