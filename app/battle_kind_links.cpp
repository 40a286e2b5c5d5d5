// The monsters and battlefield objects joined to the client: their tables'
// load and text steps, their catalogues with the unit manager, the monster
// answers that summons, cards and the world map ask for, and the hero
// tactics filter of skill targets.
#include "battle_kind_links.h"

#include "combat/buff_links.h"
#include "combat/skill_target_links.h"
#include "combat/skill_use_links.h"
#include "items/card_links.h"
#include "world_map/map_mgr_links.h"
#include "world_map/world_map_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "units/game_obj_catalogue.h"
#include "units/unit.h"
#include "units/game_obj_local_data.h"
#include "units/monster_catalogue.h"
#include "units/monster_local_data.h"
#include "units/unit_mgr.h"
#include "units/util_target_using_tactics.h"

namespace client {
namespace {

void connect_monsters() {
  auto& table = ns_unit::monster::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::MONSTER, [&table] { return table.reset_str(); });
  static const ns_unit::monster::monster_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::MONSTER, &catalogue);
}

void connect_game_objs() {
  auto& table = ns_unit::game_obj::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::GAME_OBJ, [&table] { return table.reset_str(); });
  static const ns_unit::game_obj::game_obj_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::GAME_OBJ, &catalogue);
}

void connect_monster_answers() {
  using ns_unit::monster::monster_mgr;
  ns_unit::skill_use_links& summons = ns_unit::skill_use_links::instance();
  summons.random_normal_monster_index = [] { return monster_mgr::instance().get_random_normal_monster_index(); };
  summons.random_boss_index = [] { return monster_mgr::instance().get_random_boss_index(true); };
  ns_card::card_links& cards = ns_card::card_links::instance();
  cards.is_boss_monster = [](int32_t in_index) { return monster_mgr::instance().is_boss(in_index); };
  ns_unit::buff_links::instance().is_knock_back_enable = [](const ns_unit::unit& in_unit) {
    return in_unit.unit_type() != ns_unit::unit_enum::MONSTER ||
           monster_mgr::instance().is_knock_back_enable(in_unit.index());
  };
  cards.boss_ingredient_index = [](int32_t in_index) {
    const auto row = monster_mgr::instance().get_data(in_index);
    return row ? row->boss_ingredient_index() : -1;
  };
  map::map_mgr_links::instance().monster_type = [](int32_t in_index) {
    const auto row = monster_mgr::instance().get_data(in_index);
    return row ? static_cast<int32_t>(row->type()) : -1;
  };
  map::world_map_links::instance().is_boss = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().is_boss(static_cast<ns_unit::unit_enum::unit_type>(in_type), in_index);
  };
}

void connect_skill_tactics() {
  ns_unit::skill_target_links::instance().tactics_find =
      [](ns_unit::unit& in_src, const std::vector<ns_unit::unit*>& in_candidates, int32_t in_action,
         bool in_is_in_squad) -> std::optional<std::vector<ns_unit::unit*>> {
    const ns_tactics::tactics_info* rules = ns_unit::unit_mgr::instance().get_tactics_info(&in_src, in_action);
    if (rules == nullptr) return std::nullopt;
    return ns_unit::util_target_using_tactics::instance().find_target(
        &in_src, &in_candidates, rules, static_cast<ns_tactics::tactics_enum::action>(in_action), in_is_in_squad);
  };
}

}  // namespace

void connect_battle_kind_links() {
  connect_monsters();
  connect_game_objs();
  connect_monster_answers();
  connect_skill_tactics();
}

}  // namespace client
