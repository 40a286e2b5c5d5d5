#pragma once
// util_date: the date texts of the mail, notice and event screens:
// "year/month/day weekday", numbers without padding, optionally wrapped in a
// colour tag. Stateless single instance.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

class util_date {
 public:
  static util_date& instance();
  util_date(const util_date&) = delete;
  util_date& operator=(const util_date&) = delete;

  // 0..6 give "Sun".."Sat"; any other value the empty text.
  std::string str_dayofweek(int32_t in_dayofweek) const;
  // "{1}/{2}/{3} {4}" (or "<color={0}>{1}/{2}/{3} {4}</color>" when a colour
  // is given) with year, month, day and, when asked, the day of week; the
  // space before the day of week stays when it is left out. A date that is
  // not a real calendar day gets no day of week.
  std::string str_date(std::chrono::year_month_day in_datetime, std::string_view in_str_color,
                       bool in_use_day_of_week) const;

 private:
  util_date() = default;
};
