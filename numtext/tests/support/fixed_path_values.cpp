#include "support/fixed_path_values.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tavo::reference {

namespace {

constexpr int MAX_NEIGHBOUR_STEPS = 3;

double from_bits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t bits_of(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The double nearest to a decimal literal: the C library reads it correctly
// rounded.
double nearest(const char* literal) {
  std::setlocale(LC_NUMERIC, "C");
  return std::strtod(literal, nullptr);
}

}  // namespace

CheckedValue FixedPathValues::next() {
  double value = 0;
  switch (count_++ % 8) {
    case 0:
      value = any_bits();
      break;
    case 1:
      value = in_fast_range();
      break;
    case 2:
      value = near_decimal_tie();
      break;
    case 3:
      value = near_17_digit_tie();
      break;
    case 4:
      value = near_text_width_edge();
      break;
    case 5:
      value = near_fast_path_edge();
      break;
    case 6:
      value = whole_number();
      break;
    default:
      value = runner_range();
      break;
  }
  if (below(4) == 0) value = -value;
  return {value, 2 + static_cast<int>(below(8))};
}

double FixedPathValues::any_bits() { return from_bits(random_()); }

double FixedPathValues::in_fast_range() {
  const std::uint64_t significand = random_() & ((std::uint64_t{1} << 52) - 1);
  const int exponent = static_cast<int>(below(91)) - 34;
  return std::ldexp(from_bits((std::uint64_t{1023} << 52) | significand), exponent);
}

double FixedPathValues::near_decimal_tie() {
  // (2n + 1) / (2 * 10^places) for n of 1 to 15 digits, rounded once: the
  // quotient of two exact integers.
  const int places = below(3) != 0 ? static_cast<int>(below(2)) : static_cast<int>(below(10));
  const int digits = 1 + static_cast<int>(below(15 - (places > 0 ? 1 : 0)));
  std::uint64_t limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  const std::uint64_t n = below(limit);
  const double scale = std::pow(10.0, places) * 2;  // exact for places <= 9
  return neighbour(static_cast<double>(2 * n + 1) / scale);
}

double FixedPathValues::near_17_digit_tie() {
  // 17 significant digits followed by a 5, at a decimal exponent from
  // 10^-12 to 10^17.
  char literal[48];
  const std::uint64_t digits17 = 10000000000000000u + below(90000000000000000u);
  const int exponent = static_cast<int>(below(30)) - 13 - 17;
  std::snprintf(literal, sizeof literal, "%llu5e%d", static_cast<unsigned long long>(digits17), exponent);
  return neighbour(nearest(literal));
}

double FixedPathValues::near_text_width_edge() {
  // 10^j - 0.5 * 10^-places, the largest value whose text has j integer
  // digits ("99.95" for j = 2 and one place), or 0.5 * 10^-places, the
  // smallest that is not zero ("0.05").
  const int places = below(3) != 0 ? static_cast<int>(below(2)) : static_cast<int>(below(10));
  const int j = static_cast<int>(below(18)) - 1;
  std::string literal;
  if (j < 0) {
    literal = "0." + std::string(static_cast<std::size_t>(places), '0') + "5";
  } else {
    literal = (j == 0 ? std::string("0") : std::string(static_cast<std::size_t>(j), '9')) + "." +
              std::string(static_cast<std::size_t>(places), '9') + "5";
  }
  return neighbour(nearest(literal.c_str()));
}

double FixedPathValues::near_fast_path_edge() {
  static const double EDGES[] = {0x1.0p-30, 0x1.0p-31, 0x1.0p53, 0x1.0p52, 0x1.0p56, 0x1.0p-8, 0x1.0p64};
  constexpr std::uint64_t EDGE_COUNT = sizeof EDGES / sizeof EDGES[0];
  const std::uint64_t choice = below(EDGE_COUNT + 31);
  if (choice < EDGE_COUNT) return neighbour(EDGES[choice]);
  char literal[16];
  std::snprintf(literal, sizeof literal, "1e%d", static_cast<int>(choice - EDGE_COUNT) - 13);
  return neighbour(nearest(literal));
}

double FixedPathValues::whole_number() {
  // Below 2^bits for bits of 0 to 63, most of them below 2^53, which the
  // fast path writes as they are.
  const int bits = static_cast<int>(below(64));
  const std::uint64_t whole = bits == 0 ? 0 : random_() >> (64 - bits);
  return neighbour(static_cast<double>(whole));
}

double FixedPathValues::runner_range() {
  return std::ldexp(from_bits((std::uint64_t{1023} << 52) | (random_() & ((std::uint64_t{1} << 52) - 1))),
                    static_cast<int>(below(14)));
}

double FixedPathValues::neighbour(double value) {
  const int steps = static_cast<int>(below(2 * MAX_NEIGHBOUR_STEPS + 1)) - MAX_NEIGHBOUR_STEPS;
  if (!std::isfinite(value) || value <= 0) return value;
  const std::uint64_t bits = bits_of(value);
  return from_bits(bits + static_cast<std::uint64_t>(static_cast<std::int64_t>(steps)));
}

}  // namespace tavo::reference
