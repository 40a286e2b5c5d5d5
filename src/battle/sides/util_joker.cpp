/*
 * Swaps a dead hero's squad for a joker from the party. The death overload filters the event and
 * passes its hero, squad and position to the main overload, which picks or accepts a joker, clears
 * the source squad, adds the joker to the side and announces the change. The side's list of used
 * jokers limits both overloads, and the same fitness test serves the search and an index given by
 * the caller.
 */
#include "battle/sides/util_joker.h"

#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/unit_dead_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_abstract.h"
#include "parties/party_info_mgr.h"
#include "units/unit.h"

namespace ns_team {

namespace {

bool is_use_injury(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_use_injury_scene(in_scene_index);
}

int32_t current_party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

bool util_joker::is_fit(const team_base& in_side, int32_t in_hero_index, bool in_is_use_injury) {
  const ns_unit::hero::hero_info_mgr* heroes = battle_mgr::instance().get_hero_info_mgr(in_side.team());
  if (heroes == nullptr || in_hero_index < 0) return false;
  const auto hero = heroes->get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
  return hero != nullptr && !(in_is_use_injury && hero->is_injury());
}

int32_t util_joker::find_joker_index(const team_base& in_side, int32_t in_scene_index) {
  const auto* party = ns_party::party_info_mgr::get_info_mgr(in_side.team()).get_party_info(in_scene_index, -1);
  if (party == nullptr) return -1;
  const bool is_injury = is_use_injury(in_scene_index);
  // Slots are tried in list order: with heroes -1, 7 (used) and 9 (fit, unused), the first two are
  // passed over and 9 is returned.
  for (const int32_t slot : party->joker_index_list()) {
    const int32_t hero = party->get_joker_hero_index(slot);
    if (hero >= 0 && is_fit(in_side, hero, is_injury) && !in_side.is_used_joker(hero)) return hero;
  }
  return -1;
}

bool util_joker::remove_src(const util_team_base& in_util, int32_t in_squad_id) {
  if (in_squad_id < 0) return false;
  for (ns_unit::unit* each : in_util.get_unit_list_using_squad_id(in_squad_id)) each->dead(true, false, false);
  return true;
}

bool util_joker::joker_use(team_base* io_side, const util_team_base& in_util, int32_t in_src_hero_index,
                           int32_t in_src_squad_id, int32_t in_joker_hero_index, float in_x, float in_y) {
  if (io_side == nullptr || static_cast<int32_t>(io_side->joker_used_index_items().size()) >= JOKER_MAX) return false;
  const int32_t scene = current_party_scene();
  // A caller's index skips the party search but still has to pass is_fit below.
  const int32_t joker = in_joker_hero_index >= 0 ? in_joker_hero_index : find_joker_index(*io_side, scene);
  // Refused before the source squad is touched.
  if (joker < 0 || !is_fit(*io_side, joker, is_use_injury(scene))) return false;
  // The result is not needed: a negative squad id has nothing to kill, and the joker still comes
  // in.
  remove_src(in_util, in_src_squad_id);
  io_side->remove_dead_index_using_squad(in_src_squad_id);
  // From here the source squad and its records are gone, so a false return no longer means that
  // nothing changed.
  if (!io_side->joker_add(joker, in_x, in_y)) return false;
  using hero_index = ns_unit::hero::hero_enum::index;
  // Sent only once the side has taken the joker, so a refused swap is not announced.
  battle_mgr::instance().dispatch_joker_change_succ(io_side->team(), static_cast<hero_index>(in_src_hero_index),
                                                    static_cast<hero_index>(joker));
  return true;
}

bool util_joker::joker_use(team_base* io_side, const util_team_base& in_util, const ns_unit::unit_dead_data* in_data) {
  if (io_side == nullptr || in_data == nullptr) return false;
  if (static_cast<int32_t>(io_side->joker_used_index_items().size()) >= JOKER_MAX) return false;
  // Soldiers and other units, and heroes of another side, bring in nobody.
  if (in_data->unit_type() != ns_unit::unit_enum::HERO || in_data->team() != io_side->team()) return false;
  return joker_use(io_side, in_util, in_data->unit_index(), in_data->squad_id(), -1, in_data->unit_pos().x,
                   in_data->unit_pos().y);
}

}  // namespace ns_team
