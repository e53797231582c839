// A copy of a few bytes without a call: the texts of a form's lines and a
// roster's cells are mostly under 32 bytes, where a call to memcpy costs
// more than the moves themselves.
//
// Copies `size` bytes from `from` to `to` (which must not overlap),
// reading and writing no byte outside them: up to 32 in two moves of a
// fixed size, the second ending where the first began or overlapping it;
// longer ones by memcpy. Each fixed move is a memcpy of a constant size,
// which compilers write as one load and one store.
//
//   copy_short(to, "5:24.9", 6) -> to holds "5:24.9" (two moves of 4)
//   copy_short(to, "", 0)       -> nothing read or written (`from` may be null)
#pragma once

#include <cstddef>
#include <cstring>

namespace tavo {

namespace short_copy_detail {
template <std::size_t N>
inline void move_ends(char* to, const char* from, std::size_t size) {
  char head[N];
  char tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + size - N, N);
  std::memcpy(to, head, N);
  std::memcpy(to + size - N, tail, N);
}
}  // namespace short_copy_detail

inline void copy_short(char* to, const char* from, std::size_t size) {
  using short_copy_detail::move_ends;
  if (size >= 16) {
    if (size <= 32) {
      move_ends<16>(to, from, size);
    } else {
      std::memcpy(to, from, size);
    }
  } else if (size >= 8) {
    move_ends<8>(to, from, size);
  } else if (size >= 4) {
    move_ends<4>(to, from, size);
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

}  // namespace tavo
