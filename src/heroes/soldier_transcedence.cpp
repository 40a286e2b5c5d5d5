/*
 * Takes one owned soldier a transcendence step further and charges for it. The entry point looks
 * up the soldier and its table row, checks the step limit and the level, then lets sub_cost()
 * settle the price; the soldier is changed after that. The show_fail helpers return false after
 * showing their popup, so a check can return the helper's result directly. The methods keep no
 * state of their own and work on the shared managers.
 */
#include "heroes/soldier_transcedence.h"

#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_growth_notice.h"
#include "heroes/hero_growth_popups.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"

namespace ns_unit::soldier {

namespace {

constexpr const char* TITLE = "TRANSCEDENCE";
constexpr const char* REASON = "soldier_transcedence";
constexpr int32_t REWARD_GOODS = 0;

ns_upgrade_ingredient::upgrade_ingredient_info_mgr& materials() {
  return ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
}

}  // namespace

// The required level follows the steps already taken: with a base cap of 50 and 10 per step, a
// soldier at step 1 needs level 60.
int32_t util_transcedence::get_need_lv(int32_t in_soldier_index, int32_t in_lv) {
  const int32_t base = soldier_mgr::instance().get_max_lv(in_soldier_index);
  return base < 0 ? -1 : base + soldier_enum::MAX_LV_ADD_USING_TRANSCEDENCE * in_lv;
}

// The argument is the step the soldier is on, not the one being bought: going from step 1 to step
// 2 costs 200 * 1 + 200 = 400.
int32_t util_transcedence::get_cost(int32_t in_lv) { return in_lv >= 0 && in_lv <= 2 ? 200 * in_lv + 200 : -1; }

int32_t util_transcedence::get_need_item(int32_t in_lv) { return in_lv >= 0 && in_lv <= 2 ? 2 * in_lv + 1 : -1; }

bool util_transcedence::transcedence(int32_t in_inventory_index) {
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  const auto row = soldier ? local_data::instance().get_data_using_index(soldier->soldier_index()) : nullptr;
  if (!row || !row->is_transcedence_enable()) return false;
  const int32_t level = soldier->transcedence();
  if (level >= soldier_enum::TRANSCEDENCE_MAX) return show_fail_notice("TRANSCEDENCE_MAX_HELP");
  const int32_t need = get_need_lv(soldier->soldier_index(), level);
  if (soldier->lv() < need) return show_fail_lv(soldier->lv(), need);
  const int32_t cost = get_cost(level);
  const int32_t items = get_need_item(level);
  // Payment is the last step that can refuse, so the soldier is left untouched until it succeeds.
  if (!sub_cost(soldier.get(), cost, items)) return false;
  soldier->set_transcedence(level + 1);
  // These are the amounts just paid; reading the price again from the raised soldier would give
  // the next step's.
  soldier_connect_mgr::instance().transcedence_add(in_inventory_index, cost, items);
  // Stats are rebuilt after the new step is stored and before the save and the refresh event, so
  // neither works with the old figures.
  soldier->refresh_stat(true);
  soldier_info_mgr_my::instance().save();
  soldier_mgr::instance().dispatch_refresh_item(in_inventory_index);
  show_succ_notice(level + 1);
  return true;
}

bool util_transcedence::show_fail_notice(const char* in_key) {
  hero::growth_popups::show_fail_notice(in_key);
  return false;
}

bool util_transcedence::show_fail_lv(int32_t in_current_lv, int32_t in_need_lv) {
  hero::growth_popups::show_fail_count(TITLE, "TRANSCEDENCE_LV_FAIL2", in_need_lv, in_current_lv);
  return false;
}

bool util_transcedence::show_fail_need_item(int32_t in_need_count) {
  hero::growth_popups::show_fail_need_item(TITLE, ITEM_TYPE, materials().get_count(ITEM_TYPE), in_need_count);
  return false;
}

// The level text and the level-up sound are the hero growth notice's.
bool util_transcedence::show_succ_notice(int32_t in_lv) {
  return hero::hero_growth_notice::show_grown(hero::hero_level_text::TRANSCEDENCE, in_lv);
}

// Both the rubies and the ingredients are checked before either is paid.
bool util_transcedence::sub_cost(const soldier_info* in_soldier, int32_t in_cost, int32_t in_need_item) {
  // Catches the -1 that get_cost() and get_need_item() return for a step outside 0..2, before a
  // negative amount reaches the stores.
  if (!in_soldier || in_cost <= 0 || in_need_item <= 0) return false;
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  if (!user.has_goods(GOODS_TYPE, in_cost)) {
    ns_goods::goods_mgr::instance().show_shortage_popup(REWARD_GOODS, GOODS_TYPE, in_cost);
    return false;
  }
  if (materials().get_count(ITEM_TYPE) < in_need_item) return show_fail_need_item(in_need_item);
  if (!user.sub_goods(GOODS_TYPE, in_cost, REASON, true, false, true)) return false;
  if (!materials().sub_item(ITEM_TYPE, in_need_item, true, false, REASON)) return show_fail_need_item(in_need_item);
  return true;
}

}  // namespace ns_unit::soldier
