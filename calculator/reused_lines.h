// Lines written over the strings of an earlier answer: a front end that
// answers request after request keeps its lists, and each line emptied and
// written again keeps the capacity it had, so a list of the same length
// costs no allocation. The list grows only when it must; finish() drops the
// lines of the earlier answer that this one did not reach.
//
// A line written whole (next_line) that is as long as the string it
// replaces, as a band's row over the same row of the request before, is
// copied over it in two fixed moves.
//
//   {"a", "b", "c"}, next() = "x", next() = "y", finish() -> {"x", "y"}
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace tavo {

class ReusedLines {
 public:
  explicit ReusedLines(std::vector<std::string>& lines) : lines_(lines) {}

  // The next line, empty, with its earlier capacity.
  std::string& next() {
    std::string& line = slot();
    line.clear();
    return line;
  }

  // The next line, `length` characters of `text`.
  void next_line(const char* text, std::size_t length) {
    std::string& line = slot();
    constexpr std::size_t MOVE = 16;
    if (line.size() == length && length >= MOVE && length <= 2 * MOVE) {
      // Two moves that overlap in the middle cover any length from 16 to 32.
      char* const out = &line[0];
      std::memcpy(out, text, MOVE);
      std::memcpy(out + length - MOVE, text + length - MOVE, MOVE);
      return;
    }
    line.assign(text, length);
  }

  void finish() { lines_.resize(used_); }

 private:
  std::string& slot() {
    if (used_ == lines_.size()) lines_.emplace_back();
    return lines_[used_++];
  }

  std::vector<std::string>& lines_;
  std::size_t used_ = 0;
};

}  // namespace tavo
