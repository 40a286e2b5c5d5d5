/*
 * Fills a numbered template: str_date picks the plain or coloured form and replaces one
 * placeholder after another, with str_dayofweek supplying the weekday name.
 */
#include "frame/util_date.h"

#include <array>

namespace {

// Index 0 is Sunday, as in weekday::c_encoding(), so the order must stay.
constexpr std::array<const char*, 7> k_day_names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

void replace_all(std::string& io_text, std::string_view in_key, std::string_view in_value) {
  // The search resumes behind the inserted value, so a value containing the key is not expanded
  // again. The key must not be empty, since an empty one matches at each position and the loop
  // would not end.
  for (size_t at = io_text.find(in_key); at != std::string::npos; at = io_text.find(in_key, at + in_value.size()))
    io_text.replace(at, in_key.size(), in_value);
}

}  // namespace

util_date& util_date::instance() {
  static util_date date;
  return date;
}

std::string util_date::str_dayofweek(int32_t in_dayofweek) const {
  if (in_dayofweek < 0 || in_dayofweek >= static_cast<int32_t>(k_day_names.size())) return {};
  return k_day_names[static_cast<size_t>(in_dayofweek)];
}

std::string util_date::str_date(std::chrono::year_month_day in_datetime, std::string_view in_str_color,
                                bool in_use_day_of_week) const {
  std::string text = in_str_color.empty() ? "{1}/{2}/{3} {4}" : "<color={0}>{1}/{2}/{3} {4}</color>";
  // The plain form has no "{0}", so this changes nothing there.
  replace_all(text, "{0}", in_str_color);
  std::string day_of_week;
  // Weekday of an invalid date is unspecified, so such a date shows none.
  if (in_use_day_of_week && in_datetime.ok())
    day_of_week = str_dayofweek(static_cast<int32_t>(
        std::chrono::weekday(std::chrono::sys_days(in_datetime)).c_encoding()));
  replace_all(text, "{4}", day_of_week);
  replace_all(text, "{1}", std::to_string(static_cast<int>(in_datetime.year())));
  replace_all(text, "{2}", std::to_string(static_cast<unsigned>(in_datetime.month())));
  replace_all(text, "{3}", std::to_string(static_cast<unsigned>(in_datetime.day())));
  return text;
}
