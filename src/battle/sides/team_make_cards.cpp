/*
 * Turns cards of the current deck into battle objects: one path has the side's card list remake
 * itself, the other summons the units of the monster card. For the monster card, everything the
 * units share is looked up first and gathered in one monster_card_use, and only then does the loop
 * make units, so a failed lookup ends the call before any unit exists. Each unit gets its own make
 * record and position.
 */
#include "battle/sides/team_make_cards.h"

#include <optional>

#include "battle/sides/team_pos_side.h"
#include "combat/util_ability_src.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "items/battle_card_list.h"
#include "items/card_data.h"
#include "items/card_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "units/monster_list.h"
#include "units/monster_mgr.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"

namespace ns_team {

namespace {

using ns_unit::unit_enum;
using team_type = team_enum::team_type;
using ns_unit::monster::monster_mgr;

// Everything one monster card summons with.
struct monster_card_use {
  // find_monster_card fills these fields by position in its braced return, so their order here and
  // there must stay the same.
  int32_t monster_index = -1;
  int32_t count = 0;
  ns_unit::stat_summoner_data summoner;
  ns_unit::ability_hero_facts source;
  bool is_boss = false;
};

// A value means that every lookup succeeded and count is at least 1, so the caller needs no
// further checks; any missing link gives nullopt.
std::optional<monster_card_use> find_monster_card(team_type in_team) {
  const auto* scenes = ns_scene::scene_mgr::instance();
  const int32_t scene = scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
  const auto* deck = ns_card_equip::card_equip_info_mgr::get_info_mgr(in_team).get_equip_info(scene, -1);
  if (deck == nullptr) return std::nullopt;
  const auto card = ns_card::card_info_mgr::get_info_mgr(in_team).get_item(
      deck->get_inventory_index(team_make_cards::MONSTER_CARD_SLOT_INDEX));
  const auto* row = card ? card->card_data_row() : nullptr;
  // The tests run left to right and stop at the first failure, so the row is not read when it is
  // null.
  if (row == nullptr || row->type() != ns_card::card_enum::type::MONSTER || row->monster_data() == nullptr)
    return std::nullopt;
  const auto& monster = *row->monster_data();
  const auto data = monster_mgr::instance().get_data(monster.monster_index());
  const auto summoner = card->stat_summoner_using_level();
  if (monster.monster_count() < 1 || !data || !summoner) return std::nullopt;
  const auto source = ns_unit::util_ability_src::instance().find_src(in_team, monster.src_stat_index());
  if (!source) return std::nullopt;
  return monster_card_use{monster.monster_index(), monster.monster_count(), *summoner, *source,
                          monster_mgr::is_boss(data->type())};
}

// A defense-type monster goes to the defense line even in a PvP scene; the scene matters only for
// the other monsters.
float monster_x(const pos_side& in_pos, int32_t in_monster_index) {
  const team_pos_anchor& anchor = in_pos.pos_anchor();
  if (monster_mgr::is_defense_type(in_monster_index)) return anchor.defense_line_x();
  const auto* scenes = ns_scene::scene_mgr::instance();
  if (scenes != nullptr && scenes->is_current_scene_pvp()) return anchor.vs_mode_start_x();
  return anchor.start_origin_x_;
}

// Called once for each unit, so monsters of one card can differ in height while they share their
// x. A monster without local data counts as a ground unit.
float monster_y(const monster_card_use& in_use) {
  if (in_use.is_boss) return team_make_cards::BOSS_Y;
  const auto* kind = ns_unit::unit_mgr::instance().get_unit_local_data(unit_enum::MONSTER, in_use.monster_index);
  const bool sky = kind != nullptr && kind->pos_type() == static_cast<int32_t>(unit_enum::pos_type::SKY);
  const auto& random = util_mgr::instance();
  return sky ? random.random_value(team_pos_set::SKY_Y_BTM, team_pos_set::SKY_Y_TOP)
             : random.random_value(team_pos_set::GROUND_Y_BTM, team_pos_set::GROUND_Y_TOP);
}

}  // namespace

bool team_make_cards::make_cards(make_side& in_side) {
  ns_card::obj::card_list* cards = in_side.get_card_list();
  return cards != nullptr && cards->make_cards();
}

bool team_make_cards::make_monster_using_card(make_side& in_side) {
  const pos_side* placement = in_side.get_pos_side();
  // The cast gives null both for an unregistered list and for one of another class, so one test
  // covers both.
  auto* list = dynamic_cast<ns_unit::monster::monster_list_abstract*>(in_side.get_unit_list(unit_enum::MONSTER));
  if (placement == nullptr || list == nullptr) return false;
  const auto use = find_monster_card(static_cast<team_type>(in_side.get_team_type()));
  if (!use) return false;
  for (int32_t i = 0; i < use->count; ++i) {
    const auto record =
        monster_mgr::instance().make_data_using_monster_card(use->monster_index, use->source.stat, list, use->summoner);
    // A failed record costs only its own unit: with a count of 3 and one failure, two units are
    // made and the answer is still true.
    if (!record) continue;
    const float x = monster_x(*placement, use->monster_index);
    ns_unit::util_unit::instance().make_unit(list, record.get(), x, monster_y(*use), false, false);
  }
  return true;
}

}  // namespace ns_team
