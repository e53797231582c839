/*
 * Reports failures as Failure exceptions and polls with a scaled time limit. Between polls the
 * pause doubles from 1 ms up to 32 ms.
 */
#include "tests/e2e/wait.h"

#include <cstdlib>

namespace tavo_e2e {

void fail(const std::string& what) { throw Failure(what); }

DWORD time_limit(DWORD milliseconds) {
  const char* scale_text = std::getenv("TAVO_E2E_TIME_SCALE");
  double scale = scale_text ? std::atof(scale_text) : 1.0;
  // atof gives 0 for unreadable text, so such text, zero, a negative scale or NaN all fall back to
  // 1.
  if (!(scale > 0)) scale = 1.0;
  return static_cast<DWORD>(milliseconds * scale);
}

void wait_for(const std::function<bool()>& done, DWORD limit_ms, const std::string& what) {
  const DWORD limit = time_limit(limit_ms);
  const DWORD start = GetTickCount();
  DWORD pause = 1;
  while (!done()) {
    // Unsigned subtraction keeps the elapsed time right even across a GetTickCount wraparound.
    if (GetTickCount() - start > limit) {
      fail("timed out after " + std::to_string(limit) + " ms waiting for " + what);
    }
    Sleep(pause);
    if (pause < 20) pause *= 2;
  }
}

}  // namespace tavo_e2e
