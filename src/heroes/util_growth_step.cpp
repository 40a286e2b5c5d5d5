/*
 * Runs one growth step from the hero's index to the server request, with the derived rule
 * supplying limits, price, setter and texts. grow stops at the first condition that fails, so the
 * hero is raised only after sub_cost has reported success.
 */
#include "heroes/util_growth_step.h"

#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_growth_popups.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"

namespace ns_unit::hero {

namespace {
ns_upgrade_ingredient::upgrade_ingredient_info_mgr& materials() {
  return ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
}
}  // namespace

bool util_growth_step::grow(hero_enum::index in_index) {
  const auto info = hero_info_mgr_my::instance().get_item(in_index);
  if (!info) return false;
  const texts t = text();
  // The maximum is tested first, so need_lv and cost_of are asked only about a hero that still has
  // a next step.
  if (is_max(*info)) {
    growth_popups::show_fail_notice(t.max_help);
    return false;
  }
  const int32_t need = need_lv(*info);
  if (info->lv() < need) {
    growth_popups::show_fail_lv(t.title, t.lv_fail, need, info->lv());
    return false;
  }
  if (!check_more(*info)) return false;
  // The price is read before raise and kept for send: asked again afterwards, cost_of would see
  // the hero already one step further on.
  const growth_cost cost = cost_of(*info);
  if (!sub_cost(*info, cost)) return false;
  raise(*info);
  return send(in_index, cost);
}

bool util_growth_step::check_cost(const hero_info& in_info, const growth_cost& in_cost) const {
  // A card count of -1 skips the card checks, while 0 or another negative count is refused. A
  // default growth_cost has a cost of -1, so it fails here too, without a popup.
  const bool uses_cards = in_cost.card_count != -1;
  if (in_cost.cost <= 0 || in_cost.item_count <= 0 || (uses_cards && in_cost.card_count <= 0)) return false;
  if (ns_user::user_info_mgr::instance().get_goods(in_cost.goods_type) < in_cost.cost) {
    ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, in_cost.goods_type,
                                                        in_cost.cost);
    return false;
  }
  const int32_t held = materials().get_count(in_cost.item_index);
  if (held < in_cost.item_count) {
    growth_popups::show_fail_need_item(text().title, in_cost.item_index, held, in_cost.item_count);
    return false;
  }
  if (uses_cards && in_info.card() < in_cost.card_count) {
    growth_popups::show_fail_need_card(text().title, in_info.card(), in_cost.card_count);
    return false;
  }
  return true;
}

bool util_growth_step::sub_cost(hero_info& io_info, const growth_cost& in_cost) const {
  if (!check_cost(io_info, in_cost)) return false;
  const char* reason = text().reason;
  if (!ns_user::user_info_mgr::instance().sub_goods(in_cost.goods_type, in_cost.cost, reason, true, false, true))
    return false;
  if (!materials().sub_item(in_cost.item_index, in_cost.item_count, true, false, reason)) {
    growth_popups::show_fail_need_item(text().title, in_cost.item_index, materials().get_count(in_cost.item_index),
                                       in_cost.item_count);
    return false;
  }
  // The guard keeps -1 out of the subtraction, which would otherwise give a card: 5 - (-1) is 6.
  if (in_cost.card_count > 0) io_info.set_card(io_info.card() - in_cost.card_count);
  return true;
}

}  // namespace ns_unit::hero
