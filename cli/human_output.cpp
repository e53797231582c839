#include "cli/human_output.h"

namespace tavo::cli {

void print_answer(const Answer& answer, std::ostream& out) {
  out << answer.index_line << '\n' << answer.pace_per_mile << '\n' << answer.pace_per_km << '\n';
  // With no target the field holds a single space: nothing to read.
  if (answer.target_time.find_first_not_of(' ') != std::string::npos) out << answer.target_time << '\n';
  for (const auto* lines : {&answer.training_paces, &answer.equivalents}) {
    out << '\n';
    for (const std::string& line : *lines) out << line << '\n';
  }
}

}  // namespace tavo::cli
