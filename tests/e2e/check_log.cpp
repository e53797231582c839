/*
 * Runs named scenarios and keeps their verdicts. run zeroes the per-scenario mismatch count, calls
 * the scenario and counts a thrown Failure as one more mismatch. expect and expect_equal add to
 * the same count while the scenario goes on, so any nonzero count at the end files the scenario as
 * failed.
 */
#include "tests/e2e/check_log.h"

#include <cstdio>

#include "tests/e2e/text_codec.h"
#include "tests/e2e/wait.h"

namespace tavo_e2e {

void CheckLog::run(const std::string& name, const std::function<void()>& scenario) {
  mismatches_in_scenario_ = 0;
  std::printf("[ RUN  ] %s\n", name.c_str());
  // Flushed so the RUN line is already out if the scenario then hangs.
  std::fflush(stdout);
  try {
    scenario();
  } catch (const Failure& failure) {
    std::printf("  failure: %s\n", failure.what());
    ++mismatches_in_scenario_;
  }
  if (mismatches_in_scenario_ == 0) {
    ++passed_;
    std::printf("[  OK  ] %s\n", name.c_str());
  } else {
    ++failed_;
    std::printf("[ FAIL ] %s\n", name.c_str());
  }
  std::fflush(stdout);
}

void CheckLog::expect(bool holds, const std::string& what) {
  if (holds) return;
  ++mismatches_in_scenario_;
  std::printf("  mismatch: %s\n", what.c_str());
}

void CheckLog::expect_equal(const std::string& actual, const std::string& expected,
                            const std::string& what) {
  expect(actual == expected,
         what + ": expected " + json_string(expected) + ", got " + json_string(actual));
}

void CheckLog::print_summary() const {
  std::printf("e2e: %d passed, %d failed\n", passed_, failed_);
  std::fflush(stdout);
}

}  // namespace tavo_e2e
