#include "calculator/time_texts.h"

#include <cmath>

#include "numtext/result_format.h"

namespace tavo {

namespace {

const ResultFormat NO_TARGET_TIME(" ");
const ResultFormat NO_FINITE_TARGET_TIME("Target time: --:--");
const ResultFormat TARGET_TIME_HOURS("Target time: %2.0f:%02.0f:%02.0f");
const ResultFormat TARGET_TIME_MINUTES("Target time: %2.0f:%02.0f");

// A label and a time in the format its size calls for.
struct TimeLineFormats {
  ResultFormat hours;    // an hour or more
  ResultFormat minutes;  // ten to 59 minutes
  ResultFormat tenths;   // under ten minutes
  ResultFormat no_time;
};

const TimeLineFormats EQUIVALENT_LINE = {
    ResultFormat("%s    %2.0f:%02.0f:%02.0f"),
    ResultFormat("%s         %2.0f:%02.0f"),
    ResultFormat("%s           %2.0f:%04.1f"),
    ResultFormat("%s         --:--"),
};
const TimeLineFormats TIME_ALONE = {
    ResultFormat("%s%.0f:%02.0f:%02.0f"),
    ResultFormat("%s%.0f:%02.0f"),
    ResultFormat("%s%.0f:%04.1f"),
    ResultFormat("%s--:--"),
};
const ResultFormat RACE_PACE_ALONE("%.0f:%04.1f");
const ResultFormat NO_PACE("--:--");
const TimeLineFormats SPLIT_LINE = {
    ResultFormat("%s%2.0f:%02.0f:%02.0f"),
    ResultFormat("%s   %2.0f:%02.0f"),
    ResultFormat("%s %2.0f:%04.1f"),
    ResultFormat("%s   --:--"),
};

ResultText time_line(const TimeLineFormats& formats, const char* label, const SplitTime& time) {
  switch (time.form) {
    case SplitTime::NO_TIME:
    case SplitTime::NOT_FINITE:
      break;
    case SplitTime::TENTHS:
      return format_result(formats.tenths, {label, time.minutes, time.seconds});
    case SplitTime::MINUTES:
      return format_result(formats.minutes, {label, time.minutes, time.seconds});
    case SplitTime::HOURS:
      return format_result(formats.hours, {label, time.hours, time.minutes, time.seconds});
  }
  return format_result(formats.no_time, {label});
}

}  // namespace

bool is_finite_split(double hours, double minutes, double seconds) {
  return std::isfinite(hours) && std::isfinite(minutes) && std::isfinite(seconds);
}

ResultText target_time_text(const SplitTime& time) {
  switch (time.form) {
    case SplitTime::NO_TIME:
      break;
    case SplitTime::NOT_FINITE:
      return format_result(NO_FINITE_TARGET_TIME, {});
    case SplitTime::TENTHS:  // not a target's form: its minutes, as ten to 59
    case SplitTime::MINUTES:
      return format_result(TARGET_TIME_MINUTES, {time.minutes, time.seconds});
    case SplitTime::HOURS:
      return format_result(TARGET_TIME_HOURS, {time.hours, time.minutes, time.seconds});
  }
  return format_result(NO_TARGET_TIME, {});
}

ResultText target_time_text(double predicted_min) {
  return target_time_text(split_whole_seconds(predicted_min));
}

ResultText equivalent_line(const char* label, const SplitTime& time) {
  return time_line(EQUIVALENT_LINE, label, time);
}

ResultText equivalent_line(const char* label, double predicted_min) {
  return equivalent_line(label, split_time(predicted_min));
}

ResultText split_line(const char* label, const SplitTime& time) { return time_line(SPLIT_LINE, label, time); }

ResultText split_line(const char* label, double minutes) { return split_line(label, split_time(minutes)); }

ResultText time_text(const SplitTime& time) { return time_line(TIME_ALONE, "", time); }

ResultText race_pace_text(const RacePace& pace) {
  return pace.finite ? format_result(RACE_PACE_ALONE, {pace.minutes, pace.seconds})
                     : format_result(NO_PACE, {});
}

ResultText training_pace_text(const ResultFormat& format, const WholeSecondPace& pace) {
  return format_result(format, {pace.minutes, pace.seconds});
}

ResultText training_pace_text(const char* format, double pace_min) {
  return training_pace_text(ResultFormat(format), pace_min);
}

ResultText training_pace_text(const ResultFormat& format, double pace_min) {
  return training_pace_text(format, whole_second_pace(pace_min));
}

}  // namespace tavo
