/*
 * Compares the calculator dialog with one layout table, EXPECTED_CONTROLS, twice: once as the
 * template stored in the exe and once as the running dialog's child windows.
 * check_dialog_resources loads the exe as data, finds the dialog template in US English and walks
 * its header and then each control item with TemplateReader, recording a mismatch for each field
 * that differs; then it checks three icon groups. check_live_controls walks the live dialog's
 * children in order and checks identifier, class, the styles that survive creation, and
 * visibility. Both pair table row i with the i-th control, so one control out of place shows as
 * mismatches at every shifted slot.
 */
#include "tests/e2e/dialog_template_check.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "tests/e2e/calculator_window.h"
#include "tests/e2e/check_log.h"
#include "tests/e2e/gui_program.h"
#include "tests/e2e/text_codec.h"
#include "tests/e2e/wait.h"
#include "ui/resource.h"

namespace tavo_e2e {

namespace {

// Style sets as the template stores them; the template check compares them exactly, while on
// screen only the bits other than WS_BORDER and WS_VSCROLL are required.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD EDIT_STYLE = CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD LABEL_RIGHT = CHILD | SS_RIGHT | WS_GROUP;
constexpr DWORD RESULT_STYLE = CHILD | SS_CENTER | WS_GROUP;
constexpr DWORD LIST_STYLE = CHILD | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;

// Class atoms of a dialog template.
constexpr WORD BUTTON = 0x80, EDIT = 0x81, STATIC = 0x82, COMBO_BOX = 0x85;

// One row of the layout: identifier, the template's class atom and the class name GetClassName
// gives on screen, the exact template style, the rectangle in dialog units, and the text item.
struct ExpectedControl {
  int id;
  WORD class_atom;
  const char* class_name;
  DWORD style;
  short x, y, cx, cy;
  const char* text;  // nullptr: the badge icon's resource number instead
};

// Rows are in template order, which is also tab order; a row moved here must move in the resource
// too, or both checks report shifted mismatches.
const ExpectedControl EXPECTED_CONTROLS[25] = {
    {IDC_BADGE, STATIC, "Static", CHILD | SS_ICON, 125, 180, 18, 20, nullptr},
    {IDC_CLOSE, BUTTON, "Button", CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 184, 40, 14, "Close"},
    {IDC_ABOUT, BUTTON, "Button", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 180, 184, 40, 14, "About"},
    {IDC_GROUP, BUTTON, "Button", CHILD | BS_GROUPBOX, 10, 10, 250, 115, "Find TAVO"},
    {IDC_DISTANCE, EDIT, "Edit", EDIT_STYLE, 52, 25, 40, 12, ""},
    {IDC_DISTANCE_LABEL, STATIC, "Static", LABEL_RIGHT, 17, 27, 30, 10, "Distance:"},
    {IDC_DISTANCE_MILES, BUTTON, "Button", CHILD | BS_AUTORADIOBUTTON | WS_TABSTOP, 97, 20, 30, 10, "Miles"},
    {IDC_DISTANCE_KM, BUTTON, "Button", CHILD | BS_AUTORADIOBUTTON, 97, 35, 25, 10, "km"},
    {IDC_HOURS, EDIT, "Edit", EDIT_STYLE, 52, 50, 40, 12, ""},
    {IDC_HOURS_LABEL, STATIC, "Static", LABEL_RIGHT, 17, 52, 30, 10, "Hours:"},
    {IDC_MINUTES, EDIT, "Edit", EDIT_STYLE, 52, 75, 40, 12, ""},
    {IDC_MINUTES_LABEL, STATIC, "Static", LABEL_RIGHT, 17, 77, 30, 10, "Minutes:"},
    {IDC_SECONDS, EDIT, "Edit", EDIT_STYLE, 52, 100, 40, 12, ""},
    {IDC_SECONDS_LABEL, STATIC, "Static", LABEL_RIGHT, 17, 102, 30, 10, "Seconds:"},
    {IDC_TARGET, EDIT, "Edit", EDIT_STYLE, 180, 25, 40, 12, ""},
    {IDC_TARGET_LABEL, STATIC, "Static", CHILD | SS_CENTER | WS_GROUP, 145, 23, 30, 20, "Optional Target:"},
    {IDC_TARGET_MILES, BUTTON, "Button", CHILD | BS_AUTORADIOBUTTON | WS_TABSTOP, 225, 20, 30, 10, "Miles"},
    {IDC_TARGET_KM, BUTTON, "Button", CHILD | BS_AUTORADIOBUTTON, 225, 35, 25, 10, "km"},
    {IDC_CALCULATE, BUTTON, "Button", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 180, 60, 40, 15, "Calculate"},
    {IDC_RESULT_TAVO, STATIC, "Static", RESULT_STYLE, 15, 135, 115, 10, "Resultant TAVO"},
    {IDC_TARGET_TIME, STATIC, "Static", RESULT_STYLE, 140, 135, 115, 10, "Target Finish Time"},
    {IDC_TRAINING, COMBO_BOX, "ComboBox", LIST_STYLE, 21, 155, 105, 95, ""},
    {IDC_EQUIVALENTS, COMBO_BOX, "ComboBox", LIST_STYLE, 147, 155, 105, 95, ""},
    {IDC_PACE_MILE, STATIC, "Static", RESULT_STYLE, 150, 85, 97, 10, "Pace per mile"},
    {IDC_PACE_KM, STATIC, "Static", RESULT_STYLE, 149, 102, 96, 10, "Pace per km"},
};

// The caption is only required to start with this and to be longer than it.
constexpr char CAPTION_START[] = "TAVO Calculator, ";

// Reads a DLGTEMPLATE (the classic form) field by field.
class TemplateReader {
 public:
  // The reader does not own the bytes; they stay valid while the module is loaded, and
  // check_dialog_resources frees it only after the last read.
  TemplateReader(const BYTE* data, DWORD size) : data_(data), size_(size) {}
  WORD word() {
    // Every read goes through word, so a template shorter than its fields claim ends the check
    // with a Failure instead of reading past the resource.
    if (pos_ + 2 > size_) fail("the dialog template ends early");
    // Little-endian, low byte first: bytes 0x19 0x00 give 25.
    WORD w = static_cast<WORD>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return w;
  }
  // The two word() calls are separate statements so the low word is read first; inside one
  // expression their order would be unspecified.
  DWORD dword() { DWORD low = word(); return low | (static_cast<DWORD>(word()) << 16); }
  short coordinate() { return static_cast<short>(word()); }
  // A string or an ordinal: an ordinal comes back as "#number".
  std::string text_or_ordinal() {
    WORD first = word();
    // 0xFFFF marks an ordinal whose number is the next word, so a class atom 0x80 reads back as
    // "#128".
    if (first == 0xFFFF) return "#" + std::to_string(word());
    std::wstring wide;
    // Otherwise the first word is already the first character and the text runs to a zero word; a
    // lone zero word gives "".
    for (WORD c = first; c != 0; c = word()) wide += static_cast<wchar_t>(c);
    return bytes_from_wide(wide);
  }
  // Rounds up to a multiple of 4: position 41 becomes 44, and 44 stays 44.
  void align_dword() { pos_ = (pos_ + 3) & ~static_cast<size_t>(3); }

 private:
  const BYTE* data_;
  DWORD size_;
  size_t pos_ = 0;
};

// Reads the group's directory: bytes 4-5 hold the image count, and the first 14-byte entry starts
// at offset 6 with width, height, colour count, reserved byte, a planes word, then the bit count
// at entry bytes 6-7.
void check_icon_group(CheckLog& log, HMODULE module, int group) {
  const std::string name = "icon group " + std::to_string(group);
  HRSRC found = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_GROUP_ICON), MAKEINTRESOURCEW(group),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  log.expect(found != nullptr, name + " exists, in English (United States)");
  // A missing group is one mismatch, and the image checks are skipped rather than reading a
  // resource that was not found.
  if (!found) return;
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  const WORD count = static_cast<WORD>(data[4] | (data[5] << 8));
  // The classic image first, then five with alpha (tests/e2e/exe_resources_test.py checks those).
  log.expect(count == 6, name + " holds six images");
  const BYTE* entry = data + 6;
  const WORD bits = static_cast<WORD>(entry[6] | (entry[7] << 8));
  log.expect(entry[0] == 32 && entry[1] == 32, name + "'s first image is 32 x 32");
  // Sixteen colours must show both as a colour count of 16 and as 4 bits per pixel.
  log.expect(entry[2] == 16 && bits == 4, name + "'s first image has 16 colours");
}

}  // namespace

void check_dialog_resources(CheckLog& log, const std::string& exe_path) {
  // LOAD_LIBRARY_AS_DATAFILE maps the resources without running any code from the exe.
  HMODULE module = LoadLibraryExA(exe_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) fail("cannot open " + exe_path + " to read its resources");
  HRSRC found = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_DIALOG), MAKEINTRESOURCEW(IDD_CALCULATOR),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  // The module is freed before failing, so it is not left loaded.
  if (!found) {
    FreeLibrary(module);
    fail("no dialog template 101 in English (United States)");
  }
  TemplateReader reader(static_cast<const BYTE*>(LockResource(LoadResource(module, found))),
                        SizeofResource(module, found));
  // Header fields must be read in file order: style, extended style, item count, then x, y, cx,
  // cy.
  const DWORD style = reader.dword();
  reader.dword();  // extended style
  const WORD control_count = reader.word();
  const short x = reader.coordinate(), y = reader.coordinate();
  const short cx = reader.coordinate(), cy = reader.coordinate();
  log.expect(style == (WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT),
             "dialog style is pop-up, caption, modal frame, font and nothing else (got " +
                 std::to_string(style) + ")");
  log.expect(x == 0 && y == 0 && cx == 269 && cy == 210, "dialog rectangle is 0, 0, 269 x 210");
  // Menu and class are each expected as an empty string, one zero word; an ordinal would read as
  // "#n" and mismatch.
  log.expect_equal(reader.text_or_ordinal(), "", "dialog menu");
  log.expect_equal(reader.text_or_ordinal(), "", "dialog class");
  const std::string caption = reader.text_or_ordinal();
  log.expect(caption.compare(0, sizeof CAPTION_START - 1, CAPTION_START) == 0 &&
                 caption.size() > sizeof CAPTION_START - 1,
             "caption " + json_string(caption) + " is \"TAVO Calculator, \" and a notice");
  // The point size and face name are present only when DS_SETFONT is set, so these reads rely on
  // the style checked above.
  log.expect(reader.word() == 8, "font size is 8 points");
  log.expect_equal(reader.text_or_ordinal(), "MS Sans Serif", "font");
  log.expect(control_count == 25, "the template has 25 controls");
  // At most 25 items are read, one per table row; a smaller count checks only the items present.
  for (int i = 0; i < control_count && i < 25; ++i) {
    const ExpectedControl& expected = EXPECTED_CONTROLS[i];
    const std::string which = "control #" + std::to_string(i + 1) + " (" + std::to_string(expected.id) + ")";
    // Each item begins on a 4-byte boundary; without this, reading after an odd-length text would
    // start inside the padding.
    reader.align_dword();
    const DWORD control_style = reader.dword();
    reader.dword();  // extended style
    const short left = reader.coordinate(), top = reader.coordinate();
    const short width = reader.coordinate(), height = reader.coordinate();
    const WORD id = reader.word();
    const std::string control_class = reader.text_or_ordinal();
    const std::string text = reader.text_or_ordinal();
    // Skips any creation data after the texts; with none the count is zero and nothing is skipped.
    const WORD extra = reader.word();
    for (WORD skip = 0; skip < extra; skip += 2) reader.word();
    log.expect(id == expected.id, which + " has identifier " + std::to_string(expected.id) + " (got " +
                                      std::to_string(id) + ")");
    // Classes are compared as ordinals, so an Edit is expected as "#129".
    log.expect_equal(control_class, "#" + std::to_string(expected.class_atom), which + " class");
    log.expect(control_style == expected.style, which + " style " + std::to_string(expected.style) +
                                                    " (got " + std::to_string(control_style) + ")");
    log.expect(left == expected.x && top == expected.y && width == expected.cx && height == expected.cy,
               which + " rectangle");
    // The badge's text item is its icon's resource ordinal, so a nullptr in the table becomes "#"
    // followed by IDI_BADGE.
    log.expect_equal(text, expected.text ? expected.text : "#" + std::to_string(IDI_BADGE), which + " text");
  }
  // The module stays loaded until all three groups are checked.
  for (int group : {IDI_PROGRAM, IDI_BADGE, IDI_FINISH_FLAG}) check_icon_group(log, module, group);
  FreeLibrary(module);
}

void check_live_controls(CheckLog& log, const CalculatorWindow& window) {
  std::vector<HWND> children;
  // GW_CHILD then GW_HWNDNEXT walks the children in z order, top first, which for a dialog is the
  // order it created them from the template.
  for (HWND child = GetWindow(window.dialog(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  log.expect(children.size() == 25, "the dialog has 25 child windows (got " + std::to_string(children.size()) + ")");
  // At most 25 children are compared, so a surplus child never indexes past the table.
  for (size_t i = 0; i < children.size() && i < 25; ++i) {
    const ExpectedControl& expected = EXPECTED_CONTROLS[i];
    const std::string which = "window #" + std::to_string(i + 1) + " in tab order";
    log.expect(GetDlgCtrlID(children[i]) == expected.id,
               which + " has identifier " + std::to_string(expected.id) + " (got " +
                   std::to_string(GetDlgCtrlID(children[i])) + ")");
    // A difference of letter case in the reported class name does not count as a mismatch.
    log.expect(_stricmp(window_class(children[i]).c_str(), expected.class_name) == 0,
               which + " is a " + expected.class_name + " (got " + window_class(children[i]) + ")");
    // An edit turns its border into a sunken edge and a drop-down list moves
    // its scroll bar to the list: those two bits are not kept on screen.
    const DWORD kept_styles = expected.style & ~(WS_BORDER | WS_VSCROLL);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(children[i], GWL_STYLE));
    // Only the kept bits must be set; bits the system adds on creation are allowed.
    log.expect((style & kept_styles) == kept_styles, which + " has its template styles");
    log.expect(IsWindowVisible(children[i]) != FALSE, which + " is visible");
  }
}

}  // namespace tavo_e2e
