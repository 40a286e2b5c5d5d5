// The tower's camera trip, and the pattern's and the stage battle's states
// for the tower's scene.
#include "battle_modes/infinity_tower/states.h"

#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_camera_trip_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/controller.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"
#include "frame/loading_mgr.h"

// The template bodies come from the _impl.h headers included above; these lines make their code
// for the tower's scene in this file.
template class ns_scene_game::state_bridge<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_scene_game::state_make_team<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_scene_game::state_make_enemy_team<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_scene_game::state_make_my_team<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_scene_game::state_make_etc<ns_scene_infinity_tower::scene_infinity_tower>;
// Base of the tower's own trip and of the pattern's; mode_controller::check_press_key() casts the
// current trip to this type before it calls set_complete().
template class ns_scene_game::state_camera_trip<ns_scene_infinity_tower::scene_infinity_tower>;
// The pattern's trip stays the type the pattern's key check looks for.
template class ns_battle_mode::state_camera_trip<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_battle_mode::state_ready<ns_scene_infinity_tower::scene_infinity_tower>;
template class ns_battle_mode::state_battle<ns_scene_infinity_tower::scene_infinity_tower>;

namespace ns_scene_infinity_tower {

void state_camera_trip::enter(scene_infinity_tower* in_scene) {
  if (in_scene == nullptr) return;
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(ns_scene_game::camera_trip_detail::TRANSITION_FADE);
  loading.hide_indicator();
  // The state object is reused by every restart, so the time of the last floor's trip has to be
  // cleared here.
  time_ = 0.0f;
  const bool held = init_scroll(in_scene->scroll());
  // COMPLETE is set whatever init_scroll() returned, so a floor whose scroll could not be taken
  // still gets past the trip; only the start banner depends on that result.
  set_step(COMPLETE, -1.0f);
  if (held) game_event_mgr::instance().dispatch_text_show(game_enum::START);
}

}  // namespace ns_scene_infinity_tower
