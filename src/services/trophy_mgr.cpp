/*
 * Looks up trophies in the local tables, opens their popups and carries out purchases. A purchase
 * is checked against the player's store and the table row, then paid for, then added to the store,
 * and only afterwards shown on screen. The popups receive just an index and fetch the rest
 * themselves. Row, name and picture lookups answer an unknown index with null or an empty string.
 */
#include "services/trophy_mgr.h"

#include <any>
#include <vector>

#include "abilities/util_str.h"
#include "combat/global_buff_mgr.h"
#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/goods_mgr.h"
#include "heroes/hero_mgr.h"
#include "services/mission_feedback.h"
#include "services/trophy_info.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_trophy {
namespace {

using popup_index = ns_popup::popup_enum::index;

logic::enums::obj_list params_of(int32_t in_value) {
  // The overviews read element 0 as an int32_t, so the value must be stored as exactly that type.
  return std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::any(in_value)});
}

}  // namespace

trophy_mgr& trophy_mgr::instance() {
  static trophy_mgr mgr;
  return mgr;
}

std::shared_ptr<trophy_data> trophy_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::shared_ptr<trophy_reward_list_data> trophy_mgr::get_reward_list_data(int32_t in_list_index) const {
  return local_reward_list_data::instance().get_data_using_index(in_list_index);
}

std::string trophy_mgr::str_name(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row ? row->name() : std::string();
}

engine::sprite_ptr trophy_mgr::get_pic(int32_t in_index) const {
  const auto row = get_data(in_index);
  if (!row) return nullptr;
  if (row->type() == trophy_enum::NORMAL)
    return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::TROPHY_PIC, std::to_string(in_index));
  // Reached for types other than NORMAL; a row with a negative hero index has no picture.
  const int32_t hero = row->hero_index();
  return hero >= 0 ? ns_unit::hero::hero_mgr::instance().get_pic(hero) : nullptr;
}

bool trophy_mgr::show_overview(int32_t in_index) const {
  if (in_index < 0) return false;
  // Ownership is checked on each call, so the same index can open a different popup after a
  // purchase.
  const bool owned = trophy_info_mgr_my::instance().has_item(in_index);
  return ns_popup::popup_mgr::instance().show(owned ? popup_index::TROPHY_OVERVIEW_HAVE : popup_index::TROPHY_OVERVIEW,
                                              params_of(in_index));
}

bool trophy_mgr::show_overview_random(int32_t in_list_index) const {
  if (in_list_index < 0) return false;
  return ns_popup::popup_mgr::instance().show(popup_index::TROPHY_OVERVIEW_RANDOM, params_of(in_list_index));
}

bool trophy_mgr::show_buy_notice(const std::string& in_name) const {
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("BUY_NOTICE");
  ns_ability::util_str::replace_all(text, "{0}", lang.get_text("TROPHY"));
  // The name goes in last, so a "{0}" inside it would not be replaced.
  ns_ability::util_str::replace_all(text, "{1}", in_name);
  return ns_notice::notice_mgr::instance().show_notice(text);
}

bool trophy_mgr::buy(int32_t in_index) {
  trophy_info_mgr& store = trophy_info_mgr_my::instance();
  if (in_index < 0 || store.has_item(in_index)) return false;
  const auto row = get_data(in_index);
  if (!row || !row->is_buy_enable()) return false;
  // Payment comes after the checks on index, ownership and buy flag, so that a purchase bound to
  // be refused costs nothing.
  if (!ns_goods::goods_mgr::instance().sub_goods(row->cost_type(), row->cost_index(), row->cost(), "trophy_buy", true,
                                                 false, true))
    return false;
  // The three flags request a save, a buff rebuild and a server report. add_item() refuses only
  // negative or owned indexes, and both were ruled out above.
  if (!store.add_item(in_index, true, true, true, row->cost_type(), row->cost_index(), row->cost())) return false;
  ns_popup::popup_mgr::instance().hide(popup_index::TROPHY_OVERVIEW, true);
  // The trophy is now in the store, so this opens the owned version in place of the popup just
  // hidden.
  show_overview(in_index);
  show_buy_notice(row->name());
  ns_mission::play_level_up();
  // Sent after the store has changed, because listeners read ownership from it: the shop list
  // drops the trophy and the other lists redraw its entry.
  dispatch_item_refresh(in_index);
  return true;
}

bool trophy_mgr::refresh_global_buff(bool in_is_force) {
  return util_buff_.refresh_global_buff(ns_global_buff::global_buff_mgr::party_scene_index(),
                                        ns_team::team_enum::MY_TEAM, in_is_force);
}

float trophy_mgr::owned_ratio(int32_t in_index) const {
  const trophy_info_ptr item = trophy_info_mgr_my::instance().get_item(in_index);
  // Gives 0 as well for an owned trophy without an ability.
  return item && item->ability() ? item->ability()->ratio() : 0.0f;
}

}  // namespace ns_trophy
