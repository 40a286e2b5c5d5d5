/*
 * Fills and closes the maintenance popup. init looks up the widgets and binds the two buttons,
 * set_info shows the version and sets the pause state, and closing fetches the goods and changes
 * to the map scene. Both click handlers begin with did_click and stop there when it returns true.
 */
#include "arena/tower/screens/infinity_tower_maintenance_popup.h"

#include <string>

#include "engine/game_object.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_infinity_tower {

void infinity_tower_maintenance_popup::init() {
  txt_version_ = ns_popup::find_widget<engine::text>(owner(), "txt_version", TAG);
  obj_uid_viewer_ = owner()->find_child("obj_uid_viewer");
  if (obj_uid_viewer_) obj_uid_viewer_->set_active(false);
  set_hide_when_click_dark_layer(false);
  map::stage_select::party_set::bind_click(this, "btn_contact", &infinity_tower_maintenance_popup::onContactClick);
  // The dark layer does not close it: the close button is the way out (to the map).
  map::stage_select::party_set::bind_click<ns_popup::popup>(this, "btn_close", &ns_popup::popup::onCloseClick);
}

// The list passed in is ignored: the text comes from the client's own version.
bool infinity_tower_maintenance_popup::set_info(const obj_list&) {
  ns_popup::set_text_if(txt_version_.get(), lang_mgr::instance().get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION());
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  game_info_mgr::instance().set_is_pause_but_time_passed(true);
  return true;
}

void infinity_tower_maintenance_popup::onCloseClick() {
  if (did_click()) return;
  // Requested before the scene change. Without a scene manager the change is skipped, but the base
  // close below still runs.
  ns_goods::goods_connect_mgr::instance().goods_get();
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
  popup::onCloseClick();
}

void infinity_tower_maintenance_popup::onContactClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  game_mgr::instance().send_mail();
}

}  // namespace ns_infinity_tower
