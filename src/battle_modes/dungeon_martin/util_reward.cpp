/*
 * Gives drops for one kind of monster under a limit per battle. A kill passes the count check,
 * then the kind check, and only then is a grade drawn and handed to the inherited
 * take_reward_internal; the count that reset clears is the state these calls share.
 */
#include "battle_modes/dungeon_martin/util_reward.h"

#include <array>
#include <memory>

#include "battle_modes/dungeon/dungeon_reward_give.h"
#include "frame/util_mgr.h"
#include "items/card_ingredient_mgr.h"
#include "ui/pic_enums.h"
#include "units/monster_enum.h"

namespace ns_scene_dungeon_martin {

namespace {

using grade = ns_card_ingredient::card_ingredient_enum::index;
// The position is the k of dead_reward_of, and the array's size also sets the range of the draw.
constexpr std::array<grade, 5> GRADES = {grade::A, grade::B, grade::C, grade::D, grade::E};

}  // namespace

ns_reward::reward_data_ptr dead_reward_of(int32_t in_k) {
  if (in_k < 0 || in_k >= static_cast<int32_t>(GRADES.size())) return nullptr;
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::CARD_INGREDIENT,
                                                  static_cast<int32_t>(GRADES[in_k]), 1);
}

util_reward::util_reward() : util_reward_clear_roll({.top_equipment = 481, .equipment = {80, 479, 480}}) {}

bool util_reward::reset() {
  util_reward_clear_roll::reset();
  dead_reward_count_ = 0;
  return true;
}

bool util_reward::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv) {
  if (dead_reward_count_ >= MAX_DEAD_REWARD_COUNT) return false;
  const auto monster = ns_scene_dungeon::dead_monster_row(in_dead_data, in_dungeon_lv);
  if (!monster || monster->monster_index() != ns_unit::monster::monster_enum::MARTIN) return false;
  const ns_frame::vec2 pos = in_dead_data->unit_pos();
  // A drop that fails here is not counted, so it uses up none of the 10 and a later kill can still
  // drop.
  if (!take_reward_internal(make_dead_reward(), pos.x, pos.y)) return false;
  ++dead_reward_count_;
  return true;
}

ns_reward::reward_data_ptr util_reward::make_dead_reward() {
  // The upper end is the number of grades, 5, for which dead_reward_of returns null, so the draw
  // has to leave it out.
  return dead_reward_of(util_mgr::instance().random_value(0, static_cast<int32_t>(GRADES.size()), false));
}

}  // namespace ns_scene_dungeon_martin
