// Scenarios on the real window: the fresh dialog, About, typing into a
// list's edit area, Escape, Enter, Close, and a second calculation run while
// a warning of the first is open. Each starts the program anew and ends it.
#pragma once

#include <string>

namespace tavo_e2e {

class CheckLog;

void run_behaviour_checks(CheckLog& log, const std::string& exe_path);

}  // namespace tavo_e2e
