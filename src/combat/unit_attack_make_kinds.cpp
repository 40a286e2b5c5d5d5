/*
 * Supplies what sets the summoning kinds apart from their base: where the monster index comes
 * from, which limits apply and what attack_start requires. The martin kind draws its index in
 * attack_ready and keeps it, so counting and making use the same one. The normal random kind draws
 * on every monster_index call, which is why its count takes in all indexes.
 */
#include "combat/unit_attack_make_kinds.h"

#include "combat/skill_use_links.h"
#include "combat/unit_attack_links.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

bool has_abilities(const unit* in_unit) {
  return in_unit != nullptr && in_unit->brain() != nullptr && in_unit->brain()->ability_data() != nullptr;
}

bool in_martin_dungeon() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->current_scene_index() == ns_scene::scene_enum::DUNGEON_MARTIN;
}

}  // namespace

int32_t unit_attack_make_monster_normal_random::monster_index() const {
  const auto& pick = skill_use_links::instance().random_normal_monster_index;
  // Without the hook the index is -1, and make_obj skips that round.
  return pick ? pick() : -1;
}

bool unit_attack_make_slime::attack_start(bool in_need_remove_target, int in_skill_index,
                                          const std::vector<engine::vec2>& in_bullet_pos_list) {
  return has_abilities(unit_) &&
         unit_attack_make_monster::attack_start(in_need_remove_target, in_skill_index, in_bullet_pos_list);
}

unit_attack_make_martin_random::unit_attack_make_martin_random(unit& io_owner)
    : unit_attack_make_monster(io_owner, MAX_COUNT, MAX_COUNT_ONE_TIME, MARTIN) {
  const auto& list = unit_attack_links::instance().martin_index_list;
  // Taken once at construction, so a hook set later does not reach this object. Without the hook
  // the list stays empty.
  if (list) martin_index_list_ = list();
}

void unit_attack_make_martin_random::set_counts_for(int32_t in_martin_index) {
  const bool dungeon = in_martin_dungeon();
  // Clears the life left by an earlier draw, since just one branch below sets it.
  live_duration_ = -1.0f;
  switch (in_martin_index) {
    case MARTIN:
      // The first number limits living summons, the second those of one attack. Outside the
      // dungeon, 4 living MARTIN block the next attack; inside, 4 leave room for 96, of which one
      // attack makes 3.
      init_max_count(dungeon ? 100 : 4, dungeon ? 3 : 1);
      if (!dungeon) live_duration_ = MARTIN_LIVE_DURATION;
      return;
    case MARTIN_MINI:
    case MARTIN_BALL:
      init_max_count(dungeon ? 100 : 6, dungeon ? 20 : 6);
      return;
    case MARTIN_BALL_BIG:
      init_max_count(dungeon ? 100 : 4, dungeon ? 20 : 4);
      return;
    default:
      // Also taken for -1, the index when the list is empty.
      init_max_count(1, 1);
  }
}

bool unit_attack_make_martin_random::attack_ready(unit* in_target, bool) {
  martin_index_ = -1;
  if (!martin_index_list_.empty()) {
    const auto last = static_cast<int32_t>(martin_index_list_.size()) - 1;
    martin_index_ = martin_index_list_[static_cast<size_t>(util_mgr::instance().random_value(0, last, true))];
  }
  // Has to come before the base call, which compares the living summons of the drawn kind with the
  // limit set here.
  set_counts_for(martin_index_);
  return unit_attack_make_monster::attack_ready(in_target, false);
}

bool unit_attack_make_martin_random::attack_start(bool in_need_remove_target, int in_skill_index,
                                                  const std::vector<engine::vec2>& in_bullet_pos_list) {
  return has_abilities(unit_) &&
         unit_attack_make_monster::attack_start(in_need_remove_target, in_skill_index, in_bullet_pos_list);
}

}  // namespace ns_unit
