/*
 * Holds one battle's gold and taken rewards, and pays the gold out once. refresh_clear_gold sets
 * the amount; the clear and fail payouts share one taken flag and end in the same internal step,
 * so whichever succeeds first blocks the other until the flag is cleared. Without the holders made
 * by init, the gold reads as 0 and as already taken, so nothing is paid.
 */
#include "battle/frame/game_data_abstract.h"

#include <algorithm>

#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "goods/user_info_mgr.h"
#include "ui/pic_enums.h"
#include "units/stat_round.h"

namespace ns_scene_ingame {

using ns_reward::reward_enum;

void game_data_abstract::init() {
  clear_gold_e_ = std::make_unique<encrypt_obj_int>(1);
  is_take_gold_e_ = std::make_unique<encrypt_obj_bool>(false);
  take_reward_items_.clear();
}

bool game_data_abstract::reset() {
  if (!clear_gold_e_ || !is_take_gold_e_) return false;
  // Zero makes take_gold return -1 until refresh_clear_gold sets a new amount.
  clear_gold_e_->set_value(0, true);
  take_reward_items_.clear();
  is_take_gold_e_->set_value(false, true);
  return true;
}

void game_data_abstract::set_is_take_gold(bool in_value) {
  if (is_take_gold_e_) is_take_gold_e_->set_value(in_value, true);
}

bool game_data_abstract::refresh_clear_gold(int32_t in_value) {
  if (!clear_gold_e_) return false;
  const float ratio = std::clamp(game_info_mgr::instance().gold_add_ratio(), 0.0f, game_enum::GOLD_ADD_RATIO_MAX);
  const float value = static_cast<float>(in_value);
  // With 3 gold and a ratio of 0.5 this is 4.5, which rounds to the even 4. Zero or negative
  // results are raised to 1 below.
  const auto gold = ns_unit::round_half_even_int(value * ratio + value);
  return clear_gold_e_->set_value(std::max(gold, 1), true) == 1;
}

int32_t game_data_abstract::take_gold() {
  if (is_take_gold()) return -1;
  const int32_t gold = clear_gold();
  return gold > 0 ? take_gold_internal(gold, "stage_clear") : -1;
}

int32_t game_data_abstract::take_gold_when_fail() {
  if (is_take_gold()) return -1;
  const float ratio = game_info_mgr::instance().gold_add_ratio_when_fail();
  if (ratio <= 0.0f) return -1;
  // A small share can vanish: 1 gold at 0.5 rounds to 0, returns -1 and leaves the flag unset.
  const auto gold = ns_unit::round_half_even_int(ratio * static_cast<float>(clear_gold()));
  return gold > 0 ? take_gold_internal(gold, "stage_fail") : -1;
}

int32_t game_data_abstract::take_gold_internal(int32_t in_gold, const std::string& in_reason) {
  if (in_gold <= 0) return -1;
  const int32_t gold = std::clamp(in_gold, 1, GOLD_MAX);
  // Paid before anything is recorded, so a refused payment leaves the flag clear and a later call
  // can try again.
  if (!ns_user::user_info_mgr::instance().gold_add(gold, in_reason, true, false)) return -1;
  add_take_reward(std::make_shared<ns_reward::reward_full_data>(reward_enum::GOODS, 0, gold, std::any()));
  set_is_take_gold(true);
  return gold;
}

bool game_data_abstract::is_merged_type(int32_t in_type) {
  return in_type == reward_enum::GOODS || in_type == reward_enum::BOSS_INGREDIENT ||
         in_type == reward_enum::EQUIPMENT_INGREDIENT || in_type == reward_enum::CARD_INGREDIENT ||
         in_type == reward_enum::UPGRADE_INGREDIENT;
}

bool game_data_abstract::add_take_reward(const reward_ptr& in_reward_data) {
  if (!in_reward_data) return false;
  if (is_merged_type(in_reward_data->type())) {
    if (const reward_ptr found = get_take_reward_item(in_reward_data->type(), in_reward_data->index())) {
      // Changes the stored object itself, which is the one its first caller passed in, not a copy.
      found->set_value(found->value() + in_reward_data->value());
      return true;
    }
  }
  take_reward_items_.push_back(in_reward_data);
  return true;
}

game_data_abstract::reward_ptr game_data_abstract::get_take_reward_item(int32_t in_type, int32_t in_index) const {
  for (const reward_ptr& each : take_reward_items_)
    if (each && each->type() == in_type && each->index() == in_index) return each;
  return nullptr;
}

void game_data_abstract::dispose() {
  clear_gold_e_.reset();
  is_take_gold_e_.reset();
  take_reward_items_.clear();
}

}  // namespace ns_scene_ingame
