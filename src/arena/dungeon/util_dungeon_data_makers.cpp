/*
 * Builds the four dungeon definitions in code. Each make() creates a record with its scene, battle
 * type, level and experience steps and texts, then passes it to make_enemy and make_reward, which
 * fill levels 1 to 10 through the shared helpers. The boss dungeon takes its monsters and
 * ingredients from the tables, so these have to be filled before its make() runs, or its record
 * comes out without enemies or rewards. The other three use fixed indices. The makers hold no
 * state, so each call gives a new, separate record.
 */
#include "arena/dungeon/util_dungeon_data_makers.h"

#include <initializer_list>

#include "frame/scene_enum.h"
#include "items/boss_ingredient_data.h"
#include "ui/pic_enums.h"
#include "units/monster_data.h"
#include "units/monster_local_data.h"

namespace ns_dungeon {
namespace {

using S = ns_scene::scene_enum;
using R = ns_reward::reward_enum;
using B = map::map_enum::battle_type;
constexpr auto MONSTER = ns_unit::unit_enum::MONSTER;
constexpr auto NORMAL = map::map_enum::reward_appear_type::NORMAL;

struct enemy_row {
  int32_t index;
  int32_t count;
};

// The same enemies at every level.
void add_enemies(dungeon_data& io_data, int32_t in_max_lv, std::initializer_list<enemy_row> in_rows) {
  // The row's count goes in twice, as the last two arguments of add_enemy.
  for (int32_t lv = 1; lv <= in_max_lv; ++lv)
    for (const enemy_row& row : in_rows) io_data.add_enemy(lv, MONSTER, row.index, row.count, row.count);
}

// A row worth nothing, of no kind, a negative index or level is left out.
void add_reward(dungeon_data& io_data, int32_t in_lv, int32_t in_list_index, R::type in_type, int32_t in_index,
                int64_t in_value, int32_t in_min_lv) {
  // Index 0 has to pass, since the slime ingredient and the first reward box use it. A dropped row
  // is skipped silently, and the list index its caller gave it is not used again.
  if (in_value < 1 || in_index < 0 || in_type == R::NONE || in_min_lv < 1) return;
  io_data.add_reward(in_lv, std::make_shared<map::stage_reward_data>(in_list_index, in_type, in_index, in_value,
                                                                     in_min_lv, NORMAL));
}

// Adds one piece of each index. The level doubles as the list index, so all rows of one call share
// it, unlike the boss rewards, which are numbered within their level.
void add_rewards(dungeon_data& io_data, int32_t in_lv, R::type in_type, std::initializer_list<int32_t> in_indices,
                 int32_t in_min_lv) {
  for (int32_t index : in_indices) add_reward(io_data, in_lv, in_lv, in_type, index, 1, in_min_lv);
}

std::shared_ptr<dungeon_data> make_record(int32_t in_scene, B in_battle_type, int32_t in_enemy_lv_start,
                                          int32_t in_enemy_lv_add, int32_t in_exp_start, int32_t in_exp_add,
                                          dungeon_data::texts in_texts) {
  // The boss maker's MAX_LV stands for all four records, while each maker fills its levels up to
  // its own MAX_LV. The four constants have to stay equal, or a record's level count no longer
  // matches the levels filled.
  return std::make_shared<dungeon_data>(in_scene, util_dungeon_data_boss::MAX_LV, in_battle_type, in_enemy_lv_start,
                                        in_enemy_lv_add, in_exp_start, in_exp_add, std::move(in_texts));
}

std::string bg_path(const char* in_name) { return std::string("prefab/background/dungeon/overview/bg/") + in_name; }
std::string field_path(const char* in_name) {
  return std::string("prefab/background/dungeon/overview/field/") + in_name;
}

}  // namespace

// --- boss ---------------------------------------------------------------------

std::shared_ptr<dungeon_data> util_dungeon_data_boss::make() const {
  auto data = make_record(S::DUNGEON_BOSS, B::OFFENSE, 15, 15, 20, 15,
                          {"DUNGEON_BOSS", "DUNGEON_BOSS_INFO", bg_path("dungeon_boss"), field_path("dungeon_boss")});
  make_enemy(*data);
  make_reward(*data);
  return data;
}

// Walks the monster table's keys and keeps those whose row exists and names an ingredient; -1 as
// ingredient index means none. A table without a key list gives an empty result.
std::vector<int32_t> util_dungeon_data_boss::get_enemy_index_list() {
  const ns_unit::monster::local_data& table = ns_unit::monster::local_data::instance();
  std::vector<int32_t> out;
  const std::vector<int32_t>* keys = table.index_list();
  if (!keys) return out;
  for (int32_t key : *keys) {
    if (key == -1) continue;
    const auto row = table.get_data_using_index(key);
    if (row && row->boss_ingredient_index() != -1) out.push_back(key);
  }
  return out;
}

void util_dungeon_data_boss::make_enemy(dungeon_data& io_data) {
  // The list is read once and used for all ten levels, so every level gets the same monsters.
  const std::vector<int32_t> indices = get_enemy_index_list();
  if (indices.empty()) return;
  for (int32_t lv = 1; lv <= MAX_LV; ++lv) make_enemy_internal(io_data, lv, indices);
}

void util_dungeon_data_boss::make_enemy_internal(dungeon_data& io_data, int32_t in_lv,
                                                 const std::vector<int32_t>& in_index_list) {
  // The list is only free of -1, so this test also keeps out other negative keys.
  for (int32_t index : in_index_list)
    if (index >= 0) io_data.add_enemy(in_lv, MONSTER, index, 1, 1);
}

void util_dungeon_data_boss::make_reward(dungeon_data& io_data) {
  const std::vector<int32_t>* keys = ns_boss_ingredient::local_data::instance().index_list();
  if (!keys || keys->empty()) return;
  // The value is twice the level: 2 of each ingredient at level 1, 20 at level 10.
  for (int32_t lv = 1; lv <= MAX_LV; ++lv) make_reward_internal(io_data, lv, 2 * int64_t{lv}, *keys);
}

void util_dungeon_data_boss::make_reward_internal(dungeon_data& io_data, int32_t in_lv, int64_t in_value,
                                                  const std::vector<int32_t>& in_ingredient_keys) {
  if (in_value < 1 || in_lv < 1) return;
  int32_t position = 0;
  // The position moves on even when add_reward drops a key, so a list index equals the key's place
  // in the ingredient table.
  for (int32_t key : in_ingredient_keys) add_reward(io_data, in_lv, position++, R::BOSS_INGREDIENT, key, in_value, 1);
}

// --- slime --------------------------------------------------------------------

std::shared_ptr<dungeon_data> util_dungeon_data_slime::make() const {
  // The slime dungeon has no preview field.
  auto data = make_record(S::DUNGEON_SLIME, B::OFFENSE, 10, 20, 15, 10,
                          {"DUNGEON_SLIME", "DUNGEON_SLIME_INFO", bg_path("dungeon_slime"), ""});
  make_enemy(*data);
  make_reward(*data);
  return data;
}

void util_dungeon_data_slime::make_enemy(dungeon_data& io_data) { add_enemies(io_data, MAX_LV, {{92, 1}}); }

void util_dungeon_data_slime::make_reward(dungeon_data& io_data) {
  // One row per level, with 2 pieces at level 1, 10 at level 5 and 20 at level 10.
  for (int32_t lv = 1; lv <= MAX_LV; ++lv) add_reward(io_data, lv, lv, R::UPGRADE_INGREDIENT, 0, 2 * int64_t{lv}, 1);
}

// --- fire mountain ------------------------------------------------------------

std::shared_ptr<dungeon_data> util_dungeon_data_fire_mountain::make() const {
  auto data = make_record(S::DUNGEON_FIRE_MOUNTAIN, B::OFFENSE, 30, 15, 30, 30,
                          {"DUNGEON_FIRE_MOUNTAIN", "DUNGEON_FIRE_MOUNTAIN_INFO", bg_path("dungeon_fire_mountain"),
                           field_path("dungeon_fire_mountain")});
  make_enemy(*data);
  make_reward(*data);
  return data;
}

void util_dungeon_data_fire_mountain::make_enemy(dungeon_data& io_data) { add_enemies(io_data, MAX_LV, {{94, 20}}); }

void util_dungeon_data_fire_mountain::make_reward(dungeon_data& io_data) {
  for (int32_t lv = 1; lv <= MAX_LV; ++lv) make_reward_internal(io_data, lv);
}

// Rewards build up with the level: five rows at level 1, six from level 2, ten from level 5 and
// eleven at level 10. The last argument repeats the level of the condition, so the stored minimum
// level and the condition have to be changed together.
void util_dungeon_data_fire_mountain::make_reward_internal(dungeon_data& io_data, int32_t in_lv) {
  add_rewards(io_data, in_lv, R::EQUIPMENT_INGREDIENT, {0, 1, 2, 3}, 1);
  add_rewards(io_data, in_lv, R::REWARD_BOX, {0}, 1);
  if (in_lv >= 2) add_rewards(io_data, in_lv, R::REWARD_BOX, {1}, 2);
  if (in_lv >= 5) add_rewards(io_data, in_lv, R::EQUIPMENT, {85, 472, 473, 474}, 5);
  // Equality is enough while MAX_LV is 10; with more levels this item would stay on level 10
  // alone.
  if (in_lv == 10) add_rewards(io_data, in_lv, R::EQUIPMENT, {475}, 10);
}

// --- martin -------------------------------------------------------------------

std::shared_ptr<dungeon_data> util_dungeon_data_martin::make() const {
  // The only one of the four that is a DEFENSE battle.
  auto data = make_record(S::DUNGEON_MARTIN, B::DEFENSE, 10, 15, 30, 30,
                          {"DUNGEON_MARTIN", "DUNGEON_MARTIN_INFO", bg_path("dungeon_martin"),
                           field_path("dungeon_martin")});
  make_enemy(*data);
  make_reward(*data);
  return data;
}

void util_dungeon_data_martin::make_enemy(dungeon_data& io_data) {
  // Adds up to 1 + 10 + 50 + 50 + 50 = 161 monsters at each level.
  add_enemies(io_data, MAX_LV, {{47, 1}, {46, 10}, {66, 50}, {76, 50}, {77, 50}});
}

void util_dungeon_data_martin::make_reward(dungeon_data& io_data) {
  for (int32_t lv = 1; lv <= MAX_LV; ++lv) make_reward_internal(io_data, lv);
}

// Same tiers as the fire mountain, with other items: six rows at level 1, seven from level 2, ten
// from level 5 and eleven at level 10.
void util_dungeon_data_martin::make_reward_internal(dungeon_data& io_data, int32_t in_lv) {
  add_rewards(io_data, in_lv, R::CARD_INGREDIENT, {4, 3, 2, 1, 0}, 1);
  add_rewards(io_data, in_lv, R::REWARD_BOX, {0}, 1);
  if (in_lv >= 2) add_rewards(io_data, in_lv, R::REWARD_BOX, {1}, 2);
  if (in_lv >= 5) add_rewards(io_data, in_lv, R::EQUIPMENT, {80, 479, 480}, 5);
  if (in_lv == 10) add_rewards(io_data, in_lv, R::EQUIPMENT, {481}, 10);
}

}  // namespace ns_dungeon
