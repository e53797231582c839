// The verdicts of the end-to-end checks.
//
// Each check is a named scenario; it passes when it runs to its end without
// a recorded mismatch or a Failure. Mismatches are printed as they are found,
// with the expected and the actual value, and the summary line at the end
// reads "e2e: N passed, N failed".
#pragma once

#include <functional>
#include <string>

namespace tavo_e2e {

class CheckLog {
 public:
  // Runs one scenario; a Failure thrown inside ends it as failed.
  void run(const std::string& name, const std::function<void()>& scenario);

  // Records a mismatch in the scenario being run, which goes on.
  void expect(bool holds, const std::string& what);
  void expect_equal(const std::string& actual, const std::string& expected, const std::string& what);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  void print_summary() const;

 private:
  int passed_ = 0;
  int failed_ = 0;
  int mismatches_in_scenario_ = 0;
};

}  // namespace tavo_e2e
