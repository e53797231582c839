// Text conversions between the program's single-byte texts, the wide texts
// that cross process boundaries under Windows and Wine, and JSON strings.
//
// Field and result texts are bytes in the ANSI code page; a window of
// another process is read and written with the wide-character messages, and
// the bytes are converted on each side with the ANSI code page, so they
// arrive as typed. JSON strings follow the batch schema: code points up to
// U+00FF stand for the bytes of the same value, and output is escaped the
// way Python's json.dumps does with ensure_ascii.
#pragma once

#include <string>

namespace tavo_e2e {

std::wstring wide_from_bytes(const std::string& bytes);
std::string bytes_from_wide(const std::wstring& wide);

// A JSON string literal, quotes included, of the bytes taken as U+0000-U+00FF.
std::string json_string(const std::string& bytes);

}  // namespace tavo_e2e
