/*
 * Presses a dialog button from a helper thread and answers, one at a time, the message boxes its
 * command opens. ButtonPress sends BM_CLICK on its own thread, which stays blocked while the
 * program's command runs, boxes included. Meanwhile press_and_answer_boxes polls the program's
 * thread for dialog-class windows other than the calculator, reads each box's caption, text,
 * visible button labels and icon, then clicks its OK. It fails when no box is open and the command
 * has gone past its limit, or when two boxes are open together.
 */
#include "tests/e2e/message_boxes.h"

#include <algorithm>

#include "tests/e2e/calculator_window.h"
#include "tests/e2e/gui_program.h"
#include "tests/e2e/text_codec.h"
#include "tests/e2e/wait.h"

namespace tavo_e2e {

namespace {

constexpr DWORD COMMAND_LIMIT_MS = 30000;

// This wait does not judge the command; press_and_answer_boxes times the idle periods itself.
DWORD WINAPI send_click(LPVOID button) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(static_cast<HWND>(button), BM_CLICK, 0, 0, SMTO_NORMAL, 10 * 60 * 1000, &ignored);
  return 0;
}

struct BoxSearch {
  HWND dialog;
  std::vector<HWND> boxes;
};

// Collects each visible dialog-class window of the thread except the calculator itself; returning
// TRUE keeps the enumeration going to the end.
BOOL CALLBACK collect_box(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<BoxSearch*>(search_address);
  if (window != search->dialog && IsWindowVisible(window) && window_class(window) == "#32770") {
    search->boxes.push_back(window);
  }
  return TRUE;
}

std::string window_text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, time_limit(20000), &length)) {
    fail("a message box does not answer");
  }
  // One extra wide character for the terminating null that WM_GETTEXT writes; the text is then cut
  // to the count it copied.
  std::wstring wide(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(&wide[0]), SMTO_NORMAL,
                      time_limit(20000), &copied);
  wide.resize(copied);
  return bytes_from_wide(wide);
}

struct BoxParts {
  std::vector<HWND> buttons;
  HWND icon = nullptr;
  HWND text = nullptr;
};

// Sorts a box's children by class: every Button is kept, a Static with SS_ICON is the icon, and
// the first other Static is taken as the text.
BOOL CALLBACK collect_part(HWND child, LPARAM parts_address) {
  auto* parts = reinterpret_cast<BoxParts*>(parts_address);
  const std::string kind = window_class(child);
  if (_stricmp(kind.c_str(), "Button") == 0) {
    parts->buttons.push_back(child);
  } else if (_stricmp(kind.c_str(), "Static") == 0) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
      parts->icon = child;
    } else if (!parts->text) {
      parts->text = child;
    }
  }
  return TRUE;
}

BoxParts parts_of(HWND box) {
  BoxParts parts;
  EnumChildWindows(box, collect_part, reinterpret_cast<LPARAM>(&parts));
  return parts;
}

IconKind icon_shown(HWND icon_control) {
  if (!icon_control) return IconKind::unknown;
  IconKind kind = IconKind::unknown;
  // The box may not have painted yet: ask for a repaint and look again.
  try {
    // A Failure from wait_for after five seconds becomes unknown, so an unrecognised icon is a
    // value to compare, not a failed scenario.
    wait_for(
        [&] {
          RedrawWindow(icon_control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
          RECT rect;
          GetWindowRect(icon_control, &rect);
          kind = recognise_standard_icon(capture_screen(rect));
          return kind != IconKind::unknown;
        },
        5000, "a recognisable icon");
  } catch (const Failure&) {
    return IconKind::unknown;
  }
  return kind;
}

}  // namespace

ButtonPress::ButtonPress(const CalculatorWindow& window, int button_id) {
  // The button's handle is looked up now, on the calling thread, and passed as the thread's
  // argument.
  thread_ = CreateThread(nullptr, 0, send_click, window.control(button_id), 0, nullptr);
  if (!thread_) fail("cannot start a thread to press a button");
}

ButtonPress::~ButtonPress() {
  // Bounded: a press still blocked after this is left running and only its handle is closed.
  WaitForSingleObject(thread_, time_limit(5000));
  CloseHandle(thread_);
}

bool ButtonPress::finished(DWORD wait_ms) const { return WaitForSingleObject(thread_, wait_ms) == WAIT_OBJECT_0; }

bool MessageBoxSeen::is_program_box(IconKind expected_icon) const {
  // A box counts as the program's own only with this exact caption, the expected icon and a single
  // OK button.
  return caption == "VAZAde" && icon == expected_icon && buttons.size() == 1 && buttons[0] == "OK";
}

std::string MessageBoxSeen::describe() const {
  std::string out = "box " + json_string(caption) + " icon " + icon_kind_name(icon) + " buttons [";
  for (size_t i = 0; i < buttons.size(); ++i) out += (i ? ", " : "") + json_string(buttons[i]);
  return out + "] text " + json_string(text);
}

std::vector<HWND> open_message_boxes(const CalculatorWindow& window) {
  BoxSearch search{window.dialog(), {}};
  EnumThreadWindows(window.thread_id(), collect_box, reinterpret_cast<LPARAM>(&search));
  return search.boxes;
}

HWND wait_for_new_message_box(const CalculatorWindow& window, const std::vector<HWND>& known) {
  HWND found = nullptr;
  wait_for(
      [&] {
        for (HWND box : open_message_boxes(window)) {
          if (std::find(known.begin(), known.end(), box) == known.end()) {
            found = box;
            return true;
          }
        }
        return false;
      },
      COMMAND_LIMIT_MS, "a message box to open");
  return found;
}

MessageBoxSeen read_message_box(HWND box) {
  BoxParts parts;
  wait_for(
      [&] {
        parts = parts_of(box);
        // Waits until the box has at least one button and a text control, since a box just created
        // may not have its children yet.
        return !parts.buttons.empty() && parts.text;
      },
      10000, "the message box's text and buttons");
  MessageBoxSeen seen;
  seen.caption = window_text(box);
  seen.text = window_text(parts.text);
  for (HWND button : parts.buttons) {
    if (!IsWindowVisible(button)) continue;
    std::string label = window_text(button);
    // Mnemonic ampersands are dropped, so "&OK" compares as "OK".
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    seen.buttons.push_back(label);
  }
  seen.icon = icon_shown(parts.icon);
  return seen;
}

void press_ok(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (!ok) fail("the message box has no OK button");
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(ok, BM_CLICK, 0, 0, SMTO_NORMAL, time_limit(20000), &ignored);
  // Returns only when the box is gone or hidden, so the next poll does not read it again.
  wait_for([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 20000, "the message box to close");
}

std::vector<MessageBoxSeen> press_and_answer_boxes(const CalculatorWindow& window, int button_id) {
  std::vector<MessageBoxSeen> seen;
  ButtonPress press(window, button_id);
  DWORD idle_since = GetTickCount();
  // Polls every 5 ms until the click's thread returns, which is when the command has finished.
  while (!press.finished(5)) {
    const std::vector<HWND> boxes = open_message_boxes(window);
    if (boxes.empty()) {
      // The limit counts from the press or from the last answered box, so a command that shows
      // several boxes gets a fresh limit after each.
      if (GetTickCount() - idle_since > time_limit(COMMAND_LIMIT_MS)) {
        fail("the program did not finish the command of button " + std::to_string(button_id));
      }
      continue;
    }
    if (boxes.size() > 1) fail("more than one message box open at once");
    seen.push_back(read_message_box(boxes[0]));
    press_ok(boxes[0]);
    idle_since = GetTickCount();
  }
  return seen;
}

}  // namespace tavo_e2e
