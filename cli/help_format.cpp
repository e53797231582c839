#include "cli/help_format.h"

#include <memory>
#include <sstream>
#include <vector>

namespace tavo::cli {

namespace {

constexpr char PROGRAM[] = "tavo";
// Where descriptions start: wide enough for "  --distances LIST".
constexpr std::size_t OPTION_COLUMN = 22;

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() { column_width(OPTION_COLUMN); }

  std::string make_description(const CLI::App* app) const override {
    const std::string& description = app->get_description();
    return description.empty() ? std::string() : wrap_text(description, HELP_WIDTH, 0) + "\n";
  }

  // "Usage: tavo [OPTIONS] [DISTANCE TIME]", whatever argv[0] was.
  std::string make_usage(const CLI::App* app, std::string /*name*/) const override {
    std::string usage = get_label("Usage") + ": " + PROGRAM + " [" + get_label("OPTIONS") + "]";
    for (const CLI::Option* positional :
         app->get_options([](const CLI::Option* option) { return option->get_positional(); })) {
      usage += " [" + positional->get_type_name() + "]";
    }
    return wrap_text(usage, HELP_WIDTH, 4) + "\n";
  }

  // A positional shows what it takes ("DISTANCE TIME"), not its name.
  std::string make_option_name(const CLI::Option* option, bool is_positional) const override {
    return is_positional ? option->get_type_name() : CLI::Formatter::make_option_name(option, false);
  }

  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_positional()) return std::string();
    if (option->get_type_size() == 0) return std::string();  // a flag
    return " " + option->get_type_name();
  }

  std::string make_option(const CLI::Option* option, bool is_positional) const override {
    std::string name = "  " + make_option_name(option, is_positional) + make_option_opts(option);
    const std::string description = make_option_desc(option);
    std::string out = name;
    if (!description.empty()) {
      if (name.size() + 1 > OPTION_COLUMN) {
        out += "\n";
        name.clear();
      }
      out += std::string(OPTION_COLUMN - name.size(), ' ');
      // The first line starts at the column like the others: wrap as if it
      // were indented, then drop that indent.
      out += wrap_text(std::string(OPTION_COLUMN, ' ') + description, HELP_WIDTH, OPTION_COLUMN)
                 .substr(OPTION_COLUMN);
    }
    return out + "\n";
  }
};

}  // namespace

std::string wrap_text(const std::string& text, std::size_t width, std::size_t indent) {
  std::string out;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool first_line = true;
  while (std::getline(paragraphs, paragraph)) {
    if (!first_line) out += '\n';
    std::string line = first_line ? std::string() : std::string(indent, ' ');
    first_line = false;
    // A paragraph's leading spaces are part of its layout; keep them.
    const std::size_t lead = paragraph.find_first_not_of(' ');
    if (lead == std::string::npos) continue;
    line += paragraph.substr(0, lead);
    bool line_has_word = false;
    std::istringstream words(paragraph.substr(lead));
    std::string word;
    while (words >> word) {
      if (line_has_word && line.size() + 1 + word.size() > width) {
        out += line + '\n';
        line = std::string(indent, ' ');
        line_has_word = false;
      }
      if (line_has_word) line += ' ';
      line += word;
      line_has_word = true;
    }
    out += line;
  }
  return out;
}

void use_tavo_help(CLI::App& app) {
  app.formatter(std::make_shared<HelpFormatter>());
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string(PROGRAM) + ": " + error.what() + "\nRun tavo --help for more information.\n";
  });
}

}  // namespace tavo::cli
