#pragma once
// The table of region owners by stage index, in the order regions were first
// added; the team counts and ranks every guild screen reads; and the region
// reward countdown, which lowers every remaining time once a second and asks
// the region list again when the shortest has run out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
#include "guild/rules/guild_stage_info.h"

namespace ns_guild {

class guild_stage_info_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_stage_info_mgr";

  static guild_stage_info_mgr& instance();
  guild_stage_info_mgr(const guild_stage_info_mgr&) = delete;
  guild_stage_info_mgr& operator=(const guild_stage_info_mgr&) = delete;

  bool init() { return init_items(); }
  bool init_items();
  void reset();

  // None for a negative index; with the add flag a missing record is made.
  guild_stage_info_ptr get_item(int32_t in_stage_index, bool in_is_add);
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  bool is_guild_my_team_region(int32_t in_stage_index) const;
  bool is_guild_my_region(int32_t in_stage_index) const;
  bool set_guild_my_region(int32_t in_stage_index);
  int32_t get_guild_region_count(const std::string& in_uid) const;
  int32_t get_guild_region_count(int32_t in_team) const;
  int32_t get_rank(int32_t in_team) const;
  int32_t get_guild_type(int32_t in_stage_index) const;
  int32_t my_region_count() const;

  // --- the region reward countdown ---
  bool stage_reward_reduce_cooltime(int32_t in_sec);
  // The smallest positive remaining time; 0 when none is positive, -1 for an empty table.
  int32_t reward_cooltime_remain_sec_min() const;
  bool check_start_stage_reward_timer();
  void stop_stage_reward_timer();
  void onStageRewardTimerUpdate();
  void onStageRewardTimerComplete();

 private:
  guild_stage_info_mgr() { init_items(); }
  guild_stage_info_ptr find(int32_t in_stage_index) const { return items_.get_item(in_stage_index); }

  data_struct<int32_t, guild_stage_info_ptr> items_;
};

}  // namespace ns_guild
