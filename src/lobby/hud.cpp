/*
 * Connects the lobby's buttons to their handlers by child name and starts the change to the map
 * scene. Each click handler first asks take_click, which refuses once enter_map has set
 * did_enter_game_. Both modes end in enter_map, but the guild mode gets there only with a team;
 * otherwise it asks for registration through lobby_links. The hint text is filled at awake and
 * hidden when the camera move completes.
 */
#include "lobby/hud.h"

#include <functional>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "lobby/lobby_links.h"
#include "network/platform_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_lobby {

namespace {

constexpr int32_t NO_STAGE = -1;

// A missing object or button is logged under its child name and skipped, so the other buttons
// still get their handlers.
void on_click(const engine::game_object* in_root, std::string_view in_name, std::function<void()> in_handler) {
  engine::game_object* obj = in_root->find_child(in_name);
  auto* btn = obj != nullptr ? obj->get_component<engine::button>() : nullptr;
  if (btn == nullptr) {
    log_mgr::instance().log_error(hud::TAG, in_name);
    return;
  }
  btn->add_on_click(std::move(in_handler));
}

}  // namespace

void hud::awake() {
  const engine::game_object* root = owner();
  if (engine::game_object* help = root->find_child("txt_help")) txt_help_ = help->get_component<engine::text>();
  if (!txt_help_) log_mgr::instance().log_error(TAG, "txt_help");
  on_click(root, "btn_option", [this] { onOptionClick(); });
  on_click(root, "btn_party", [this] { onPartyClick(); });
  on_click(root, "btn_single_mode", [this] { onSingleModeClick(); });
  on_click(root, "btn_guild_mode", [this] { onGuildModeClick(); });
  set_help();
  add_event();
}

bool hud::add_event() {
  // When the base refuses, the listener below is not added either.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_camera_move_complete, this, &hud::onCameraMoveComplete);
  return true;
}

bool hud::remove_event() { return ComponentCustomCallback::remove_event(); }

void hud::set_help() {
  engine::text* help = txt_help_.get();
  if (help == nullptr) return;
  const bool mobile = ns_platform::platform_mgr::instance().is_mobile();
  help->set_text(lang_mgr::instance().get_text(mobile ? "TOUCH_SCREEN" : "PRESS_KEY"));
}

bool hud::take_click() const {
  if (did_enter_game_) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void hud::onOptionClick() {
  if (!take_click()) return;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::OPTION, nullptr);
}

void hud::onPartyClick() {
  if (!take_click()) return;
  ns_party::party_mgr::instance().show_manage(ns_scene::scene_enum::GAME, NO_STAGE);
}

void hud::onSingleModeClick() {
  if (!take_click()) return;
  enter_map(false);
}

void hud::onGuildModeClick() {
  if (!take_click()) return;
  const lobby_links& links = lobby_links::instance();
  // The link is tested first because calling an empty std::function throws. Only -1 means no team,
  // so team 0 enters the map.
  if (links.guild_my_team && links.guild_my_team() != -1) {
    enter_map(true);
    return;
  }
  if (links.guild_enable_get) links.guild_enable_get(ns_scene_map::guild_enable::SHOW_REGISTER, NO_STAGE);
  // Runs whether or not the link is filled, but not for a player who already has a team.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::GUILD_REGISTER_2});
}

void hud::enter_map(bool in_is_guild_mode) {
  // Set before the scene change is requested, so a second click while the map loads is refused.
  // The guild mode is likewise stored before the change starts.
  did_enter_game_ = true;
  game_info_mgr::instance().set_is_guild_mode(in_is_guild_mode);
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
}

void hud::onCameraMoveComplete() {
  if (engine::text* help = txt_help_.get()) help->owner()->set_active(false);
}

}  // namespace ns_scene_lobby
