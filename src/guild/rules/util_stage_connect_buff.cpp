/*
 * Measures how many linked regions of one team lie next to a stage and turns that count into a
 * buff ratio. find_connect_count hands the stage's next and previous links to find_group, which
 * starts a fresh walk from each neighbour and keeps the largest result. The walks read the stage
 * table for links and guild_stage_info_mgr for the owner, so a change of owner counts from the
 * next call on.
 */
#include "guild/rules/util_stage_connect_buff.h"

#include <algorithm>

#include "guild/core/guild_enum.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

constexpr int32_t MAX_COUNT = guild_enum::MAX_STAGE_CONNECT_COUNT;

}  // namespace

// The stage's own owner is not tested here. With regions 4, 5 and 6 linked in a row both ways,
// asking for 5 gives 3 if the team holds all of them, but 1 if it holds only 4 and 6.
int32_t util_stage_connect_buff::find_connect_count(int32_t in_team, int32_t in_stage_index) const {
  if (in_team == -1 || in_stage_index < 0) return 0;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  if (!stage) return 0;
  const int32_t forward = find_group(in_team, stage->stage_index_next_list());
  if (forward == MAX_COUNT) return MAX_COUNT;
  const int32_t backward = find_group(in_team, stage->stage_index_prev_list());
  if (backward == MAX_COUNT) return MAX_COUNT;
  return std::clamp(std::max(forward, backward), 0, MAX_COUNT);
}

float util_stage_connect_buff::calc_buff(int32_t in_count) {
  if (in_count < 1) return 0.0f;
  // Three regions give 0.15; twenty reach the limit of 1.
  const float ratio = static_cast<float>(in_count) * guild_enum::STAGE_CONNECT_BUFF;
  return std::clamp(ratio, 0.0f, guild_enum::MAX_STAGE_CONNECT_BUFF);
}

int32_t util_stage_connect_buff::find_group(int32_t in_team, const std::vector<int32_t>& in_neighbours) const {
  if (in_team == -1) return 0;
  int32_t best = 0;
  std::vector<int32_t> visited;
  for (int32_t neighbour : in_neighbours) {
    if (neighbour < 0) continue;
    visited.clear();
    walk(in_team, neighbour, visited);
    // The list can end up longer than the cap, because callers higher in the recursion still try
    // their remaining links. Hence the test by size and the fixed return value.
    if (visited.size() > static_cast<size_t>(MAX_COUNT - 1)) return MAX_COUNT;
    best = std::max(best, static_cast<int32_t>(visited.size()));
  }
  return best;
}

void util_stage_connect_buff::walk(int32_t in_team, int32_t in_stage_index, std::vector<int32_t>& io_visited) const {
  if (in_stage_index < 0) return;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  if (!stage || std::find(io_visited.begin(), io_visited.end(), in_stage_index) != io_visited.end()) return;
  // Another team's region is neither counted nor crossed, so it splits a group.
  if (guild_stage_info_mgr::instance().get_guild_type(in_stage_index) != in_team) return;
  // Recorded before the links are followed: they can lead back here, and the search above is what
  // ends such a loop.
  io_visited.push_back(in_stage_index);
  // Twenty regions are enough: the walk goes no further from here.
  if (io_visited.size() > static_cast<size_t>(MAX_COUNT - 1)) return;
  for (int32_t next : stage->stage_index_next_list()) walk(in_team, next, io_visited);
  for (int32_t prev : stage->stage_index_prev_list()) walk(in_team, prev, io_visited);
}

}  // namespace ns_guild
