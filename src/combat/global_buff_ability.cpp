/*
 * Holds the team-wide abilities of one part, grouped by target description, and answers which of
 * them reach a unit. add vets the ability, its scene, its table row and its target, then
 * add_internal stores it in the matching entry, creating that entry on first use. The queries walk
 * the entries in order of creation and filter them with is_proper_type: get_ratio sums over them,
 * while get_ability_stat_data stops at the first hit. Entries go away only with reset, which also
 * ends the life of the containers handed out by get_data_list.
 */
#include "combat/global_buff_ability.h"

#include <vector>

#include "abilities/ability_enum.h"
#include "abilities/ability_mgr.h"
#include "abilities/ability_stat_data.h"
#include "combat/global_buff_links.h"
#include "combat/global_buff_util_target.h"
#include "frame/battle_enums.h"
#include "frame/scene_enum.h"

namespace ns_global_buff {

namespace {

using ab = ns_ability::ability_enum;
using team_enum = ns_team::team_enum;

// The side the ability acts on, absolute; NONE when the table does not say.
int32_t affected_side(const ns_ability::ability_data& in_row, int32_t in_maker_team) {
  const int32_t relative = ns_ability::ability_mgr::get_target_team(&in_row, -1);
  if (relative != team_enum::MY_TEAM && relative != team_enum::ENEMY_TEAM) return team_enum::NONE;
  // The table's side is relative to the maker, so it is swapped for an enemy maker: an ability for
  // its own team lands on the enemy side. The subtraction needs the two team values to be 0 and 1.
  return in_maker_team == team_enum::ENEMY_TEAM ? 1 - relative : relative;
}

}  // namespace

// The range test needs the arena-only abilities to stay contiguous in the enum: whatever is
// inserted between the two bounds becomes arena-only too.
bool global_buff_ability::is_enable_dungeon(int32_t in_ability_index, int32_t in_scene_index) {
  const bool arena_only = in_ability_index >= ab::STAT_RESISTANCE_SLOW_ADD_PVP &&
                          in_ability_index <= ab::STAT_RESISTANCE_DAZZLE_ADD_ALL_PVP;
  return !arena_only || in_scene_index == ns_scene::scene_enum::PVP_BASIC;
}

bool global_buff_ability::add(const ns_ability::ability_stat_data& in_data, int32_t in_scene_index,
                              const global_buff_maker& in_maker) {
  if (in_data.ratio() == 0.0f || in_maker.team == team_enum::NONE) return false;
  if (!is_enable_dungeon(in_data.index(), in_scene_index)) return false;
  const auto row = ns_ability::ability_mgr::get_data(in_data.index());
  if (!row || !ns_skill::is_target_type_global(in_data.target_type())) return false;
  std::shared_ptr<ns_ability::ability_data> base;
  // An ability with a base is stored under the base's index, so queries must ask for that index.
  // The scene rule above has already been applied to the original index. A base that has no row
  // refuses the ability.
  if (row->base_index() != ab::NONE) {
    base = ns_ability::ability_mgr::get_data(row->base_index());
    if (!base) return false;
  }
  const int32_t side = affected_side(*row, in_maker.team);
  if (side == team_enum::NONE) return false;
  const global_buff_links& links = global_buff_links::instance();
  // Without the link the leader is passed as -1, the value is_proper takes as a wildcard in an
  // entry.
  const int32_t leader = links.maker_leader_index ? links.maker_leader_index(in_scene_index, in_maker) : -1;
  const auto target = util_target().make_target_data(in_data.target_type(), side, leader, false);
  if (!target) return false;
  if (!base) return add_internal(*target, in_data, in_maker.team, in_maker.unit_id);
  return add_internal(*target, in_data.rebased(base->index()), in_maker.team, in_maker.unit_id);
}

global_buff_ability_data* global_buff_ability::get_item(const global_buff_target_data& in_target) {
  for (const auto& item : items_)
    if (item->is_same_target(in_target)) return item.get();
  return nullptr;
}

bool global_buff_ability::add_internal(const global_buff_target_data& in_target,
                                       const ns_ability::ability_stat_data& in_data, int32_t in_maker_team,
                                       int32_t in_maker_unit_id) {
  global_buff_ability_data* item = get_item(in_target);
  if (item == nullptr) {
    // Entries live behind unique_ptr, so growing the vector does not move them and containers
    // already handed out stay valid. The new entry remains even if the add below returns false.
    items_.push_back(std::make_unique<global_buff_ability_data>(in_target));
    item = items_.back().get();
  }
  return item->add(buff_type_, in_maker_team, in_maker_unit_id, in_data);
}

bool global_buff_ability::remove_ability(int32_t in_team, int32_t in_unit_id) {
  const auto team = static_cast<team_enum::team_type>(in_team);
  for (const auto& item : items_) {
    const std::vector<int32_t>* held = item->data().index_list();
    if (held == nullptr) continue;
    // Walks a copy of the indices, because removing an item can change the list being read.
    for (const int32_t index : std::vector<int32_t>(*held)) item->data().remove_item(index, team, in_unit_id, false);
  }
  // True even when the unit had nothing stored here.
  return true;
}

// A query of type TEAM is reached only by TEAM entries, not even by an entry of type -1. An
// EXCEPT_HERO entry takes the other types and ignores the unit index.
bool global_buff_ability::is_proper_unit(int32_t in_unit_type, int32_t in_unit_index, int32_t in_entry_type,
                                         int32_t in_entry_index) {
  using ue = ns_unit::unit_enum;
  if (in_unit_type == ue::TEAM && in_entry_type != ue::TEAM) return false;
  if (in_entry_type == ue::EXCEPT_HERO) return in_unit_type != ue::HERO;
  return is_proper(in_unit_type, in_entry_type) && is_proper(in_unit_index, in_entry_index);
}

// A GROUND_AND_SKY unit is also reached by GROUND entries. The reverse does not hold: a GROUND
// unit is not reached by a GROUND_AND_SKY entry.
bool global_buff_ability::is_proper_pos_type(int32_t in_value, int32_t in_entry_value) {
  using pt = ns_unit::unit_enum::pos_type;
  if (in_value == static_cast<int32_t>(pt::GROUND_AND_SKY) && in_entry_value == static_cast<int32_t>(pt::GROUND))
    return true;
  return is_proper(in_value, in_entry_value);
}

// Every field must match. The wildcard works on the entry's side only: a unit whose leader_index
// is -1 is reached only by entries that hold -1 as well.
bool global_buff_ability::is_proper_type(const global_buff_unit_query& in_unit,
                                         const global_buff_target_data& in_entry) {
  return is_proper(in_unit.team, in_entry.team_type()) && is_proper(in_unit.leader_index, in_entry.leader_index) &&
         is_proper_unit(in_unit.unit_type, in_unit.unit_index, in_entry.unit_type, in_entry.unit_index) &&
         is_proper_pos_type(in_unit.pos_type, in_entry.pos_type) &&
         is_proper(in_unit.range_type, in_entry.range_type) && is_proper(in_unit.sub_type, in_entry.sub_type);
}

// No value means the part has no entries; an empty list means it has some but none reaches the
// unit.
std::optional<global_buff_ability::container_list> global_buff_ability::get_data_list(
    const global_buff_unit_query& in_unit) const {
  if (items_.empty()) return std::nullopt;
  container_list found;
  for (const auto& item : items_)
    if (is_proper_type(in_unit, item->target_data())) found.push_back(&item->data());
  return found;
}

// Adds up the matching entries: two that give 0.1 and 0.2 for the ability yield 0.3.
float global_buff_ability::get_ratio(int32_t in_ability_index, const global_buff_unit_query& in_unit) const {
  if (in_ability_index == -1) return 0.0f;
  float sum = 0.0f;
  for (const auto& item : items_)
    if (is_proper_type(in_unit, item->target_data())) sum += item->get_ratio(in_ability_index);
  return sum;
}

// The earliest created matching entry that holds the ability wins; nothing is combined.
const ns_ability::ability_stat_data* global_buff_ability::get_ability_stat_data(
    int32_t in_ability_index, const global_buff_unit_query& in_unit) const {
  if (in_ability_index < 0) return nullptr;
  for (const auto& item : items_)
    if (is_proper_type(in_unit, item->target_data()))
      if (const auto* data = item->get_ability_data(in_ability_index)) return data;
  return nullptr;
}

}  // namespace ns_global_buff
