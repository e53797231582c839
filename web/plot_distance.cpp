/*
 * Picks a chart row's distance in km, then converts it to miles when asked. Table rows come from
 * equivalent_distances. The target and source rows are read through a fresh in-memory form, as the
 * calculator reads them.
 */
#include "web/plot_distance.h"

#include <iterator>

#include "calculator/answer.h"
#include "calculator/distance_text.h"
#include "model/units.h"

namespace tavo::web {

namespace {

constexpr int ROWS = static_cast<int>(std::size(equivalent_distances));

// A distance field read the way the calculator reads it: through the form.
double field_km(const FormEntries& entries, TextField field, bool in_miles) {
  InMemoryForm form;
  form.enter(entries);
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(field, text);
  // The field's own unit flag chooses how its text reads.
  return distance_text_km(text, in_miles ? DistanceUnit::miles : DistanceUnit::km);
}

}  // namespace

double plot_distance(const FormEntries& entries, int row, bool in_miles) {
  double km = 0;
  if (row >= 0 && row < ROWS) km = equivalent_distances[row].km;
  if (row == PLOT_TARGET_ROW) km = field_km(entries, TextField::target, entries.target_in_miles);
  if (row == PLOT_SOURCE_ROW) km = field_km(entries, TextField::distance, entries.distance_in_miles);
  // Any other row keeps 0.
  return in_miles ? km * MILES_PER_KM : km;
}

}  // namespace tavo::web
