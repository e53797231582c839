// The calculator dialog as the program file describes it and as it stands on
// screen, checked against the layout table: template language, styles,
// rectangle, font and caption; the 25 controls in template (tab) order with
// their identifiers, classes, styles, rectangles and texts; the three icon
// groups of one 32 x 32, 16-colour image each.
#pragma once

#include <string>

namespace tavo_e2e {

class CheckLog;
class CalculatorWindow;

void check_dialog_resources(CheckLog& log, const std::string& exe_path);
void check_live_controls(CheckLog& log, const CalculatorWindow& window);

}  // namespace tavo_e2e
