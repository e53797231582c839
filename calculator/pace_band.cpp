#include "calculator/pace_band.h"

#include <cmath>

#include "model/time_split.h"
#include "model/units.h"
#include "numtext/result_format.h"
#include "numtext/result_text.h"

namespace tavo {

namespace {

constexpr double ONE_METRE_KM = 0.001;
constexpr double PER_CENT = 100;
const std::string HALFWAY_LABEL = "Halfway ";
const std::string FINISH_LABEL = "Finish  ";
// A row's seconds: the one conversion a row makes of its own.
const ResultFormat TENTHS_OF_SECONDS(":%04.1f");
const ResultFormat WHOLE_SECONDS(":%02.0f");

// A pace in minutes as all its minutes and tenths of a second.
ResultText pace_text(double pace_min, const char* unit) {
  if (pace_min == 0) return format_result("  --:--/%s", {unit});
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(pace_min, hours, minutes, seconds);
  minutes = hours * MINUTES_PER_HOUR + minutes;
  return format_result("%2.0f:%04.1f/%s", {minutes, seconds, unit});
}

ResultText heading(const BandSpacing& spacing, double split_percent) {
  const char* unit = spacing.in_miles ? "mi" : "km";
  if (split_percent == 0) return format_result("Pace band, every %1.0f %s, even", {spacing.every, unit});
  if (split_percent < 0) {
    return format_result("Pace band, every %1.0f %s, %1.1f%% negative split",
                         {spacing.every, unit, -split_percent});
  }
  return format_result("Pace band, every %1.0f %s, %1.1f%% positive split",
                       {spacing.every, unit, split_percent});
}

// "%2.0f" and "%02.0f" of the whole numbers 0 to 99, written once by the
// number texts: a band's rows are mostly such hours, minutes and labels,
// and only their seconds need a conversion of their own.
class WholeNumberTexts {
 public:
  WholeNumberTexts() {
    for (int n = 0; n < COUNT; ++n) {
      spaced_[n] = format_result("%2.0f", {static_cast<double>(n)}).text;
      zero_padded_[n] = format_result("%02.0f", {static_cast<double>(n)}).text;
    }
  }

  // Appends the text of `value` as "%2.0f" (or "%02.0f"), from the table
  // when it holds it, else written afresh.
  void append(std::string& out, double value, bool zero_padded) const {
    if (value >= 0 && value < COUNT && value == static_cast<double>(static_cast<int>(value))) {
      out += (zero_padded ? zero_padded_ : spaced_)[static_cast<int>(value)];
      return;
    }
    const ResultText text = format_result(zero_padded ? "%02.0f" : "%2.0f", {value});
    out.append(text.text, text.length);
  }

 private:
  static constexpr int COUNT = 100;
  std::string spaced_[COUNT];
  std::string zero_padded_[COUNT];
};

const WholeNumberTexts& whole_number_texts() {
  static const WholeNumberTexts texts;
  return texts;
}

// The label, then what split_line (time_texts.h) writes after it: the time
// right-aligned in eight characters, in its three formats, carried the same
// way; whole hours and minutes come from the table.
void append_split_time(std::string& out, double time_min) {
  if (time_min == 0) {
    out += "   --:--";
    return;
  }
  const WholeNumberTexts& whole = whole_number_texts();
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  split_minutes(time_min, hours, minutes, seconds);
  if (hours == 0 && minutes < 10) {
    out += ' ';
    whole.append(out, minutes, false);
    const ResultText text = format_result(TENTHS_OF_SECONDS, {seconds});
    out.append(text.text, text.length);
    return;
  }
  carry_whole_second(hours, minutes, seconds);
  if (hours != 0) {
    whole.append(out, hours, false);
    out += ':';
    whole.append(out, minutes, true);
  } else {
    out += "   ";
    whole.append(out, minutes, false);
  }
  const ResultText text = format_result(WHOLE_SECONDS, {seconds});
  out.append(text.text, text.length);
}

class Band {
 public:
  Band(double distance_km, double goal_min, const BandSpacing& spacing, double split_percent)
      : distance_km_(distance_km), goal_min_(goal_min) {
    const char* unit = spacing.in_miles ? "mi" : "km";
    const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
    const double first_half_slowing = -split_percent / PER_CENT;
    lead_min_ = goal_min * first_half_slowing;
    // Two paces a band: each written once.
    first_half_pace_ = "  ";
    first_half_pace_ += pace_text(goal_min * (1 + first_half_slowing) * (unit_km / distance_km), unit).text;
    second_half_pace_ = "  ";
    second_half_pace_ += pace_text(goal_min * (1 - first_half_slowing) * (unit_km / distance_km), unit).text;
  }

  void add_row(std::vector<std::string>& lines, const std::string& label, double at_km) const {
    const double half_km = distance_km_ * 0.5;
    const double time_min = at_km == distance_km_
                                ? goal_min_
                                : goal_min_ * (at_km / distance_km_) +
                                      lead_min_ * (std::fmin(at_km, distance_km_ - at_km) / distance_km_);
    std::string line;
    line.reserve(32);
    line += label;
    append_split_time(line, time_min);
    line += at_km <= half_km ? first_half_pace_ : second_half_pace_;
    lines.push_back(std::move(line));
  }

 private:
  double distance_km_;
  double goal_min_;
  double lead_min_ = 0;
  std::string first_half_pace_;
  std::string second_half_pace_;
};

}  // namespace

std::vector<std::string> pace_band_lines(double distance_km, double goal_min, const BandSpacing& spacing,
                                         double split_percent) {
  const Band band(distance_km, goal_min, spacing, split_percent);
  const double unit_km = spacing.in_miles ? KM_PER_MILE : 1;
  const double half_km = distance_km * 0.5;
  std::vector<std::string> lines;
  lines.reserve(64);
  lines.emplace_back(heading(spacing, split_percent).text);
  const WholeNumberTexts& whole = whole_number_texts();
  const char* const unit_label = spacing.in_miles ? " mi  " : " km  ";
  std::string label;
  bool halfway_shown = false;
  // A spacing under 1 (outside the contract) would never reach the finish:
  // no marks then, only halfway and the finish.
  const bool has_marks = spacing.every >= 1;
  for (double count = 1; has_marks; count = count + 1) {
    const double mark = count * spacing.every;
    const double mark_km = mark * unit_km;
    if (!(distance_km - mark_km > ONE_METRE_KM)) break;
    if (!halfway_shown && mark_km + ONE_METRE_KM >= half_km) {
      band.add_row(lines, HALFWAY_LABEL, half_km);
      halfway_shown = true;
    }
    if (std::fabs(mark_km - half_km) <= ONE_METRE_KM) continue;
    label = ' ';
    whole.append(label, mark, false);
    label += unit_label;
    band.add_row(lines, label, mark_km);
  }
  if (!halfway_shown) band.add_row(lines, HALFWAY_LABEL, half_km);
  band.add_row(lines, FINISH_LABEL, distance_km);
  return lines;
}

}  // namespace tavo
