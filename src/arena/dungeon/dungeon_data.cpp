/*
 * Holds one dungeon's definition and fills its enemy and reward tables. The constructor prepares
 * an empty list for each level, and add_enemy and add_reward then extend those lists, so they work
 * only for levels that already exist. Lookups hand out pointers to what the tables hold, or null.
 * The shown texts are looked up from language keys and can be read again at any time.
 */
#include "arena/dungeon/dungeon_data.h"

#include <algorithm>

#include "frame/lang_mgr.h"

namespace ns_dungeon {

dungeon_data::dungeon_data(int32_t in_scene_index, int32_t in_max_lv, map::map_enum::battle_type in_battle_type,
                           int32_t in_enemy_lv_start, int32_t in_enemy_lv_add, int32_t in_exp_start,
                           int32_t in_exp_add, texts in_texts)
    : scene_index_(in_scene_index),
      max_lv_(in_max_lv),
      battle_type_(in_battle_type),
      enemy_lv_start_(in_enemy_lv_start),
      enemy_lv_add_(in_enemy_lv_add),
      exp_start_(in_exp_start),
      exp_add_(in_exp_add),
      texts_(std::move(in_texts)) {
  init();
}

void dungeon_data::init() {
  // Levels count from 1: a max level of 3 makes lists for 1, 2 and 3. Without a positive max level
  // the tables stay null, and the getters check for that.
  if (max_lv_ > 0) {
    enemy_items_ = std::make_unique<data_struct<int32_t, enemy_list>>();
    reward_items_ = std::make_unique<data_struct<int32_t, reward_list>>();
    for (int32_t lv = 1; lv <= max_lv_; ++lv) {
      enemy_items_->add(lv, {});
      reward_items_->add(lv, {});
    }
  }
  reset_str();
}

int dungeon_data::reset_str() {
  const lang_mgr& lang = lang_mgr::instance();
  name_ = lang.get_text(texts_.name_lang);
  str_info_ = lang.get_text(texts_.str_info_lang);
  return 1;
}

bool dungeon_data::add_enemy(int32_t in_lv, ns_unit::unit_enum::unit_type in_unit_type, int32_t in_unit_index,
                             int32_t in_count_min, int32_t in_count_max) {
  if (in_count_min <= 0 || in_count_max <= 0 || in_unit_index < 0 || in_unit_type == ns_unit::unit_enum::NONE)
    return false;
  const enemy_list* found = get_enemy_item(in_lv);
  // Type and index together identify a unit, so the same index under another type is accepted. A
  // refused call leaves the level's list unchanged.
  if (!found || get_enemy_unit_item(found, in_unit_type, in_unit_index)) return false;
  auto entry = std::make_shared<map::stage_unit_data>();
  entry->data_ = {in_unit_type, in_unit_index};
  entry->count_min_ = in_count_min;
  entry->count_max_ = in_count_max;
  // The getter gives read-only access, so the list is copied, extended and stored again under its
  // level. The copy shares the entries and does not duplicate them.
  enemy_list list = *found;
  list.push_back(std::move(entry));
  enemy_items_->add(in_lv, std::move(list));
  return true;
}

const dungeon_data::enemy_list* dungeon_data::get_enemy_item(int32_t in_lv) const {
  return in_lv < 0 || !enemy_items_ ? nullptr : enemy_items_->find_item(in_lv);
}

const map::stage_unit_data* dungeon_data::get_enemy_unit_item(const enemy_list* in_list,
                                                              ns_unit::unit_enum::unit_type in_unit_type,
                                                              int32_t in_unit_index) {
  if (!in_list) return nullptr;
  // Empty pointers in the list are stepped over, so they never match.
  const auto it = std::find_if(in_list->begin(), in_list->end(), [&](const auto& each) {
    return each && each->data_.type_ == in_unit_type && each->data_.index_ == in_unit_index;
  });
  return it == in_list->end() ? nullptr : it->get();
}

bool dungeon_data::add_reward(int32_t in_lv, std::shared_ptr<map::stage_reward_data> in_reward) {
  const reward_list* found = get_reward_item(in_lv);
  // Unlike add_enemy there is no check for duplicates: the same reward can be added to a level
  // twice. The entry is shared with the caller, not cloned.
  if (!in_reward || !found) return false;
  reward_list list = *found;
  list.push_back(std::move(in_reward));
  reward_items_->add(in_lv, std::move(list));
  return true;
}

const dungeon_data::reward_list* dungeon_data::get_reward_item(int32_t in_lv) const {
  return in_lv < 0 || !reward_items_ ? nullptr : reward_items_->find_item(in_lv);
}

int32_t dungeon_data::get_enemy_lv(int32_t in_lv) const {
  if (in_lv < 0) return -1;
  // With start 50 and add 5, level 1 gives 50 and level 3 gives 60. Level 0 is let through and
  // gives 45, and max_lv_ does not cap the result.
  return enemy_lv_start_ + enemy_lv_add_ * (in_lv - 1);
}

}  // namespace ns_dungeon
