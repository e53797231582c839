// std::istream and std::ostream as the roster's ByteInput and ByteOutput
// (byte_stream.h), for the command line and the tests.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/byte_stream.h"

namespace tavo::cli {

class IstreamBytes final : public ByteInput {
 public:
  explicit IstreamBytes(std::istream& in) : in_(in) {}
  std::size_t read(char* into, std::size_t most) override {
    in_.read(into, static_cast<std::streamsize>(most));
    return static_cast<std::size_t>(in_.gcount());
  }
  bool failed() const override { return in_.bad(); }

 private:
  std::istream& in_;
};

class OstreamBytes final : public ByteOutput {
 public:
  explicit OstreamBytes(std::ostream& out) : out_(out) {}
  void write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void flush() override { out_.flush(); }

 private:
  std::ostream& out_;
};

}  // namespace tavo::cli
