// The exact 128-bit product of two 64-bit integers, and the few operations
// on it that the fast rounding of numtext/fixed_rounding.h needs.
//
// Portable: the compiler's 128-bit integer where there is one, four 32-bit
// products otherwise (the 32-bit Windows build). No overflow is possible in
// multiply; shifts take 0 <= bits < 128.
//
//   multiply(2^63, 4)                          -> high 2, low 0
//   shift_right(multiply(2^40 + 1, 2^40), 80)  -> 1
//   bit_is_set(multiply(2^40 + 1, 2^40), 40)   -> true
#pragma once

#include <cstdint>

namespace tavo {

struct WideProduct {
  std::uint64_t high;
  std::uint64_t low;
};

inline WideProduct multiply(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  const std::uint64_t a_low = a & 0xFFFFFFFFu, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFu, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_high = a_high * b_high;
  const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFu) + (low_high & 0xFFFFFFFFu);
  return {high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFFu)};
#endif
}

// The product's top bits, product / 2^bits, when that fits 64 bits.
inline std::uint64_t shift_right(WideProduct product, int bits) {
  if (bits == 0) return product.low;
  if (bits < 64) return (product.high << (64 - bits)) | (product.low >> bits);
  return product.high >> (bits - 64);
}

// Bit `index` of the product (0 the least significant), 0 <= index < 128.
inline bool bit_is_set(WideProduct product, int index) {
  return index < 64 ? (product.low >> index) & 1 : (product.high >> (index - 64)) & 1;
}

}  // namespace tavo
