/*
 * Keeps the team-wide buffs in nested maps by side, scene and part, and collects from all parts of
 * one scene what applies to a unit. init creates every combination up front; the other methods
 * only look up, so before init adds are refused and queries find nothing. The queries for a unit
 * locate the parts of the scene, fill in the unit's sub type and then ask each part in turn. The
 * resets empty the parts but leave the maps standing, so adding can go on without another init.
 */
#include "combat/global_buff_ability_mgr.h"

#include "abilities/ability_stat_data.h"
#include "combat/global_buff_links.h"
#include "combat/global_buff_mgr.h"
#include "units/unit.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"

namespace ns_global_buff {

namespace {
// The only sides that get a store; a lookup with another team value finds nothing.
constexpr int32_t SIDES[] = {ns_team::team_enum::MY_TEAM, ns_team::team_enum::ENEMY_TEAM};
}

global_buff_ability_mgr& global_buff_ability_mgr::instance() {
  static global_buff_ability_mgr store;
  return store;
}

// Rebuilding destroys the old parts with all their buffs, so pointers obtained earlier must not be
// kept across this call.
void global_buff_ability_mgr::init() {
  data_.clear();
  for (const int32_t side : SIDES) {
    const std::vector<int32_t> scenes = global_buff_mgr::dungeon_index_list();
    // A side without scenes gets no map at all, so get_item returns null for it.
    if (scenes.empty()) continue;
    scene_map& by_scene = data_[side];
    for (const int32_t scene : scenes) {
      part_map& parts = by_scene[scene];
      // Relies on the parts being contiguous from HERO to GUILD_BATTLE_STAGE. A part outside these
      // bounds gets no store, and adding to it returns false.
      for (int32_t part = global_buff_enum::HERO; part <= global_buff_enum::GUILD_BATTLE_STAGE; ++part)
        parts[part] = std::make_unique<global_buff_ability>(static_cast<global_buff_enum::part>(part));
    }
  }
}

const global_buff_ability_mgr::scene_map* global_buff_ability_mgr::get_item(int32_t in_team) const {
  const auto found = data_.find(in_team);
  return found != data_.end() ? &found->second : nullptr;
}

const global_buff_ability_mgr::part_map* global_buff_ability_mgr::get_dungeon_item(const scene_map* in_scenes,
                                                                                   int32_t in_scene_index) const {
  if (in_scenes == nullptr) return nullptr;
  const auto found = in_scenes->find(in_scene_index);
  return found != in_scenes->end() ? &found->second : nullptr;
}

global_buff_ability* global_buff_ability_mgr::get_ability_item(const part_map* in_parts, int32_t in_part) const {
  if (in_parts == nullptr) return nullptr;
  const auto found = in_parts->find(in_part);
  return found != in_parts->end() ? found->second.get() : nullptr;
}

// Each lookup passes a null on, so a missing side, scene or part ends as null here, and find never
// creates a map node on the way.
global_buff_ability* global_buff_ability_mgr::get_ability_item_using_team(int32_t in_team, int32_t in_scene_index,
                                                                          int32_t in_part) const {
  return get_ability_item(get_dungeon_item(get_item(in_team), in_scene_index), in_part);
}

bool global_buff_ability_mgr::add(int32_t in_scene_index, int32_t in_part, const ns_ability::ability_stat_data* in_data,
                                  const global_buff_maker& in_maker) {
  if (in_data == nullptr || in_data->ratio() == 0.0f) return false;
  // The maker's team picks the store, not the side the ability acts on. A buff from MY_TEAM that
  // targets the enemy is kept under MY_TEAM, with the affected side in its target description.
  global_buff_ability* part = get_ability_item_using_team(in_maker.team, in_scene_index, in_part);
  return part != nullptr && part->add(*in_data, in_scene_index, in_maker);
}

// Without the link the sub type is -1, which only entries open to any sub type accept.
int32_t global_buff_ability_mgr::sub_type_of(int32_t in_unit_type, int32_t in_unit_index) {
  const auto& sub_type = global_buff_links::instance().unit_sub_type;
  return sub_type ? sub_type(in_unit_type, in_unit_index) : -1;
}

float global_buff_ability_mgr::get_ratio(int32_t in_ability_index, int32_t in_scene_index,
                                         global_buff_unit_query in_unit) const {
  if (in_ability_index == -1 || in_scene_index == -1) return 0.0f;
  // The unit's own team selects the store here, so the sum covers buffs made by that side. The
  // lookups below take the store's team separately.
  const part_map* parts = get_dungeon_item(get_item(in_unit.team), in_scene_index);
  if (parts == nullptr) return 0.0f;
  // The query was passed by value, so this replaces the sub type the caller set without changing
  // the caller's object.
  in_unit.sub_type = sub_type_of(in_unit.unit_type, in_unit.unit_index);
  float sum = 0.0f;
  for (const auto& [part, item] : *parts) sum += item->get_ratio(in_ability_index, in_unit);
  return sum;
}

const ns_ability::ability_stat_data* global_buff_ability_mgr::get_ability_stat_data(
    int32_t in_ability_index, int32_t in_store_team, int32_t in_scene_index, global_buff_unit_query in_unit) const {
  const part_map* parts = get_dungeon_item(get_item(in_store_team), in_scene_index);
  if (parts == nullptr) return nullptr;
  in_unit.sub_type = sub_type_of(in_unit.unit_type, in_unit.unit_index);
  // The first part that has a match decides; later parts are not asked and ratios are not added
  // up.
  for (const auto& [part, item] : *parts)
    if (const auto* data = item->get_ability_stat_data(in_ability_index, in_unit)) return data;
  return nullptr;
}

// Takes the position and range types from the unit's table row, overriding those in the query, and
// then runs refresh. Without a row or base stat it returns false and leaves io_abilities
// untouched.
bool global_buff_ability_mgr::refresh_unit(int32_t in_store_team, int32_t in_scene_index,
                                           global_buff_unit_query in_unit, ns_ability::ability_container* io_abilities,
                                           const unit_list* in_units) const {
  if (in_scene_index == -1 || io_abilities == nullptr) return false;
  const ns_unit::unit_local_data* row = ns_unit::unit_mgr::instance().get_unit_local_data(
      static_cast<ns_unit::unit_enum::unit_type>(in_unit.unit_type), in_unit.unit_index);
  if (row == nullptr || row->base_stat() == nullptr) return false;
  in_unit.pos_type = static_cast<int32_t>(row->base_stat()->pos_type);
  in_unit.range_type = static_cast<int32_t>(row->base_stat()->range_type);
  return refresh(in_store_team, in_scene_index, in_unit, io_abilities, in_units);
}

// Copies every container that reaches the unit into io_abilities, which this method does not empty
// beforehand. True means the scene's parts were found, even if nothing was copied.
bool global_buff_ability_mgr::refresh(int32_t in_store_team, int32_t in_scene_index, global_buff_unit_query in_unit,
                                      ns_ability::ability_container* io_abilities, const unit_list* in_units) const {
  if (in_scene_index == -1 || io_abilities == nullptr) return false;
  const part_map* parts = get_dungeon_item(get_item(in_store_team), in_scene_index);
  if (parts == nullptr) return false;
  in_unit.sub_type = sub_type_of(in_unit.unit_type, in_unit.unit_index);
  for (const auto& [part, item] : *parts) {
    const auto containers = item->get_data_list(in_unit);
    // Skips a part with no entries; a part whose entries all miss the unit gives an empty list,
    // and the loop below simply does not run.
    if (!containers) continue;
    for (const ns_ability::ability_container* each : *containers) io_abilities->copy(each, in_units);
  }
  return true;
}

// Clears all scenes of the side. False means that the side has no scenes, not that there was
// nothing to clear.
bool global_buff_ability_mgr::reset(int32_t in_team) {
  const scene_map* scenes = get_item(in_team);
  if (scenes == nullptr || scenes->empty()) return false;
  for (const auto& [scene, parts] : *scenes)
    for (const auto& [part, item] : parts) item->reset();
  return true;
}

bool global_buff_ability_mgr::reset_part(int32_t in_team, int32_t in_scene_index, int32_t in_part) {
  global_buff_ability* part = get_ability_item_using_team(in_team, in_scene_index, in_part);
  if (part == nullptr) return false;
  part->reset();
  return true;
}

// in_team selects the store, while the unit's own team and id name the maker whose abilities are
// taken out, so the two teams may differ.
bool global_buff_ability_mgr::remove_ability(int32_t in_team, int32_t in_scene_index, int32_t in_part,
                                             const ns_unit::unit* in_unit) {
  global_buff_ability* part = get_ability_item_using_team(in_team, in_scene_index, in_part);
  if (in_unit == nullptr || part == nullptr) return false;
  return part->remove_ability(in_unit->team(), in_unit->id());
}

}  // namespace ns_global_buff
