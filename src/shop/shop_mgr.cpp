/*
 * Opens the shop popup, words currency shortages and finishes granted packages. shop_tab_of ties a
 * currency to its tab: the shortage popup carries that tab as a parameter, and onShortageOk reads
 * it back to open the shop there. buy_complete counts and announces a package, refetches what it
 * may have changed and dispatches event_refresh at the end. It works both ways with
 * shop_connect_mgr: the free answer ends in buy_complete, and a PERIOD package sends a refresh
 * through shop_connect_mgr.
 */
#include "shop/shop_mgr.h"

#include <any>
#include <array>
#include <vector>

#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "network/session.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_links.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace ns_shop {
namespace {

using G = ns_goods::goods_enum;
using layer = ns_popup::popup_enum::layer;
constexpr int32_t NO_SUB_TAB = -1;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

logic::enums::obj_list params(std::vector<std::any> in_items) {
  return std::make_shared<std::vector<std::any>>(std::move(in_items));
}

}  // namespace

shop_mgr& shop_mgr::instance() {
  static shop_mgr mgr;
  return mgr;
}

std::shared_ptr<shop_data> shop_mgr::get_data(int32_t in_shop_index) const {
  return local_data::instance().get_data_using_index(in_shop_index);
}

// The popup receives the values by position, and std::any keeps their exact types, shop::type and
// int32_t, so a changed order or type here must be matched where they are read.
bool shop_mgr::show_shop(shop::type in_tab, int32_t in_layer, int32_t in_sub_tab) const {
  const std::array<std::any, 2> list = {std::any(in_tab), std::any(in_sub_tab)};
  return ns_popup::popup_mgr::instance().show_using_params2(ns_popup::popup_enum::index::SHOP,
                                                            static_cast<layer>(in_layer), list);
}

void shop_mgr::show_shop_gold(const logic::enums::obj_list&) {
  show_shop(shop::GOLD, static_cast<int32_t>(layer::POPUP), NO_SUB_TAB);
}
void shop_mgr::show_shop_star_stone(const logic::enums::obj_list&) {
  show_shop(shop::STAR_STONE, static_cast<int32_t>(layer::POPUP), NO_SUB_TAB);
}
void shop_mgr::show_shop_ruby(const logic::enums::obj_list&) {
  show_shop(shop::PACKAGE, static_cast<int32_t>(layer::POPUP), NO_SUB_TAB);
}
void shop_mgr::show_shop_key_stone(const logic::enums::obj_list&) {
  show_shop(shop::GACHA_BOX, static_cast<int32_t>(layer::POPUP), NO_SUB_TAB);
}

// Callers take any negative result as "no tab", so the tabs returned here must not be negative.
int32_t shop_mgr::shop_tab_of(int32_t in_goods_type) {
  switch (in_goods_type) {
    case G::GOLD: return shop::GOLD;
    case G::STAR_STONE: return shop::STAR_STONE;
    case G::RUBY: return shop::PACKAGE;
    case G::KEY_STONE: return shop::GACHA_BOX;
    default: return -1;
  }
}

// The tab check leaves four currencies, and the name chain ends in KEY_STONE without testing for
// it. A currency added to shop_tab_of therefore needs its own branch here, or it would be shown as
// KEY_STONE. With 35 held and 120 needed, {3} becomes 120 and {2} becomes 35 in red.
std::string shop_mgr::str_goods_shortage(int32_t in_goods_type, int64_t in_needed) const {
  if (shop_tab_of(in_goods_type) < 0) return {};
  const char* name = in_goods_type == G::GOLD         ? "GOLD"
                     : in_goods_type == G::STAR_STONE ? "STAR_STONE"
                     : in_goods_type == G::RUBY       ? "RUBY"
                                                      : "KEY_STONE";
  const bool is_sub_4 = in_goods_type == G::GOLD || in_goods_type == G::RUBY;
  const util_mgr& util = util_mgr::instance();
  const int64_t held = ns_user::user_info_mgr::instance().get_goods(in_goods_type);
  std::string desc = text("NOT_ENOUGH_GOODS");
  // Last placeholder first, so a name holding "{3}" is not filled in again.
  ns_goods::fill_text(desc, "{3}", util.str_num(in_needed));
  ns_goods::fill_text(desc, "{2}", util.str_color(util.str_num(held), SHORTAGE_COLOR));
  ns_goods::fill_text(desc, "{1}", text(is_sub_4 ? "NAME_SUB_4" : "NAME_SUB_3"));
  ns_goods::fill_text(desc, "{0}", text(name));
  return desc;
}

bool shop_mgr::show_goods_shortage_popup(int32_t in_goods_type, int64_t in_needed) {
  const int32_t tab = shop_tab_of(in_goods_type);
  if (tab < 0) return false;
  // The tab is passed as a parameter of the popup instead of being kept in a member, so shop_mgr
  // holds no state between showing the popup and the click.
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &shop_mgr::onShortageOk);
  return ns_popup::popup_mgr::instance().show_common_popup("", str_goods_shortage(in_goods_type, in_needed), ok,
                                                           params({tab}), {}, nullptr, true, false);
}

void shop_mgr::onShortageOk(const logic::enums::obj_list& in_obj_list) {
  // The fallback of -1 makes a list without a usable tab do nothing.
  const int32_t tab = util_mgr::instance().convert_to_type<int32_t>(in_obj_list.get(), 0, -1);
  if (tab >= 0) show_shop(static_cast<shop::type>(tab), static_cast<int32_t>(layer::POPUP), NO_SUB_TAB);
}

bool shop_mgr::is_save_enable_goods(int32_t in_goods_type) { return in_goods_type != G::CASH; }

// The order sets the priority: with daily1 bought and weekly1 not, weekly1 is returned even if
// monthly1 is also open. Null once all three have a count.
iap::iap_data_ptr shop_mgr::get_free_item() const {
  for (const char* id : {"daily1", "weekly1", "monthly1"})
    if (iap::iap_info_mgr::instance().get_buy_count(id) < 1) return iap::iap_data_mgr::instance().get_item(id);
  return nullptr;
}

int shop_mgr::buy_complete(const std::string& in_product_id) {
  const iap::iap_data_ptr product = iap::iap_data_mgr::instance().get_item(in_product_id);
  // An unknown id stops here, before anything is counted, shown or refetched.
  if (!product) {
    ns_network::session::instance().server_error("buy_complete fail. product_id " + in_product_id);
    return 0;
  }
  // Counted before the refresh event at the end, so that listeners already read the new count.
  iap::iap_info_mgr::instance().add_buy_count(in_product_id);
  show_buy_succ_popup(product->title());
  play_level_up();
  ns_goods::goods_connect_mgr::instance().goods_get();
  call_shop_link(shop_links::instance().mail_count_get, "mail_count_get");
  // The category picks the extra refetch: "infinity" refreshes the advertisement state, "period1"
  // asks for the period progress, and other categories need neither.
  if (product->category() == iap::iap_enum::category::INFINITE)
    call_shop_link(shop_links::instance().ad_refresh, "ad_refresh");
  else if (product->category() == iap::iap_enum::category::PERIOD)
    shop_connect_mgr::instance().goods_period_refresh();
  dispatch_refresh();
  return 1;
}

bool shop_mgr::show_buy_succ_popup(const std::string& in_text) const {
  if (in_text.empty()) return false;
  std::string desc = text("BUY_NOTICE");
  ns_goods::fill_text(desc, "{1}", in_text);
  // Filled with nothing, so that a text holding {0} does not show the raw placeholder.
  ns_goods::fill_text(desc, "{0}", "");
  return ns_popup::popup_mgr::instance().show_common_popup(text("BUY"), desc);
}

// Table indexes start at 0 and picture names at 1, so index 3 gives "pic-item-4" and index 4 gives
// an empty path.
std::string shop_mgr::get_pic_path(int32_t in_shop_index) {
  if (!is_gold(in_shop_index)) return {};
  return "pic-item-" + std::to_string(in_shop_index + 1);
}

void play_level_up() {
  // instance() hands out a pointer here, and without a sound manager the effect is skipped.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_mgr::effect_type::LEVEL_UP, 1.0f, false);
}

}  // namespace ns_shop
