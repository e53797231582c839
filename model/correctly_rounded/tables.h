// The fast paths' tables, each value a pair of doubles: the double nearest
// it and the double nearest the rest. They are worked out once, as the
// program starts (before other static objects are constructed), by the slow
// path's fixed-point arithmetic (multiprecision.h) at 208 bits, each value
// a small step from the one before: about half a millisecond, rather than
// stored: stored, their 10 KiB would not fit the Windows program's size.
// The tests check every value against GNU MPFR.
//
//   EXP2_TABLE[0]   -> {1, 0}
//   EXP2_TABLE[128] -> {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54} (the square root of 2)
//   LOG_TABLE[0]    -> {0x1.ff007fcp-1 (512/513 to 32 bits), {0x1.ff802adab10e6p-10, 0x1.e31e3a153e407p-64}}
#pragma once

#include "model/correctly_rounded/double_double.h"

namespace tavo::cr::detail {

inline constexpr int EXP_TABLE_SIZE = 256;
// 2^(j/256) for j = 0..255.
extern DoubleDouble EXP2_TABLE[EXP_TABLE_SIZE];

inline constexpr int LOG_TABLE_SIZE = 256;
struct LogTableEntry {
  double reciprocal;                 // c, 1 / (1 + (i + 1/2)/256) to 32 significant bits
  DoubleDouble minus_ln_reciprocal;  // -ln c, of that double c
};
// For significands m in [1 + i/256, 1 + (i + 1)/256).
extern LogTableEntry LOG_TABLE[LOG_TABLE_SIZE];

// Fills both tables (the program does it once, as it starts).
void fill_tables();

}  // namespace tavo::cr::detail
