/*
 * Makes a hero and its soldiers in the middle of a battle, straight from their records and without
 * the reserved list. Both go through util_make_abstract::make_unit, which lets the side place them
 * first; the hero is then moved to the requested point and the soldiers are laid out around it.
 * The hero has to come first, because its index selects the soldier slots and its id and squad id
 * go into their records. Each unit is reset before its battle starts, and its appear particle
 * comes last.
 */
#include "battle/sides/team_make_squad.h"

#include "battle/sides/team_make_step.h"
#include "battle/sides/team_pos_pvp.h"
#include "battle/sides/team_pos_side.h"
#include "combat/particle_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_list_abstract.h"
#include "heroes/hero_stat_util.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

using ns_unit::unit_enum;
using team_type = team_enum::team_type;

int32_t party_scene() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

void start_unit(ns_unit::unit* in_unit, bool in_is_defense_line) {
  in_unit->reset(true);
  ns_unit::unit_mgr::instance().battle_start(in_unit, in_is_defense_line);
  ns_particle::particle_mgr::instance().show_particle_appear(in_unit);
}

// Sky and ground units have separate bands, so the same requested y can end at different heights.
float band_y(const ns_unit::unit* in_unit, float in_y) {
  if (team_pos_set::is_sky(in_unit)) return clamp_pos(in_y, team_pos_set::SKY_Y_BTM, team_pos_set::SKY_Y_TOP);
  return clamp_pos(in_y, team_pos_set::GROUND_Y_BTM, team_pos_set::GROUND_Y_TOP);
}

// Null when the slot has no owned soldier, the side has no record maker, or no record or unit
// comes of it; the caller then skips this slot.
ns_unit::unit* make_soldier(make_side& in_side, const ns_unit::unit* in_hero,
                            const ns_soldier_equip::soldier_equip_info& in_slots, int32_t in_slot) {
  const auto team = static_cast<team_type>(in_side.get_team_type());
  const auto& store = ns_unit::soldier::soldier_info_mgr::get_info_mgr(team);
  const auto owned = store.get_item(in_slots.get_inventory_index(in_slot));
  reserved_record_maker* maker = in_side.record_maker();
  if (!owned || maker == nullptr) return nullptr;
  // The hero's squad id and id tie the soldier to it, while the position type belongs to the slot
  // and not to the soldier.
  soldier_record_args args{owned->soldier_index(), owned->inventory_index(), in_hero->squad_id(), owned->lv(),
                           owned->transcedence(), in_hero->id(), in_slots.get_pos_type(in_slot)};
  const auto record = maker->soldier_normal(args);
  if (!record) return nullptr;
  return util_make_abstract{}.make_unit(in_side, in_side.get_unit_list(unit_enum::SOLDIER), record.get(), false);
}

}  // namespace

std::unique_ptr<team_make_squad::unit_list> team_make_squad::make_squad_during_battle(make_side& in_side,
                                                                                      int32_t in_hero_index,
                                                                                      float in_x, float in_y) {
  ns_unit::unit* hero = make_hero_during_battle(in_side, in_hero_index, in_x, in_y);
  if (hero == nullptr) return nullptr;
  // The hero is always the first entry, and a hero without soldiers gives a list of one. The list
  // holds plain pointers, so destroying it destroys no unit.
  auto squad = std::make_unique<unit_list>(unit_list{hero});
  if (auto soldiers = make_soldiers_during_battle(in_side, hero))
    squad->insert(squad->end(), soldiers->begin(), soldiers->end());
  return squad;
}

ns_unit::unit* team_make_squad::make_hero_during_battle(make_side& in_side, int32_t in_hero_index, float in_x,
                                                        float in_y) {
  auto* list = dynamic_cast<ns_unit::hero::hero_list_abstract*>(in_side.get_unit_list(unit_enum::HERO));
  const auto team = static_cast<team_type>(in_side.get_team_type());
  const auto owned = ns_unit::hero::hero_info_mgr::get_info_mgr(team).get_item(
      static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
  if (list == nullptr || !owned) return nullptr;
  const auto record = list->make_data_during_battle(in_hero_index);
  if (!record) return nullptr;
  ns_unit::unit* hero = util_make_abstract{}.make_unit(in_side, list, &*record, false);
  if (hero == nullptr || battle_mgr::instance().get_util_team(hero->team()) == nullptr) return nullptr;
  ns_unit::hero::hero_buff_rules().refresh_global_buff_item(hero);
  hero->reset(true);
  const float y = band_y(hero, in_y);
  // Replaces the position the side chose inside make_unit. It comes before battle_start, so the
  // hero enters the battle at the requested point; that step in between is why start_unit is not
  // used here.
  hero->set_pos(in_x, y);
  ns_unit::unit_mgr::instance().battle_start(hero, in_side.get_is_defense_line_exist());
  ns_particle::particle_mgr::instance().show_particle_appear(hero);
  return hero;
}

std::unique_ptr<team_make_squad::unit_list> team_make_squad::make_soldiers_during_battle(make_side& in_side,
                                                                                         ns_unit::unit* in_hero) {
  // The index finds the soldier slots and the id goes into each record, so a hero lacking either
  // is refused.
  if (in_hero == nullptr || in_hero->index() == -1 || in_hero->id() < 0) return nullptr;
  pos_side* placement = in_side.get_pos_side();
  const auto team = static_cast<team_type>(in_side.get_team_type());
  if (placement == nullptr || in_side.get_unit_list(unit_enum::SOLDIER) == nullptr) return nullptr;
  const auto* slots = ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(team).get_equip_info(
      party_scene(), in_hero->index(), false);
  if (slots == nullptr || slots->index_list().empty()) return nullptr;
  const bool is_defense_line = in_side.get_is_defense_line_exist();
  // Stays null until a first soldier is made, so the caller gets null and not an empty list. With
  // three slots of which one yields nothing, the list holds two.
  std::unique_ptr<unit_list> made;
  for (const int32_t slot : slots->index_list()) {
    ns_unit::unit* soldier = make_soldier(in_side, in_hero, *slots, slot);
    if (soldier == nullptr) continue;
    start_unit(soldier, is_defense_line);
    if (!made) made = std::make_unique<unit_list>();
    made->push_back(soldier);
  }
  // Runs once after the loop, so the layout sees the whole squad and not a partly made one. It
  // runs even when no new soldier was made.
  util_pos_pvp::refresh_pos_soldier(*placement, in_hero);
  return made;
}

}  // namespace ns_team
