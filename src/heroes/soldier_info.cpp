/*
 * Derives a soldier's level cap from its table row and transcendence, and its level from its
 * experience, held at that cap. Server values are stored raw first, and set_after_load then builds
 * stats, cap and level from them, so it has to run last. Later setters redo only the part that
 * depends on what they change. Stat computation, saving, sending and events go out through the
 * hooks in soldier_record_links, each called only when it is set.
 */
#include "heroes/soldier_info.h"

#include <algorithm>
#include <string>

#include "frame/scene_mgr.h"
#include "frame/server_range.h"
#include "frame/util_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_record_links.h"
#include "heroes/unit_level_mgr.h"

namespace ns_unit::soldier {
namespace {

const ns_unit::unit_level_mgr& levels() { return ns_unit::unit_level_mgr::instance(); }
soldier_record_links& links() { return soldier_record_links::instance(); }

void save_my_store() {
  if (links().save_my_store) links().save_my_store();
}

// A transcendence level from the server outside 0..TRANSCEDENCE_MAX is held
// at the nearer end: the cap adds 10 a level, and a wild value would overflow it.
int32_t bounded_transcedence(int32_t in_value) {
  return server_range::held(soldier_info::TAG, "transcendence level", in_value, 0, soldier_enum::TRANSCEDENCE_MAX);
}

}  // namespace

soldier_info::soldier_info(int32_t in_inventory_index, team_type in_team, soldier_enum::index in_soldier_index)
    : inventory_index_e_(in_inventory_index), soldier_index_e_(in_soldier_index), team_(in_team) {
  // set_after_load returns before its own call to this when the kind has no usable row, so the
  // stat and ability objects are made here first and exist for each record.
  init_nonserialized_items();
  set_after_load();
}

// Looked up again on each call from the current kind, so a new soldier_index_e_ takes effect at
// once. Null for a kind the table lacks.
std::shared_ptr<soldier_data> soldier_info::row() const {
  return local_data::instance().get_data_using_index(soldier_index());
}

bool soldier_info::set_after_load() {
  const auto data = row();
  // A kind without a row (a job change to an unknown kind) keeps no cap of the kind before.
  if (!data) lv_max_e_.set_value(0, true);
  // On this exit the level, earlier experience and stats stay as they were.
  if (!data || data->base_stat() == nullptr) return false;
  init_nonserialized_items();
  stat_->set_using_base_stat(data->base_stat());
  reset_prev_exp();
  // The cap comes before the level: init_nonserialized_items has just set it to 0, and refresh_lv
  // would hold the level down to that.
  refresh_lv_max();
  refresh_lv();
  return true;
}

// Resets what can be derived again; experience, cost, transcendence, lock and additions are
// untouched. As existing objects are emptied in place, pointers obtained from stat() and
// ability_data() stay valid.
void soldier_info::init_nonserialized_items() {
  prev_exp_e_.set_value(0, true);
  lv_e_.set_value(1, true);
  lv_max_e_.set_value(0, true);
  // Kept and emptied rather than made again: a login builds hundreds of records.
  if (stat_)
    stat_->reset();
  else
    stat_ = std::make_unique<ns_unit::unit_stat>();
  if (ability_data_)
    ability_data_->reset();
  else
    ability_data_ = std::make_unique<ns_ability::ability_container>();
}

// Leaves cap, level and earlier experience stale until set_after_load runs. A cost below 1 does
// not replace the one already held.
void soldier_info::load_from_server(int32_t in_exp, int64_t in_cost, bool in_is_lock, int32_t in_transcedence_lv) {
  exp_e_.set_value(in_exp, true);
  set_use_cost(in_cost);
  is_lock_ = in_is_lock;
  transcedence_e_.set_value(bounded_transcedence(in_transcedence_lv), true);
}

bool soldier_info::load_stat_from_server(int32_t in_atk, int32_t in_atk_inc, int32_t in_def, int32_t in_def_inc,
                                         int32_t in_skill_atk, int32_t in_skill_atk_inc, int32_t in_skill_def,
                                         int32_t in_skill_def_inc, int32_t in_hp, int32_t in_hp_inc) {
  // Values are stored as given, even outside their range; check_exception_stat_add is what pulls
  // them in.
  if (!prepare_stat_add()) return false;
  if (!stat_add_) return true;
  // Rows pair with index_list() by position, so that list must keep this order and hold no more
  // than five keys.
  const int32_t values[][2] = {{in_atk, in_atk_inc}, {in_def, in_def_inc}, {in_skill_atk, in_skill_atk_inc},
                               {in_skill_def, in_skill_def_inc}, {in_hp, in_hp_inc}};
  const auto& keys = stat_add_->index_list();
  for (size_t i = 0; i < keys.size(); ++i) {
    stat_add_->set_value(keys[i], values[i][0]);
    stat_add_->set_inc_value(keys[i], values[i][1]);
  }
  return true;
}

// An existing record keeps its values, and without a row nothing changes.
bool soldier_info::prepare_stat_add() {
  const auto data = row();
  if (!data) return false;
  if (data->type() == soldier_enum::SPECIAL) {
    stat_add_.reset();
  } else if (!stat_add_) {
    stat_add_ = std::make_unique<soldier_stat_add>();
  }
  return true;
}

// Unlike lv(), this is not held to lv_max().
int32_t soldier_info::prev_lv() const { return levels().get_level(unit_enum::SOLDIER, prev_exp()); }

void soldier_info::set_use_cost(int64_t in_value) {
  if (in_value < 1) return;
  use_cost_e_.set_value(in_value, true);
}

void soldier_info::set_lv(int32_t in_value) {
  if (in_value < 0) return;
  lv_e_.set_value(in_value, true);
  check_exception_lv();
}

// prev_exp keeps the total from before this call, which add_exp subtracts to find the gain. The
// clamp runs before refresh_lv so the level follows the held total. With cap 30 and 500
// experience, setting 1000000000 stores the experience at which level 30 starts, and prev_exp
// becomes 500.
void soldier_info::set_exp(int32_t in_value) {
  if (in_value < 0) return;
  prev_exp_e_.set_value(exp(), true);
  exp_e_.set_value(in_value, true);
  check_exception_exp();
  refresh_lv();
}

// Only the cap is recomputed; experience and level keep their values until something else
// refreshes or checks them.
void soldier_info::set_transcedence(int32_t in_value) {
  if (in_value < 0) return;
  transcedence_e_.set_value(bounded_transcedence(in_value), true);
  refresh_lv_max();
}

void soldier_info::refresh_lv_max() {
  const auto data = row();
  if (!data) return;
  // 64 bits: the stored level is bounded, but a table's base cap is not.
  const int64_t cap =
      int64_t{data->base_lv_max()} + int64_t{soldier_enum::MAX_LV_ADD_USING_TRANSCEDENCE} * transcedence();
  // A base cap of 70 with transcendence 2 gives 70 + 10 * 2 = 90. The clamp comes before the cast,
  // so the narrowing cannot change the value.
  lv_max_e_.set_value(static_cast<int32_t>(std::clamp<int64_t>(cap, 0, INT32_MAX)), true);
}

void soldier_info::refresh_lv() { set_lv(levels().get_level(unit_enum::SOLDIER, exp())); }

// A limit below 1 gives 0 without a draw, so it does not advance the random sequence.
int32_t soldier_info::random_stat_add_value(int32_t in_limit) {
  if (in_limit < 1) return 0;
  return util_mgr::instance().random_value(0, in_limit, false);
}

bool soldier_info::refresh_stat_add() {
  if (!prepare_stat_add()) return false;
  // A SPECIAL kind has no additions by now, which counts as success.
  if (!stat_add_) return true;
  // Value then increment, stat by stat: the draw order is part of the rule.
  for (stat_enum::index key : stat_add_->index_list()) {
    stat_add_->set_value(key, random_stat_add_value(soldier_stat_add::value_limit(key)));
    stat_add_->set_inc_value(key, random_stat_add_value(soldier_stat_add::inc_limit(key)));
  }
  return true;
}

bool soldier_info::refresh_stat(bool in_is_force, int32_t in_scene, int32_t in_lv, int32_t in_unit_id,
                                bool in_use_global_buff, ns_unit::unit* in_unit) {
  if (!stat_) return false;
  // The remembered scene starts at -1, so an unforced refresh for scene -1 on a new record does
  // nothing either.
  if (!in_is_force && in_scene == refresh_stat_dungeon_index_) return false;
  // A level below 1 selects the soldier's own; the scene hook may then replace either one.
  int32_t level = in_lv < 1 ? lv() : in_lv;
  if (links().lv_using_dungeon) level = links().lv_using_dungeon(in_scene, level);
  if (links().refresh_stat) {
    soldier_stat_request request;
    request.soldier_index = soldier_index();
    // The request carries raw pointers to objects this record owns. stat_add is null for SPECIAL
    // kinds, and a job change to one frees it, so a hook must not keep them.
    request.stat = stat_.get();
    request.stat_add = stat_add_.get();
    request.ability_data = ability_data_.get();
    request.lv = level;
    request.transcedence = transcedence();
    request.scene = in_scene;
    request.team = team_;
    request.unit_id = in_unit_id;
    request.use_global_buff = in_use_global_buff;
    request.inventory_index = inventory_index();
    request.battle_unit = in_unit;
    links().refresh_stat(request);
  }
  refresh_stat_dungeon_index_ = in_scene;
  return true;
}

bool soldier_info::refresh_stat(bool in_is_force, int32_t in_scene) {
  const bool in_party = links().is_party && links().is_party(in_scene, team_, inventory_index());
  return refresh_stat(in_is_force, in_scene, -1, -1, in_party, nullptr);
}

bool soldier_info::refresh_stat(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the stats are computed for scene -1.
  return refresh_stat(in_is_force, scenes ? scenes->current_battle_scene_index_for_party() : -1);
}

// The record is changed and a save requested before the send, and a failed send undoes neither, so
// false can come with a new kind in place. Only NONE or the present kind returns with nothing
// changed.
bool soldier_info::job_change(soldier_enum::index in_soldier_index) {
  const soldier_enum::index prev = soldier_index();
  if (in_soldier_index == soldier_enum::NONE || in_soldier_index == prev) return false;
  // Set first, because the steps below find their row through it.
  soldier_index_e_.set_value(in_soldier_index, true);
  set_after_load();
  refresh_stat_add();
  // Forced, since set_after_load emptied the stats but kept the remembered scene, and an unforced
  // refresh for that scene would return early. It follows the reroll so the request carries the
  // new additions.
  refresh_stat(true);
  save_my_store();
  // A send hook that is not set counts as a failed send.
  if (!links().send_job_change || !links().send_job_change(prev, in_soldier_index, *this)) {
    if (links().server_error) links().server_error("soldier_job_change_ans1");
    return false;
  }
  return true;
}

// The flag flips before the hooks run, so they see the new state. The result of the send is not
// used.
bool soldier_info::toggle_lock() {
  is_lock_ = !is_lock_;
  if (links().noti_toggle_lock) links().noti_toggle_lock(is_lock_);
  save_my_store();
  if (inventory_index() >= 0 && links().event_refresh_item) links().event_refresh_item(inventory_index());
  if (links().send_lock_set) links().send_lock_set(inventory_index(), is_lock_);
  return true;
}

bool soldier_info::check_exception_exp() {
  const int32_t limit = levels().get_exp(unit_enum::SOLDIER, lv_max());
  // A negative limit means there is no total to hold to, and the experience is left alone.
  if (limit < 0 || exp() <= limit) return false;
  exp_e_.set_value(limit, true);
  return true;
}

bool soldier_info::check_exception_lv() {
  if (lv() <= lv_max()) return false;
  lv_e_.set_value(lv_max(), true);
  return true;
}

bool soldier_info::check_exception_stat_add() { return stat_add_ && stat_add_->check_exception(); }

// Loading level 3 stores 2; for a kind that cannot transcend the limit is 0, so 2 drops to 0 and
// the result is true.
bool soldier_info::check_exception_transcedence() {
  const auto data = row();
  if (!data || transcedence() < 1) return false;
  const int32_t limit = data->is_transcedence_enable() ? soldier_enum::TRANSCEDENCE_MAX : 0;
  if (transcedence() <= limit) return false;
  set_transcedence(limit);
  return true;
}

bool soldier_info::check_exception() {
  // Each result is stored first so that all four checks run; joining the calls with || would stop
  // at the first change.
  const bool exp_changed = check_exception_exp();
  const bool lv_changed = check_exception_lv();
  const bool add_changed = check_exception_stat_add();
  const bool transcedence_changed = check_exception_transcedence();
  return exp_changed || lv_changed || add_changed || transcedence_changed;
}

}  // namespace ns_unit::soldier
