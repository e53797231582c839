#include "web/roster_wasm.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"
#include "cli/roster.h"
#include "request/band_options.h"
#include "request/extra_results.h"
#include "request/request.h"

// The page's side of the run (roster_wasm.h): EM_JS bodies run in the
// module's scope, where HEAPU8 is the memory as it is now.
EM_JS(std::size_t, roster_read_js, (char* into, std::size_t most), {
  const bytes = Module.rosterRead(most);
  HEAPU8.set(bytes, into);
  return bytes.length;
});
EM_JS(void, roster_write_js, (const char* bytes, std::size_t length, int one_record),
      { Module.rosterWrite(HEAPU8.slice(bytes, bytes + length), one_record != 0); });
EM_JS(void, roster_progress_js, (double rows, double bytes_read),
      { Module.rosterProgress(rows, bytes_read); });

namespace {

constexpr int OPTION_COUNT = 4;
std::string option_texts[OPTION_COUNT];
std::string error_text;

class PageInput final : public tavo::cli::ByteInput {
 public:
  std::size_t read(char* into, std::size_t most) override {
    const std::size_t count = roster_read_js(into, most);
    bytes_read_ += count;
    return count;
  }
  bool failed() const override { return false; }
  double bytes_read() const { return static_cast<double>(bytes_read_); }

 private:
  std::size_t bytes_read_ = 0;
};

// The first records one by one, for the page's table; the rest in parts
// of PART_BYTES, passed on at each progress report too, so that a run
// stopped there keeps every row answered before.
class PageOutput final : public tavo::cli::ByteOutput {
 public:
  explicit PageOutput(std::size_t single_records) : single_records_(single_records) {}
  void write(std::string_view bytes) override {
    if (single_records_ > 0) {
      --single_records_;
      roster_write_js(bytes.data(), bytes.size(), 1);
      return;
    }
    part_.append(bytes);
    if (part_.size() >= PART_BYTES) flush();
  }
  void flush() override {
    if (part_.empty()) return;
    roster_write_js(part_.data(), part_.size(), 0);
    part_.clear();
  }

 private:
  static constexpr std::size_t PART_BYTES = 1 << 20;
  std::size_t single_records_;
  std::string part_;
};

class ErrorText final : public tavo::cli::ByteOutput {
 public:
  void write(std::string_view bytes) override { error_text += bytes; }
};

class PageProgress final : public tavo::cli::RowProgress {
 public:
  PageProgress(const PageInput& input, PageOutput& output) : input_(input), output_(output) {}
  void update(std::size_t done) override {
    done_ = done;
    const double now_ms = emscripten_get_now();
    if (now_ms < next_ms_) return;
    next_ms_ = now_ms + UPDATE_MS;
    report();
  }
  // The last report has the count of rows answered.
  void finish() override { report(); }

 private:
  static constexpr double UPDATE_MS = 250;
  const PageInput& input_;
  PageOutput& output_;
  double next_ms_ = 0;
  std::size_t done_ = 0;

  void report() {
    output_.flush();
    roster_progress_js(static_cast<double>(done_), input_.bytes_read());
  }
};

std::optional<std::string> given(int option) {
  if (option_texts[option].empty()) return std::nullopt;
  return option_texts[option];
}

// The options as the command line reads them, with its names in the
// messages (a roster takes no race-day heat: --csv refuses it).
bool read_options(tavo::ExtraRequest& extras, std::string& error) {
  if (const auto distances = given(0);
      distances && !tavo::parse_distance_list(*distances, extras.distances, error))
    return false;
  const auto goal = given(1);
  const auto band_every = given(2);
  const auto band_split = given(3);
  if (goal && !tavo::parse_goal_time(*goal, extras.band_goal_min, error, "--goal")) return false;
  if (band_every && !tavo::parse_band_spacing(*band_every, extras.band_spacing, error, "--band-every"))
    return false;
  if (band_split && !tavo::parse_split_percent(*band_split, extras.band_split_percent, error, "--band-split"))
    return false;
  if (goal || band_every || band_split) extras.band = true;
  if (goal) extras.band_goal_text = *goal;
  return true;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* tavo_roster_option(int option, std::size_t length) {
  if (option < 0 || option >= OPTION_COUNT) return nullptr;
  option_texts[option].assign(length, '\0');
  return option_texts[option].data();
}

EMSCRIPTEN_KEEPALIVE int tavo_roster_run(int splits, int band, int single_records) {
  error_text.clear();
  tavo::ExtraRequest extras;
  extras.splits = splits != 0;
  extras.band = band != 0;
  std::string error;
  if (!read_options(extras, error)) {
    error_text = "tavo: " + error + '\n';
    return 2;
  }
  PageInput input;
  PageOutput output(single_records > 0 ? static_cast<std::size_t>(single_records) : 0);
  ErrorText errors;
  PageProgress progress(input, output);
  return tavo::cli::run_roster(input, output, errors, &progress, extras);
}

EMSCRIPTEN_KEEPALIVE const char* tavo_roster_errors() { return error_text.c_str(); }
}
