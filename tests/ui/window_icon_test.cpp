// set_program_icon puts the program's icon on a window, large and small,
// each the image drawn for its size with its alpha channel (not the classic
// 16-colour one, nor a stretched one). This test program carries icon
// group IDI_PROGRAM itself (window_icon_test.rc), as the real program does.
#include "ui/window_icon.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "ui/resource.h"

namespace {

struct IconFacts {
  int width = 0;
  int bits_per_pixel = 0;
};

IconFacts facts_of(HICON icon) {
  IconFacts facts;
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return facts;
  BITMAP colour{};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof colour, &colour)) {
    facts.width = colour.bmWidth;
    facts.bits_per_pixel = colour.bmBitsPixel;
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return facts;
}

TEST(ProgramIcon, SetOnTheWindowLargeAndSmall) {
  HWND window = CreateWindowExW(0, L"STATIC", L"icon test", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0) << "a new window has no icon yet";

  tavo_ui::set_program_icon(window);

  const struct {
    WPARAM which;
    int size;
  } kinds[] = {{ICON_BIG, GetSystemMetrics(SM_CXICON)}, {ICON_SMALL, GetSystemMetrics(SM_CXSMICON)}};
  for (const auto& kind : kinds) {
    const HICON icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind.which, 0));
    ASSERT_NE(icon, nullptr) << "icon " << kind.which;
    const IconFacts facts = facts_of(icon);
    EXPECT_EQ(facts.width, kind.size) << "icon " << kind.which;
    // Wine and Windows keep an icon with alpha as a 32-bit bitmap.
    EXPECT_EQ(facts.bits_per_pixel, 32) << "icon " << kind.which;
  }
  DestroyWindow(window);
}

}  // namespace
