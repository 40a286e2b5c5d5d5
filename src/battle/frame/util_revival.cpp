/*
 * Links deaths to the revival skills in two separate steps. check_revival_skill_use runs on a
 * death and puts a living unit of the same side into its skill state; revival_one later brings one
 * dead unit back from its stored record through the links.
 */
#include "battle/frame/util_revival.h"

#include "battle/frame/battle_frame_links.h"
#include "battle/frame/scene_ingame_abstract.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_skill_abstract.h"

namespace ns_scene_ingame {

using ns_unit::unit_enum;

std::vector<ns_unit::unit*> util_revival::get_revival_skill_has_unit_list(
    const ns_team::util_team_abstract* in_util_team) const {
  std::vector<ns_unit::unit*> found;
  if (in_util_team == nullptr) return found;
  for (ns_unit::unit* each : in_util_team->get_unit_list(nullptr, false, nullptr, 0.0f, false)) {
    // The dead are passed over, since a user has to enter its skill state to revive anyone.
    if (each == nullptr || each->is_dead()) continue;
    const int32_t skill = each->skill_index();
    if (skill == REVIVAL_ONE_AND_DEAD || skill == REVIVAL_ONE) found.push_back(each);
  }
  return found;
}

// Other kinds, such as a fallen GAME_OBJ, do not trigger a revival skill.
bool util_revival::is_revival_enable_type(int in_unit_type) {
  return in_unit_type == unit_enum::HERO || in_unit_type == unit_enum::SOLDIER || in_unit_type == unit_enum::MONSTER;
}

bool util_revival::check_revival_skill_use(const scene_ingame_abstract* in_scene,
                                           const ns_unit::unit_dead_data* in_dead_data) const {
  if (in_dead_data == nullptr || in_scene == nullptr || in_scene->controller() == nullptr) return false;
  if (!is_revival_enable_type(in_dead_data->unit_type())) return false;
  const battle_mgr& battle = battle_mgr::instance();
  const ns_team::team_abstract* team = battle.get_team(in_dead_data->team());
  const ns_team::util_team_abstract* util_team = battle.get_util_team(in_dead_data->team());
  if (team == nullptr || util_team == nullptr) return false;
  const std::vector<ns_unit::unit*> users = get_revival_skill_has_unit_list(util_team);
  // Without a possible user the dead unit's record is not looked up at all.
  if (users.empty()) return false;
  // The skills read the dead unit's stored record, which the side keeps as it removes the unit.
  const ns_unit::unit_revival_data* record = team->get_last_dead_unit_revival_data(
      in_dead_data->unit_type(), in_dead_data->unit_index(), in_dead_data->squad_id());
  // The first unit whose skill accepts the record and that enters its skill state takes the death,
  // so one death starts at most one skill. A unit that fails either test passes the chance to the
  // next in side order.
  for (ns_unit::unit* each : users) {
    ns_unit::unit_skill_abstract* skill = each->unit_skill();
    if (skill == nullptr || !skill->is_revival_kind()) continue;
    if (skill->check_enable_after_unit_dead(record) && each->set_state_skill()) return true;
  }
  return false;
}

bool util_revival::revival_one(const scene_ingame_abstract* in_scene, ns_team::team_enum::team_type in_team,
                               float in_hp_ratio, ns_frame::vec2 in_pos, int32_t in_unit_id,
                               float in_invincible_time) const {
  // Id 0 is valid, but a ratio of 0 is refused, as the unit would return without health.
  if (in_unit_id < 0 || in_hp_ratio <= 0.0f || in_scene == nullptr || in_scene->controller() == nullptr) return false;
  const battle_frame_links& links = battle_frame_links::instance();
  // Both links are tested before the record is popped, so it is not requested when there is no way
  // to use it.
  if (battle_mgr::instance().get_team(in_team) == nullptr || !links.pop_dead_unit_revival_data || !links.revival)
    return false;
  std::optional<ns_unit::unit_revival_data> record = links.pop_dead_unit_revival_data(in_team, in_unit_id);
  if (!record) return false;
  // These three values come from the skill; the rest of the record goes to the revival link as it
  // was stored.
  record->pos_ = in_pos;
  record->hp_ratio_ = in_hp_ratio;
  record->invincible_time_ = in_invincible_time;
  return links.revival(in_team, *record);
}

}  // namespace ns_scene_ingame
