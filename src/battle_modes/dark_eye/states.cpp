// The pattern's states, the stage battle's IDLE, BRIDGE and make states, and
// the dark eye's banner states, for the dark eye's scene.
#include "battle_modes/dark_eye/states.h"

#include "battle/stage_battle/stage_battle_sides.h"
#include "battle/stage_battle/state_bridge_impl.h"
#include "battle/stage_battle/state_make_impl.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_dark_eye {

template <game_enum::text_type BANNER, int NEXT, int SELF>
void state_banner<BANNER, NEXT, SELF>::enter(scene_dark_eye* in_scene) {
  if (in_scene == nullptr) return;
  time_ = 0.0f;
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(BANNER);
}

template <game_enum::text_type BANNER, int NEXT, int SELF>
void state_banner<BANNER, NEXT, SELF>::execute(scene_dark_eye* in_scene, float) {
  if (in_scene == nullptr) return;
  time_ += ns_scene_game::sides::unscaled_time();
  if (time_ >= DURATION) in_scene->change_state(NEXT, SELF);
}

template class state_banner<game_enum::CLEAR, enums::CLEAR_RESULT, enums::CLEAR>;
template class state_banner<game_enum::FAIL, enums::FAIL_RESULT, enums::FAIL>;

}  // namespace ns_scene_dark_eye

using ns_scene_dark_eye::scene_dark_eye;
template class ns_scene_game::state_bridge<scene_dark_eye>;
template class ns_scene_game::state_make_team<scene_dark_eye>;
template class ns_scene_game::state_make_enemy_team<scene_dark_eye>;
template class ns_scene_game::state_make_my_team<scene_dark_eye>;
template class ns_scene_game::state_make_etc<scene_dark_eye>;
template class ns_scene_game::state_camera_trip<scene_dark_eye>;
template class ns_battle_mode::state_camera_trip<scene_dark_eye>;
template class ns_battle_mode::state_ready<scene_dark_eye>;
template class ns_battle_mode::state_battle<scene_dark_eye>;
