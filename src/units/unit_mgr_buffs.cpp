// The unit manager's stat refreshes: the ability and chemistry buffs of one
// unit's stats, and what a unit or its skill gives its side as team-wide
// buffs (the team-wide buff manager is reached through unit_links).
#include "abilities/ability_container.h"
#include "abilities/ability_mgr.h"
#include "abilities/ability_stat_data.h"
#include "abilities/chemistry_data.h"
#include "abilities/chemistry_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit.h"
#include "units/unit_base_stat.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit {

// Rebuilds one unit's buffs in a fixed order: clear, then abilities, then party chemistry. Because
// the clearing comes first, repeated calls start from the same base instead of stacking on the
// last refresh.
bool unit_mgr::refresh_buff_stat(ns_team::team_enum::team_type in_team, int32_t in_scene_index, int32_t in_unit_type,
                                 int32_t in_unit_index, unit_stat* io_stat,
                                 const ns_ability::ability_container* in_ability_data, bool) const {
  if (io_stat == nullptr) return false;
  // Must run before the two steps below, since what they add would otherwise be cleared again.
  io_stat->reset_buff(true, false);
  stat_mgr::instance().buff_using_ability(io_stat, in_ability_data, in_scene_index, in_team, in_unit_type,
                                          in_unit_index);
  // The result is ignored on purpose of the flow: a soldier, or a hero whose slot gives nothing,
  // gets false here and the refresh as a whole still reports true. Stage and set are passed as -1.
  refresh_buff_stat_using_chemistry(in_team, in_scene_index, -1, -1, in_unit_type, in_unit_index, io_stat);
  return true;
}

// Works out the chemistry of the whole party, takes the buff type of this hero's slot, turns it
// into a ratio and puts that on HP. It does no clearing itself, so a caller that repeats it has to
// reset the buffs first, as refresh_buff_stat does.
bool unit_mgr::refresh_buff_stat_using_chemistry(ns_team::team_enum::team_type in_team, int32_t in_scene_index,
                                                 int32_t in_stage_index, int32_t in_set_index, int32_t in_unit_type,
                                                 int32_t in_unit_index, unit_stat* io_stat) const {
  if (io_stat == nullptr || in_unit_type != unit_enum::HERO) return false;
  ns_chemistry::chemistry_mgr& chemistry = ns_chemistry::chemistry_mgr::instance();
  const auto party = chemistry.calc_chemistry(in_team, in_scene_index, in_stage_index, in_set_index, true);
  if (!party) return false;
  // The slot is looked up by hero index, so two heroes of one party can get different ratios.
  const float ratio = ns_chemistry::chemistry_mgr::get_slot_buff(party->get_slot_buff_type(in_unit_index));
  if (ratio == 0.0f) return false;
  // True only when buff_stat returns a value above 0.
  return io_stat->buff_stat(stat_enum::HP, ratio, ns_buff::buff_enum::ID_TYPE_INFINITY, stat_enum::CHEMISTRTY,
                            ns_team::team_enum::NONE, -1) > 0;
}

// Takes the arguments from a live unit and hands on the unit itself, so that the longer form finds
// the leader through it. A unit without a brain has no ability data to give and is refused.
bool unit_mgr::refresh_global_buff_ability(const unit* in_unit, int32_t in_scene_index) const {
  if (in_unit == nullptr || in_unit->brain() == nullptr) return false;
  return refresh_global_buff_ability(in_unit->brain()->ability_data(), in_unit->team(), in_unit->unit_type(),
                                     in_unit->index(), in_scene_index, nullptr, in_unit->inventory_index(), in_unit);
}

bool unit_mgr::refresh_global_buff_ability(ns_ability::ability_container* in_ability_data,
                                           ns_team::team_enum::team_type in_unit_team, int32_t in_unit_type,
                                           int32_t in_unit_index, int32_t in_scene_index,
                                           const std::vector<const unit*>* in_target_unit_list,
                                           int32_t in_unit_inventory_index, const unit* in_unit) const {
  if (in_ability_data == nullptr) return false;
  // With a unit the leader comes from the unit; without one it comes from ownership. For example,
  // a soldier with inventory index 12 worn by hero 3 gets leader 3.
  const int32_t leader = in_unit != nullptr ? get_leader_index(in_unit)
                                            : get_leader_index(in_scene_index, in_unit_team, in_unit_type,
                                                               in_unit_index, in_unit_inventory_index);
  const auto& refresh = unit_links::instance().global_buff_refresh_unit;
  // No registered callback counts as success, unlike in refresh_global_buff_skill, which returns
  // false.
  if (!refresh) return true;
  // The callback runs once per receiving side, with the unit's own team as a separate argument, so
  // it can tell a buff for allies from one for opponents.
  for (const auto side : {ns_team::team_enum::MY_TEAM, ns_team::team_enum::ENEMY_TEAM})
    refresh(side, in_scene_index, in_unit_team, in_unit_type, in_unit_index, *in_ability_data, in_target_unit_list,
            leader);
  return true;
}

// Maps the skill to its ability index and registers it only if that ability is a team-wide buff;
// other skills return false and leave the buffs untouched.
bool unit_mgr::refresh_global_buff_skill(ns_team::team_enum::team_type in_team, int32_t in_container_type,
                                         const unit_base_stat* in_base_stat, int32_t in_scene_index,
                                         int32_t in_maker_unit_id, int32_t in_maker_unit_type,
                                         int32_t in_maker_unit_index, int32_t in_maker_unit_inventory_index) const {
  const unit_links& links = unit_links::instance();
  if (in_base_stat == nullptr || !links.skill_ability_index || !links.global_buff_add) return false;
  const int32_t ability = links.skill_ability_index(in_base_stat->skill_index);
  // The negative test comes first, so is_global_buff never sees an index below 0.
  if (ability < 0 || !ns_ability::ability_mgr::is_global_buff(ability)) return false;
  // Repackages the skill's columns as ability numbers, the form global_buff_add takes.
  const ns_ability::ability_stat_data numbers(
      static_cast<ns_ability::ability_enum::index>(ability), in_base_stat->skill_ratio,
      in_base_stat->skill_probability, in_base_stat->skill_cooltime, in_base_stat->skill_duration,
      in_base_stat->skill_range, in_base_stat->skill_range_circle, in_base_stat->skill_target_type, -1);
  return links.global_buff_add(in_scene_index, in_container_type, in_team, numbers, in_maker_unit_id,
                               in_maker_unit_type, in_maker_unit_index, in_maker_unit_inventory_index);
}

bool unit_mgr::dispatch_refresh_stat(int32_t) const {
  const auto& dispatch = unit_links::instance().dispatch_refresh_stat;
  if (dispatch) dispatch();
  return true;
}

// False means no callback is registered and nothing was reset.
bool unit_mgr::reset_did_refresh_stat() const {
  const auto& reset = unit_links::instance().reset_did_refresh_stat;
  if (!reset) return false;
  reset();
  return true;
}

int32_t unit_mgr::get_leader_index(int32_t in_scene_index, ns_team::team_enum::team_type in_team,
                                   int32_t in_unit_type, int32_t in_unit_index,
                                   int32_t in_unit_inventory_index) const {
  // Checked before the type, so even a hero gets -1 without a scene or side.
  if (in_scene_index == -1 || in_team == ns_team::team_enum::NONE) return -1;
  if (in_unit_type == unit_enum::HERO) return in_unit_index;
  if (in_unit_type != unit_enum::SOLDIER) return -1;
  const auto& wearer = unit_links::instance().soldier_wearer_hero_index;
  // The wearer is searched by inventory index, not by the soldier's kind index.
  return wearer ? wearer(in_scene_index, in_team, in_unit_inventory_index) : -1;
}

}  // namespace ns_unit
