// Lines written over the strings of an earlier answer: a front end that
// answers request after request keeps its lists, and each line emptied and
// written again keeps the capacity it had, so a list of the same length
// costs no allocation. The list grows only when it must; finish() drops the
// lines of the earlier answer that this one did not reach.
//
//   {"a", "b", "c"}, next() = "x", next() = "y", finish() -> {"x", "y"}
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavo {

class ReusedLines {
 public:
  explicit ReusedLines(std::vector<std::string>& lines) : lines_(lines) {}

  // The next line, empty, with its earlier capacity.
  std::string& next() {
    if (used_ == lines_.size()) lines_.emplace_back();
    std::string& line = lines_[used_++];
    line.clear();
    return line;
  }

  void finish() { lines_.resize(used_); }

 private:
  std::vector<std::string>& lines_;
  std::size_t used_ = 0;
};

}  // namespace tavo
