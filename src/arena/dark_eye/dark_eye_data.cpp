/*
 * Holds one stage's fixed values and works out its monster levels, tier rewards and display name.
 * Monsters and reward amounts are added after construction, and the name is built from the
 * language table and can be rebuilt at any time.
 */
#include "arena/dark_eye/dark_eye_data.h"

#include <utility>

#include "arena/dark_eye/dark_eye_enum.h"
#include "frame/lang_mgr.h"

namespace ns_dark_eye {

dark_eye_data::dark_eye_data(int32_t in_scene_index, int32_t in_reward_type, int32_t in_reward_index,
                             std::string in_name_lang, int32_t in_name_index, paths in_paths,
                             int32_t in_monster_lv_start, int32_t in_monster_lv_add, int32_t in_monster_count)
    : scene_index_(in_scene_index),
      reward_type_(in_reward_type),
      reward_index_(in_reward_index),
      name_lang_(std::move(in_name_lang)),
      name_index_(in_name_index),
      paths_(std::move(in_paths)),
      monster_lv_start_(in_monster_lv_start),
      monster_lv_add_(in_monster_lv_add),
      monster_count_(in_monster_count) {
  // Needs the name key and number, which the initializer list has already set.
  reset_str();
}

bool dark_eye_data::add_monster(int32_t in_monster_index) {
  if (in_monster_index == -1) return false;
  // Duplicates are kept, in the order added.
  monster_index_list_.push_back(in_monster_index);
  return true;
}

int32_t dark_eye_data::get_monster_lv(int32_t in_lv) const {
  if (in_lv < 0) return -1;
  // With start 10 and add 5, level 1 gives 10 and level 3 gives 20. Level 0 is let through and
  // gives 5, one step below the start.
  return monster_lv_start_ + monster_lv_add_ * (in_lv - 1);
}

bool dark_eye_data::add_reward_value(int32_t in_tier, int32_t in_value) {
  if (in_value <= 0 || in_tier < dark_eye_enum::MIN_TIER || in_tier > dark_eye_enum::MAX_TIER) return false;
  reward_value_items_.add(in_tier, in_value);
  return true;
}

int32_t dark_eye_data::get_reward_value(int32_t in_tier) const {
  if (in_tier < 0) return 0;
  const int32_t* found = reward_value_items_.find_item(in_tier);
  // Since amounts of 0 or less are never stored, 0 always means no reward for the tier.
  return found ? *found : 0;
}

void dark_eye_data::reset_str() { name_ = lang_mgr::instance().get_text(name_lang_) + std::to_string(name_index_); }

}  // namespace ns_dark_eye
