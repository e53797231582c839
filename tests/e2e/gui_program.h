// One run of the calculator program under test.
//
// Starting it launches the exe and waits (bounded) until its dialog is on
// screen and ready for input. The destructor ends a program still running,
// so no run outlives its scenario, even one that failed half-way.
#pragma once

#include <windows.h>

#include <string>

namespace tavo_e2e {

class GuiProgram {
 public:
  explicit GuiProgram(const std::string& exe_path);
  ~GuiProgram();
  GuiProgram(const GuiProgram&) = delete;
  GuiProgram& operator=(const GuiProgram&) = delete;

  HWND dialog() const { return dialog_; }
  DWORD thread_id() const { return thread_id_; }
  DWORD process_id() const { return process_id_; }

  bool has_exited() const;
  // Waits (bounded) for the program to end by itself; returns its exit code.
  DWORD wait_for_exit(const std::string& why);

 private:
  PROCESS_INFORMATION process_{};
  DWORD thread_id_ = 0;
  DWORD process_id_ = 0;
  HWND dialog_ = nullptr;
};

// The class name of a window ("#32770" for a dialog or a message box).
std::string window_class(HWND window);

// Number of running processes whose image has this file name.
int count_processes_named(const std::string& file_name);

}  // namespace tavo_e2e
