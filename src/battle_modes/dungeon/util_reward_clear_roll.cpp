/*
 * Rolls a dungeon's clear reward by level and hands it over once. take_clear_reward() sets the
 * flag, make_clear_reward() chooses between the guaranteed pick and an ordinary roll, and the free
 * functions turn level, r and k into a reward without drawing anything. Both the decision to draw
 * k and the reward itself go through clear_band_of(), so they agree for the same r.
 */
#include "battle_modes/dungeon/util_reward_clear_roll.h"

#include <memory>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "battle/frame/game_data_abstract.h"
#include "battle_modes/dungeon/dungeon_reward_give.h"
#include "frame/util_mgr.h"
#include "ui/pic_enums.h"

namespace ns_scene_dungeon {

namespace {

using R = ns_reward::reward_enum;
constexpr int32_t TOP_LV = 10;
constexpr int32_t EQUIPMENT_LV = 5;
constexpr int32_t BOX_1_LV = 2;
constexpr float TOP_CHANCE = 0.01f;
constexpr float WINDOW_BASE = 0.01f;
constexpr float WINDOW_PER_LV = 0.005f;
constexpr float BOX_1_CHANCE = 0.3f;

ns_reward::reward_data_ptr one(R::type in_type, int32_t in_index) {
  return std::make_shared<ns_reward::reward_data>(in_type, in_index, 1);
}

// Index 1 needs the flag and the level: at level 1 a request for box 1 still gives index 0.
// forced_reward_of() relies on this below level 5.
ns_reward::reward_data_ptr box_for(int32_t in_lv, bool in_box_1) { return one(R::REWARD_BOX, in_lv >= BOX_1_LV && in_box_1 ? 1 : 0); }

}  // namespace

// One r is tested against rising limits. At level 7 equipment ends at 0.01 + 0.005 x 2 = 0.02. At
// level 10 r below 0.01 is the top equipment, and the offset moves the equipment limit to 0.01 +
// 0.005 x 5 + 0.01 = 0.045, so the top band takes nothing from the window. Box 1 gets what remains
// below 0.3, so its share shrinks as the level rises.
clear_band clear_band_of(int32_t in_lv, float in_r) {
  if (in_lv >= EQUIPMENT_LV) {
    float offset = 0.0f;
    if (in_lv >= TOP_LV) {
      if (in_r < TOP_CHANCE) return clear_band::TOP_EQUIPMENT;
      offset = WINDOW_BASE;
    }
    // Single precision, as the thresholds are written.
    if (in_r < WINDOW_BASE + WINDOW_PER_LV * static_cast<float>(in_lv - EQUIPMENT_LV) + offset)
      return clear_band::EQUIPMENT;
  }
  return in_lv >= BOX_1_LV && in_r < BOX_1_CHANCE ? clear_band::BOX_1 : clear_band::BOX_0;
}

ns_reward::reward_data_ptr clear_reward_of(const clear_roll_table& in_table, int32_t in_lv, float in_r, int32_t in_k) {
  switch (clear_band_of(in_lv, in_r)) {
    case clear_band::TOP_EQUIPMENT: return one(R::EQUIPMENT, in_table.top_equipment);
    case clear_band::EQUIPMENT:
      // Null for an empty table or a k out of range; give_clear_reward() then gives nothing and
      // answers false.
      if (in_k < 0 || in_k >= static_cast<int32_t>(in_table.equipment.size())) return nullptr;
      return one(R::EQUIPMENT, in_table.equipment[in_k]);
    case clear_band::BOX_1: return box_for(in_lv, true);
    case clear_band::BOX_0: break;
  }
  return box_for(in_lv, false);
}

int32_t forced_candidate_count(const clear_roll_table& in_table, int32_t in_lv) {
  if (in_lv < EQUIPMENT_LV) return 0;
  return static_cast<int32_t>(in_table.equipment.size()) + (in_lv >= TOP_LV ? 1 : 0);
}

// From level 10 the top equipment is candidate 0 and the others move up by one: with three
// equipment entries k runs from 0 to 3, and k = 3 reads equipment[2]. The range check counts the
// top candidate, so it has to come before the decrement.
ns_reward::reward_data_ptr forced_reward_of(const clear_roll_table& in_table, int32_t in_lv, int32_t in_k) {
  if (in_lv < EQUIPMENT_LV) return box_for(in_lv, true);
  if (in_k < 0 || in_k >= forced_candidate_count(in_table, in_lv)) return nullptr;
  if (in_lv >= TOP_LV) {
    if (in_k == 0) return one(R::EQUIPMENT, in_table.top_equipment);
    --in_k;
  }
  return one(R::EQUIPMENT, in_table.equipment[in_k]);
}

bool is_forced_pick(bool in_use_key, int32_t in_clear_count) {
  return !in_use_key && in_clear_count == FORCED_CLEAR_COUNT;
}

bool util_reward_clear_roll::take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract* in_game_data) {
  if (in_game_data == nullptr || did_take_clear_reward_) return false;
  // Set before the roll, so a reward the store refuses is not rolled a second time. A call without
  // game data leaves the flag untouched.
  did_take_clear_reward_ = true;
  return give_clear_reward(*this, make_clear_reward(in_game_data->current_lv()), in_x, in_y);
}

ns_reward::reward_data_ptr util_reward_clear_roll::make_clear_reward(int32_t in_lv) const {
  const int32_t count = ns_dungeon::dungeon_info_mgr::instance().get_clear_count(ns_modes::current_scene_index());
  if (is_forced_pick(ns_dungeon::dungeon_mgr::instance().use_key(), count)) return make_clear_reward_force(in_lv);
  const util_mgr& util = util_mgr::instance();
  const float r = util.random_value(0.0f, 1.0f);
  // k is drawn in the equipment band alone. Drawing it in the other bands too would use up an
  // extra random number and shift the draws that follow.
  const bool needs_k = clear_band_of(in_lv, r) == clear_band::EQUIPMENT;
  const int32_t k = needs_k ? util.random_value(0, static_cast<int32_t>(table_.equipment.size()), false) : 0;
  return clear_reward_of(table_, in_lv, r, k);
}

ns_reward::reward_data_ptr util_reward_clear_roll::make_clear_reward_force(int32_t in_lv) const {
  const int32_t count = forced_candidate_count(table_, in_lv);
  const int32_t k = count > 0 ? util_mgr::instance().random_value(0, count, false) : 0;
  return forced_reward_of(table_, in_lv, k);
}

bool util_reward_clear_roll::take_reward_internal(const ns_reward::reward_data_ptr& in_reward, float in_x, float in_y) {
  return give_drop(*this, in_reward, in_x, in_y);
}

}  // namespace ns_scene_dungeon
