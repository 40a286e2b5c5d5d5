/*
 * Collects the reward entries for the stage panel and decides how each reads against the player's
 * progress. A GAME stage takes its entries from the stage table and pairs them with its progress
 * record; dungeons and dark eye scenes get theirs through the links and carry no record. Each
 * make_reward_list function returns nullopt when it has no source, which the item builders turn
 * into an empty list.
 */
#include "world_map/stage_reward_list.h"

#include <algorithm>

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/reward_mgr.h"
#include "goods/text_fill.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_links.h"

namespace map::stage_select::stage::part_reward {

bool item_data::is_current_lv() const {
  if (!stage_reward_data) return false;
  const int32_t lv = stage_reward_data->stage_lv();
  return lv == 1 || (stage_info && stage_info->lv() == lv);
}

// The comparison is strict: with progress at level 6, entries of levels 1 to 5 are taken, level 6
// is current and level 7 is neither.
bool item_data::is_reward_received() const {
  return stage_reward_data && stage_info && stage_reward_data->stage_lv() < stage_info->lv();
}

std::string item_data::str_show_lv() const {
  const lang_mgr& lang = lang_mgr::instance();
  // Tested first because a level 1 entry counts as current at any progress and must still read as
  // taken once passed.
  if (is_reward_received()) return lang.get_text("TAKEN");
  const int32_t lv = stage_reward_data ? stage_reward_data->stage_lv() : -1;
  return ns_goods::filled_text(lang.get_text("STAGE_REWARD_SHOW_LV"), std::to_string(lv));
}

std::optional<std::vector<stage_reward_data_ptr>> make_reward_list(int32_t in_stage_index) {
  const stage_data_ptr stage = stage_data_mgr::instance().get_item(in_stage_index);
  // No stage or no rewards gives nullopt, whereas a stage whose entries are all filtered out below
  // gives an empty list.
  if (!stage || stage->reward_index_list().empty()) return std::nullopt;
  std::vector<stage_reward_data_ptr> out;
  for (int32_t key : stage->reward_index_list()) {
    const stage_reward_data_ptr entry = stage->get_reward_item(key);
    if (!entry || entry->get_appear_type() == map_enum::reward_appear_type::SUB) continue;
    if (!ns_reward::reward_mgr::is_enable_show_overview(entry->reward_data().get())) continue;
    out.push_back(entry);
  }
  // Stability matters: entries of levels 3, 1, 3 come out as 1, 3, 3 with the two level 3 entries
  // in their table order.
  std::stable_sort(out.begin(), out.end(), [](const stage_reward_data_ptr& a, const stage_reward_data_ptr& b) {
    return a->stage_lv() < b->stage_lv();
  });
  return out;
}

std::vector<item_data> make_items_game(int32_t in_stage_index) {
  std::vector<item_data> out;
  const auto entries = make_reward_list(in_stage_index);
  if (!entries) return out;
  const stage_info_ptr progress = stage_info_mgr::instance().get_item(in_stage_index, false);
  for (const stage_reward_data_ptr& entry : *entries) out.push_back({ns_scene::scene_enum::GAME, entry, progress});
  return out;
}

bool item_data::is_dungeon() const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_dungeon(scene_index);
}

std::optional<std::vector<stage_reward_data_ptr>> make_reward_list_dungeon(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  if (!links.dungeon_reward_list) return std::nullopt;
  const bool at_top = in_scene_index == ns_scene::scene_enum::DUNGEON_FIRE_MOUNTAIN ||
                      in_scene_index == ns_scene::scene_enum::DUNGEON_MARTIN;
  const auto& lv_of = at_top ? links.dungeon_max_lv : links.dungeon_last_played_lv;
  // Either missing link, the list or the level lookup chosen above, ends in nullopt.
  if (!lv_of) return std::nullopt;
  std::vector<stage_reward_data_ptr> out;
  for (stage_reward_data_ptr& entry : links.dungeon_reward_list(in_scene_index, lv_of(in_scene_index)))
    if (entry) out.push_back(std::move(entry));
  return out;
}

std::optional<std::vector<stage_reward_data_ptr>> make_reward_list_dark_eye(int32_t in_scene_index) {
  const auto& reward_of = stage_select_links::instance().dark_eye_reward_of;
  const std::optional<dark_eye_reward> reward = reward_of ? reward_of(in_scene_index) : std::nullopt;
  if (!reward) return std::nullopt;
  // Level 1 makes is_current_lv true without a progress record, so the item keeps its normal
  // colours although make_items_mode passes none.
  return std::vector<stage_reward_data_ptr>{std::make_shared<stage_reward_data>(
      0, reward->type, reward->index, reward->value, 1, map_enum::reward_appear_type::NORMAL)};
}

std::vector<item_data> make_items_mode(int32_t in_scene_index,
                                       const std::optional<std::vector<stage_reward_data_ptr>>& in_entries) {
  std::vector<item_data> out;
  if (!in_entries) return out;
  // With a null record no entry can read as taken; dungeon items keep normal colours through
  // is_dungeon instead.
  for (const stage_reward_data_ptr& entry : *in_entries) out.push_back({in_scene_index, entry, nullptr});
  return out;
}

}  // namespace map::stage_select::stage::part_reward
