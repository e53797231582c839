#include "cli/progress.h"

#include <chrono>
#include <utility>

namespace tavo::cli {

namespace {

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Progress::Progress(std::ostream& terminal, bool is_terminal, std::function<double()> now_seconds)
    : terminal_(terminal),
      is_terminal_(is_terminal),
      now_seconds_(now_seconds ? std::move(now_seconds) : steady_seconds) {
  if (!is_terminal_) return;
  start_seconds_ = now_seconds_();
  next_show_seconds_ = start_seconds_ + SHOW_AFTER_SECONDS;
}

void Progress::show(std::size_t done) {
  const double now = now_seconds_();
  if (now < next_show_seconds_) return;
  next_show_seconds_ = now + UPDATE_SECONDS;
  const double elapsed = now - start_seconds_;
  const auto per_second = static_cast<unsigned long long>(static_cast<double>(done) / elapsed);
  const std::string text =
      "tavo: " + std::to_string(done) + " lines, " + std::to_string(per_second) + " lines/s";
  terminal_ << '\r' << text;
  if (text.size() < shown_length_) terminal_ << std::string(shown_length_ - text.size(), ' ');
  if (text.size() > shown_length_) shown_length_ = text.size();
  terminal_.flush();
}

void Progress::finish() {
  if (shown_length_ == 0) return;
  terminal_ << '\r' << std::string(shown_length_, ' ') << '\r';
  terminal_.flush();
  shown_length_ = 0;
}

}  // namespace tavo::cli
