/*
 * Keeps a button's visibility in step with the auto-repeat flag, which lives in `battle_mgr`; the
 * component stores no copy. Waking wires the click and the state listener and sets the first
 * visibility, and later battle starts read the flag again.
 */
#include "battle/stage_battle/auto_stage_stop.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "ui/notice_mgr.h"
#include "world_map/stage_connect_mgr.h"

namespace ns_scene_game {

void auto_stage_stop::awake() {
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  add_event();
  refresh();
}

bool auto_stage_stop::add_event() {
  // If the base declines, the listener is not added and the caller gets false.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_game_state_set, this, &auto_stage_stop::onGameStateSet);
  return true;
}

bool auto_stage_stop::remove_event() { return ComponentCustomCallback::remove_event(); }

void auto_stage_stop::onGameStateSet(game_enum::state in_state) {
  if (in_state == game_enum::BATTLE) refresh();
}

void auto_stage_stop::refresh() { owner()->set_active(battle_mgr::instance().is_auto_enabled()); }

void auto_stage_stop::onClick() {
  battle_mgr& battle = battle_mgr::instance();
  // The flag may have gone off since the last refresh; such a late click skips the notice and the
  // reserved clears and just hides the button.
  if (battle.is_auto_enabled()) {
    battle.set_auto_type(game_enum::auto_type::NONE);
    map::stage_connect_mgr::instance().stage_clear_reserved(true);
    ns_sound::sound_helper::instance().play_effect_btn_click();
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("AUTO_STAGE_STOP_NOTICE"));
  }
  owner()->set_active(false);
}

}  // namespace ns_scene_game
