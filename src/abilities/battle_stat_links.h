#pragma once
// What the battle statistics ask of the subsystems above them: the battle
// unit's identity (battle units), its picture and name (units), and the
// screens a picture tap opens (hero and soldier screens). app/ fills them; an
// empty entry answers "absent".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sprite.h"

namespace ns_unit {
class unit;
}

namespace ns_battle_stat {

// What a row copies of a battle unit.
struct unit_view {
  int32_t id = -1;
  int32_t team = -1;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t inventory_index = -1;  // -1 when the unit has no owned data
  int32_t lv = -1;
};

struct battle_stat_links {
  // Battle units: fills the view of a live unit; false for a destroyed one.
  // A plain function: the hit path asks on every hit.
  bool (*read_unit)(const ns_unit::unit* in_unit, unit_view& out_view) = nullptr;
  // Units: the portrait of a unit kind (null for none) and its name.
  std::function<engine::sprite_ptr(int32_t in_unit_type, int32_t in_unit_index)> get_pic;
  std::function<std::string(int32_t in_unit_type, int32_t in_unit_index)> unit_name;
  // Hero and soldier screens: the owned soldier's overview, the hero manage screen.
  std::function<bool(int32_t in_inventory_index)> show_soldier_overview;
  std::function<bool(int32_t in_scene, int32_t in_hero_index)> show_hero_manage;

  static battle_stat_links& instance();
  // Empties every entry (tests).
  void reset_to_defaults() { *this = battle_stat_links{}; }
};

}  // namespace ns_battle_stat
