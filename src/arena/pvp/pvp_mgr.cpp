/*
 * Serves as the common ground of the PvP modes: it raises their shared events, ends failed starts
 * and failed battles, and clears the loaded opponent. The arena's numbers aren't kept here but
 * fetched from its own counter and constants, chosen by scene index. The only state besides the
 * events is the direct-entry flag, which is set before a start and used up by
 * refresh_after_direct_enter.
 */
#include "arena/pvp/pvp_mgr.h"

#include "abilities/tactics_info_mgr.h"
#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_links.h"
#include "combat/global_buff_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/pic_enums.h"

namespace ns_pvp {

namespace {

using S = ns_scene::scene_enum;

// The one place that decides which scene has an entry counter and a direct price.
bool is_arena(int32_t in_scene_index) { return in_scene_index == S::PVP_BASIC; }

}  // namespace

pvp_mgr& pvp_mgr::instance() {
  static pvp_mgr mgr;
  return mgr;
}

bool pvp_mgr::dispatch_cooltime_refresh(int32_t in_scene_index, int32_t in_remain_time) {
  // The scene is tested first, so NONE never reaches a listener.
  return in_scene_index != S::NONE && event_cooltime_refresh.dispatch(in_scene_index, in_remain_time);
}

bool pvp_mgr::dispatch_my_info_refresh(int32_t in_scene_index) {
  return in_scene_index != S::NONE && event_my_info_refresh.dispatch(in_scene_index);
}

bool pvp_mgr::dispatch_enter(int32_t in_scene_index) {
  return in_scene_index != S::NONE && event_enter.dispatch(in_scene_index);
}

bool pvp_mgr::dispatch_select(int32_t in_scene_index) {
  return in_scene_index != S::NONE && event_select.dispatch(in_scene_index);
}

// The listeners hear of the failure before the popup opens. The result is true even when
// show_error_popup shows nothing, as for VERSION, so it doesn't tell whether the player saw a
// message.
bool pvp_mgr::set_fail_outgame(int32_t in_scene_index, error in_error) {
  dispatch_start_fail();
  ns_notice::notice_mgr::instance().hide_notice();
  show_error_popup(in_scene_index, in_error);
  return true;
}

std::string pvp_mgr::str_error(error in_error) {
  const lang_mgr& lang = lang_mgr::instance();
  if (in_error == pvp_enum::MAINTENANCE) return lang.get_text("PVP_MAINTENANCE");
  std::string text = lang.get_text("PVP_FAIL");
  const std::string number = std::to_string(static_cast<int>(in_error));
  // Puts the number in place of the first {0}, whose length is 3: with error 7, "Failed ({0})"
  // becomes "Failed (7)". A text without {0} that isn't empty stays as it is, without the number.
  if (const size_t at = text.find("{0}"); at != std::string::npos)
    text.replace(at, 3, number);
  else if (text.empty())
    text = number;  // a missing table row still tells which step failed
  return text;
}

bool pvp_mgr::show_error_popup(int32_t in_scene_index, error in_error) {
  if (in_error == pvp_enum::VERSION) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The scene manager can be absent; the popup then opens with an empty title instead of being
  // lost.
  const std::string title = scenes ? scenes->str_name(in_scene_index) : "";
  // No callbacks, closed with the back key, no close button.
  return ns_popup::popup_mgr::instance().show_common_popup(title, str_error(in_error));
}

bool pvp_mgr::set_fail_ingame(std::string_view, int32_t) {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Checked before anything is changed, so a late call from outside a PvP scene neither pauses the
  // game nor moves the player.
  if (!scenes || !scenes->is_current_scene_pvp()) return false;
  // Paused before the scene change is asked for, so the battle doesn't run on in the meantime.
  game_info_mgr::instance().set_is_pause(true);
  scenes->change_scene(S::MAP, true, true, false);
  return true;
}

// Empties the opponent's stores one by one; a new store for opponent data has to be added here, or
// its contents would carry over into the next battle.
bool pvp_mgr::reset_enemy_info() {
  ns_party::party_info_mgr_enemy::instance().reset();
  ns_unit::hero::hero_info_mgr_enemy::instance().reset();
  ns_soldier_equip::soldier_equip_info_mgr_enemy::instance().reset();
  ns_unit::soldier::soldier_info_mgr_enemy::instance().reset();
  ns_equipment_equip::equipment_equip_info_mgr_enemy::instance().reset();
  ns_equipment::equipment_info_mgr_enemy::instance().reset();
  ns_card_equip::card_equip_info_mgr_enemy::instance().reset();
  ns_card::card_info_mgr_enemy::instance().reset();
  // Tested first because calling an empty std::function throws std::bad_function_call.
  if (const pvp_links& links = pvp_links::instance(); links.enemy_trophy_reset) links.enemy_trophy_reset();
  ns_tactics::tactics_info_mgr_enemy::instance().reset();
  // This manager is shared between the teams, so only the enemy team's buffs are reset and the
  // player's stay.
  ns_global_buff::global_buff_mgr::instance().reset(ns_team::team_enum::ENEMY_TEAM);
  return true;
}

int32_t pvp_mgr::get_cooltime_max_count(int32_t in_scene_index) const {
  // -1 marks a scene without a counter and differs from 0, which is a real count.
  return is_arena(in_scene_index) ? ns_pvp_basic::pvp_basic_cooltime_mgr::instance().max_count() : -1;
}

int32_t pvp_mgr::get_cooltime_count(int32_t in_scene_index) const {
  return is_arena(in_scene_index) ? ns_pvp_basic::pvp_basic_cooltime_mgr::instance().count() : -1;
}

std::optional<ns_goods::goods_data> pvp_mgr::get_direct_enter_data(int32_t in_scene_index) const {
  // nullopt rather than a price of 0, so a scene without direct entry isn't taken for a free one.
  if (!is_arena(in_scene_index)) return std::nullopt;
  return ns_goods::goods_data(ns_pvp_basic::pvp_basic_enum::DIRECT_ENTER_GOODS_TYPE,
                              ns_pvp_basic::pvp_basic_enum::DIRECT_ENTER_GOODS_VALUE);
}

bool pvp_mgr::refresh_after_direct_enter() {
  if (!is_direct_enter_) return false;
  // Cleared before the request goes out, so a second call returns false and the star stones are
  // asked for once per direct entry.
  is_direct_enter_ = false;
  ns_goods::goods_connect_mgr::instance().goods_each_get(ns_reward::reward_enum::GOODS,
                                                         ns_goods::goods_enum::STAR_STONE, false);
  return true;
}

}  // namespace ns_pvp
