// Unit conversions shared by the model and the calculator.
//
// Distances are kilometres inside the program; miles appear only where the
// user chooses them and in paces per mile. Every division by 60 is done as a
// multiplication by ONE_SIXTIETH, so results match bit for bit wherever the
// program runs.
#pragma once

namespace tavo {

inline constexpr double KM_PER_MILE = 1.609344;
inline constexpr double MILES_PER_KM = 0.621371192237334;
inline constexpr double METRES_PER_KM = 1000;
inline constexpr double METRES_PER_MILE = 1609.344;
inline constexpr double ONE_SIXTIETH = 0.016666666666666666;
inline constexpr double SECONDS_PER_MINUTE = 60;
inline constexpr double MINUTES_PER_HOUR = 60;

}  // namespace tavo
