/*
 * Rebuilds a side's team-wide buffs for the guild battle scene. Both refreshes run in the same
 * order: empty the side's part, find which team the side counts, work out a ratio, then add the
 * abilities. Because the part is emptied first, a refresh that returns false leaves the side
 * without that buff, and a repeated refresh replaces the entries instead of stacking them. The
 * makers hold no sums of their own; region owners and stage data are read from the managers on
 * each call.
 */
#include "guild/rules/guild_buffs.h"

#include <algorithm>
#include <array>

#include "abilities/ability_enum.h"
#include "abilities/ability_stat_data.h"
#include "combat/global_buff_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "units/unit_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

namespace {

using A = ns_ability::ability_enum;
constexpr int32_t TARGET_ALL = 0;

// The position in this array is the stat index, so its order is the mapping: stat 2 gives
// STAT_SKILL_ATK_ADD_GLOBAL. Reordering it would give regions the wrong bonus without any error.
constexpr std::array<int32_t, 5> STAT_ABILITIES{A::STAT_ATK_ADD_GLOBAL, A::STAT_DEF_ADD_GLOBAL,
                                                A::STAT_SKILL_ATK_ADD_GLOBAL, A::STAT_SKILL_DEF_ADD_GLOBAL,
                                                A::STAT_HP_ADD_GLOBAL};

}  // namespace

bool util_buff_guild::add_buff(int32_t in_ability_index, float in_ratio, int32_t in_side) const {
  if (in_ratio == 0.0f || in_ability_index == -1 || in_side == -1) return false;
  const ns_ability::ability_stat_data data(static_cast<A::index>(in_ability_index), in_ratio, 1.0f, 0.0f, 0.0f, -1.0f,
                                           -1.0f, TARGET_ALL, -1);
  return ns_global_buff::global_buff_mgr::instance().add(SCENE_INDEX, part_, &data, {in_side, -1, -1, -1, -1});
}

void util_buff_guild::reset(int32_t in_side) const {
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  ns_global_buff::global_buff_mgr::instance().reset_part(in_side, SCENE_INDEX, part_);
}

// The stage index is not read for MY_TEAM, which is why the stat buff can be refreshed for the
// player's side with stage -1.
int32_t util_buff_guild::counted_team(int32_t in_side, int32_t in_stage_index) {
  if (in_side == ns_team::team_enum::MY_TEAM) return guild_info_mgr::instance().my_team();
  return guild_stage_info_mgr::instance().get_guild_type(in_stage_index);
}

// The count is turned into a ratio that must reach STAGE_CONNECT_BUFF; both abilities then get the
// same ratio. A group of 5 regions, for example, gives 0.25 to each.
bool util_buff_connect::refresh_global_buff(int32_t in_side, int32_t in_stage_index, bool) const {
  reset(in_side);
  if (in_stage_index < 0 || !counter_) return false;
  const int32_t count = counter_->find_connect_count(counted_team(in_side, in_stage_index), in_stage_index);
  if (count <= 0) return false;
  const float ratio = util_stage_connect_buff::calc_buff(count);
  if (ratio < guild_enum::STAGE_CONNECT_BUFF) return false;
  add_buff(guild_enum::STAGE_CONNECT_ABILITY_INDEX_1, ratio, in_side);
  add_buff(guild_enum::STAGE_CONNECT_ABILITY_INDEX_2, ratio, in_side);
  return true;
}

bool util_buff_stage::refresh_global_buff(int32_t in_side, int32_t in_stage_index, bool) const {
  reset(in_side);
  const int32_t team = counted_team(in_side, in_stage_index);
  if (team == -1) return false;
  const stage_buff_items items = make_buff_items(team);
  if (items.empty()) return false;
  for (const auto& [stat, sum] : items) {
    // Stats above 4 have no entry in STAT_ABILITIES.
    if (stat == -1 || sum <= 0.0f || stat > 4) continue;
    add_buff(convert_ability_index(stat), sum, in_side);
  }
  return true;
}

stage_buff_items util_buff_stage::make_buff_items(int32_t in_team) const {
  const guild_stage_info_mgr& owners = guild_stage_info_mgr::instance();
  return sum_buff_items([&owners, in_team](int32_t in_key) { return owners.get_guild_type(in_key) == in_team; });
}

// Stages 0 (stat 0, 0.1), 1 (stat 4, 0.1) and 2 (stat 0, 0.05) give {0, 0.15}, {4, 0.1}. Stages
// without guild data, without a stat or with a value of 0 or less add nothing.
stage_buff_items util_buff_stage::sum_buff_items(const std::function<bool(int32_t)>& in_is_counted) {
  stage_buff_items out;
  const map::stage_data_mgr& stages = map::stage_data_mgr::instance();
  for (int32_t key : stages.index_list()) {
    if (!in_is_counted(key)) continue;
    const map::stage_data_ptr stage = stages.get_item(key);
    if (!stage || !stage->guild_data()) continue;
    const int32_t stat = stage->guild_data()->buff_stat_index();
    const float value = stage->guild_data()->buff_stat_value();
    if (stat == -1 || value <= 0.0f) continue;
    // A linear search in a vector keeps the first-met order, which a map sorted by stat would
    // lose; the overview lists its lines in this order.
    auto entry = std::find_if(out.begin(), out.end(), [stat](const auto& e) { return e.first == stat; });
    if (entry == out.end())
      out.emplace_back(stat, value);
    else
      entry->second += value;
  }
  return out;
}

int32_t util_buff_stage::convert_ability_index(int32_t in_stat_index) {
  if (in_stat_index < 0 || in_stat_index >= static_cast<int32_t>(STAT_ABILITIES.size())) return -1;
  return STAT_ABILITIES[static_cast<size_t>(in_stat_index)];
}

}  // namespace ns_guild
