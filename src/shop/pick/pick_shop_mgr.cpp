/*
 * Shop rows of paid picks are turned into display names here, and a confirmation stands between
 * the player's tap and the pick. pick_confirm looks the row up, joins name and price into a text
 * and passes the action on to show_confirm, which keeps it in the singleton's single slot until
 * onConfirmOk takes it out and runs it.
 */
#include "shop/pick/pick_shop_mgr.h"

#include <any>
#include <cctype>
#include <memory>
#include <vector>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "items/equipment_mgr.h"
#include "shop/shop_data.h"
#include "shop/shop_enum.h"
#include "shop/shop_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_pick_shop {

namespace {

using ns_shop::shop_enum;
constexpr const char* RED = "#FF0000";

std::string red(const std::string& in_str) { return util_mgr::instance().str_color(in_str, RED); }

}  // namespace

// The name's case depends on where the text puts it: a text that begins with "{0}" keeps the
// capital, as in "Ring pick", any other text gets a small first letter, as in "Ten weapon picks".
std::string pick_shop_mgr::str_with_equipment_type(const char* in_key, int32_t in_equipment_type) {
  std::string name = ns_equipment::equipment_mgr::instance().str_equipment(in_equipment_type);
  const std::string text = lang_mgr::instance().get_text(in_key);
  // rfind with position 0 can match at the very start only, so this is a "starts with" test. The
  // empty check protects name[0], and the cast to unsigned char is needed because tolower is
  // undefined for negative values.
  if (!name.empty() && text.rfind("{0}", 0) != 0)
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return ns_hero_ui::str_key(in_key, {name});
}

pick_shop_mgr& pick_shop_mgr::instance() {
  // A function-local static: made once, under the language's own guard.
  static pick_shop_mgr one;
  return one;
}

bool pick_shop_mgr::show_manage(int32_t in_type) const {
  const std::any params[] = {in_type};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::PICK_SHOP, params);
}

bool pick_shop_mgr::pick_confirm(int32_t in_shop_index, int32_t in_sub_type,
                                 std::function<void()> in_callback_ok) {
  // Refused before the table is asked: without an action, OK would have nothing to run.
  if (in_shop_index == -1 || !in_callback_ok) return false;
  const std::shared_ptr<ns_shop::shop_data> row = ns_shop::shop_mgr::instance().get_data(in_shop_index);
  if (!row) return false;
  const std::string cost = ns_goods::goods_mgr::instance().str_cost(row->goods_type(), row->cost(), true);
  const std::string desc = ns_hero_ui::str_key("PICK_CONFIRM", {red(str_pick(in_shop_index, in_sub_type)), red(cost)});
  return show_confirm(lang_mgr::instance().get_text("PICK"), desc, std::move(in_callback_ok));
}

bool pick_shop_mgr::show_confirm(const std::string& in_title, const std::string& in_desc,
                                 std::function<void()> in_callback_ok) {
  if (!in_callback_ok) return false;
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &pick_shop_mgr::onConfirmOk);
  if (!ns_popup::popup_mgr::instance().show_common_confirm_popup(in_title, in_desc, on_ok, nullptr, {}, nullptr,
                                                                 lang_mgr::instance().get_text("PICK"), true))
    return false;
  // Stored only once the popup has been accepted, so a refused one leaves the action of an earlier
  // confirmation in place.
  callback_ok_ = std::move(in_callback_ok);
  return true;
}

void pick_shop_mgr::onConfirmOk(const std::shared_ptr<std::vector<std::any>>&) {
  // Taken first: the action may open another confirmation.
  std::function<void()> ok = std::move(callback_ok_);
  // A moved-from std::function may still hold something, so the slot is emptied explicitly; a
  // second OK then runs nothing.
  callback_ok_ = nullptr;
  if (ok) ok();
}

std::string pick_shop_mgr::str_pick(int32_t in_shop_index, int32_t in_sub_type) const {
  const lang_mgr& lang = lang_mgr::instance();
  // The NORMAL equipment rows ignore in_sub_type and pass -1 for all equipment; the TYPE rows name
  // the given type.
  switch (in_shop_index) {
    case shop_enum::HERO_PICK_NORMAL: return lang.get_text("HERO_PICK_NORMAL");
    case shop_enum::HERO_PICK_NORMAL_10: return lang.get_text("HERO_PICK_NORMAL_10");
    case shop_enum::EQUIPMENT_PICK_NORMAL: return str_pick_equipment(-1);
    case shop_enum::EQUIPMENT_PICK_NORMAL_10: return str_pick_equipment_10(-1);
    case shop_enum::EQUIPMENT_PICK_TYPE: return str_pick_equipment(in_sub_type);
    case shop_enum::EQUIPMENT_PICK_TYPE_10: return str_pick_equipment_10(in_sub_type);
    case shop_enum::CARD_PICK_NORMAL: return lang.get_text("CARD_PICK_NORMAL");
    case shop_enum::CARD_PICK_NORMAL_10: return lang.get_text("CARD_PICK_NORMAL_10");
    default: return std::string();
  }
}

std::string pick_shop_mgr::str_pick_equipment(int32_t in_equipment_type) const {
  return str_with_equipment_type("EQUIPMENT_PICK_NORMAL", in_equipment_type);
}

std::string pick_shop_mgr::str_pick_equipment_10(int32_t in_equipment_type) const {
  return str_with_equipment_type("EQUIPMENT_PICK_NORMAL_10", in_equipment_type);
}

}  // namespace ns_pick_shop
