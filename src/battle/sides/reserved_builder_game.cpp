/*
 * Builds the enemy list of a world map stage. make reads the levels of the last played stage, then
 * append_stage adds defense objects, monsters, heroes, objects and towers in that order. The
 * passes share a stage_pass, which holds references to the side, maker, stage and levels. Since
 * the list is made backwards, the towers appended last are made first and the defense objects
 * last.
 */
#include "battle/sides/reserved_builder_game.h"

#include <memory>

#include "battle/sides/reserved_counts.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/game_obj_enum.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_team {

namespace {

using ns_unit::unit_enum;
using entry_ptr = std::shared_ptr<map::stage_unit_data>;

// Holds references only, so it must not outlive the append_stage call that builds it.
struct stage_pass {
  make_side& side;
  reserved_record_maker& maker;
  const map::stage_data& stage;
  const stage_levels& levels;

  // An entry's own level, worked out by the map manager from the stage level and the general enemy
  // level.
  int32_t entry_lv(const map::stage_unit_data& in_entry) const {
    return map::map_mgr::instance().get_enemy_individueal_lv(&in_entry, levels.stage_lv, levels.enemy_lv);
  }
  // An entry with stage_lv_ 5 is left out at stage level 4 and joins from level 5 on.
  bool is_eligible(const map::stage_unit_data& in_entry) const { return in_entry.stage_lv_ <= levels.stage_lv; }
  // Each eligible entry of that type with a level of at least 1, in stage order.
  template <typename Visit>
  void each_entry(unit_enum::unit_type in_type, Visit&& in_visit) const {
    for (const int32_t key : stage.enemy_index_list()) {
      const entry_ptr entry = stage.get_enemy_item(key);
      if (!entry || entry->data_.type_ != in_type || !is_eligible(*entry)) continue;
      const int32_t lv = entry_lv(*entry);
      // The visitor's answer steers the loop: true goes on to the next entry, false ends the whole
      // pass. An entry below level 1 is skipped without a visit.
      if (lv >= 1 && !in_visit(entry, lv)) return;
    }
  }
  // Takes the first boss in stage order, whatever its type, and does not test stage level or entry
  // level; append_monsters checks the boss's level itself.
  entry_ptr find_boss() const {
    for (const int32_t key : stage.enemy_index_list()) {
      const entry_ptr entry = stage.get_enemy_item(key);
      if (entry && maker.is_boss(entry->data_.type_, entry->data_.index_)) return entry;
    }
    return nullptr;
  }
  bool add(reserved_record_maker::record in_record) const { return side.reserved_items().add(std::move(in_record)); }
};

void append_defense(const stage_pass& in_pass, const entry_ptr& in_boss) {
  if (!util_make_reserved_abstract::is_defense(in_pass.side)) return;
  // An immobile boss stands where the black ball would.
  const bool black_ball = !in_boss || in_pass.maker.is_enable_move(in_boss->data_.type_, in_boss->data_.index_);
  util_make_reserved_abstract::make_army_defense_objs(in_pass.side, in_pass.levels.enemy_lv, black_ball);
}

void append_monsters(const stage_pass& in_pass, const entry_ptr& in_boss) {
  // A monster boss goes in ahead of the other monsters and exactly once, whatever count its entry
  // holds. Being appended earlier, it is made after them.
  if (in_boss && in_boss->data_.type_ == unit_enum::MONSTER) {
    const int32_t lv = in_pass.entry_lv(*in_boss);
    if (lv >= 1) util_make_reserved_abstract::append_monsters(in_pass.side, in_boss->data_.index_, lv, 1);
  }
  // Clamped once here, then offered to each entry as the shared count.
  const int32_t shared = reserved_counts::clamp_count(in_pass.levels.normal_count, "normal enemy count");
  in_pass.each_entry(unit_enum::MONSTER, [&](const entry_ptr& in_entry, int32_t in_lv) {
    // Compares pointers, so it relies on get_enemy_item returning the same object for a key each
    // time. Only the boss found first is left out; a further boss entry is appended with a normal
    // count.
    if (in_entry == in_boss || !in_pass.maker.has_kind(unit_enum::MONSTER, in_entry->data_.index_)) return true;
    const int32_t count = reserved_counts::entry_count(*in_entry, shared);
    util_make_reserved_abstract::append_monsters(in_pass.side, in_entry->data_.index_, in_lv, count);
    return true;
  });
}

// Heroes and objects: a record that cannot be made ends the pass.
void append_heroes_and_objects(const stage_pass& in_pass) {
  // An unknown hero index returns true and skips one entry, while a refused record returns false
  // and ends the hero pass. The object pass below runs in either case.
  in_pass.each_entry(unit_enum::HERO, [&](const entry_ptr& in_entry, int32_t in_lv) {
    if (!in_pass.maker.has_kind(unit_enum::HERO, in_entry->data_.index_)) return true;
    return in_pass.add(in_pass.maker.hero_grown(in_entry->data_.index_, in_lv));
  });
  in_pass.each_entry(unit_enum::GAME_OBJ, [&](const entry_ptr& in_entry, int32_t in_lv) {
    if (!in_pass.maker.has_kind(unit_enum::GAME_OBJ, in_entry->data_.index_)) return true;
    return in_pass.add(in_pass.maker.game_obj(in_entry->data_.index_, in_lv, -1));
  });
}

void append_towers(const stage_pass& in_pass) {
  in_pass.each_entry(unit_enum::TOWER, [&](const entry_ptr& in_entry, int32_t in_lv) {
    // An entry with count_max_ below 1 still gives one tower; otherwise the count comes from the
    // entry, with 1 as the shared value.
    const int32_t count = in_entry->count_max_ >= 1 ? reserved_counts::entry_count(*in_entry, 1) : 1;
    for (int32_t i = 0; i < count; ++i) util_make_reserved_game::make_tower_internal(in_pass.side, *in_entry, in_lv);
    return true;
  });
}

// Makes the unit on top of a tower, using the tower_unit fields of the entry and not its data_. A
// type outside the four cases gives a null record.
reserved_record_maker::record standing_unit(reserved_record_maker& in_maker, const map::stage_unit_data& in_entry,
                                            int32_t in_lv, int32_t in_tower_id, int32_t in_floor) {
  const int32_t index = in_entry.tower_unit_index_;
  switch (in_entry.tower_unit_type_) {
    case unit_enum::HERO: return in_maker.hero_tower(index, in_lv, in_tower_id, in_floor);
    case unit_enum::SOLDIER: return in_maker.soldier_tower(index, in_lv, in_tower_id, in_floor);
    case unit_enum::MONSTER: return in_maker.monster_tower(index, in_lv, in_tower_id, in_floor);
    // The last argument is the top cube floor. With in_floor 3 it is 2, the same value the tower's
    // cubes carry.
    case unit_enum::GAME_OBJ: return in_maker.game_obj_tower(index, in_lv, in_tower_id, in_floor, in_floor - 1);
    default: return nullptr;
  }
}

bool read_levels(const map::stage_data& in_stage, stage_levels& out_levels) {
  const auto* scenes = ns_scene::scene_mgr::instance();
  const bool is_game =
      scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::GAME;
  // Stage progress counts only when the party scene is GAME. Other scenes using this builder play
  // at stage level 1, so entries with a higher stage_lv_ stay out.
  out_levels.stage_lv = is_game ? map::stage_info_mgr::instance().get_lv(in_stage.index(), true, true) : 1;
  if (out_levels.stage_lv < 1) return false;
  auto& maps = map::map_mgr::instance();
  out_levels.enemy_lv = maps.get_enemy_lv(&in_stage, out_levels.stage_lv);
  out_levels.normal_count = maps.get_normal_enemy_count(&in_stage, out_levels.stage_lv);
  // out_levels is filled in even when this answers false, so callers must test the result before
  // using it.
  return out_levels.enemy_lv >= 1;
}

}  // namespace

bool util_make_reserved_game::make(make_side& in_side) {
  const auto stage = map::map_mgr::instance().last_played_stage_data();
  stage_levels levels;
  // The levels are read before anything is appended, so a false answer leaves the list as it was.
  if (!stage || !read_levels(*stage, levels)) return false;
  append_stage(in_side, *stage, levels);
  return true;
}

void util_make_reserved_game::append_stage(make_side& in_side, const map::stage_data& in_stage,
                                           const stage_levels& in_levels) {
  reserved_record_maker* maker = in_side.record_maker();
  if (maker == nullptr) return;
  const stage_pass pass{in_side, *maker, in_stage, in_levels};
  // Found once, so that the defense and monster passes agree on which entry is the boss.
  const entry_ptr boss = pass.find_boss();
  append_defense(pass, boss);
  append_monsters(pass, boss);
  append_heroes_and_objects(pass);
  append_towers(pass);
}

// Builds one tower as cubes plus a standing unit. With 3 floors, top is 2: the root cube takes
// floor 2, the loop adds cubes 0 and 1, and the unit stands on floor 3. With 1 floor, the root is
// the only cube, at floor 0, and the unit stands on floor 1.
void util_make_reserved_game::make_tower_internal(make_side& in_side, const map::stage_unit_data& in_entry,
                                                  int32_t in_lv) {
  reserved_record_maker* maker = in_side.record_maker();
  const int32_t floors = reserved_counts::tower_floor(in_entry);
  const int32_t top = floors - 1;
  // Tested before any cube is added, so a tower is not begun for a unit of unknown kind.
  if (maker == nullptr || top < 0 || !maker->has_kind(in_entry.tower_unit_type_, in_entry.tower_unit_index_)) return;
  using ns_unit::game_obj::game_obj_enum;
  // The root passes -1 because no tower id exists yet; the other parts take theirs from its
  // record.
  auto root = maker->game_obj_tower(game_obj_enum::DEFENSE_CUBE, in_lv, -1, top, top);
  if (!root) return;
  // Has to be read before root is moved into the list.
  const int32_t tower_id = root->tower_id();
  auto& items = in_side.reserved_items();
  items.add(std::move(root));
  for (int32_t floor = 0; floor < top; ++floor)
    items.add(maker->game_obj_tower(game_obj_enum::DEFENSE_CUBE, in_lv, tower_id, floor, top));
  // Appended last and therefore made first, before the cubes below it.
  items.add(standing_unit(*maker, in_entry, in_lv, tower_id, floors));
}

}  // namespace ns_team
