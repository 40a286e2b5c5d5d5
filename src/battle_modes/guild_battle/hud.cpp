/*
 * Stores the widgets given by set_guild_parts, logs the absent ones in init, and turns the banners
 * on through onTextShow and off through hide_game_text. A reset also rewrites the enemy label from
 * the region of the stage played last. set_guild_parts has to run before init, or init logs the
 * parts as missing.
 */
#include "battle_modes/guild_battle/hud.h"

#include "frame/log_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "ui/outside_text.h"

namespace ns_scene_guild_battle {

void hud::set_guild_parts(const guild_parts& in_parts) {
  set_info_labels(in_parts.txt_info_my, in_parts.txt_info_enemy);
  obj_vs_ = in_parts.obj_vs;
  obj_win_ = in_parts.obj_win;
  obj_lose_ = in_parts.obj_lose;
}

void hud::init() {
  hud_abstract::init();
  log_mgr& log = log_mgr::instance();
  if (!txt_info_my_) log.log_error(TAG, "txt_info_my");
  if (!txt_info_enemy_) log.log_error(TAG, "txt_info_enemy");
  if (!obj_vs_) log.log_error(TAG, "obj_vs");
  if (!obj_win_) log.log_error(TAG, "obj_win");
  if (!obj_lose_) log.log_error(TAG, "obj_lose");
}

bool hud::onTextShow(game_enum::text_type in_type) {
  // The base is asked first and its true ends the call, so a kind it claims never reaches the
  // three banners below.
  if (hud_abstract::onTextShow(in_type)) return true;
  switch (in_type) {
    case game_enum::LOSE: set_visible(obj_lose_.get(), true); return true;
    case game_enum::WIN: set_visible(obj_win_.get(), true); return true;
    case game_enum::VS_START: set_visible(obj_vs_.get(), true); return true;
    default: return false;
  }
}

void hud::reset() {
  versus_hud::reset();
  // The result is ignored on purpose of the flow: without a label or a region the text stays as
  // the base reset left it.
  set_enemy_info();
}

bool hud::set_enemy_info() {
  engine::text* label = txt_info_enemy_.get();
  if (label == nullptr) return false;
  const int32_t stage = ns_guild::guild_mgr::instance().last_played_stage_index();
  const ns_guild::guild_stage_info_ptr region = ns_guild::guild_stage_info_mgr::instance().get_item(stage, false);
  if (!region) return false;
  // Another player's name: it must not open or close a tag of the label.
  ns_ui::set_outside_text(label, region->name());
  return true;
}

void hud::hide_game_text() {
  hud_abstract::hide_game_text();
  set_visible(obj_vs_.get(), false);
  set_visible(obj_win_.get(), false);
  set_visible(obj_lose_.get(), false);
}

}  // namespace ns_scene_guild_battle
