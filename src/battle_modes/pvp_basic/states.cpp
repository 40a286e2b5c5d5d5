// The arena's own states, and the pattern's and the stage battle's states
// for the arena's scene.
#include "battle_modes/pvp_basic/states.h"

#include <algorithm>

#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "battle_modes/pvp_basic/brain.h"
#include "battle_modes/pvp_basic/controller.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"
#include "combat/particle_mgr.h"
#include "engine/tween.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/loading_mgr.h"

// Explicit instantiations: the templates are compiled here for the arena's scene, with the _impl
// headers included above.
template class ns_scene_game::state_bridge<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_scene_game::state_make_team<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_scene_game::state_make_enemy_team<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_scene_game::state_make_my_team<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_scene_game::state_make_etc<ns_scene_pvp_basic::scene_pvp_basic>;
// The pattern's trip stays the type the pattern's key check looks for.
template class ns_scene_game::state_camera_trip<ns_scene_pvp_basic::scene_pvp_basic>;
// The arena's own state_camera_trip below derives from state directly, not from this template or
// the one before it.
template class ns_battle_mode::state_camera_trip<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_battle_mode::state_ready<ns_scene_pvp_basic::scene_pvp_basic>;
template class ns_battle_mode::state_battle<ns_scene_pvp_basic::scene_pvp_basic>;

namespace ns_scene_pvp_basic {

namespace {

// The enemy side's present units, in their join order.
template <class F>
bool for_each_enemy_unit(F in_do) {
  ns_team::team_base* enemy = ns_scene_game::sides::team(ns_team::team_enum::ENEMY_TEAM);
  if (enemy == nullptr) return false;
  std::vector<ns_unit::unit*> units;
  // The pointers go into a local list first, so in_do does not run while the team's own container
  // is being walked.
  enemy->get_units_in_order(units);
  if (units.empty()) return false;
  for (ns_unit::unit* each : units)
    if (each != nullptr) in_do(*each);
  // True means the list had entries; null ones are skipped and do not change the answer.
  return true;
}

}  // namespace

bool state_make_enemy_team::hide_units() {
  return for_each_enemy_unit([](ns_unit::unit& in_unit) { in_unit.hide(false); });
}

bool state_camera_trip::show_units() {
  return for_each_enemy_unit([](ns_unit::unit& in_unit) {
    in_unit.show(false);
    ns_particle::particle_mgr::instance().show_particle_appear(&in_unit);
  });
}

void state_camera_trip::enter(scene_pvp_basic* in_scene) {
  if (in_scene == nullptr) return;
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(ns_scene_game::camera_trip_detail::TRANSITION_FADE);
  loading.hide_indicator();
  time_ = 0.0f;
  // Without a scroll the trip is skipped, but the opponent must still be revealed, since
  // state_make_enemy_team hid its units on exit.
  if (init_scroll(in_scene->scroll())) {
    set_step(READY_RIGHT, READY_RIGHT_TIME);
    return;
  }
  // Nothing to travel: the opponent is shown at once rather than fought unseen.
  reveal_opponent();
  // The negative target makes update_step return at once, so the first execute finds COMPLETE and
  // starts the game.
  set_step(COMPLETE, -1.0f);
}

void state_camera_trip::reveal_opponent() {
  // The monsters come first because show_units fetches the unit list afresh and can then include
  // them.
  if (ns_team::team_base* enemy = ns_scene_game::sides::team(ns_team::team_enum::ENEMY_TEAM))
    enemy->make_monster_using_card();
  show_units();
}

void state_camera_trip::execute(scene_pvp_basic* in_scene, float) {
  if (in_scene == nullptr) return;
  // The elapsed time passed in is ignored in favour of unscaled time, so a changed game speed does
  // not alter the trip's length.
  time_ += ns_scene_game::sides::unscaled_time();
  update_step(in_scene);
  if (current_step_ != COMPLETE) return;
  // Moving past COMPLETE before dispatching keeps the game start to one per trip, even if a
  // listener were to call back into execute.
  current_step_ = COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_game_start();
}

// The camera stays at the opponent's end; the player may scroll from there.
void state_camera_trip::exit(scene_pvp_basic*) {
  ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return;
  // The state may be left in mid-pan; a tween still running would pull against the player once the
  // scroll is enabled.
  engine::stop_tweens(held->camera_object());
  held->set_enabled(true);
  scroll_ = nullptr;
}

bool state_camera_trip::init_scroll(ns_scroll::scroll* in_scroll) {
  scroll_ = in_scroll;
  if (in_scroll == nullptr) return false;
  // Scrolling is off for the whole trip; exit turns it on again.
  in_scroll->set_enabled(false);
  // The right bound returns to its origin before move_right asks the scroll for its target.
  in_scroll->set_bound_right(in_scroll->bound_right_origin());
  in_scroll->reset_camera_pos();
  return true;
}

float state_camera_trip::move_right() {
  const ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return -1.0f;
  const float target = held->move_right();
  const float span = held->move_right_origin() - held->move_left();
  const float ratio = span > 0.0f ? std::clamp((target - held->move_left()) / span, 0.0f, 1.0f) : 0.0f;
  // The pan lasts 1 to 3 seconds by its share of the full span. With left 0 and origin 20, a
  // target of 20 takes 3 s and a target of 10 takes 1 + 2 * 0.5 = 2 s. A span of zero or less
  // takes 1 s.
  const float duration = 1.0f + (MOVE_RIGHT_TIME - 1.0f) * ratio;
  return held->pan_camera(target, duration) ? duration : -1.0f;
}

void state_camera_trip::update_step(scene_pvp_basic* in_scene) {
  // A negative target time marks a step that does not end by time. At most one step passes per
  // call, and time beyond the target is dropped: 0.53 against 0.5 restarts at 0.
  if (target_time_ < 0.0f || time_ < target_time_) return;
  time_ = 0.0f;
  switch (current_step_) {
    case READY_RIGHT: {
      // A failed pan gives -1, which the clamp turns into 0 so that the trip goes on at the next
      // update; left negative, it would stop here for good.
      const float duration = move_right();
      // Without a camera there is nothing to travel: the next step at once.
      set_step(MOVE_RIGHT, std::max(duration, 0.0f));
      break;
    }
    case MOVE_RIGHT:
      in_scene->hide_holly_list();
      set_step(UNIT_SHOW, UNIT_SHOW_TIME);
      break;
    case UNIT_SHOW:
      game_event_mgr::instance().dispatch_text_show(game_enum::VS_APPEAR);
      reveal_opponent();
      set_step(READY_LEFT, READY_LEFT_TIME);
      break;
    // No camera movement belongs to this step: it holds the view for one second. The execute that
    // called this then dispatches the game start in the same frame.
    case READY_LEFT: set_step(COMPLETE, -1.0f); break;
    default: break;
  }
}

}  // namespace ns_scene_pvp_basic
