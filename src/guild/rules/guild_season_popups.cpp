/*
 * Fills two small popups, one announcing a season and one showing the daily team reward. In both,
 * init looks up the widgets and binds the close button, and set_info then fills them or returns
 * false to refuse. The start popup takes nothing from its parameters and reads the state and
 * season number from guild_info_mgr, while the daily popup takes its reward from parameter 0.
 */
#include "guild/rules/guild_season_popups.h"

#include <any>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_info_mgr.h"
#include "items/soul_stone_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_guild {

namespace {
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

void guild_season_start::init() {
  const engine::game_object* root = owner();
  txt_season_title_ = ns_popup::find_widget<engine::text>(root, "txt_season_title", TAG);
  txt_season_ = ns_popup::find_widget<engine::text>(root, "txt_season", TAG);
  map::stage_select::party_set::bind_click<guild_season_start>(this, "btn_close", &guild_season_start::onCloseClick);
}

bool guild_season_start::set_info(const obj_list&) {
  const guild_info_mgr& info = guild_info_mgr::instance();
  // The key stays empty in any state but the two below, and an empty key is what refuses the
  // popup. The title widget is required as well, whereas a missing season number label is
  // tolerated.
  std::string_view key;
  if (info.state() == guild_enum::state::SEASON) key = "SEASON";
  if (info.state() == guild_enum::state::FREE_SEASON) key = "FREE_SEASON";
  if (key.empty() || !txt_season_title_) return false;
  txt_season_title_->set_text(text_of(key));
  ns_popup::set_text_if(txt_season_.get(), util_mgr::instance().str_num(info.season()));
  return true;
}

void guild_season_start::update() {
  // Return acts like the close button, but not once a click has already been taken.
  if (did_click() || !engine::input::key_down(engine::key_code::enter)) return;
  onCloseClick();
}

void guild_reward_daily_result::init() {
  const engine::game_object* root = owner();
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  map::stage_select::party_set::bind_click<guild_reward_daily_result>(this, "btn_close",
                                                                     &guild_reward_daily_result::onCloseClick);
}

bool guild_reward_daily_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: a shared_ptr to a const reward_data would be refused.
  const auto* held = std::any_cast<std::shared_ptr<ns_reward::reward_data>>(&(*in_obj_list)[0]);
  if (!held || !*held || !(*held)->is_valid()) return false;
  const std::shared_ptr<ns_reward::reward_data>& reward = *held;
  // Clears the picture of an earlier fill before the new one is shown.
  pic_reward_.clear();
  pic_reward_.show(this, "pic_obj_transform", reward, true, true);
  const util_mgr& util = util_mgr::instance();
  ns_popup::set_text_if(txt_name_.get(), util.str_bracket_hard(ns_reward::util_str().str_reward(reward.get(), true)));
  const std::string first = ns_goods::filled_text(
      text_of("GUILD_REWARD_DAILY_HELP_1"), ns_soul_stone::soul_stone_mgr::instance().str_name(ns_soul_stone::soul_stone_enum::MINT));
  // The description is two help texts with a blank line between them; the first has the name of
  // the MINT soul stone filled in.
  std::string desc = "{0}\n\n{1}";
  ns_goods::fill_text(desc, "{0}", first);
  ns_goods::fill_text(desc, "{1}", text_of("GUILD_REWARD_DAILY_HELP_3"));
  ns_popup::set_text_if(txt_desc_.get(), desc);
  return true;
}

}  // namespace ns_guild
