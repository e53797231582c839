// Bytes in and out for the roster, without iostreams: the web page's module
// runs the same roster on bytes from a file it reads in slices, and the
// locales that iostreams bring would more than double its size. The command
// line and the tests wrap their streams (stream_bytes.h).
//
// ByteInput::read fills `most` bytes unless the input ends first (as
// std::istream::read does), so a reader that looks at its first chunk
// sees as much as it asked for; 0 at the end. A read that cannot go on
// either throws (input_file.h's InputError, passed on) or ends the input
// with failed() true.
//
//   read(buffer, 65536) on a 70,000-byte input -> 65536, then 4464, then 0
#pragma once

#include <cstddef>
#include <string_view>

namespace tavo::cli {

class ByteInput {
 public:
  virtual std::size_t read(char* into, std::size_t most) = 0;
  virtual bool failed() const = 0;

 protected:
  ~ByteInput() = default;
};

class ByteOutput {
 public:
  virtual void write(std::string_view bytes) = 0;
  virtual void flush() {}

 protected:
  ~ByteOutput() = default;
};

// Told how many rows are answered so far, and when the run ends.
class RowProgress {
 public:
  virtual void update(std::size_t done) = 0;
  virtual void finish() = 0;

 protected:
  ~RowProgress() = default;
};

}  // namespace tavo::cli
