/*
 * Starts the program under test and holds its process. The constructor launches the exe, polls its
 * main thread's windows for a visible dialog whose caption starts with the calculator's prefix,
 * then requires that thread to answer one message before returning. The destructor ends a process
 * still running and closes both handles, so each GuiProgram owns its process for its whole
 * lifetime.
 */
#include "tests/e2e/gui_program.h"

#include <tlhelp32.h>

#include <cstring>
#include <vector>

#include "tests/e2e/wait.h"

namespace tavo_e2e {

namespace {

constexpr char CAPTION_START[] = "TAVO Calculator, ";

struct DialogSearch {
  HWND found = nullptr;
};

// EnumThreadWindows callback: returning FALSE stops at the first match, and a thread with no match
// leaves found null.
BOOL CALLBACK find_calculator_dialog(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<DialogSearch*>(search_address);
  char caption[256] = "";
  // A window without text leaves the buffer empty, which fails the prefix test.
  GetWindowTextA(window, caption, sizeof caption);
  if (IsWindowVisible(window) && window_class(window) == "#32770" &&
      std::strncmp(caption, CAPTION_START, sizeof CAPTION_START - 1) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::string window_class(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

GuiProgram::GuiProgram(const std::string& exe_path) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The path is quoted so one with spaces stays a single argument, and the vector gives
  // CreateProcessA the writable, null-terminated buffer it needs.
  std::vector<char> command_line(exe_path.begin(), exe_path.end());
  command_line.insert(command_line.begin(), '"');
  command_line.push_back('"');
  command_line.push_back('\0');
  if (!CreateProcessA(exe_path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    fail("cannot start " + exe_path + " (error " + std::to_string(GetLastError()) + ")");
  }
  thread_id_ = process_.dwThreadId;
  process_id_ = process_.dwProcessId;
  wait_for(
      [&] {
        // Checked on every poll, so a program that exits early fails at once rather than after the
        // two-minute limit.
        if (has_exited()) fail("the program ended before its dialog appeared");
        DialogSearch search;
        EnumThreadWindows(thread_id_, find_calculator_dialog, reinterpret_cast<LPARAM>(&search));
        dialog_ = search.found;
        return dialog_ != nullptr;
      },
      120000, "the calculator dialog to appear");
  // The dialog is shown once WM_INITDIALOG has run; a message answered by
  // its thread means the modal loop is running.
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(dialog_, WM_NULL, 0, 0, SMTO_NORMAL, time_limit(30000), &ignored)) {
    fail("the calculator dialog does not answer messages");
  }
}

GuiProgram::~GuiProgram() {
  if (!has_exited()) {
    TerminateProcess(process_.hProcess, 1);
    // Waits, bounded, for the termination to take effect before the handles are closed.
    WaitForSingleObject(process_.hProcess, time_limit(10000));
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool GuiProgram::has_exited() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

DWORD GuiProgram::wait_for_exit(const std::string& why) {
  if (WaitForSingleObject(process_.hProcess, time_limit(20000)) != WAIT_OBJECT_0) {
    fail("the program did not end after " + why);
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

int count_processes_named(const std::string& file_name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) fail("cannot list processes");
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  // Image names are matched without regard to case and every match counts, so two runs of the same
  // exe give 2.
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, file_name.c_str()) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

}  // namespace tavo_e2e
