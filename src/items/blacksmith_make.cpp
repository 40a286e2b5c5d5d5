/*
 * Makes one piece of equipment from a recipe. The making runs in a fixed order: room in the
 * inventory, recipe lookup, checks and payment, granting the item, report, experience. Payment
 * comes before the item exists, so a failed grant or a refused report has to undo it through
 * give_back_cost. The check methods can also be called alone, with or without a notice telling the
 * player what is short.
 */
#include "items/blacksmith_make.h"

#include <any>
#include <map>
#include <string>

#include "frame/lang_mgr.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/reward_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_make_connect_mgr.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/pic_enums.h"

namespace ns_blacksmith {

namespace {

using ns_equipment::equipment_deck_data;
using ns_equipment::type_count_data;
using ns_equipment_ingredient::equipment_ingredient_info_mgr;
using ingredient_store = ns_goods::goods_info_mgr<int32_t>;
constexpr const char* REASON_INGREDIENT = "equipment_make";

// Both stores are returned as their common base type, which lets the helpers below work on either
// kind of ingredient.
ingredient_store& equipment_ingredients() { return equipment_ingredient_info_mgr::instance(); }
ingredient_store& boss_ingredients() { return ns_boss_ingredient::boss_ingredient_info_mgr::instance(); }

// What a recipe needs of each ingredient, summed: a recipe may name one twice.
std::map<int32_t, int32_t> summed(const std::vector<type_count_data>& in_list) {
  std::map<int32_t, int32_t> out;
  for (const auto& item : in_list) out[item.type] += item.count;
  return out;
}

// Compares against the sums, not the single entries: with entries of 5 and 3 for the same
// ingredient, a stock of 6 fails although it covers each entry alone. An empty list is always
// satisfied.
bool holds_all(const ingredient_store& in_store, const std::vector<type_count_data>& in_list) {
  for (const auto& [index, count] : summed(in_list))
    if (in_store.get_count(index) < count) return false;
  return true;
}

// Takes the same sums that holds_all compares, so each ingredient is subtracted once with its full
// amount. An empty list takes nothing and succeeds.
bool take_all(ingredient_store& io_store, const std::vector<type_count_data>& in_list) {
  for (const auto& [index, count] : summed(in_list))
    if (!io_store.sub_item(index, count, true, false, REASON_INGREDIENT)) return false;
  return true;
}

// Mirror of take_all: the same sums under the same reason, so a payment and its return cancel out.
void give_back_all(ingredient_store& io_store, const std::vector<type_count_data>& in_list) {
  for (const auto& [index, count] : summed(in_list)) io_store.add_item(index, count, true, false, REASON_INGREDIENT);
}

}  // namespace

bool util_make::has_enough_make_lv(int32_t in_make_lv, bool in_need_show_popup) const {
  const int32_t lv = ns_equipment_make::equipment_make_info_mgr::instance().lv();
  if (lv >= in_make_lv) return true;
  if (in_need_show_popup) show_notice_level_shortage(lv, in_make_lv);
  return false;
}

bool util_make::has_enough_cost(const equipment_deck_data& in_recipe, bool in_need_show_popup) const {
  if (ns_user::user_info_mgr::instance().has_goods(in_recipe.make_cost_type(), in_recipe.make_cost())) return true;
  if (in_need_show_popup)
    ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, in_recipe.make_cost_type(),
                                                        in_recipe.make_cost());
  return false;
}

bool util_make::has_enough_equipment_ingredient(const equipment_deck_data& in_recipe, bool in_need_show_popup) const {
  const auto& list = in_recipe.equipment_ingredient_items();
  // A recipe without equipment ingredients counts as not makeable, not as free. The boss list may
  // be empty, because holds_all accepts that.
  if (list.empty()) return false;
  // The boss ingredients a recipe also needs are held to the same rule.
  if (holds_all(equipment_ingredients(), list) && holds_all(boss_ingredients(), in_recipe.boss_ingredient_items()))
    return true;
  if (in_need_show_popup) show_notice_ingredient_shortage();
  return false;
}

// The checks stop at the first failure, so the player sees one shortage at most: level before
// currency, currency before ingredients. A null recipe fails without a notice.
bool util_make::is_enable_make(const equipment_deck_data* in_recipe, bool in_need_show_popup) const {
  return in_recipe && has_enough_make_lv(in_recipe->make_enable_lv(), in_need_show_popup) &&
         has_enough_cost(*in_recipe, in_need_show_popup) &&
         has_enough_equipment_ingredient(*in_recipe, in_need_show_popup);
}

// Covers equipment ingredients only; sub_cost takes the boss ingredients itself.
bool util_make::sub_cost_equipment_ingredient(const std::vector<ns_equipment::type_count_data>* in_list) const {
  if (!in_list || in_list->empty()) return false;
  return take_all(equipment_ingredients(), *in_list);
}

// Repeats the full check with notices on before touching anything, so a caller need not run
// is_enable_make first and the player learns why a making is refused.
bool util_make::sub_cost(const equipment_deck_data* in_recipe) const {
  if (!is_enable_make(in_recipe, true)) return false;
  if (!ns_user::user_info_mgr::instance().sub_goods(in_recipe->make_cost_type(), in_recipe->make_cost(), "", true,
                                                    false, true))
    return false;
  return sub_cost_equipment_ingredient(&in_recipe->equipment_ingredient_items()) &&
         take_all(boss_ingredients(), in_recipe->boss_ingredient_items());
}

// Has to cover the same three costs as sub_cost: currency, equipment ingredients and boss
// ingredients. A cost added there must be added here as well.
void util_make::give_back_cost(const equipment_deck_data& in_recipe) {
  ns_user::user_info_mgr::instance().add_goods(in_recipe.make_cost_type(), in_recipe.make_cost(), "", true, false);
  give_back_all(equipment_ingredients(), in_recipe.equipment_ingredient_items());
  give_back_all(boss_ingredients(), in_recipe.boss_ingredient_items());
}

bool util_make::add_exp(int32_t in_exp) const {
  if (in_exp < 1) return false;
  ns_equipment_make::equipment_make_info_mgr& store = ns_equipment_make::equipment_make_info_mgr::instance();
  // The store offers the level for its current experience, so it is read before and after the
  // change to notice a rise. Several levels gained at once give a single notice, naming the last
  // one.
  const int32_t prev_lv = store.lv();
  store.set_exp(store.exp() + in_exp);
  const int32_t lv = store.lv();
  if (lv > prev_lv) show_notice_level_up(prev_lv, lv);
  return true;
}

bool util_make::make(int32_t in_make_index) const {
  if (in_make_index < 0) return false;
  ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  if (items.check_inventory_max(1, true)) return false;
  ns_network::session::instance().check_exception();
  // Recipe and equipment row are both resolved before payment, so a bad index costs the player
  // nothing.
  const auto recipe = items.get_deck_data(in_make_index);
  const auto row = recipe ? items.get_data(recipe->equipment_index()) : nullptr;
  if (!recipe || !row) return false;
  if (!sub_cost(recipe.get())) return false;
  ns_equipment::equipment_info_mgr_my& mine = ns_equipment::equipment_info_mgr_my::instance();
  const auto taken = ns_reward::reward_mgr::instance().take(ns_reward::reward_enum::EQUIPMENT, row->index(), 1,
                                                            std::any(), false, true, false);
  // The new item is found through the index of the last one added, so no other item may be added
  // between the grant and this lookup.
  const auto item = taken ? mine.get_info_using_inventory_index(mine.last_item_inventory_index()) : nullptr;
  // Reached when the grant is refused or its item cannot be found; the costs are already paid by
  // now and must be returned.
  if (!item) {
    give_back_cost(*recipe);
    return false;
  }
  // Worked out ahead of the report because the report carries it. It is added locally only once
  // the report is accepted.
  const int32_t exp = ns_equipment_make::equipment_make_mgr::get_exp(row->grade());
  // A making the server never hears of leaves nothing behind: the item goes
  // and the costs come back.
  if (!ns_equipment_make::equipment_make_connect_mgr::instance().equipment_make(recipe.get(), item.get(), exp)) {
    mine.remove_item(item->inventory_index(), true);
    give_back_cost(*recipe);
    return false;
  }
  add_exp(exp);
  return true;
}

// Refuses a falling level but accepts an equal one; add_exp calls it only for a rise. The new
// level fills both placeholders, {0} as a number and {1} as the name belonging to that number.
bool util_make::show_notice_level_up(int32_t in_prev_lv, int32_t in_current_lv) const {
  if (in_current_lv < in_prev_lv) return false;
  const util_lang& lang = util_lang::instance();
  std::string text = lang_mgr::instance().get_text("EQUIPMENT_MAKE_LV_UP_NOTICE");
  ns_goods::fill_text(text, "{0}", std::to_string(in_current_lv));
  ns_goods::fill_text(text, "{1}", lang.str_name_sub_type2(lang.get_name_sub_type_using_num(in_current_lv)));
  return ns_notice::notice_mgr::instance().show_notice(text);
}

// Refuses when the level is in fact sufficient. The current level goes into {0} in red, the
// required one into {1} uncoloured.
bool util_make::show_notice_level_shortage(int32_t in_current_lv, int32_t in_need_lv) const {
  if (in_current_lv >= in_need_lv) return false;
  std::string text = lang_mgr::instance().get_text("EQUIPMENT_MAKE_LV_SHORTAGE");
  ns_goods::fill_text(text, "{0}", util_mgr::instance().str_color(std::to_string(in_current_lv), "#FF0000"));
  ns_goods::fill_text(text, "{1}", std::to_string(in_need_lv));
  return ns_notice::notice_mgr::instance().show_notice(text);
}

// Hands over the text key itself, unlike the level notices, which look their text up first.
bool util_make::show_notice_ingredient_shortage() const {
  return ns_notice::notice_mgr::instance().show_error_notice("INGREDIENT_NOT_ENOUGH");
}

}  // namespace ns_blacksmith
