// Distance texts as the calculator reads them, and the distances it accepts.
//
// Units: kilometres. A distance text is the number of its text in the given
// unit, unless the text begins (before any white space is skipped) with m or
// M, which stands for the marathon, or h or H, for the half-marathon, in any
// unit. Nothing is reported: a text with no number is 0, and the checks of
// the request decide what to do with it.
//
//   ("5", km)      -> 5
//   ("3.1", miles) -> 3.1 * 1.609344
//   ("Half", km)   -> 21.097494;  (" m", km) -> 0
#pragma once

namespace tavo {

inline constexpr double MARATHON_KM = 42.194988;
inline constexpr double HALF_MARATHON_KM = 21.097494;
// Races outside these are refused: the model is not made for them.
inline constexpr double SHORTEST_KM = 1.5;
inline constexpr double LONGEST_KM = 50;

enum class DistanceUnit { km, miles, metres };

double distance_text_km(const char* text, DistanceUnit unit);

}  // namespace tavo
