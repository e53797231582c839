// Pixels of the screen, as the user sees them, and the recognition of the
// standard message-box icons among them.
//
// Under Wine in Xvfb the program draws into the same (virtual) screen that
// this process reads, so a region of the screen shows what a window painted.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavo_e2e {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, rows top-down
};

Pixels capture_screen(const RECT& screen_rect);
void save_bmp(const Pixels& pixels, const std::string& path);

// Share of the icon's opaque pixels that the region, drawn at the region's
// size, shows in another colour: 0 when it shows exactly the icon.
double icon_mismatch(const Pixels& shown, HICON icon);

enum class IconKind { warning, information, error, question, unknown };
const char* icon_kind_name(IconKind kind);

// Which standard icon the region shows, comparing only the pixels that each
// icon covers; unknown when none matches clearly.
IconKind recognise_standard_icon(const Pixels& shown);

}  // namespace tavo_e2e
