// One line of progress on a terminal for long runs of requests.
//
// Nothing is shown unless the output is a terminal and the run has gone on
// for SHOW_AFTER_SECONDS; after that the line is rewritten in place (a
// carriage return, the text, spaces over what is left of the longer text
// before) at most every UPDATE_SECONDS, and finish() blanks it out, so the
// terminal is left as it was. Rates are whole lines a second, rounded down.
// When the input's size is known (set_input_size), the line also gives the
// part of it read, in whole per cent rounded down, and the time left at the
// rate so far, in whole seconds rounded up ("about 3 s left", "about 2 min
// 05 s left", "about 1 h 02 min left").
//
//   2500 lines at 1.0 s                 -> "\rtavo: 2500 lines, 2500 lines/s"
//   the same, a quarter of a file read  -> "\rtavo: 2500 lines, 2500 lines/s, 25%, about 3 s left"
//   finish() after the first line      -> "\r" + 30 spaces + "\r"
//   not a terminal                      -> nothing, ever
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "cli/byte_stream.h"

namespace tavo::cli {

class Progress final : public RowProgress {
 public:
  static constexpr double SHOW_AFTER_SECONDS = 0.5;
  static constexpr double UPDATE_SECONDS = 0.25;

  // `now_seconds` reads a clock that only goes forward; by default the
  // steady clock.
  Progress(std::ostream& terminal, bool is_terminal, std::function<double()> now_seconds = {});

  // `done` lines are answered so far.
  void update(std::size_t done) override {
    if (is_terminal_) show(done);
  }
  void finish() override;

  // The input is `total_bytes` long; `bytes_read` tells how much of it has
  // been read so far.
  void set_input_size(std::uint64_t total_bytes, std::function<std::uint64_t()> bytes_read);

 private:
  void show(std::size_t done);

  std::ostream& terminal_;
  bool is_terminal_;
  std::function<double()> now_seconds_;
  double start_seconds_ = 0;
  double next_show_seconds_ = 0;
  std::size_t shown_length_ = 0;
  std::uint64_t total_bytes_ = 0;  // 0: not known
  std::function<std::uint64_t()> bytes_read_;
};

}  // namespace tavo::cli
