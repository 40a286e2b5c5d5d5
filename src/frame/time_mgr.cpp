/*
 * Turns a number of seconds into text in two moves: time_to_str splits it into parts, then a
 * pattern chosen by the largest non-zero part is filled with those parts. The three formats share
 * the split and give an empty string when it yields nothing. Words come from lang_mgr at each
 * call, so no text is cached here.
 */
#include "frame/time_mgr.h"

#include <array>
#include <string_view>

#include "frame/lang_mgr.h"

namespace ns_time {

namespace {

// Fills "{0}", "{1}", ... by plain text replacement, in the order 0, 1, 2, ...
template <size_t N>
std::string format(std::string in_pattern, const std::array<std::string, N>& in_args) {
  for (size_t i = 0; i < N; ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument that contains its own
    // placeholder cannot loop forever.
    for (size_t at = in_pattern.find(key); at != std::string::npos;
         at = in_pattern.find(key, at + in_args[i].size())) {
      in_pattern.replace(at, key.size(), in_args[i]);
    }
  }
  return in_pattern;
}

std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The arguments of the first two formats: {0} hours, {1} minutes, {2} seconds,
// {3} days (plain), then the four localised words.
std::array<std::string, 8> part_args(const time_mgr& in_mgr, const time_data& in_data) {
  return {in_mgr.num_to_str(in_data.hour()), in_mgr.num_to_str(in_data.min()),
          in_mgr.num_to_str(in_data.sec()),  std::to_string(in_data.day()),
          text("DAY"),                       text("HOUR"),
          text("MIN"),                       text("SEC")};
}

}  // namespace

time_mgr& time_mgr::instance() {
  static time_mgr mgr;
  return mgr;
}

std::optional<time_data> time_mgr::time_to_str(int32_t in_sec) const {
  if (in_sec < 1) return std::nullopt;
  // Each remainder strips the larger units first: 90061 gives 1 day, 3661 s left give 1 hour, 61 s
  // left give 1 minute, and 1 second remains.
  return time_data(in_sec / DAY, (in_sec % DAY) / HOUR, (in_sec % HOUR) / MIN, in_sec % MIN);
}

std::string time_mgr::num_to_str(int32_t in_num) const {
  if (in_num < 0) return {};
  if (in_num < 10) return "0" + std::to_string(in_num);
  return std::to_string(in_num);
}

std::string time_mgr::time_to_str_num(int32_t in_sec) const {
  const std::optional<time_data> data = time_to_str(in_sec);
  if (!data) return {};
  // The arguments keep fixed numbers in all patterns, and one the pattern does not name is simply
  // unused. 3599 has neither day nor hour, so it takes the last pattern and gives "59:59".
  const char* pattern = data->day() > 0    ? "{3}D {0}:{1}:{2}"
                        : data->hour() > 0 ? "{0}:{1}:{2}"
                                           : "{1}:{2}";
  return format(pattern, part_args(*this, *data));
}

std::string time_mgr::time_to_str_num2(int32_t in_sec) const {
  const std::optional<time_data> data = time_to_str(in_sec);
  if (!data) return {};
  const char* pattern = data->day() > 0    ? "{3}{4}{0}{5}{1}{6}{2}{7}"
                        : data->hour() > 0 ? "{0}{5}{1}{6}{2}{7}"
                                           : "{1}{6}{2}{7}";
  return format(pattern, part_args(*this, *data));
}

std::string time_mgr::time_to_str_num_brief(int32_t in_sec) const {
  const std::optional<time_data> data = time_to_str(in_sec);
  if (!data) return {};
  if (data->day() > 0) {
    // The size is spelled out because it cannot be deduced from a braced list. The second part is
    // written even when it is 0, and smaller parts are cut off, not rounded: 86400 gives 1 day 0
    // hours.
    return format<4>("{0}{1} {2}{3}", {std::to_string(data->day()), text("TIME_DAY_BRIEF2"),
                                       std::to_string(data->hour()), text("TIME_HOUR_BRIEF2")});
  }
  if (data->hour() > 0) {
    return format<4>("{0}{1} {2}{3}", {std::to_string(data->hour()), text("TIME_HOUR_BRIEF2"),
                                       std::to_string(data->min()), text("TIME_MIN_BRIEF2")});
  }
  // Minutes stand alone here, so 125 s reads as 2 minutes and the 5 s are dropped.
  if (data->min() > 0) {
    return format<2>("{0}{1}", {std::to_string(data->min()), text("TIME_MIN_BRIEF2")});
  }
  return format<2>("{0}{1}", {std::to_string(data->sec()), text("TIME_SEC_BRIEF2")});
}

}  // namespace ns_time
