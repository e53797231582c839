// The slow paths of exp and pow: the exact argument evaluated in binary
// fixed point with as many bits as it takes (Ziv's loop), and rounded once.
//
// A natural number is kept in base 2^32; a real number is an integer N
// standing for N * 2^-W at a working precision of W fraction bits, with an
// error bound in the same units that every step below accounts for
// (truncations only, each counted). The loop starts at 128 bits, which
// decides all but a vanishing share of arguments, and doubles until the
// lower and upper ends of the interval round to the same double. It ends
// for every argument it is given: e^x for a double x != 0 is transcendental
// (Hermite-Lindemann), and x^y for a double x != 1 and a y with a bit at or
// below 2^-12 is irrational (x would have to be a 4096th power), so neither
// is ever a double or a midpoint between two.
//
//   slow_exp(1)                  -> 0x1.5bf0a8b145769p+1 (e)
//   slow_exp(-745.1332191019411) -> 0x0.0000000000001p-1022 (the least subnormal)
//   slow_pow(10, 1.055)          -> 0x1.6b341605660a6p+3
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavo::cr::detail {

// Limbs in a block of the C heap (malloc, as the program's other memory),
// without the C++ library's containers: nothing here throws, and the 32-bit
// Windows program links none of the library's exception machinery for it.
// Running out of memory aborts.
class Limbs {
 public:
  Limbs() = default;
  Limbs(const Limbs& other);
  Limbs(Limbs&& other) noexcept;
  Limbs& operator=(Limbs other) noexcept;
  ~Limbs();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t& operator[](std::size_t i) { return data_[i]; }
  const std::uint32_t& operator[](std::size_t i) const { return data_[i]; }
  std::uint32_t back() const { return data_[size_ - 1]; }
  void pop_back() { --size_; }
  // size limbs, each 0 / the first size limbs of `from`.
  void assign_zeros(std::size_t size);
  void assign(const std::uint32_t* from, std::size_t size);
  // size limbs, those beyond the current ones 0.
  void resize(std::size_t size);

 private:
  void reserve(std::size_t capacity);
  std::uint32_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class Natural {
 public:
  Natural() = default;
  static Natural from_u64(std::uint64_t value);
  static Natural power_of_two(int exponent);
  static Natural from_limbs(const std::uint32_t* limbs, int count);  // least significant first

  bool is_zero() const { return limbs_.empty(); }
  int bit_length() const;
  bool bit(int index) const;
  bool any_bit_below(int index) const;
  // The bits from index `low` (>= 0) upward, at most 64 of them.
  std::uint64_t bits_from(int low, int count) const;

  Natural shifted_left(int bits) const;
  Natural shifted_right(int bits) const;  // truncates
  Natural times(std::uint32_t factor) const;
  Natural divided_by(std::uint32_t divisor) const;       // truncates
  Natural divided_by_wide(std::uint64_t divisor) const;  // truncates; divisor < 2^56

  friend int compare(const Natural& a, const Natural& b);
  friend Natural operator+(const Natural& a, const Natural& b);
  friend Natural operator-(const Natural& a, const Natural& b);  // needs a >= b
  friend Natural operator*(const Natural& a, const Natural& b);

 private:
  void trim();
  Limbs limbs_;
};

// A signed fixed-point number: (negative ? -1 : 1) * magnitude * 2^-W.
struct Fixed {
  bool negative = false;
  Natural magnitude;
};
Fixed operator+(const Fixed& a, const Fixed& b);
Fixed operator-(const Fixed& a, const Fixed& b);

// ln 2 to W fraction bits, below the true value by less than
// ln2_error_units(W) units of 2^-W: from 1152 bits kept in the program up to
// W = 1152, from its series beyond.
Natural ln2_fixed(int fraction_bits);
std::uint64_t ln2_error_units(int fraction_bits);
// The series alone, at any W, within ln2_series_error_units(W).
Natural ln2_by_series(int fraction_bits);
std::uint64_t ln2_series_error_units(int fraction_bits);

// The double nearest to value * 2^exponent (ties to even), with gradual
// underflow and overflow to infinity as IEEE double rounding has them.
double round_to_double(const Natural& value, int exponent);

// m * 2^exponent, exact whenever the result is a double (m an integer of at
// most 53 bits, or any double whose product is representable).
double times_power_of_two(double m, int exponent);

// Correctly rounded e^x for finite x with -746 < x < 710, x != 0.
double slow_exp(double x);
// Correctly rounded x^y for finite x > 0, x != 1, and y as in pow.h, with
// |y ln x| < 746.
double slow_pow(double x, double y);

}  // namespace tavo::cr::detail
