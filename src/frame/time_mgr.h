#pragma once
// Remaining-time texts: a whole number of seconds split into days, hours,
// minutes and seconds and written in one of three formats. It keeps no clock
// and never reads the device time; countdown screens call it with the
// remaining seconds.
#include <cstdint>
#include <optional>
#include <string>

namespace ns_time {

class time_data {
 public:
  time_data() = default;
  time_data(int32_t in_day, int32_t in_hour, int32_t in_min, int32_t in_sec)
      : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}

  int32_t day() const { return day_; }
  void set_day(int32_t in_value) { day_ = in_value; }
  int32_t hour() const { return hour_; }
  void set_hour(int32_t in_value) { hour_ = in_value; }
  int32_t min() const { return min_; }
  void set_min(int32_t in_value) { min_ = in_value; }
  int32_t sec() const { return sec_; }
  void set_sec(int32_t in_value) { sec_ = in_value; }

 private:
  int32_t day_ = -1;
  int32_t hour_ = -1;
  int32_t min_ = -1;
  int32_t sec_ = -1;
};

class time_mgr {
 public:
  static constexpr int32_t SEC = 1;
  static constexpr int32_t MIN = 60;
  static constexpr int32_t HOUR = 3600;
  static constexpr int32_t DAY = 86400;

  static time_mgr& instance();

  // The parts of `in_sec`; nothing when it is below 1.
  std::optional<time_data> time_to_str(int32_t in_sec) const;
  // Two digits below 100 ("07"), the plain digits from 10 up, "" for a negative number.
  std::string num_to_str(int32_t in_num) const;

  // The three formats; each gives "" for 0 seconds or fewer.
  // "1D 01:01:01", "01:01:01" or "01:01".
  std::string time_to_str_num(int32_t in_sec) const;
  // As above with the localised words of "DAY", "HOUR", "MIN" and "SEC" after
  // each part instead of the separators.
  std::string time_to_str_num2(int32_t in_sec) const;
  // The two largest parts, unpadded, with the brief words: "1d 1h", "1h 1m";
  // below an hour only minutes ("5m") or, below a minute, seconds ("59s").
  std::string time_to_str_num_brief(int32_t in_sec) const;

 private:
  time_mgr() = default;
};

}  // namespace ns_time
