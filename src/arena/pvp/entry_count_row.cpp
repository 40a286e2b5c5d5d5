/*
 * Turns the counter numbers of an answer into a row the counter can show.
 */
#include "arena/pvp/entry_count_row.h"

#include "frame/server_range.h"

namespace ns_pvp {

entry_count_row entry_count_row::held(std::string_view in_tag, int32_t in_count, int32_t in_max_count,
                                      int32_t in_passed_sec, int32_t in_period_sec) {
  entry_count_row out;
  out.max_count = server_range::held(in_tag, "entry maximum", in_max_count, 0, MAX_COUNT);
  // Needs the maximum already held, as it is the upper bound here.
  out.count = server_range::held(in_tag, "entry count", in_count, 0, out.max_count);
  // With a period of 3000, 600 seconds passed leave 2400.
  out.remain_sec =
      in_period_sec - server_range::held_or(in_tag, "refill seconds passed", in_passed_sec, 0, in_period_sec, 0);
  return out;
}

}  // namespace ns_pvp
