// A non-negative integer of fixed capacity, for the exact conversions between
// decimal texts and doubles.
//
// Capacity: BigUint::CAPACITY_BITS, enough for every value those conversions
// need (a double's significand times 5^1074 has under 2560 bits). Operations
// that would exceed it are a programming error: they stop at the capacity
// (the callers bound their inputs first). No allocation.
//
//   compare(BigUint(7).shift_left(3), BigUint(56))   -> 0
//   BigUint(1).multiply_pow10(3).divide_small(7)     -> 6, leaving 142
#pragma once

#include <cstdint>

namespace tavo {

class BigUint {
 public:
  static constexpr int CAPACITY_LIMBS = 84;
  static constexpr int CAPACITY_BITS = CAPACITY_LIMBS * 32;

  BigUint() = default;
  explicit BigUint(std::uint64_t value);

  bool is_zero() const { return size_ == 0; }
  int bit_length() const;

  // this = this * factor + addend.
  BigUint& multiply_add(std::uint32_t factor, std::uint32_t addend);
  BigUint& multiply_pow5(int exponent);
  BigUint& multiply_pow10(int exponent);
  BigUint& shift_left(int bits);
  BigUint& shift_right_one();
  // this = this - smaller; requires smaller <= this.
  BigUint& subtract(const BigUint& smaller);
  // this = this / divisor; returns the remainder.
  std::uint32_t divide_small(std::uint32_t divisor);

  // Negative, zero or positive as a is less than, equal to or greater than b.
  friend int compare(const BigUint& a, const BigUint& b);

 private:
  void trim();

  std::uint32_t limbs_[CAPACITY_LIMBS] = {};  // least significant first
  int size_ = 0;                              // limbs in use; the top one is non-zero
};

// The quotient floor(numerator / denominator) when it is below 2^64, and
// whether a remainder is left, compared with half the denominator: -1 below
// half, 0 exactly half, 1 above. The numerator is consumed.
struct SmallQuotient {
  std::uint64_t quotient;
  int remainder_vs_half;
};
SmallQuotient divide_to_small_quotient(BigUint& numerator, const BigUint& denominator);

}  // namespace tavo
