#pragma once
// The facade of team-wide buffs for their sources and the battle: adding
// (team-wide abilities only), resets per side or part, removal of a dead
// unit's abilities, the refresh from every source, and target descriptions.
#include <cstdint>
#include <optional>
#include <vector>

#include "combat/global_buff_enum.h"
#include "combat/global_buff_util_target.h"

namespace ns_ability {
class ability_stat_data;
}
namespace ns_unit {
class unit;
}

namespace ns_global_buff {

class global_buff_mgr {
 public:
  static constexpr int32_t SCENE_INDEX_MAX = 26;

  static global_buff_mgr& instance();

  // False for missing numbers, a ratio of 0 or an ability that is not a team-wide buff.
  bool add(int32_t in_scene_index, int32_t in_part, const ns_ability::ability_stat_data* in_data,
           const global_buff_maker& in_maker) const;
  // Each in order, single failures ignored; false for an empty list.
  bool add_using_list(int32_t in_scene_index, int32_t in_part,
                      const std::vector<const ns_ability::ability_stat_data*>& in_list,
                      const global_buff_maker& in_maker) const;
  bool reset(int32_t in_team) const;
  bool reset_part(int32_t in_team, int32_t in_scene_index, int32_t in_part) const;
  // A hero's or soldier's abilities leave the parts it fed in the party scene; other kinds remove nothing.
  bool remove_after_unit_dead(const ns_unit::unit* in_unit) const;
  void remove_after_unit_dead_internal(int32_t in_scene_index, int32_t in_part, const ns_unit::unit& in_unit) const;
  // Every source rebuilds its part, in the fixed order; false for scene or side -1.
  bool refresh_all(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id, int32_t in_region_index) const;
  std::optional<global_buff_target_data> make_target_data(int32_t in_target_type, int32_t in_team,
                                                          int32_t in_leader_index,
                                                          bool in_is_null_for_unknown) const {
    return util_target_.make_target_data(in_target_type, in_team, in_leader_index, in_is_null_for_unknown);
  }
  static int32_t get_buff_type(int32_t in_part) { return buff_type_of(in_part); }
  // The battle scenes among 0..26, ascending.
  static std::vector<int32_t> dungeon_index_list();
  // The current scene when it is a battle (the guild monster battle counted as
  // the guild battle), else GAME.
  static int32_t party_scene_index();

 private:
  global_buff_mgr() = default;

  util_target util_target_;
};

}  // namespace ns_global_buff
