/*
 * Fills a side's reserved list for the challenge modes. Each make asks its link in
 * reserved_mode_links for the mode's data and answers false, before appending anything, when the
 * link is unset, gives nothing or holds a level out of range. The dungeons turn that data into a
 * list of monster indexes with one element per monster to append. Dark eye and the infinity tower
 * append defense objects first, then hand their list and a shared count to append_mode_monsters.
 */
#include "battle/sides/reserved_builder_modes.h"

#include <algorithm>

#include "battle/sides/reserved_counts.h"
#include "frame/util_mgr.h"
#include "units/game_obj_enum.h"

namespace ns_team {

namespace {

using ns_unit::unit_enum;
using ns_unit::game_obj::game_obj_enum;
using dungeon_kind = util_make_reserved_dungeon::kind;

// The type is tested first because the index means a monster only in a MONSTER entry.
bool is_known_monster(const reserved_record_maker& in_facts, const map::stage_unit_data& in_entry) {
  return in_entry.data_.type_ == unit_enum::MONSTER && in_facts.has_kind(unit_enum::MONSTER, in_entry.data_.index_);
}

// Only the first entry counts: if it is not a known monster, later entries are not tried and the
// list is empty.
std::vector<int32_t> slime_list(const reserved_record_maker& in_facts, const dungeon_source& in_source) {
  if (in_source.enemy_items.empty() || !is_known_monster(in_facts, in_source.enemy_items.front())) return {};
  return {in_source.enemy_items.front().data_.index_};
}

std::vector<int32_t> martin_list(const reserved_record_maker& in_facts, const dungeon_source& in_source) {
  std::vector<int32_t> indexes;
  for (const auto& entry : in_source.enemy_items) {
    if (!is_known_monster(in_facts, entry)) continue;
    // Repeats the index once per monster, so an entry of index 7 with count 3 adds 7, 7, 7. The
    // cast needs a count of zero or more; a negative one would become a huge size.
    indexes.insert(indexes.end(), static_cast<size_t>(reserved_counts::entry_count_plain(entry)), entry.data_.index_);
  }
  return indexes;
}

}  // namespace

void append_mode_monsters(make_side& in_side, const std::vector<int32_t>& in_indexes, int32_t in_lv,
                          int32_t in_count) {
  const reserved_record_maker* facts = in_side.record_maker();
  if (facts == nullptr) return;
  for (const int32_t index : in_indexes) {
    if (index == -1) continue;
    int32_t count = in_count;
    // The boss test comes before the dwarf test, so a monster that is both comes once. A dwarf
    // with count 25 comes 10 times, and with count 0 once.
    if (facts->is_boss(unit_enum::MONSTER, index)) count = 1;
    else if (facts->is_dwarf(index)) count = std::clamp(in_count, 1, util_make_reserved_dark_eye::DWARF_COUNT_MAX);
    util_make_reserved_abstract::append_monsters(in_side, index, in_lv, count);
  }
}

bool util_make_reserved_dark_eye::make(make_side& in_side, int32_t in_scene) {
  const auto& link = reserved_mode_links::instance().dark_eye;
  const auto source = link ? link(in_scene) : std::nullopt;
  if (!source || source->stage_lv <= 0 || source->monster_lv <= 0 || source->monster_count <= 0) return false;
  const int32_t lv = source->monster_lv;
  const int32_t squad = util_make_reserved_abstract::SQUAD_ID_DEFENSE_OBJ;
  util_make_reserved_abstract::make_defense_obj(in_side, game_obj_enum::DARK_EYE, lv, squad);
  // Five pairs make ten ball towers, which share the level and squad of the dark eye itself.
  for (int32_t i = 0; i < BALL_TOWER_PAIR_COUNT; ++i) {
    util_make_reserved_abstract::make_defense_obj(in_side, game_obj_enum::DEFENSE_TOWER_BALL_UP, lv, squad);
    util_make_reserved_abstract::make_defense_obj(in_side, game_obj_enum::DEFENSE_TOWER_BALL_DOWN, lv, squad);
  }
  const int32_t count = reserved_counts::clamp_count(source->monster_count, "dark eye monster count");
  append_mode_monsters(in_side, source->monster_index_list, lv, count);
  return true;
}

// Draws entries at random and rejects the unfit ones, so the result holds either PICK_COUNT
// indexes or none. An index listed in two entries is drawn more often but picked once.
std::vector<int32_t> util_make_reserved_dungeon_boss::get_monster_index_list(
    const reserved_record_maker& in_facts, const std::vector<map::stage_unit_data>& in_entries) {
  std::vector<int32_t> picked;
  const auto size = static_cast<int32_t>(in_entries.size());
  if (size < ENTRY_COUNT_MIN) return picked;
  int32_t failed = 0;
  while (static_cast<int32_t>(picked.size()) < PICK_COUNT) {
    // The drawn value is used directly as a position, so random_value must leave out its upper
    // bound.
    const auto& entry = in_entries[static_cast<size_t>(util_mgr::instance().random_value(0, size))];
    const int32_t index = entry.data_.index_;
    const bool accept = is_known_monster(in_facts, entry) &&
                        std::find(picked.begin(), picked.end(), index) == picked.end() &&
                        in_facts.is_boss_ingredient_monster(index);
    if (accept) {
      picked.push_back(index);
      // Only failures in a row count, since each pick starts the count again. With three picks and
      // a limit of 300 the loop ends after at most 900 draws.
      failed = 0;
    } else if (++failed >= FAILED_DRAW_MAX) {
      return {};
    }
  }
  return picked;
}

std::vector<int32_t> util_make_reserved_dungeon::get_monster_index_list(const reserved_record_maker& in_facts,
                                                                        kind in_kind,
                                                                        const dungeon_source& in_source) {
  switch (in_kind) {
    case kind::BOSS: return util_make_reserved_dungeon_boss::get_monster_index_list(in_facts, in_source.enemy_items);
    case kind::SLIME: return slime_list(in_facts, in_source);
    // Uses neither the entries nor the facts; make checks that the fixed index is known.
    case kind::FIRE_MOUNTAIN:
      return std::vector<int32_t>(util_make_reserved_dungeon_fire_mountain::MONSTER_COUNT,
                                  util_make_reserved_dungeon_fire_mountain::MONSTER_INDEX);
    case kind::MARTIN: return martin_list(in_facts, in_source);
  }
  return {};
}

bool util_make_reserved_dungeon::make(make_side& in_side, kind in_kind, int32_t in_scene) {
  const auto& link = reserved_mode_links::instance().dungeon;
  const auto source = link ? link(in_scene) : std::nullopt;
  if (!source || source->last_play_lv < 0 || source->enemy_lv <= 0) return false;
  const reserved_record_maker* facts = in_side.record_maker();
  if (facts == nullptr) return true;
  // A repeated index gives one record per repeat. The has_kind test matters for the fire mountain
  // list, which no earlier step has checked.
  for (const int32_t index : get_monster_index_list(*facts, in_kind, *source)) {
    if (index != -1 && facts->has_kind(unit_enum::MONSTER, index))
      util_make_reserved_abstract::append_monsters(in_side, index, source->enemy_lv, 1);
  }
  return true;
}

bool util_make_reserved_infinity_tower::make(make_side& in_side) {
  const auto& link = reserved_mode_links::instance().infinity_tower;
  const auto source = link ? link() : std::nullopt;
  if (!source || source->floor <= 0 || source->enemy_lv <= 0) return false;
  // The last argument is false on big boss floors: floor 100 gets no black ball, floor 7 does.
  if (util_make_reserved_abstract::is_defense(in_side))
    util_make_reserved_abstract::make_army_defense_objs(in_side, source->enemy_lv, !is_big_boss_stage(source->floor));
  // The share is taken over the whole list, including bosses, dwarfs and -1 elements, although
  // those do not use their full share.
  const auto entries = static_cast<int32_t>(source->monster_index_list.size());
  append_mode_monsters(in_side, source->monster_index_list, source->enemy_lv, reserved_counts::share_of_max(entries));
  return true;
}

}  // namespace ns_team
