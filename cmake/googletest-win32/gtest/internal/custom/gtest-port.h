// GoogleTest customisation for MinGW's win32 thread model, which has no
// std::mutex or std::condition_variable. GoogleTest needs them only for its
// Notification, which its own thread tests use; this one waits on an atomic
// flag instead. Found before GoogleTest's empty customisation header through
// the include path of the Windows test build.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
 public:
  Notification() : notified_(false) {}
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true); }
  void WaitForNotification() {
    while (!notified_.load()) {
    }
  }

 private:
  std::atomic<bool> notified_;
};

}  // namespace internal
}  // namespace testing
