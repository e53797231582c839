// Lines written over the strings of an earlier answer: a front end that
// answers request after request keeps its lists, and each line emptied and
// written again keeps the capacity it had, so a list of the same length
// costs no allocation. The list grows only when it must; finish() drops the
// lines of the earlier answer that this one did not reach.
//
// A line of a known length (next_of_length) is written straight into the
// characters of the line it replaces, as a band's row over the same row of
// the request before.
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
    std::string& line = slot();
    line.clear();
    return line;
  }

  // The next line, `length` characters long, for the caller to overwrite
  // all of them: a line as long as the one it replaces is written straight
  // into that one's characters.
  std::string& next_of_length(std::size_t length) {
    std::string& line = slot();
    if (line.size() != length) line.resize(length);
    return line;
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
