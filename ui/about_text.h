// The text of the About box: the program's name and date, the credits (the
// version first, from the project's), and the three hints on what the fields
// accept. Lines are joined by single line feeds with none at the end, as the
// message box lays them out.
#pragma once

#include "tavo_version.h"

namespace tavo_ui {

inline constexpr char ABOUT_TEXT[] =
    "TAVO Calculator, 25 Oct 2005\n"
    "Version " TAVO_VERSION ", by the TAVO Calculator developers\n"
    "It divides the oxygen cost of a race's average speed by the\n"
    "fraction of that effort a runner can hold for its duration,\n"
    "and turns the resulting index into times and training paces.\n"
    "Free to use, copy and share under the MIT licence; no warranty.\n"
    "\n"
    "Use m for marathon, h for half-marathon\n"
    "Fractional times and distances are allowed\n"
    "Empty fields are treated as zero";

}  // namespace tavo_ui
