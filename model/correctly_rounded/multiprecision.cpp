#include "model/correctly_rounded/multiprecision.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/correctly_rounded/tables.h"

namespace tavo::cr::detail {

namespace {
constexpr int LIMB_BITS = 32;

// Ziv's loop: the first precision, and the guard bits above it that absorb
// the error bound of the evaluation (at most about 2^24 units of 2^-W for
// the arguments the callers pass).
constexpr int FIRST_PRECISION_BITS = 128;
constexpr int GUARD_BITS = 80;

// exp(r) for 0 <= r < ln 2 is evaluated as exp(r / 2^8)^(2^8).
constexpr int SQUARINGS = 8;

// ln 2 * 2^1152, truncated (GNU MPFR), least significant limb first.
constexpr int LN2_KEPT_BITS = 1152;
constexpr std::uint32_t LN2_KEPT[LN2_KEPT_BITS / 32] = {
    0x8fe551a2, 0x610d30f8, 0xfb5bfb90, 0x07f4ca11, 0x0f3fd5c6, 0xda2d97c5, 0x2f20e3a2, 0x655fa187,
    0x38303248, 0xf5dfa6bd, 0x9d6548ca, 0x72ce87b1, 0x7657f74b, 0x256fa0ec, 0xb136603b, 0xb9ea9bc3,
    0x317c387e, 0x1acbda11, 0x224ae8c5, 0x3e96ca16, 0x1169b825, 0x27573b29, 0xc1382144, 0xed2eae35,
    0x4afa1b10, 0x559552fb, 0x6debac98, 0xe7b87620, 0x8baafa2b, 0x8a0d175b, 0x7298b62d, 0x40f34326,
    0x03f2f6af, 0xc9e3b398, 0xd1cf79ab, 0xb17217f7,
};
}  // namespace

Limbs::Limbs(const Limbs& other) { assign(other.data_, other.size_); }

Limbs::Limbs(Limbs&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
}

Limbs& Limbs::operator=(Limbs other) noexcept {
  std::uint32_t* data = data_;
  data_ = other.data_;
  other.data_ = data;
  const std::size_t size = size_;
  size_ = other.size_;
  other.size_ = size;
  const std::size_t capacity = capacity_;
  capacity_ = other.capacity_;
  other.capacity_ = capacity;
  return *this;
}

Limbs::~Limbs() { std::free(data_); }

void Limbs::reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  void* grown = std::realloc(data_, capacity * sizeof(std::uint32_t));
  if (grown == nullptr) std::abort();
  data_ = static_cast<std::uint32_t*>(grown);
  capacity_ = capacity;
}

void Limbs::assign_zeros(std::size_t size) {
  reserve(size);
  if (size != 0) std::memset(data_, 0, size * sizeof(std::uint32_t));
  size_ = size;
}

void Limbs::assign(const std::uint32_t* from, std::size_t size) {
  reserve(size);
  if (size != 0) std::memcpy(data_, from, size * sizeof(std::uint32_t));
  size_ = size;
}

void Limbs::resize(std::size_t size) {
  reserve(size);
  if (size > size_) std::memset(data_ + size_, 0, (size - size_) * sizeof(std::uint32_t));
  size_ = size;
}

Natural Natural::from_u64(std::uint64_t value) {
  Natural n;
  const std::uint32_t halves[2] = {static_cast<std::uint32_t>(value),
                                   static_cast<std::uint32_t>(value >> 32)};
  n.limbs_.assign(halves, 2);
  n.trim();
  return n;
}

Natural Natural::power_of_two(int exponent) { return from_u64(1).shifted_left(exponent); }

Natural Natural::from_limbs(const std::uint32_t* limbs, int count) {
  Natural n;
  n.limbs_.assign(limbs, static_cast<std::size_t>(count));
  n.trim();
  return n;
}

void Natural::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int Natural::bit_length() const {
  if (limbs_.empty()) return 0;
  int bits = static_cast<int>(limbs_.size() - 1) * LIMB_BITS;
  for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

bool Natural::bit(int index) const {
  if (index < 0) return false;
  const std::size_t limb = static_cast<std::size_t>(index / LIMB_BITS);
  if (limb >= limbs_.size()) return false;
  return (limbs_[limb] >> (index % LIMB_BITS)) & 1;
}

bool Natural::any_bit_below(int index) const {
  if (index <= 0) return false;
  const std::size_t whole = static_cast<std::size_t>(index / LIMB_BITS);
  for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i) {
    if (limbs_[i] != 0) return true;
  }
  if (whole >= limbs_.size()) return false;
  const int rest = index % LIMB_BITS;
  return rest != 0 && (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

std::uint64_t Natural::bits_from(int low, int count) const {
  // Three limbs hold any 64 bits from any offset.
  const std::size_t first = static_cast<std::size_t>(low / LIMB_BITS);
  const int offset = low % LIMB_BITS;
  const auto limb = [&](std::size_t i) -> std::uint64_t { return i < limbs_.size() ? limbs_[i] : 0; };
  std::uint64_t bits = (limb(first) | limb(first + 1) << LIMB_BITS) >> offset;
  if (offset != 0) bits |= limb(first + 2) << (2 * LIMB_BITS - offset);
  return count < 64 ? bits & ((std::uint64_t{1} << count) - 1) : bits;
}

Natural Natural::shifted_left(int bits) const {
  if (is_zero() || bits == 0) return *this;
  const std::size_t whole = static_cast<std::size_t>(bits / LIMB_BITS);
  const int rest = bits % LIMB_BITS;
  Natural result;
  result.limbs_.assign_zeros(limbs_.size() + whole + 1);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t moved = static_cast<std::uint64_t>(limbs_[i]) << rest;
    result.limbs_[i + whole] |= static_cast<std::uint32_t>(moved);
    result.limbs_[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
  }
  result.trim();
  return result;
}

Natural Natural::shifted_right(int bits) const {
  const std::size_t whole = static_cast<std::size_t>(bits / LIMB_BITS);
  if (whole >= limbs_.size()) return Natural();
  const int rest = bits % LIMB_BITS;
  Natural result;
  result.limbs_.assign_zeros(limbs_.size() - whole);
  for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
    std::uint64_t pair = limbs_[i + whole];
    if (i + whole + 1 < limbs_.size()) pair |= static_cast<std::uint64_t>(limbs_[i + whole + 1]) << 32;
    result.limbs_[i] = static_cast<std::uint32_t>(pair >> rest);
  }
  result.trim();
  return result;
}

Natural Natural::times(std::uint32_t factor) const {
  Natural result;
  result.limbs_.resize(limbs_.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
    result.limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  result.limbs_[limbs_.size()] = static_cast<std::uint32_t>(carry);
  result.trim();
  return result;
}

Natural Natural::divided_by(std::uint32_t divisor) const {
  Natural result;
  result.limbs_.resize(limbs_.size());
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t part = (remainder << 32) | limbs_[i];
    result.limbs_[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  result.trim();
  return result;
}

// Long division a byte at a time: the remainder times 256 stays below 2^64.
Natural Natural::divided_by_wide(std::uint64_t divisor) const {
  Natural result;
  result.limbs_.assign_zeros(limbs_.size());
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size() * 4; i-- > 0;) {
    remainder = (remainder << 8) | ((limbs_[i / 4] >> (8 * (i % 4))) & 0xff);
    const std::uint64_t digit = remainder / divisor;
    remainder %= divisor;
    result.limbs_[i / 4] |= static_cast<std::uint32_t>(digit << (8 * (i % 4)));
  }
  result.trim();
  return result;
}

int compare(const Natural& a, const Natural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

Natural operator+(const Natural& a, const Natural& b) {
  const Natural& longer = a.limbs_.size() >= b.limbs_.size() ? a : b;
  const Natural& shorter = a.limbs_.size() >= b.limbs_.size() ? b : a;
  Natural result;
  result.limbs_.resize(longer.limbs_.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.limbs_.size(); ++i) {
    std::uint64_t sum = static_cast<std::uint64_t>(longer.limbs_[i]) + carry;
    if (i < shorter.limbs_.size()) sum += shorter.limbs_[i];
    result.limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  result.limbs_[longer.limbs_.size()] = static_cast<std::uint32_t>(carry);
  result.trim();
  return result;
}

Natural operator-(const Natural& a, const Natural& b) {
  Natural result;
  result.limbs_.resize(a.limbs_.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::int64_t difference = static_cast<std::int64_t>(a.limbs_[i]) - borrow;
    if (i < b.limbs_.size()) difference -= b.limbs_[i];
    borrow = difference < 0 ? 1 : 0;
    result.limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  result.trim();
  return result;
}

Natural operator*(const Natural& a, const Natural& b) {
  if (a.is_zero() || b.is_zero()) return Natural();
  Natural result;
  result.limbs_.assign_zeros(a.limbs_.size() + b.limbs_.size());
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      const std::uint64_t product =
          static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + result.limbs_[i + j] + carry;
      result.limbs_[i + j] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    result.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  result.trim();
  return result;
}

Fixed operator+(const Fixed& a, const Fixed& b) {
  if (a.negative == b.negative) return {a.negative, a.magnitude + b.magnitude};
  if (compare(a.magnitude, b.magnitude) >= 0) return {a.negative, a.magnitude - b.magnitude};
  return {b.negative, b.magnitude - a.magnitude};
}

Fixed operator-(const Fixed& a, const Fixed& b) { return a + Fixed{!b.negative, b.magnitude}; }

// ln 2 = 2 atanh(1/3) = 2 * sum over n >= 0 of 1 / ((2n + 1) 3^(2n + 1)).
// floor(floor(v) / 9) = floor(v / 9), so each power of 1/3 below is the
// exact floor; each term then loses less than 2 units, and the sum is below
// the true value.
Natural ln2_by_series(int fraction_bits) {
  Natural power = Natural::power_of_two(fraction_bits).divided_by(3);
  Natural sum;
  for (std::uint32_t odd = 1; !power.is_zero(); odd += 2) {
    sum = sum + power.divided_by(odd);
    power = power.divided_by(9);
  }
  return sum.shifted_left(1);
}

std::uint64_t ln2_series_error_units(int fraction_bits) {
  // Terms: one per 3.17 bits; each under 2 units before the doubling, and
  // the tail after the last under 1.
  const std::uint64_t terms = static_cast<std::uint64_t>(fraction_bits) / 3 + 2;
  return 4 * terms + 2;
}

Natural ln2_fixed(int fraction_bits) {
  if (fraction_bits > LN2_KEPT_BITS) return ln2_by_series(fraction_bits);
  return Natural::from_limbs(LN2_KEPT, LN2_KEPT_BITS / 32).shifted_right(LN2_KEPT_BITS - fraction_bits);
}

std::uint64_t ln2_error_units(int fraction_bits) {
  // Two truncations, each under a unit.
  return fraction_bits > LN2_KEPT_BITS ? ln2_series_error_units(fraction_bits) : 2;
}

double times_power_of_two(double m, int exponent) {
  const auto power = [](int e) {  // 2^e for -1022 <= e <= 1023
    const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  };
  while (exponent > 1023) {
    m *= power(1023);
    exponent -= 1023;
  }
  while (exponent < -1022) {
    m *= power(-1022);
    exponent += 1022;
  }
  return m * power(exponent);
}

double round_to_double(const Natural& value, int exponent) {
  const int length = value.bit_length();
  if (length == 0) return 0;
  const int top = length - 1 + exponent;  // value < 2^(top + 1)
  if (top > 1023) return std::numeric_limits<double>::infinity();
  // Bits kept: 53, fewer for a subnormal, whose last bit is 2^-1074.
  int kept = 53;
  if (top - 52 < -1074) kept = top + 1075;
  if (kept < 0) return 0;  // below 2^-1076, under half the least subnormal
  const int dropped = length - kept;
  if (dropped <= 0) return times_power_of_two(static_cast<double>(value.bits_from(0, length)), exponent);
  std::uint64_t mantissa = kept == 0 ? 0 : value.bits_from(dropped, kept);
  const bool round_bit = value.bit(dropped - 1);
  const bool sticky = value.any_bit_below(dropped - 1);
  if (round_bit && (sticky || (mantissa & 1))) ++mantissa;  // at most 2^53: exact in a double
  return times_power_of_two(static_cast<double>(mantissa), exponent + dropped);
}

namespace {

Fixed fixed_from_double(double x, int fraction_bits) {
  // x = significand * 2^(binary_exponent - 52), as the double's bits say.
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  const Natural magnitude = Natural::from_u64(significand);
  const int shift = exponent + fraction_bits;
  // Callers make the precision fine enough for every bit of x.
  return {negative, shift >= 0 ? magnitude.shifted_left(shift) : magnitude.shifted_right(-shift)};
}

// An approximation of a fixed-point number, for choosing a reduction.
double approximate(const Fixed& x, int fraction_bits) {
  const int length = x.magnitude.bit_length();
  const int low = length > 60 ? length - 60 : 0;
  const double top = static_cast<double>(x.magnitude.bits_from(low, length - low));
  const double value = times_power_of_two(top, low - fraction_bits);
  return x.negative ? -value : value;
}

struct Evaluation {
  Natural value;  // the result is value * 2^(scale)
  int scale;
  std::uint64_t error_units;  // |value - exact / 2^scale| below this
};

// e^z for z given to W fraction bits with an error below z_error_units.
// z = k ln 2 + r with 0 <= r < ln 2; e^r = (e^(r / 256))^256, the inner one
// by its Taylor series.
Evaluation exp_fixed(const Fixed& z, std::uint64_t z_error_units, int fraction_bits) {
  const Natural ln2 = ln2_fixed(fraction_bits);
  const double estimate = approximate(z, fraction_bits) / 0.6931471805599453;
  long k = static_cast<long>(estimate);
  if (static_cast<double>(k) > estimate) --k;  // floor
  const Fixed k_ln2{k < 0, ln2.times(static_cast<std::uint32_t>(k < 0 ? -k : k))};
  Fixed r = z - k_ln2;
  const Fixed ln2_fixed_value{false, ln2};
  while (r.negative && !r.magnitude.is_zero()) {
    r = r + ln2_fixed_value;
    --k;
  }
  while (compare(r.magnitude, ln2) >= 0) {
    r = r - ln2_fixed_value;
    ++k;
  }
  const std::uint64_t k_size = static_cast<std::uint64_t>(k < 0 ? -k : k) + 2;
  const std::uint64_t r_error = z_error_units + k_size * ln2_error_units(fraction_bits);

  const Natural one = Natural::power_of_two(fraction_bits);
  const Natural s = r.magnitude.shifted_right(SQUARINGS);
  Natural sum = one + s;
  Natural term = s;
  std::uint64_t terms = 1;
  for (std::uint32_t n = 2;; ++n) {
    term = (term * s).shifted_right(fraction_bits).divided_by(n);
    if (term.is_zero()) break;
    sum = sum + term;
    ++terms;
  }
  // Each term is within 2 units, s within 1 unit of r / 256, the tail
  // under 1 unit.
  std::uint64_t error = 2 * terms + 4;
  for (int i = 0; i < SQUARINGS; ++i) {
    sum = (sum * sum).shifted_right(fraction_bits);
    error = 4 * error + 2;  // the value stays below 2
  }
  // An error of d in r moves e^r < 2 by less than 2d (plus a unit).
  error += 2 * r_error + 1;
  return {sum, static_cast<int>(k) - fraction_bits, error};
}

bool decided(const Evaluation& e, double* result) {
  const Natural error = Natural::from_u64(e.error_units);
  const Natural lower = compare(e.value, error) > 0 ? e.value - error : Natural();
  const double low = round_to_double(lower, e.scale);
  const double high = round_to_double(e.value + error, e.scale);
  if (low != high) return false;
  *result = low;
  return true;
}

// ln(a / b) for integers a >= b > 0 with a + b < 2^56, to W fraction bits:
// 2 atanh(u) with u = (a - b) / (a + b), by its series; within
// *error_units units. The nearer a / b is to 1, the fewer the terms.
Natural ln_of_quotient(std::uint64_t a, std::uint64_t b, int fraction_bits, std::uint64_t* error_units) {
  const Natural u = Natural::from_u64(a - b).shifted_left(fraction_bits).divided_by_wide(a + b);
  const Natural u_squared = (u * u).shifted_right(fraction_bits);
  Natural sum;
  Natural power = u;
  std::uint64_t terms = 0;
  for (std::uint32_t odd = 1; !power.is_zero(); odd += 2) {
    sum = sum + power.divided_by(odd);
    power = (power * u_squared).shifted_right(fraction_bits);
    ++terms;
  }
  // u within 1 unit, u^2 within 2; each power then stays within 2 units,
  // each term within 3; the tail is under 3 units; the log is twice the sum.
  *error_units = 2 * (3 * terms + 3);
  return sum.shifted_left(1);
}

// ln x to W fraction bits for a finite x > 0: x = m 2^e with 1 <= m < 2,
// and ln m = ln(m 2^52 / 2^52), its u under 1/3.
Fixed ln_fixed(double x, int fraction_bits, std::uint64_t* error_units) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = biased - 1023;
  if (biased == 0) {  // subnormal: normalise the significand
    exponent = -1022;
    while ((significand >> 52) == 0) {
      significand <<= 1;
      --exponent;
    }
  } else {
    significand |= std::uint64_t{1} << 52;
  }
  std::uint64_t ln_m_error;
  const Natural ln_m = ln_of_quotient(significand, std::uint64_t{1} << 52, fraction_bits, &ln_m_error);
  const Natural ln2 = ln2_fixed(fraction_bits);
  const std::uint32_t exponent_size = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
  *error_units = ln_m_error + exponent_size * ln2_error_units(fraction_bits);
  return Fixed{exponent < 0, ln2.times(exponent_size)} + Fixed{false, ln_m};
}

// The double nearest value * 2^scale and the double nearest the rest.
DoubleDouble nearest_pair(const Natural& value, int scale) {
  const double hi = round_to_double(value, scale);
  const Natural hi_value = fixed_from_double(hi, -scale).magnitude;  // exact: hi's bits lie above 2^scale
  const bool below = compare(value, hi_value) < 0;
  const double rest = round_to_double(below ? hi_value - value : value - hi_value, scale);
  return {hi, below ? -rest : rest};
}

}  // namespace

// Each table walks its values in small steps from its first, so that each
// step is cheap (start-up time is every run's): 2^(j/256) is the one before
// times 2^(1/256); -ln c grows by ln(c_before / c), whose series needs a
// dozen terms where ln c's own needs sixty. At 208 bits, each step's
// truncations and the first values' error bounds (about 2^22 units for
// 2^(1/256), its series then eight squarings) add up to under 2^32 units
// of 2^-208 after 255 steps: far finer than the pairs' 106 bits (and the
// tests check every pair).
void fill_tables() {
  constexpr int fraction_bits = 208;
  const Natural ln2 = ln2_fixed(fraction_bits);
  const Fixed ln2_step{false, ln2.shifted_right(8)};  // ln 2 / 256
  // e^z for z < ln 2 comes back scaled by 2^-W: its value is 2^(1/256) 2^W.
  const Natural exp2_step = exp_fixed(ln2_step, ln2_error_units(fraction_bits) + 1, fraction_bits).value;
  Natural exp2_value = Natural::power_of_two(fraction_bits);
  for (int j = 0; j < EXP_TABLE_SIZE; ++j) {
    EXP2_TABLE[j] = nearest_pair(exp2_value, -fraction_bits);
    exp2_value = (exp2_value * exp2_step).shifted_right(fraction_bits);
  }

  Natural minus_ln_c;
  std::uint64_t units_before = 0;
  for (int i = 0; i < LOG_TABLE_SIZE; ++i) {
    // 512 / (513 + 2i) to 32 significant bits: in (1/2, 1), so 2^-32 is its
    // last bit; the quotient is never halfway (the divisor is odd).
    const std::uint64_t divisor = 513 + 2 * static_cast<std::uint64_t>(i);
    const std::uint64_t dividend = std::uint64_t{1} << 41;
    std::uint64_t units = dividend / divisor;
    if (2 * (dividend % divisor) > divisor) ++units;
    const double c = times_power_of_two(static_cast<double>(units), -32);
    std::uint64_t error_units;
    minus_ln_c = i == 0 ? ln_fixed(c, fraction_bits, &error_units).magnitude  // negative: c < 1
                        : minus_ln_c + ln_of_quotient(units_before, units, fraction_bits, &error_units);
    LOG_TABLE[i] = {c, nearest_pair(minus_ln_c, -fraction_bits)};
    units_before = units;
  }
}

double slow_exp(double x) {
  for (int precision = FIRST_PRECISION_BITS;; precision *= 2) {
    const int fraction_bits = precision + GUARD_BITS;
    double result;
    // x >= 2^-60 in magnitude here, so its last bit is above 2^-113.
    if (decided(exp_fixed(fixed_from_double(x, fraction_bits), 0, fraction_bits), &result)) return result;
  }
}

double slow_pow(double x, double y) {
  std::uint64_t y_bits;
  std::memcpy(&y_bits, &y, sizeof y_bits);
  const bool y_negative = (y_bits >> 63) != 0;
  const std::uint64_t y_significand = (y_bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int y_exponent = static_cast<int>((y_bits >> 52) & 0x7ff) - 1075;  // y is normal here
  // |y| < 2^11, rounded up to an integer: how much the error of ln x grows.
  const std::uint64_t y_bound = static_cast<std::uint64_t>(y < 0 ? -y : y) + 1;
  for (int precision = FIRST_PRECISION_BITS;; precision *= 2) {
    const int fraction_bits = precision + GUARD_BITS;
    std::uint64_t ln_error;
    const Fixed ln_x = ln_fixed(x, fraction_bits, &ln_error);
    Natural product = ln_x.magnitude * Natural::from_u64(y_significand);
    product = y_exponent >= 0 ? product.shifted_left(y_exponent) : product.shifted_right(-y_exponent);
    const Fixed z{ln_x.negative != y_negative, product};
    double result;
    if (decided(exp_fixed(z, y_bound * ln_error + 1, fraction_bits), &result)) return result;
  }
}

}  // namespace tavo::cr::detail
