/*
 * Keeps the region list, the help line with its region count and the take-all button in step with
 * game events. The need_refresh_ flag joins two paths: it starts true so that the first refresh
 * fills everything, and reward or map events that arrive while the part is inactive raise it again
 * instead of touching the views. While the part is active, the same events go straight to the
 * list.
 */
#include "guild/screens/guild_my_region.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/guild_menu_texts.h"
#include "guild/screens/my_region_list.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"

namespace ns_guild::my_region::region {

void part_region::init() {
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  btn_take_reward_all_ = owner()->find_child("btn_take_reward_all");
  if (auto* btn = btn_take_reward_all_ ? btn_take_reward_all_->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onRewardTakeAll(); });
}

bool part_region::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(guild_mgr::instance().event_stage_reward_refresh, this, &part_region::onStageRewardRefresh);
  listen(ns_guild_party::guild_party_mgr::instance().event_party_item_refresh, this, &part_region::onPartyRefresh);
  listen(map::map_mgr::instance().event_map_refresh, this, &part_region::onRefresh);
  return true;
}

// With the flag down this touches nothing and still returns true, so showing the part again does
// not rebuild its rows.
bool part_region::refresh(const logic::enums::obj_list&) {
  if (need_refresh_) {
    refresh_help();
    if (list* view = list_.get()) view->make_items();
    refresh_take_all();
  }
  need_refresh_ = false;
  return true;
}

void part_region::refresh_help() {
  engine::text* txt = txt_help_.get();
  if (!txt) return;
  const std::string mine = menu_texts::str_desc_stage(guild_stage_info_mgr::instance().my_region_count());
  txt->set_text(lang_mgr::instance().get_text("GUILD_MY_REGION_DESC") + "(" + mine + ")");
}

void part_region::refresh_take_all() {
  if (btn_take_reward_all_) btn_take_reward_all_->set_active(guild_mgr::instance().is_enable_take_stage_reward());
}

// A click is dropped, before any sound, while either scroll check reports movement, so dragging
// across the button takes no reward.
void part_region::onRewardTakeAll() {
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  ns_popup::links::play_click_sound();
  guild_mgr::instance().take_stage_reward_all();
}

void part_region::onStageRewardRefresh(int32_t) {
  if (!is_active_and_enabled()) {
    need_refresh_ = true;
    return;
  }
  if (list* view = list_.get()) view->refresh_stage_reward();
  // The button is checked again here because a reward that was taken or has come in can change
  // whether there is anything to take.
  refresh_take_all();
}

void part_region::onPartyRefresh(int32_t in_stage_index) {
  if (list* view = list_.get()) view->refresh_party(in_stage_index);
}

void part_region::onRefresh(int32_t) {
  if (!is_active_and_enabled()) {
    need_refresh_ = true;
    return;
  }
  if (list* view = list_.get()) view->make_items();
}

}  // namespace ns_guild::my_region::region
