/*
 * Turns a stage, a dungeon scene or a tower floor into a list of enemy placements, without
 * creating any picture itself. A boss goes first into the list, at a fixed spot near the right
 * edge; the remaining units follow from a start further left. One x cursor is passed by reference
 * through all copies of all units, so each unit continues where the one before it stopped. Only
 * the heights of the copies are random.
 */
#include "world_map/team_overview_enemy_row.h"

#include <algorithm>

#include "frame/scene_enum.h"
#include "units/unit_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select_links.h"
#include "world_map/world_map_links.h"
#include "world_map/stage_data.h"
#include "world_map/stage_info_mgr.h"

namespace map::stage_select::stage::mid {
namespace {

constexpr float GROUND_Y_BTM = -220.0f, GROUND_Y_TOP = -120.0f;
constexpr float SKY_Y_BTM = -100.0f, SKY_Y_TOP = -40.0f;
constexpr float OTHERS_BEHIND_BOSS = 250.0f;
constexpr float OTHERS_WITHOUT_BOSS = 100.0f;
constexpr int32_t SKY = 1;

using placement = util_right_team_monster::placement;
using U = ns_unit::unit_enum;

// `in_count` copies of a unit, 5 apart leftwards from io_x, each at a random
// height of its position type.
void add_copies(std::vector<placement>& io_out, const std::shared_ptr<stage_unit_data>& in_entry, int32_t in_type,
                int32_t in_index, int32_t in_count, float& io_x, engine::random_source& io_random) {
  // The position type belongs to the unit, so one lookup serves all copies, while the height is
  // drawn anew for each. Ten copies from x 750 stand at 750 down to 705 and leave the cursor at
  // 700 for the next unit.
  const bool is_sky = ns_unit::unit_mgr::instance().get_unit_pos_type(in_type, in_index) == SKY;
  for (int32_t i = 0; i < in_count; ++i) {
    const float y = is_sky ? io_random.range(SKY_Y_BTM, SKY_Y_TOP) : io_random.range(GROUND_Y_BTM, GROUND_Y_TOP);
    io_out.push_back({in_entry, io_x, y, util_right_team_monster::UNIT_SCALE, in_type, in_index});
    io_x -= util_right_team_monster::COPY_STEP_X;
  }
}

// With the right edge at 1000 an ordinary boss stands at x 900, and the one with index
// BIG_BOSS_INDEX at 880.
placement boss_at(const std::shared_ptr<stage_unit_data>& in_entry, int32_t in_type, int32_t in_index,
                  float in_pos_right) {
  return {in_entry, in_pos_right - util_right_team_monster::get_boss_pos_x_offset(in_index),
          util_right_team_monster::BOSS_Y, util_right_team_monster::BOSS_SCALE, in_type, in_index};
}

// Without a registered is_boss hook no monster counts as a boss, so a tower floor then draws all
// its known monsters as ordinary ones.
bool is_boss_monster(int32_t in_index) {
  const auto& is_boss = world_map_links::instance().is_boss;
  return in_index >= 0 && is_boss && is_boss(U::MONSTER, in_index);
}

}  // namespace

std::vector<std::shared_ptr<stage_unit_data>> util_right_team_monster::make_enemy_list(const stage_data& in_stage,
                                                                                       int32_t in_lv) {
  std::vector<std::shared_ptr<stage_unit_data>> out;
  // Keys without an entry are skipped. At level 3, entries with stage_lv_ 1 and 3 stay in and one
  // with 4 is left out.
  for (int32_t key : in_stage.enemy_index_list())
    if (auto entry = in_stage.get_enemy_item(key); entry && entry->stage_lv_ <= in_lv) out.push_back(entry);
  return out;
}

std::vector<util_right_team_monster::placement> util_right_team_monster::make(const stage_data& in_stage,
                                                                              float in_pos_right,
                                                                              engine::random_source& io_random) const {
  const int32_t lv = std::max(stage_info_mgr::instance().get_lv(in_stage.index(), true, false), 1);
  const auto entries = make_enemy_list(in_stage, lv);
  std::vector<placement> out;
  if (entries.empty()) return out;
  const std::shared_ptr<stage_unit_data> boss = in_stage.find_boss();
  // The stage's boss may belong to a higher level than the one reached. It is drawn only when it
  // is among the unlocked entries, matched by pointer and not by unit, so another entry naming the
  // same unit is still drawn as an ordinary one.
  const bool has_boss = boss && std::find(entries.begin(), entries.end(), boss) != entries.end();
  float x = in_pos_right - OTHERS_WITHOUT_BOSS;
  if (has_boss) {
    out.push_back(boss_at(boss, boss->data_.type_, boss->data_.index_, in_pos_right));
    x = in_pos_right - OTHERS_BEHIND_BOSS;
  }
  // The clamp keeps the row drawable: a count of -1 or 0 still gives one copy, and 37 gives ten.
  const int32_t copies = std::clamp(map_mgr::instance().get_normal_enemy_count(&in_stage, lv), 1, COPIES_MAX);
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto& entry : entries) {
    if (has_boss && entry == boss) continue;
    // Skipped before the cursor moves, so an unknown unit leaves no gap in the row.
    if (!units.get_unit_local_data(entry->data_.type_, entry->data_.index_)) continue;
    const int32_t count = entry->data_.type_ == U::MONSTER ? copies : 1;
    add_copies(out, entry, entry->data_.type_, entry->data_.index_, count, x, io_random);
  }
  return out;
}

int32_t util_right_team_monster::dungeon_monster_index(int32_t in_scene_index) {
  switch (in_scene_index) {
    case ns_scene::scene_enum::DUNGEON_SLIME: return 30;
    case ns_scene::scene_enum::DUNGEON_FIRE_MOUNTAIN: return 94;
    case ns_scene::scene_enum::DUNGEON_MARTIN: return 47;
    default: return -1;
  }
}

std::vector<placement> util_right_team_monster::make_dungeon(int32_t in_scene_index, float in_pos_right) {
  const int32_t monster = dungeon_monster_index(in_scene_index);
  if (monster < 0) return {};
  // Uses the plain start offset and not the boss offset: with the right edge at 1000 the monster
  // stands at x 900, though at boss height and scale. It has no stage entry, hence the null.
  return {{nullptr, in_pos_right - OTHERS_WITHOUT_BOSS, BOSS_Y, BOSS_SCALE, U::MONSTER, monster}};
}

std::vector<placement> util_right_team_monster::make_infinity_tower(int32_t in_floor, float in_pos_right,
                                                                    engine::random_source& io_random) const {
  const auto& list = stage_select::stage_select_links::instance().infinity_tower_monster_list;
  if (in_floor < 1 || !list) return {};
  const std::vector<int32_t> monsters = list(in_floor);
  const auto boss = std::find_if(monsters.begin(), monsters.end(), is_boss_monster);
  std::vector<placement> out;
  float x = in_pos_right - OTHERS_WITHOUT_BOSS;
  if (boss != monsters.end()) {
    out.push_back(boss_at(nullptr, U::MONSTER, *boss, in_pos_right));
    x = in_pos_right - OTHERS_BEHIND_BOSS;
  }
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const int32_t monster : monsters) {
    // Every boss is passed over here, not just the one already placed, so a second boss on the
    // floor is not drawn. A monster listed twice gets its ten copies twice.
    if (monster < 0 || is_boss_monster(monster) || !units.get_unit_local_data(U::MONSTER, monster)) continue;
    add_copies(out, nullptr, U::MONSTER, monster, TOWER_COPIES, x, io_random);
  }
  return out;
}

}  // namespace map::stage_select::stage::mid
