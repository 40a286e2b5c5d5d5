/*
 * Counts the owned heroes that could still join a scene's party and shows or hides the tab's alarm
 * by that count. init() finds the image, subscribes and then counts once; after that the two party
 * events recount through onPartyRefresh.
 */
#include "world_map/stage_select_tab_party.h"

#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_widgets.h"

namespace map::stage_select {
namespace {

int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Falls back to the GAME scene when there is no scene manager.
  return scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME;
}

}  // namespace

bool tab_party::init() {
  if (!tab_abstract::init()) return false;
  img_alarm_ = ns_popup::find_widget<engine::image>(owner(), "img_alarm", TAG);
  if (img_alarm_) img_alarm_->owner()->set_active(false);
  add_event();
  refresh(party_scene());
  return true;
}

bool tab_party::add_event() {
  if (!tab_abstract::add_event()) return false;
  ns_party::party_mgr& parties = ns_party::party_mgr::instance();
  listen(parties.event_party_refresh, this, &tab_party::onPartyRefresh);
  listen(parties.event_party_item_refresh, this, &tab_party::onPartyRefresh);
  return true;
}

bool tab_party::remove_event() { return tab_abstract::remove_event(); }

void tab_party::onPartyRefresh(int32_t in_scene, int32_t, bool) { refresh(in_scene); }

bool tab_party::refresh(int32_t in_scene_index) {
  count_ = get_count(in_scene_index);
  // The image is optional: count_ is kept up to date even when the widget was not found.
  if (img_alarm_) img_alarm_->owner()->set_active(count_ > 0);
  return true;
}

int32_t tab_party::get_count(int32_t in_scene_index) {
  const ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  const ns_party::party_info* party =
      parties.get_party_info(in_scene_index, parties.get_current_set_index(in_scene_index));
  // A full party gives 0 however many heroes are left over. Free places do not cap the count: one
  // place and six spare heroes give 6.
  if (!party || party->max_party_count() - party->party_count() < 1) return 0;
  return ns_unit::hero::hero_info_mgr_my::instance().count() - party->party_count() - party->joker_count();
}

}  // namespace map::stage_select
