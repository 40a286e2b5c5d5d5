/*
 * Links the intro's HUD to the game events: entering BATTLE redraws the bars, and a back click is
 * passed on as an event for others to answer. The button goes in through set_back and stays hidden
 * until the camera trip calls show_back.
 */
#include "stories/scenes/cinema_intro/cinema_intro_hud.h"

#include "battle/frame/hud_abstract.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/sound_helper.h"

namespace ns_scene_story_cinema_intro {

bool hud::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_game_state_set, this, &hud::onGameStateSet);
  return true;
}

void hud::onGameStateSet(game_enum::state in_state) {
  if (in_state == game_enum::BATTLE) ns_scene_ingame::hud_abstract::refresh_bars();
}

void hud::onBackClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

void hud::set_back(engine::game_object* in_back) {
  // Null is allowed and leaves show_back with nothing to do.
  back_ = in_back;
  if (in_back != nullptr) in_back->set_active(false);
}

void hud::show_back() {
  if (back_) back_->set_active(true);
}

}  // namespace ns_scene_story_cinema_intro
