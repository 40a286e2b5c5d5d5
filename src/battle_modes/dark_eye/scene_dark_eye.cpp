/*
 * Prepares a dark eye battle and closes it. A reset sets the battle type, loads background and
 * field by the current battle scene, closes three popups and ends in the frame's reset. During the
 * battle the pattern's states call the hooks, and a time-out is passed to the controller as a
 * fail. The result states then send the clear seconds, or -1, through `report`.
 */
#include "battle_modes/dark_eye/scene_dark_eye.h"

#include <string>

#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/modes/mode_scene.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/pattern/mode_scene_parts.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_mgr.h"
#include "network/session.h"
#include "ui/popup_mgr.h"

namespace ns_scene_dark_eye {
namespace {

using index = ns_popup::popup_enum::index;

// Gives -1 without a scene manager, so the path lookups below are still called, with -1 as their
// scene.
int32_t battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

bool scene_dark_eye::reset(bool in_use_reset_time) {
  set_battle_type(static_cast<int>(ns_dark_eye::dark_eye_enum::BATTLE_TYPE));
  refresh_bg();
  refresh_field();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (index each : {index::PARTY_MANAGE_DARK_EYE, index::DARK_EYE_RESULT, index::DARK_EYE_SELECT})
    popups.hide(each, true);
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_dark_eye::refresh_bg() {
  return ns_battle_mode::load_scene_part(this, ns_dark_eye::dark_eye_mgr::instance().get_path_real_bg(battle_scene()),
                                         &scene_ingame_abstract::onBgLoadComplete);
}

bool scene_dark_eye::refresh_field() {
  return ns_battle_mode::load_scene_part(this,
                                         ns_dark_eye::dark_eye_mgr::instance().get_path_real_field(battle_scene()),
                                         &scene_ingame_abstract::onFieldLoadComplete);
}

int32_t scene_dark_eye::clear_time() const {
  // The cast gives null both when there is no BATTLE state and when it has another type; each case
  // ends in -1, the same value a fail reports.
  const auto* battle = dynamic_cast<const ns_battle_mode::state_battle<scene_dark_eye>*>(get_state(enums::BATTLE));
  const ns_scene_ingame::util_battle_time* clock = battle ? battle->battle_time() : nullptr;
  return clock ? clock->clear_time() : -1;
}

void scene_dark_eye::on_battle_time_out() {
  if (ns_scene_dark_eye::controller* owner = controller_concrete()) owner->set_fail();
}

void scene_dark_eye::show_end(game_enum::text_type in_banner) {
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(in_banner);
}

void scene_dark_eye::report(int32_t in_clear_sec, const char* in_error) const {
  ns_network::session& session = ns_network::session::instance();
  session.check_exception();
  const int32_t scene = ns_modes::current_scene_index();
  // The scene number completes the caller's text: a refused clear in scene 22 reads
  // "dark_eye_result. clear : 22".
  if (!ns_dark_eye::dark_eye_connect_mgr::instance().set_result(scene, in_clear_sec))
    session.server_error(in_error + std::to_string(scene));
}

}  // namespace ns_scene_dark_eye
