// The fixed texts that the dialog and the calculator share: what a fresh
// dialog shows before its first calculation, and the list headings with the
// prefixes that select them.
#pragma once

namespace tavo {

inline constexpr char INITIAL_INDEX_LINE[] = "Resultant TAVO";
inline constexpr char INITIAL_PACE_PER_MILE[] = "Pace per mile";
inline constexpr char INITIAL_PACE_PER_KM[] = "Pace per km";
inline constexpr char INITIAL_TARGET_TIME[] = "Target Finish Time";

inline constexpr char TRAINING_PACES_HEADING[] = "Training Paces";
inline constexpr char TRAINING_PACES_HEADING_PREFIX[] = "Tr";
inline constexpr char EQUIVALENTS_HEADING[] = "Common Equivalents";
inline constexpr char EQUIVALENTS_HEADING_PREFIX[] = "C";

// Longest text a user can type into a list's edit area.
inline constexpr int LIST_EDIT_LIMIT = 79;

}  // namespace tavo
