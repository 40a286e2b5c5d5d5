#pragma once
// The entry counter's row of an answer (the arena's cooldown answer, the
// dungeons' refresh answer): entries left, entries when full and the seconds
// of the refill period already passed, held to what the counter can show
// before its marks are made and its clock counts. A passed time outside the
// period counts as a fresh period, so a bad answer never makes the clock ask
// the server again at once.
#include <cstdint>
#include <string_view>

namespace ns_pvp {

struct entry_count_row {
  // The marks the counter has room for.
  static constexpr int32_t MAX_COUNT = 10;

  int32_t count = 0;
  int32_t max_count = 0;
  int32_t remain_sec = 0;  // seconds to the next entry

  static entry_count_row held(std::string_view in_tag, int32_t in_count, int32_t in_max_count, int32_t in_passed_sec,
                              int32_t in_period_sec);
};

}  // namespace ns_pvp
