/*
 * Converts between bytes and wide text with the ANSI code page, calling the system conversion
 * twice each way: the first call measures the output length and the second fills a buffer of
 * exactly that size. json_string escapes byte by byte, taking each byte as one code point.
 */
#include "tests/e2e/text_codec.h"

#include <windows.h>

#include <cstdio>

namespace tavo_e2e {

std::wstring wide_from_bytes(const std::string& bytes) {
  // Empty input returns early because the conversion functions fail on a zero-length input.
  if (bytes.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0], length);
  return wide;
}

std::string bytes_from_wide(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                   nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], length, nullptr,
                      nullptr);
  return bytes;
}

std::string json_string(const std::string& bytes) {
  std::string out = "\"";
  // Taking each byte as unsigned char keeps bytes above 0x7F in 128–255, so %04x prints 00e9 and
  // not a sign-extended value.
  for (unsigned char c : bytes) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c >= 0x20 && c <= 0x7e) {
          out += static_cast<char>(c);
        } else {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace tavo_e2e
