#include "calculator/distance_text.h"

#include "model/units.h"
#include "numtext/text_to_number.h"

namespace tavo {

double distance_text_km(const char* text, DistanceUnit unit) {
  double km = text_to_number(text);
  if (unit == DistanceUnit::miles) km = km * KM_PER_MILE;
  if (unit == DistanceUnit::metres) km = km / METRES_PER_KM;
  if (text[0] == 'm' || text[0] == 'M') km = MARATHON_KM;
  if (text[0] == 'h' || text[0] == 'H') km = HALF_MARATHON_KM;
  return km;
}

}  // namespace tavo
