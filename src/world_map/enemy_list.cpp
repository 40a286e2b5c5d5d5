/*
 * Builds the enemy lists for three kinds of scene: a stage, a dungeon and a dark eye stage. Each
 * builder settles the enemy level first and returns none when it is 0 or less, then pairs entries
 * with levels. Only the stage builder goes through make_enemy_list, which filters by progress and
 * puts bosses first; the others keep the order their link returns.
 */
#include "world_map/enemy_list.h"

#include <algorithm>

#include "frame/scene_enum.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_links.h"
#include "world_map/world_map_links.h"

namespace map::stage_select::stage::enemy {
namespace {

using S = ns_scene::scene_enum;

// With the is_boss link unset no entry counts as a boss, and the list keeps its table order.
bool is_boss(const stage_unit_data& in_entry) {
  const auto& links = world_map_links::instance();
  return links.is_boss && links.is_boss(in_entry.data_.type_, in_entry.data_.index_);
}

}  // namespace

std::optional<std::vector<std::shared_ptr<stage_unit_data>>> make_enemy_list(const stage_data& in_stage) {
  // -1 without a record: only entries without an appearance level qualify.
  const int32_t progress_lv = stage_info_mgr::instance().get_lv(in_stage.index(), true, false);
  std::vector<std::shared_ptr<stage_unit_data>> out;
  for (int32_t key : in_stage.enemy_index_list()) {
    const auto entry = in_stage.get_enemy_item(key);
    // With progress level 5, an entry whose stage_lv_ is 5 is listed and one with 6 is not. Keys
    // without an entry are skipped, as are entries with a tower floor of 1 or more.
    if (entry && entry->tower_floor_ < 1 && entry->stage_lv_ <= progress_lv) out.push_back(entry);
  }
  // Stable, so bosses and the rest each keep their order: a, B, c, D with bosses B and D becomes
  // B, D, a, c.
  std::stable_partition(out.begin(), out.end(), [](const auto& in_entry) { return is_boss(*in_entry); });
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::vector<item_data>> make_items_game(int32_t in_scene_index, int32_t in_stage_index) {
  if (in_scene_index != S::GAME && in_scene_index != S::GUILD_BATTLE && in_scene_index != S::GUILD_BATTLE_MONSTER)
    return std::nullopt;
  const stage_data_ptr stage = stage_data_mgr::instance().get_item(in_stage_index);
  if (!stage) return std::nullopt;
  // The level is raised to at least 1 for the enemy level lookup, so a stage without a record
  // counts as level 1 here. make_enemy_list reads the progress level itself and still filters with
  // the unraised -1.
  const int32_t stage_lv =
      in_scene_index == S::GAME ? std::max(stage_info_mgr::instance().get_lv(in_stage_index, true, false), 1) : 1;
  const map_mgr& maps = map_mgr::instance();
  const int32_t default_lv = maps.get_enemy_lv(stage.get(), stage_lv);
  if (default_lv <= 0) return std::nullopt;
  const auto entries = make_enemy_list(*stage);
  if (!entries) return std::nullopt;
  std::vector<item_data> out;
  // The individual level is asked per entry, with the stage's enemy level passed along as the
  // default.
  for (const auto& entry : *entries)
    out.push_back({entry, maps.get_enemy_individueal_lv(entry.get(), stage_lv, default_lv)});
  return out;
}

std::optional<std::vector<item_data>> make_items_dungeon(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  // All three links are tested before the first is called, since the list and the enemy level both
  // depend on the last played level.
  if (!links.dungeon_last_played_lv || !links.dungeon_enemy_list || !links.dungeon_enemy_lv) return std::nullopt;
  const int32_t lv = links.dungeon_last_played_lv(in_scene_index);
  const int32_t enemy_lv = links.dungeon_enemy_lv(in_scene_index, lv);
  if (enemy_lv <= 0) return std::nullopt;
  std::vector<item_data> out;
  // Null entries are dropped, so the views get an entry with every item; if none remains, the
  // result is none.
  for (auto& entry : links.dungeon_enemy_list(in_scene_index, lv))
    if (entry) out.push_back({std::move(entry), enemy_lv});
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::vector<item_data>> make_items_dark_eye(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  if (!links.dark_eye_monster_list || !links.dark_eye_monster_lv) return std::nullopt;
  const int32_t monster_lv = links.dark_eye_monster_lv(in_scene_index);
  if (monster_lv <= 0) return std::nullopt;
  std::vector<item_data> out;
  for (const int32_t monster : links.dark_eye_monster_list(in_scene_index)) {
    // A -1 in the list stands for no monster and is passed over.
    if (monster == -1) continue;
    // The link gives bare monster indices, so an entry is made around each one. Only type and
    // index are set; the other fields keep their defaults.
    auto entry = std::make_shared<stage_unit_data>();
    entry->data_.type_ = ns_unit::unit_enum::MONSTER;
    entry->data_.index_ = monster;
    out.push_back({std::move(entry), monster_lv});
  }
  return out;
}

}  // namespace map::stage_select::stage::enemy
