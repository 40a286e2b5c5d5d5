#pragma once
// The store of team-wide buffs: for each side that made them, for each
// battle scene and each part, one part object. Built once, on first use,
// for the battle scenes the scene manager knows; its shape never changes.
// Keys are added in ascending order, so the ordered maps iterate in
// insertion order (which fixes the order of every sum).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "combat/global_buff_ability.h"

namespace ns_unit {
class unit;
}

namespace ns_global_buff {

class global_buff_ability_mgr {
 public:
  using part_map = std::map<int32_t, std::unique_ptr<global_buff_ability>>;
  using scene_map = std::map<int32_t, part_map>;
  using unit_list = std::vector<const ns_unit::unit*>;

  static global_buff_ability_mgr& instance();

  // (Re)builds the store, MY_TEAM then ENEMY_TEAM; an empty scene list leaves a side without store.
  void init();
  bool add(int32_t in_scene_index, int32_t in_part, const ns_ability::ability_stat_data* in_data,
           const global_buff_maker& in_maker);
  // The unit's hero or soldier type comes from its kind and index.
  float get_ratio(int32_t in_ability_index, int32_t in_scene_index, global_buff_unit_query in_unit) const;
  const ns_ability::ability_stat_data* get_ability_stat_data(int32_t in_ability_index, int32_t in_store_team,
                                                             int32_t in_scene_index,
                                                             global_buff_unit_query in_unit) const;
  // Position and range type from the unit's static data, then `refresh`.
  bool refresh_unit(int32_t in_store_team, int32_t in_scene_index, global_buff_unit_query in_unit,
                    ns_ability::ability_container* io_abilities, const unit_list* in_units) const;
  // Copies every matching entry of every part of the scene into the container;
  // with a unit list only abilities those units made.
  bool refresh(int32_t in_store_team, int32_t in_scene_index, global_buff_unit_query in_unit,
               ns_ability::ability_container* io_abilities, const unit_list* in_units) const;
  bool reset(int32_t in_team);
  bool reset_part(int32_t in_team, int32_t in_scene_index, int32_t in_part);
  bool remove_ability(int32_t in_team, int32_t in_scene_index, int32_t in_part, const ns_unit::unit* in_unit);

  const scene_map* get_item(int32_t in_team) const;
  const part_map* get_dungeon_item(const scene_map* in_scenes, int32_t in_scene_index) const;
  global_buff_ability* get_ability_item(const part_map* in_parts, int32_t in_part) const;
  global_buff_ability* get_ability_item_using_team(int32_t in_team, int32_t in_scene_index, int32_t in_part) const;

 private:
  global_buff_ability_mgr() { init(); }
  static int32_t sub_type_of(int32_t in_unit_type, int32_t in_unit_index);

  std::map<int32_t, scene_map> data_;
};

}  // namespace ns_global_buff
