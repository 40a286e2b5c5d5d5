/*
 * Moves an owned soldier to a next kind in its job tree, for a price.
 * show_job_change_confirm_popup packs the inventory index and the target kind into the confirm;
 * onJobChange unpacks them, looks the soldier up again and calls job_change. There the order is
 * fixed: eligibility, has_goods, sub_goods, the soldier's own change, then sound and refresh. The
 * level is keyed by the depth being entered but the price by the depth being left, so one step
 * uses two different depths.
 */
#include "heroes/soldier_job_change.h"

#include <unordered_set>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/unit_level_notice.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"

namespace ns_unit::soldier {

namespace {

constexpr const char* REASON = "soldier_job_change";
// Tells str_goods and show_shortage_popup how to read the type passed with it: a goods kind here,
// an ingredient type for the next constant.
constexpr int32_t REWARD_GOODS = 0;
constexpr int32_t REWARD_UPGRADE_INGREDIENT = 16;

struct depth_cost {
  int32_t goods_type, goods_value, item_type, item_value;
};

// Price by the depth being left: depth 0 takes 35000 gold and 5 of ingredient type 0, depth 1
// takes 300 star stones and 2 of type 1. Any other depth gives -1 in all fields, and has_goods
// refuses a negative goods_type, so a soldier at depth 2 cannot change further.
depth_cost cost_of(int32_t in_depth) {
  if (in_depth == 0) return {ns_goods::goods_enum::GOLD, 35000, 0, 5};
  if (in_depth == 1) return {ns_goods::goods_enum::STAR_STONE, 300, 1, 2};
  return {-1, -1, -1, -1};
}

std::shared_ptr<soldier_data> row_of(int32_t in_index) { return local_data::instance().get_data_using_index(in_index); }

ns_upgrade_ingredient::upgrade_ingredient_info_mgr& materials() {
  return ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
}

// The confirm needs an object to subscribe; it keeps no state.
struct confirm_action {
  void job_change(const logic::enums::obj_list& in_list) { util_job_change::onJobChange(in_list); }
};

}  // namespace

// Takes the depth of the target job, not of the current one. is_job_change_enable reads -1 as no
// level demand.
int32_t util_job_change::get_job_change_lv(int32_t in_job_tree_index) {
  if (in_job_tree_index == 1) return soldier_enum::JOB_CHANGE_LV_TREE1;
  if (in_job_tree_index == 2) return soldier_enum::JOB_CHANGE_LV_TREE2;
  return -1;
}

int32_t util_job_change::get_cost_type(int32_t in_job_tree_index) { return cost_of(in_job_tree_index).goods_type; }
int32_t util_job_change::get_cost(int32_t in_job_tree_index) { return cost_of(in_job_tree_index).goods_value; }
int32_t util_job_change::get_need_item_type(int32_t in_job_tree_index) { return cost_of(in_job_tree_index).item_type; }
int32_t util_job_change::get_need_item(int32_t in_job_tree_index) { return cost_of(in_job_tree_index).item_value; }

// Climbs the previous-job links until no earlier row exists. The seen set ends the climb when
// links form a ring: if A and B name each other, a start at A goes to B, back to A, and stops. A
// null row comes back as null.
std::shared_ptr<soldier_data> util_job_change::get_root_soldier_data(const std::shared_ptr<soldier_data>& in_row) {
  std::shared_ptr<soldier_data> row = in_row;
  std::unordered_set<int32_t> seen;
  while (row && seen.insert(row->soldier_index()).second) {
    const auto prev = row_of(row->job_prev_soldier_index());
    if (!prev) break;
    row = prev;
  }
  return row;
}

// Searches downward only, depth first from the row itself, so an earlier job or a sibling branch
// is not found. Start from the root to cover the whole tree.
bool util_job_change::is_exist_in_job_tree(const soldier_data* in_row, soldier_enum::index in_target_soldier_index) {
  if (!in_row || in_target_soldier_index == soldier_enum::NONE) return false;
  if (in_row->soldier_index() == in_target_soldier_index) return true;
  for (soldier_enum::index next : in_row->job_next_soldier_index_list()) {
    const auto row = row_of(next);
    // Depths only grow along next jobs, so a damaged table cannot loop here.
    if (row && row->job_tree_index() > in_row->job_tree_index() &&
        is_exist_in_job_tree(row.get(), in_target_soldier_index))
      return true;
  }
  return false;
}

bool util_job_change::is_job_change_enable(const soldier_info* in_soldier) {
  const auto row = in_soldier ? row_of(in_soldier->soldier_index()) : nullptr;
  if (!row || !row->is_job_next_soldier_exist()) return false;
  return is_job_change_enable(in_soldier, row->job_next_soldier_index_list().front());
}

bool util_job_change::is_job_change_enable(const soldier_info* in_soldier,
                                           soldier_enum::index in_target_soldier_index) {
  if (!in_soldier || in_target_soldier_index == soldier_enum::NONE ||
      in_target_soldier_index == in_soldier->soldier_index())
    return false;
  const auto target = row_of(in_target_soldier_index);
  // The target must name the current kind as its direct predecessor, so a jump from depth 0 to
  // depth 2 is refused at any level.
  if (!target || target->job_prev_soldier_index() != in_soldier->soldier_index()) return false;
  const int32_t need = get_job_change_lv(target->job_tree_index());
  return need == -1 || in_soldier->lv() >= need;
}

// Checks only that the target follows the current job. Level and funds are not tested until
// job_change runs after the confirm.
bool util_job_change::show_job_change_confirm_popup(soldier_info* in_soldier,
                                                    soldier_enum::index in_target_soldier_index) {
  if (!in_soldier || in_target_soldier_index == soldier_enum::NONE) return false;
  const auto row = row_of(in_soldier->soldier_index());
  const auto target = row_of(in_target_soldier_index);
  if (!row || !row->has_job_next_soldier(in_target_soldier_index) || !target) return false;
  const int32_t depth = row->job_tree_index();
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  const std::string costs = goods.str_goods(REWARD_GOODS, get_cost_type(depth), get_cost(depth)) + "\n" +
                            goods.str_goods(REWARD_UPGRADE_INGREDIENT, get_need_item_type(depth), get_need_item(depth));
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = ns_unit::util_str::replace(lang.get_text("JOB_CHANGE_CONFIRM"), "{0}", row->name());
  text = ns_unit::util_str::replace(text, "{1}", target->name());
  text = ns_unit::util_str::replace(text, "{2}", costs);
  // Static because the callback keeps a pointer to it and can run after this function has
  // returned.
  static confirm_action action;
  logic::enums::callback_with_obj ok;
  ok.subscribe(&action, &confirm_action::job_change);
  auto objects = std::make_shared<std::vector<std::any>>();
  // Slot 0 is the inventory index and slot 1 the target, the order onJobChange reads. An index
  // travels instead of the pointer, so the soldier is looked up afresh on confirm.
  objects->push_back(in_soldier->inventory_index());
  objects->push_back(static_cast<int32_t>(in_target_soldier_index));
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("JOB_CHANGE"), text, ok, objects, {}, nullptr, lang.get_text("JOB_CHANGE"), true);
}

void util_job_change::onJobChange(const logic::enums::obj_list& in_list) {
  if (!in_list || in_list->size() < 2) return;
  const util_mgr& u = util_mgr::instance();
  const int32_t inventory_index = u.convert_to_type<int32_t>(in_list, 0, -1);
  const int32_t target = u.convert_to_type<int32_t>(in_list, 1, -1);
  if (target == -1) return;
  const auto soldier = soldier_info_mgr_my::instance().get_item(inventory_index);
  // If the lookup gives null, is_job_change_enable refuses it inside job_change.
  job_change(soldier.get(), static_cast<soldier_enum::index>(target));
}

bool util_job_change::job_change(soldier_info* in_soldier, soldier_enum::index in_target_soldier_index) {
  if (!is_job_change_enable(in_soldier, in_target_soldier_index)) return false;
  const auto row = row_of(in_soldier->soldier_index());
  if (!row) return false;
  // Depth of the job being left, read before the change because the price depends on it.
  const int32_t depth = row->job_tree_index();
  if (!has_goods(depth) || !sub_goods(depth)) return false;
  // A send refused here keeps the payment; the relogin rebuilds goods and soldiers.
  if (!in_soldier->job_change(in_target_soldier_index)) return false;
  ns_unit::play_level_up_sound();
  soldier_mgr::instance().dispatch_refresh_item(in_soldier->inventory_index());
  return true;
}

// Tests the goods first, then the ingredients, and stops at the first shortage, so at most one
// popup appears. A depth without a price fails with no popup.
bool util_job_change::has_goods(int32_t in_job_tree_index) {
  if (in_job_tree_index < 0) return false;
  const depth_cost cost = cost_of(in_job_tree_index);
  if (cost.goods_type < 0) return false;
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  if (!ns_user::user_info_mgr::instance().has_goods(cost.goods_type, cost.goods_value)) {
    goods.show_shortage_popup(REWARD_GOODS, cost.goods_type, cost.goods_value);
    return false;
  }
  if (materials().get_count(cost.item_type) < cost.item_value) {
    goods.show_shortage_popup(REWARD_UPGRADE_INGREDIENT, cost.item_type, cost.item_value);
    return false;
  }
  return true;
}

// Run has_goods first, as job_change does. The ingredients are taken only after the goods
// deduction has succeeded.
bool util_job_change::sub_goods(int32_t in_job_tree_index) {
  const depth_cost cost = cost_of(in_job_tree_index);
  if (cost.goods_type < 0) return false;
  if (!ns_user::user_info_mgr::instance().sub_goods(cost.goods_type, cost.goods_value, REASON, true, false, true))
    return false;
  return materials().sub_item(cost.item_type, cost.item_value, true, false, REASON);
}

}  // namespace ns_unit::soldier
