#include "numtext/big_uint.h"

namespace tavo {

BigUint::BigUint(std::uint64_t value) {
  while (value != 0) {
    limbs_[size_++] = static_cast<std::uint32_t>(value);
    value >>= 32;
  }
}

int BigUint::bit_length() const {
  if (size_ == 0) return 0;
  int bits = (size_ - 1) * 32;
  for (std::uint32_t top = limbs_[size_ - 1]; top != 0; top >>= 1) ++bits;
  return bits;
}

BigUint& BigUint::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0 && size_ < CAPACITY_LIMBS) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  trim();
  return *this;
}

BigUint& BigUint::multiply_pow5(int exponent) {
  constexpr std::uint32_t FIVE_TO_13 = 1220703125;
  for (; exponent >= 13; exponent -= 13) multiply_add(FIVE_TO_13, 0);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  return multiply_add(rest, 0);
}

BigUint& BigUint::multiply_pow10(int exponent) {
  multiply_pow5(exponent);
  return shift_left(exponent);
}

BigUint& BigUint::shift_left(int bits) {
  if (size_ == 0 || bits <= 0) return *this;
  const int limb_shift = bits / 32;
  const int bit_shift = bits % 32;
  int new_size = size_ + limb_shift + 1;
  if (new_size > CAPACITY_LIMBS) new_size = CAPACITY_LIMBS;
  for (int i = new_size - 1; i >= 0; --i) {
    const int source = i - limb_shift;
    std::uint32_t limb = 0;
    if (source >= 0 && source < size_) limb = limbs_[source] << bit_shift;
    if (bit_shift != 0 && source - 1 >= 0 && source - 1 < size_) {
      limb |= limbs_[source - 1] >> (32 - bit_shift);
    }
    limbs_[i] = limb;
  }
  size_ = new_size;
  trim();
  return *this;
}

BigUint& BigUint::shift_right_one() {
  for (int i = 0; i < size_; ++i) {
    const std::uint32_t high_bit = i + 1 < size_ ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high_bit;
  }
  trim();
  return *this;
}

BigUint& BigUint::subtract(const BigUint& smaller) {
  std::uint32_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t subtrahend =
        static_cast<std::uint64_t>(i < smaller.size_ ? smaller.limbs_[i] : 0) + borrow;
    borrow = limbs_[i] < subtrahend ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
  }
  trim();
  return *this;
}

std::uint32_t BigUint::divide_small(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const std::uint64_t dividend = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

int compare(const BigUint& a, const BigUint& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigUint::trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

SmallQuotient divide_to_small_quotient(BigUint& numerator, const BigUint& denominator) {
  SmallQuotient result{0, -1};
  int shift = numerator.bit_length() - denominator.bit_length();
  if (shift >= 0) {
    // Binary long division: one quotient bit a step, from the top.
    BigUint shifted_denominator = denominator;
    shifted_denominator.shift_left(shift);
    for (; shift >= 0; --shift) {
      result.quotient <<= 1;
      if (compare(numerator, shifted_denominator) >= 0) {
        numerator.subtract(shifted_denominator);
        result.quotient |= 1;
      }
      shifted_denominator.shift_right_one();
    }
  }
  if (numerator.is_zero()) return result;
  BigUint twice_remainder = numerator;
  twice_remainder.shift_left(1);
  const int vs_denominator = compare(twice_remainder, denominator);
  result.remainder_vs_half = vs_denominator;
  return result;
}

}  // namespace tavo
