// Bounded waiting for the program under test.
//
// Every wait has a limit and a description; running past the limit throws a
// Failure that says what was awaited and for how long, so a hung or slow
// program gives a clear message instead of a stuck test run. Limits are
// generous (a loaded machine, Wine's first start) and scaled by the
// environment variable TAVO_E2E_TIME_SCALE when that is set.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace tavo_e2e {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& what);

// Milliseconds, after scaling.
DWORD time_limit(DWORD milliseconds);

// Polls `done` until it returns true; throws after `limit_ms` (scaled).
void wait_for(const std::function<bool()>& done, DWORD limit_ms, const std::string& what);

}  // namespace tavo_e2e
