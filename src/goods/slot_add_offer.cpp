/*
 * Puts the slot purchase to the player and acts on the answer. show_slot_add_confirm fills the
 * text and gives the popup the price in a parameter list; buy_slots takes the price from such a
 * list and checks the wallet. Nothing is subtracted here, so paying is left to the request.
 */
#include "goods/slot_add_offer.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace ns_goods {
namespace {
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

bool show_slot_add_confirm(int in_add, int in_size, int in_cost, logic::enums::callback_with_obj in_ok) {
  const util_mgr& util = util_mgr::instance();
  const std::string price = goods_mgr::instance().str_cost(goods_enum::STAR_STONE, in_cost, true);
  std::string text = text_of("SLOT_ADD_CONFIRM");
  fill_text(text, "{0}", std::to_string(in_add));
  fill_text(text, "{1}", util.str_num(in_size));
  fill_text(text, "{2}", util.str_num(in_size + in_add));
  fill_text(text, "{3}", util.str_color(price, goods_mgr::SHORTAGE_COLOR));
  // Must hold a plain int: buy_slots reads it with any_cast<int>, which gives null for another
  // type, even int64_t, and the purchase would silently stop.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_cost});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("INVENTORY"), text, in_ok, params, {},
                                                                   nullptr, text_of("CONFIRM"), true);
}

void buy_slots(const logic::enums::obj_list& in_list, int32_t in_goods_type, const std::function<void()>& in_request) {
  if (!in_list || in_list->empty()) return;
  const int* cost = std::any_cast<int>(&in_list->front());
  if (!cost) return;
  // Holding exactly the price is enough, but has_goods answers false for 0 or less, so a price
  // must be positive.
  if (ns_user::user_info_mgr::instance().has_goods(in_goods_type, *cost)) {
    in_request();
    return;
  }
  goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, in_goods_type, *cost);
}

}  // namespace ns_goods
