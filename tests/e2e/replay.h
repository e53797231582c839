// Replay of JSON Lines requests through the real dialog.
//
// Each request is entered into a fresh dialog (either a newly started
// program, or the running one put back into its fresh state), Calculate is
// pressed, every warning box is read and dismissed in the order shown, and
// the answer line is written from what the controls then hold. A line that
// is not a valid request gets an error line. Returns the number of requests
// whose message boxes were not the program's warnings (wrong caption, icon
// or buttons); those are reported on standard error.
#pragma once

#include <string>

namespace tavo_e2e {

struct ReplayOptions {
  std::string exe_path, requests_path, answers_path;
  bool restart_for_each_request = false;
};

int replay_requests(const ReplayOptions& options);

}  // namespace tavo_e2e
