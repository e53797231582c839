/*
 * Produces pixels through a 32-bit top-down DIB section, either by copying a screen rectangle or
 * by drawing an icon on a solid background. To compare an icon with a capture, each standard icon
 * is drawn at the capture's size on black and again on white. Pixels that come out alike on both
 * backgrounds are the icon's opaque ones, and only those are compared with the capture.
 * recognise_standard_icon keeps the best-scoring candidate only when its score is low and clearly
 * ahead of the next best.
 */
#include "tests/e2e/screen_capture.h"

#include <cstdio>
#include <cstdlib>

#include "tests/e2e/wait.h"

namespace tavo_e2e {

namespace {

// Draws into a 32-bit top-down DIB and hands back its pixels.
template <class Draw>
Pixels render(int width, int height, Draw draw) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top-down, the order Pixels uses.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // `bits` points into the section's own memory, which stays valid until DeleteObject below.
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!memory || !bitmap) fail("cannot create a bitmap to draw in");
  HGDIOBJ previous = SelectObject(memory, bitmap);
  draw(memory, screen);
  // Makes sure queued GDI drawing has reached the bits before they are read directly.
  GdiFlush();
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  const auto* words = static_cast<const std::uint32_t*>(bits);
  pixels.rgb.assign(words, words + static_cast<size_t>(width) * height);
  // Clears the top byte that drawing may leave set, so every value is 0x00RRGGBB and renderings
  // compare equal to captures.
  for (auto& p : pixels.rgb) p &= 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

Pixels icon_on(HICON icon, int width, int height, COLORREF background) {
  return render(width, height, [&](HDC memory, HDC) {
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  });
}

// Largest difference over the three 8-bit channels, e.g. 0x102030 against 0x152010 gives 5, 0 and
// 32, so the result is 32.
int channel_distance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    if (d > worst) worst = d;
  }
  return worst;
}

// A standard icon the system cannot load scores 1.0, the worst mismatch, so it never wins.
double mismatch(const Pixels& shown, LPCWSTR standard_icon) {
  HICON icon = LoadIconW(nullptr, standard_icon);
  return icon ? icon_mismatch(shown, icon) : 1.0;
}

}  // namespace

double icon_mismatch(const Pixels& shown, HICON icon) {
  const Pixels on_black = icon_on(icon, shown.width, shown.height, RGB(0, 0, 0));
  const Pixels on_white = icon_on(icon, shown.width, shown.height, RGB(255, 255, 255));
  int opaque = 0, different = 0;
  // Both renderings have the capture's dimensions, so the index is valid in all three pixel sets.
  for (size_t i = 0; i < shown.rgb.size(); ++i) {
    // A pixel that changes by more than 8 between the two backgrounds is transparent or blended,
    // and takes no part in the comparison.
    if (channel_distance(on_black.rgb[i], on_white.rgb[i]) > 8) continue;
    ++opaque;
    // The capture is compared against the rendering on black, with a tolerance of 40 per channel.
    if (channel_distance(on_black.rgb[i], shown.rgb[i]) > 40) ++different;
  }
  // An icon with no opaque pixel at this size counts as a full mismatch.
  return opaque ? static_cast<double>(different) / opaque : 1.0;
}

Pixels capture_screen(const RECT& r) {
  // `r` is in screen coordinates, and BitBlt copies from the screen DC that render passes in.
  return render(r.right - r.left, r.bottom - r.top, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  });
}

void save_bmp(const Pixels& pixels, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot write " + path);
  const std::uint32_t image_size = static_cast<std::uint32_t>(pixels.rgb.size() * 4);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  header.bfSize = header.bfOffBits + image_size;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = pixels.width;
  // A top-down header again, and the pixel words are written as they are, since 32-bit rows need
  // no padding.
  info.biHeight = -pixels.height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = image_size;
  std::fwrite(&header, sizeof header, 1, file);
  std::fwrite(&info, sizeof info, 1, file);
  std::fwrite(pixels.rgb.data(), 4, pixels.rgb.size(), file);
  if (std::fclose(file) != 0) fail("cannot write " + path);
}

const char* icon_kind_name(IconKind kind) {
  switch (kind) {
    case IconKind::warning: return "warning";
    case IconKind::information: return "information";
    case IconKind::error: return "error";
    case IconKind::question: return "question";
    case IconKind::unknown: return "unknown";
  }
  // Reached only for a value outside the enumerators.
  return "unknown";
}

IconKind recognise_standard_icon(const Pixels& shown) {
  const struct { IconKind kind; LPCWSTR icon; } candidates[] = {
      {IconKind::warning, MAKEINTRESOURCEW(32515)},      // IDI_WARNING
      {IconKind::information, MAKEINTRESOURCEW(32516)},  // IDI_INFORMATION
      {IconKind::error, MAKEINTRESOURCEW(32513)},        // IDI_ERROR
      {IconKind::question, MAKEINTRESOURCEW(32514)}};    // IDI_QUESTION
  IconKind best = IconKind::unknown;
  // Scores start at 1.0, so a candidate must score below 1.0 to be chosen.
  double best_score = 1.0, runner_up = 1.0;
  for (const auto& candidate : candidates) {
    const double score = mismatch(shown, candidate.icon);
    // A new best pushes the old best down to runner-up, so the margin always compares the two
    // lowest scores.
    if (score < best_score) {
      runner_up = best_score;
      best_score = score;
      best = candidate.kind;
    } else if (score < runner_up) {
      runner_up = score;
    }
  }
  // The information and question icons share their blue disc: the glyph in
  // it is what tells them apart, a tenth or so of the pixels.
  return best_score < 0.03 && runner_up - best_score > 0.05 ? best : IconKind::unknown;
}

}  // namespace tavo_e2e
