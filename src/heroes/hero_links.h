#pragma once
// What the hero rules use of subsystems built above them: the hero stat
// pipeline and battle unit factory (hero stats and battle units), who wears
// what (equipment wear), the party store and sets (parties), the missions,
// the shop rows and pick shop of the picks (shops), and the upgrade
// materials' names. The
// application fills them (and the unit manager's level texts); an empty link answers "none": no stats computed,
// no factory, no wear or party store, no mission counted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}
namespace ns_unit {
class unit;
class unit_factory;
class unit_stat;
}  // namespace ns_unit

namespace ns_unit::hero {

// Everything the hero stat pipeline takes for one hero (the equipment
// record is looked up by the pipeline from team, scene and hero).
struct hero_stat_request {
  int32_t hero_index = -1;
  ns_unit::unit_stat* stat = nullptr;
  ns_ability::ability_container* ability_data = nullptr;
  int32_t lv = 1;
  int32_t star = 1;
  int32_t awakening = 0;
  int32_t transcedence = 0;
  int32_t scene = -1;
  ns_team::team_enum::team_type team = ns_team::team_enum::NONE;
  int32_t unit_id = -1;
  bool use_global_buff = false;
  ns_unit::unit* battle_unit = nullptr;
};

// The missions the hero answers count towards.
enum class hero_mission : int { HERO_PICK, HERO_STAR_ADD, HERO_AWAKENING, HERO_TRANSCEDENCE };

// The growth steps whose level the unit manager names ("HERO_GRADE", ...), and the level itself.
enum class hero_level_text : int { STAR, AWAKENING, TRANSCEDENCE, GOLD_AWAKENING, LV };

// Where a hero stands in a party set.
enum class hero_party_place : int { NONE, PARTY, JOKER };

struct hero_links {
  // Hero stats and battle units.
  std::function<bool(const hero_stat_request&)> refresh_stat;
  // Rebuilds the hero part of the team-wide buffs of the scene whose party applies now.
  std::function<void(bool in_is_force, bool in_need_dispatch)> refresh_global_buff;
  std::function<std::unique_ptr<ns_unit::unit_factory>()> make_factory;
  // Equipment wear: whether the side has a wear store.
  std::function<bool(int32_t in_team)> has_wear_store;
  // Parties: whether the side has a party store, and whether the hero stands
  // in a party slot of the scene's current set.
  std::function<bool(int32_t in_team)> has_party_store;
  std::function<bool(int32_t in_team, int32_t in_scene, int32_t in_hero_index)> is_party;
  // Missions: report a value to a mission, count one for a daily mission.
  std::function<void(hero_mission in_mission, int32_t in_value)> mission_set_value;
  std::function<void(hero_mission in_mission, int32_t in_value)> daily_mission_add;

  // Battle units: the unit manager's text of a growth level; empty: no text.
  std::function<std::string(hero_level_text in_kind, int32_t in_lv)> str_level;

  // Materials: the display name of an upgrade material grade (C 0, B 1, A 2).
  std::function<std::string(int32_t in_index)> str_upgrade_ingredient_name;

  // Shops: the goods type and cost of a shop row (HERO_PICK_NORMAL 4, ...);
  // false without the row. Empty: no row, so the pick is refused.
  std::function<bool(int32_t in_row, int32_t& out_goods_type, int32_t& out_cost)> shop_row;
  // Shops: the pick shop on its hero tab; false when it did not open.
  std::function<bool()> show_pick_shop_hero;
  // Parties: the current set of the player's party of a scene (-1 none), and
  // where a hero stands in that set.
  std::function<int32_t(int32_t in_scene)> current_set;
  std::function<hero_party_place(int32_t in_scene, int32_t in_set, int32_t in_hero_index)> party_place;

  static hero_links& instance();
};

}  // namespace ns_unit::hero
