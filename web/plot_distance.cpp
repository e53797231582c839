#include "web/plot_distance.h"

#include <iterator>

#include "calculator/target_and_equivalents.h"
#include "calculator/text_to_number.h"
#include "model/units.h"

namespace tavo::web {

namespace {

constexpr int ROWS = static_cast<int>(std::size(equivalent_distances));
// The shortcut distances are the table's last two rows.
constexpr double MARATHON_KM = equivalent_distances[ROWS - 1].km;
constexpr double HALF_MARATHON_KM = equivalent_distances[ROWS - 2].km;

// The target field read the way the calculator reads it: through the form.
double target_km(const FormEntries& entries) {
  InMemoryForm form;
  form.enter(entries);
  char text[FIELD_TEXT_CAPACITY];
  form.read_text(TextField::target, text);
  double km = text_to_number(text);
  if (entries.target_in_miles) km = km * KM_PER_MILE;
  if (text[0] == 'm' || text[0] == 'M') km = MARATHON_KM;
  if (text[0] == 'h' || text[0] == 'H') km = HALF_MARATHON_KM;
  return km;
}

}  // namespace

double plot_distance(const FormEntries& entries, int row, bool in_miles) {
  double km = 0;
  if (row >= 0 && row < ROWS) km = equivalent_distances[row].km;
  if (row == PLOT_TARGET_ROW) km = target_km(entries);
  return in_miles ? km * MILES_PER_KM : km;
}

}  // namespace tavo::web
