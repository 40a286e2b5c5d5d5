/*
 * Turns a dead unit into a drop: take_dead_reward looks up the monster's row, then hands the
 * reward from make_dead_reward to the inherited take_reward_internal with the unit's position. The
 * roll is an argument of dead_reward_of, so a grade can be had without the random source.
 */
#include "battle_modes/dungeon_fire_mountain/util_reward.h"

#include <memory>

#include "battle_modes/dungeon/dungeon_reward_give.h"
#include "frame/util_mgr.h"
#include "items/equipment_ingredient_mgr.h"
#include "ui/pic_enums.h"
#include "units/monster_mgr.h"

namespace ns_scene_dungeon_fire_mountain {

namespace {

using grade = ns_equipment_ingredient::equipment_ingredient_enum::index;

// The bounds are tested in rising order and are exclusive: 0.05 itself gives B and 0.5 gives D. An
// even roll over 0 to 1 thus yields 5, 15, 30 and 50 percent.
grade grade_of(float in_r) {
  if (in_r < 0.05f) return grade::A;
  if (in_r < 0.2f) return grade::B;
  if (in_r < 0.5f) return grade::C;
  return grade::D;
}

}  // namespace

ns_reward::reward_data_ptr dead_reward_of(float in_r) {
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::EQUIPMENT_INGREDIENT,
                                                  static_cast<int32_t>(grade_of(in_r)), 1);
}

util_reward::util_reward() : util_reward_clear_roll({.top_equipment = 475, .equipment = {85, 472, 473, 474}}) {}

bool util_reward::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv) {
  const auto monster = ns_scene_dungeon::dead_monster_row(in_dead_data, in_dungeon_lv);
  if (!monster || !ns_unit::monster::monster_mgr::is_boss(monster->type())) return false;
  const ns_frame::vec2 pos = in_dead_data->unit_pos();
  return take_reward_internal(make_dead_reward(), pos.x, pos.y);
}

ns_reward::reward_data_ptr util_reward::make_dead_reward() {
  return dead_reward_of(util_mgr::instance().random_value(0.0f, 1.0f));
}

}  // namespace ns_scene_dungeon_fire_mountain
