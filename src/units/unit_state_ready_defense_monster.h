#pragma once
// READY_DEFENSE_MONSTER: a monster of a defending side waits with a reach of
// 6 until the opponents' right-most unit comes within it, then moves; a
// waiting boss sets the other waiting monsters of its side moving too.

#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit_state_base.h"
#include "units/util_unit_move.h"
#include "units/util_unit_collision.h"

namespace ns_unit {

template <class O>
class state_ready_defense_monster : public unit_state_base<O> {
 public:
  static constexpr float WAIT_REACH = 6.0f;

  state_ready_defense_monster() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_idle(false, true, false);
    if (s->data() == nullptr) return;
    const float reach = s->data()->range_offset();
    if (WAIT_REACH - reach > 0.0f) s->data()->set_range_offset_add(WAIT_REACH - reach);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    if (s->is_ani_ing()) return;
    const auto* opponents = battle_mgr::instance().get_opponent_team(s->team());
    O* target = opponents != nullptr ? opponents->get_unit(opponents->get_right_unit_id()) : nullptr;
    if (target == nullptr) return;
    util_unit_move::instance().refresh_target_dir(s, target);
    if (util_unit_collision::instance().is_collision_horizontal_using_range(s, target, true))
      s->set_state(unit_enum::state_type::MOVE);
  }
  // The state being entered is already current when this runs.
  void exit(O* s) override {
    if (s == nullptr || s->data() == nullptr) return;
    s->data()->set_range_offset_add(0.0f);
    using st = unit_enum::state_type;
    if (s->basic_state() == st::READY_DEFENSE_MONSTER && s->current_state_type() != static_cast<int>(st::USE_SKILL))
      s->data()->basic_state_ = st::MOVE;
    if (s->is_boss()) wake_side(*s);
  }

 private:
  // Outside dungeons a boss takes every waiting monster of its side along.
  static void wake_side(const O& s) {
    using st = unit_enum::state_type;
    const auto* scenes = ns_scene::scene_mgr::instance();
    if (scenes != nullptr && scenes->is_current_scene_dungeon()) return;
    const auto* side = battle_mgr::instance().get_util_team(s.team());
    if (side == nullptr) return;
    for (O* other : side->get_unit_list(&s, false, nullptr, 0.0f, false)) {
      if (other == nullptr || other->data() == nullptr || other->basic_state() != st::READY_DEFENSE_MONSTER) continue;
      const bool in_basic = other->current_state_type() == static_cast<int>(st::READY_DEFENSE_MONSTER);
      other->data()->basic_state_ = st::MOVE;
      if (in_basic && other->is_action_enable_state()) other->set_state(st::MOVE);
    }
  }
};

}  // namespace ns_unit
