// How `tavo --help` and the option library's errors look.
//
// The help fits 80 columns: descriptions are wrapped at word boundaries
// under their column, and an option shows its value's name only (the
// library's "Excludes:" notes are left out; the footer and the errors say
// which options go together). The usage line always names the program
// `tavo`, however it was started, and every message of the option library
// on standard error begins with "tavo: ". Words longer than a line stay
// whole on a line of their own.
//
//   wrap_text("a bb ccc", 4, 0)       -> "a bb\nccc"
//   wrap_text("one two three", 9, 2)  -> "one two\n  three"
//   wrap_text("", 10, 2)              -> ""
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>

namespace tavo::cli {

inline constexpr std::size_t HELP_WIDTH = 80;

// Breaks `text` into lines of at most `width` characters (counting the
// `indent` spaces that start every line after the first); line feeds
// already in the text are kept.
std::string wrap_text(const std::string& text, std::size_t width, std::size_t indent);

// Gives `app` the help layout and the error messages above.
void use_tavo_help(CLI::App& app);

}  // namespace tavo::cli
