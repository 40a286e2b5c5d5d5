/*
 * Holds one store of soldiers for the player and one for the opponent, both living as long as the
 * process. Login records enter through load_from_server and new soldiers through add_item; both
 * end in push_item, which keys them by inventory index. Changes are made in memory first, then
 * saved if asked, then reported through the hooks in soldier_store_links when those are set. The
 * bulk methods walk the index list and pass the work to each record.
 */
#include "heroes/soldier_info_mgr.h"

#include <algorithm>

#include "frame/save_data_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/soldier_local_data.h"

namespace ns_unit::soldier {
namespace {

soldier_store_links& links() { return soldier_store_links::instance(); }

}  // namespace

// Built on first use and shared by both stores, so a hook set here serves either team.
soldier_store_links& soldier_store_links::instance() {
  static soldier_store_links store_links;
  return store_links;
}

soldier_info_mgr& soldier_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return soldier_info_mgr_enemy::instance();
  return soldier_info_mgr_my::instance();
}

soldier_info_mgr_my& soldier_info_mgr_my::instance() {
  static soldier_info_mgr_my store;
  return store;
}

soldier_info_mgr_enemy& soldier_info_mgr_enemy::instance() {
  static soldier_info_mgr_enemy store;
  return store;
}

// Unlike clear_items, this also restores the default inventory size and asks for a save.
void soldier_info_mgr::reset() {
  inventory_count_ = soldier_enum::DEFAULT_INVENTORY_COUNT;
  items_ = map_type();
  save();
}

void soldier_info_mgr::save() const {
  ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::SOLDIER);
}

// The order matters: the constructor derived cap and level from zero experience, so the server's
// values go in next and set_after_load derives them again.
bool soldier_info_mgr::load_from_server(int32_t in_inventory_index, soldier_enum::index in_soldier_index,
                                        int32_t in_exp, int64_t in_cost, bool in_is_lock, int32_t in_atk,
                                        int32_t in_atk_inc, int32_t in_def, int32_t in_def_inc, int32_t in_skill_atk,
                                        int32_t in_skill_atk_inc, int32_t in_skill_def, int32_t in_skill_def_inc,
                                        int32_t in_hp, int32_t in_hp_inc, int32_t in_transcedence_lv) {
  if (in_soldier_index == soldier_enum::NONE || in_inventory_index < 0) return false;
  auto soldier = std::make_shared<soldier_info>(in_inventory_index, team_, in_soldier_index);
  soldier->load_from_server(in_exp, in_cost, in_is_lock, in_transcedence_lv);
  // The result is not checked: a kind without a row is still stored, with a cap of 0.
  soldier->load_stat_from_server(in_atk, in_atk_inc, in_def, in_def_inc, in_skill_atk, in_skill_atk_inc,
                                 in_skill_def, in_skill_def_inc, in_hp, in_hp_inc);
  soldier->set_after_load();
  return push_item(soldier);
}

// Refusing null here is what lets the bulk methods below use each listed record without a check.
bool soldier_info_mgr::push_item(const std::shared_ptr<soldier_info>& in_soldier_info) {
  if (!in_soldier_info || in_soldier_info->inventory_index() < 0) return false;
  return items_.add(in_soldier_info->inventory_index(), in_soldier_info) == 1;
}

bool soldier_info_mgr::can_add_item(soldier_enum::index in_soldier_index, bool in_is_force) const {
  const auto row = local_data::instance().get_data_using_index(in_soldier_index);
  if (!row) return false;
  // An added count of 0 asks whether the inventory is already full.
  if (!in_is_force && soldier_info_mgr_my::instance().is_inventory_max(0)) return false;
  // Forcing lifts only the room limit; a second soldier of a SPECIAL kind is refused even then.
  return row->type() != soldier_enum::SPECIAL || !get_item_using_soldier_index(in_soldier_index);
}

int32_t soldier_info_mgr::add_item(soldier_enum::index in_soldier_index, int32_t in_goods_index, int64_t in_cost,
                                   bool in_is_save, bool in_is_force, bool in_is_buy) {
  if (!can_add_item(in_soldier_index, in_is_force)) return -1;
  // The index is chosen before the record is made because the record carries its own key.
  const int32_t inventory_index = util_mgr::instance().find_new_index(&items_.index_list());
  if (inventory_index < 0) return -1;
  auto soldier = std::make_shared<soldier_info>(inventory_index, team_, in_soldier_index);
  // The constructor sets cap and level but draws no additions.
  soldier->refresh_stat_add();
  // A new record's cost is 0, so this stores in_cost; a sum below 1 is ignored and leaves 0.
  soldier->set_use_cost(soldier->use_cost() + in_cost);
  if (!push_item(soldier)) return -1;
  last_add_inventory_index_ = inventory_index;
  if (in_is_save) save();
  // Sent last, once the soldier is stored. The result is not used, so the soldier stays whatever
  // the hook returns.
  if (links().send_add) links().send_add(*soldier, 0, in_goods_index, in_cost, in_is_buy, in_is_force);
  return inventory_index;
}

bool soldier_info_mgr::remove_item(int32_t in_inventory_index, bool in_is_save) {
  if (in_inventory_index < 0 || !items_.has_item(in_inventory_index)) return false;
  items_.remove(in_inventory_index);
  if (in_is_save) save();
  return true;
}

int32_t soldier_info_mgr::add_exp(int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, bool in_is_save,
                                  int32_t in_goods_type, int32_t in_goods_index, bool in_is_send_server) {
  const auto soldier = get_item(in_inventory_index);
  // A soldier without a table row has cap 0, counts as being at its maximum and is refused here.
  if (in_exp <= 0 || !soldier || soldier->is_lv_max()) return -1;
  soldier->set_exp(soldier->exp() + in_exp);
  // Measured after set_exp has held the total at the cap. If the cap level starts at 1000 and the
  // soldier has 900, adding 300 gains 100, and 100 is what is returned and sent.
  const int32_t gained = soldier->exp() - soldier->prev_exp();
  if (gained <= 0) return -1;
  // The whole cost is added even when the cap cut the gain short.
  soldier->set_use_cost(soldier->use_cost() + in_cost);
  if (in_is_save) save();
  if (in_is_send_server && links().send_exp_add)
    links().send_exp_add(in_inventory_index, gained, in_cost, in_goods_type, in_goods_index);
  return gained;
}

bool soldier_info_mgr::inventory_count_set(int32_t in_count, bool in_need_save) {
  // The casts give std::clamp the single type it needs for its three arguments. A count outside
  // the bounds is held at the nearer one, so the call does not fail.
  inventory_count_ = std::clamp(in_count, static_cast<int32_t>(soldier_enum::DEFAULT_INVENTORY_COUNT),
                                static_cast<int32_t>(soldier_enum::MAX_INVENTORY_COUNT));
  // The new size is already stored, so a listener that reads inventory_count() gets it.
  if (links().event_inventory_refresh) links().event_inventory_refresh();
  if (in_need_save) save();
  return true;
}

// Zero asks whether the store is full now, a positive count whether that many more would not fit.
// With size 10 and 9 soldiers, 1 more gives false and 2 more give true; with 10 soldiers, 0 gives
// true. A negative count gives false.
bool soldier_info_mgr::is_inventory_max(int32_t in_add_count) const {
  if (in_add_count < 0) return false;
  if (in_add_count == 0) return count() >= inventory_count_;
  return count() + in_add_count > inventory_count_;
}

std::shared_ptr<soldier_info> soldier_info_mgr::get_item(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  return items_.get_item(in_inventory_index);
}

// Several soldiers can share a kind; the first in list order is returned.
std::shared_ptr<soldier_info> soldier_info_mgr::get_item_using_soldier_index(soldier_enum::index in_soldier_index) const {
  for (int32_t key : items_.index_list()) {
    auto soldier = items_.get_item(key);
    if (soldier && soldier->soldier_index() == in_soldier_index) return soldier;
  }
  return nullptr;
}

// in_index is a position in index_list(), not an inventory index: with soldiers stored under 4 and
// then 7, position 1 gives the one under 7.
std::shared_ptr<soldier_info> soldier_info_mgr::get_item_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return items_.get_item_using_list_index(in_index);
}

bool soldier_info_mgr::reset_prev_exp() {
  if (count() == 0) return false;
  for (int32_t key : items_.index_list()) items_.get_item(key)->reset_prev_exp();
  return true;
}

// Forgetting the scene makes the next unforced refresh_stat recompute, even for the scene last
// used.
bool soldier_info_mgr::reset_did_refresh_stat() {
  if (count() == 0) return false;
  for (int32_t key : items_.index_list()) items_.get_item(key)->reset_did_refresh_stat();
  return true;
}

void soldier_info_mgr::set_after_load() {
  for (int32_t key : items_.index_list()) items_.get_item(key)->set_after_load();
}

// True means there were soldiers to check, not that one was changed.
bool soldier_info_mgr::check_exception() {
  if (count() == 0) return false;
  bool changed = false;
  // The call stands to the left of || so it runs for each soldier; the other way round, the first
  // change would skip the rest.
  for (int32_t key : items_.index_list()) changed = items_.get_item(key)->check_exception() || changed;
  // One save covers all the corrections, and none is asked for without a change.
  if (changed) save();
  return true;
}

}  // namespace ns_unit::soldier
